// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon: the falcon on a night-blue tile with a gold rim, drawn at every size
// the desktop asks for rather than scaled from one picture, so small icons stay crisp.
#include "Icons.h"

#include "PictureKinds.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Draws the falcon tile afresh for each listed size and saves it as a PNG in a folder named after
// that size. writeIcons walks the list from iconSizes, calls iconPicture for each entry and stops
// at the first failure, leaving icons already written in place.
QImage iconPicture(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    // The rim is one pixel up to size 32 and grows to 8 at 256. Insetting the tile by half of it
    // keeps the stroke inside the image.
    const double rim = std::max(1.0, s / 32.0);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(rim / 2, rim / 2, s - rim, s - rim), s * 0.18, s * 0.18);
    QLinearGradient night(QPointF(0, 0), QPointF(0, s));
    night.setColorAt(0.0, QColor(38, 30, 92));
    night.setColorAt(1.0, QColor(10, 12, 40));
    painter.fillPath(tile, night);
    painter.setPen(QPen(QColor(214, 162, 62), rim));
    painter.drawPath(tile);

    // The tighter limit wins, keeping the proportions: at 256 the width allows about 2.0 and the
    // height 1.69, so height decides.
    const double scale = std::min((s * 0.78) / pictures::FalconUnitWidth, (s * 0.82) / pictures::FalconUnitHeight);
    painter.translate((s - pictures::FalconUnitWidth * scale) / 2.0, (s - pictures::FalconUnitHeight * scale) / 2.0);
    painter.scale(scale, scale);
    pictures::paintFalcon(painter, 1.0);
    return image;
}

} // namespace

const std::vector<int>& iconSizes()
{
    static const std::vector<int> sizes{16, 24, 32, 48, 64, 128, 256};
    return sizes;
}

// The error pointer must be valid, as a failure writes through it; on success it is left
// untouched.
bool writeIcons(const QDir& dir, const QString& name, QString* error)
{
    for (const int size : iconSizes()) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        if (!dir.mkpath(folder)) {
            *error = QStringLiteral("cannot create %1").arg(dir.filePath(folder));
            return false;
        }
        const QString file = dir.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        if (!iconPicture(size).save(file, "PNG")) {
            *error = QStringLiteral("cannot write %1").arg(file);
            return false;
        }
    }
    return true;
}
