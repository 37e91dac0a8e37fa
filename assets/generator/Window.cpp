// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the main window: the background, the table cursor, the cartouches of the two
// text boxes and the frame behind the progress bars.
#include "PictureKinds.h"
#include "PictureTools.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pictures {

QImage cursorPicture(int scale)
{
    // 30 x 20, the arrow in the right half. The table draws the picture 10 pixels left of a
    // column and 4 above the line's top, and the first column starts at the box's edge, so
    // only the right 20 pixels are sure to show: the arrow sits there, its tip level with the
    // middle of the line, clear of the text that starts 25 pixels into the column.
    QImage image = clearCanvas(30, 20, scale);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QPolygonF arrow;
        arrow << QPointF(12.0, 5.0) << QPointF(23.0, 11.5) << QPointF(12.0, 18.0);
        QLinearGradient yellow(QPointF(0, 5), QPointF(0, 18));
        yellow.setColorAt(0.0, QColor(255, 246, 150));
        yellow.setColorAt(1.0, QColor(240, 196, 20));
        painter.setPen(QPen(QColor(70, 44, 0), 0.9, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(yellow);
        painter.drawPolygon(arrow);
    }
    return keyed(image);
}

QImage cartouchePicture(bool answerBox, int scale)
{
    // An Egyptian cartouche: a loop of rope round the text, tied off by a bar at one end. The
    // bars sit at the outer ends of the two boxes (question box left, answer box right). The
    // loop stays clear of the text (from x 40) and pictures (from 30,17) that the boxes show.
    constexpr int Width = 330;
    constexpr int Height = 80;
    QImage image = clearCanvas(Width, Height, scale);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        if (!answerBox) {
            painter.translate(Width, 0);
            painter.scale(-1, 1);
        }
        // Symmetric about the box's middle, so both mirror images keep the same room for text.
        const QRectF loopRect(10.0, 5.0, 310.0, 70.0);
        QPainterPath loop;
        loop.addRoundedRect(loopRect, 35.0, 35.0);

        // The rope: a dark bed, a gold body and twists across it.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Dark, 6.0));
        painter.drawPath(loop);
        painter.setPen(QPen(Gold, 4.2));
        painter.drawPath(loop);
        painter.setPen(QPen(GoldLight, 1.2));
        painter.drawPath(loop.translated(0, -0.8));
        painter.setPen(QPen(Bronze, 1.1, Qt::SolidLine, Qt::FlatCap));
        const double length = loop.length();
        for (double along = 0.0; along < length; along += 5.0) {
            const double percent = loop.percentAtLength(along);
            const QPointF point = loop.pointAtPercent(percent);
            const double angle = loop.angleAtPercent(percent) * std::numbers::pi / 180.0;
            const QPointF tangent(std::cos(angle), -std::sin(angle));
            const QPointF normal(-tangent.y(), tangent.x());
            painter.drawLine(point - normal * 1.9 - tangent * 1.2, point + normal * 1.9 + tangent * 1.2);
        }

        // A thin inner line a step inside the rope, only round the middle of the ends: along
        // the long sides it would run through the caption, lower down under the pictures.
        QPainterPath inner;
        inner.addRoundedRect(loopRect.adjusted(6, 6, -6, -6), 29.0, 29.0);
        painter.save();
        painter.setClipRegion(QRegion(0, 18, 34, 44) + QRegion(Width - 34, 18, 34, 44));
        painter.setPen(QPen(QColor(214, 162, 62, 200), 1.0));
        painter.drawPath(inner);
        painter.restore();

        // The bar that ties the rope, across its right end.
        const QRectF bar(317.0, 8.0, 7.0, 64.0);
        QLinearGradient barGold(bar.topLeft(), bar.topRight());
        barGold.setColorAt(0.0, GoldLight);
        barGold.setColorAt(1.0, Bronze);
        painter.setPen(QPen(Dark, 1.2));
        painter.setBrush(barGold);
        painter.drawRoundedRect(bar, 2.0, 2.0);

        // Small lotus buds on the middle of the long sides.
        const double middle = Width / 2.0;
        for (const double y : {5.0, 75.0}) {
            const double out = y < Height / 2.0 ? -1.0 : 1.0;  // away from the box's middle
            QPainterPath bud;
            bud.moveTo(middle - 7.0, y);
            bud.cubicTo(middle - 5.0, y + out * 4.0, middle - 2.0, y + out * 4.0, middle, y + out * 4.8);
            bud.cubicTo(middle + 2.0, y + out * 4.0, middle + 5.0, y + out * 4.0, middle + 7.0, y);
            bud.cubicTo(middle + 3.0, y - out * 3.0, middle - 3.0, y - out * 3.0, middle - 7.0, y);
            painter.setPen(QPen(Dark, 1.0));
            painter.setBrush(GoldLight);
            painter.drawPath(bud);
        }
    }
    return keyed(image);
}

QImage backgroundPicture(int scale)
{
    constexpr int Width = 800;
    constexpr int Height = 600;
    constexpr QRect Area(0, 0, Width, Height);
    QImage image = opaqueCanvas(Width, Height, scale);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient night(QPointF(0, 0), QPointF(0, Height));
        night.setColorAt(0.0, QColor(30, 22, 66));
        night.setColorAt(0.55, QColor(20, 16, 50));
        night.setColorAt(1.0, QColor(10, 8, 28));
        painter.fillRect(Area, night);

        // Faint violet clouds behind the tree and the table, and a mottle of small wisps over
        // everything as a texture (soft, so the picture stays small as a JPEG).
        Lcg random(0xB16B00B5u);
        const auto cloud = [&painter, Area](QPointF centre, double radius, QColor tint, int alpha) {
            QRadialGradient glow(centre, radius);
            glow.setColorAt(0.0, QColor(tint.red(), tint.green(), tint.blue(), alpha));
            glow.setColorAt(1.0, QColor(tint.red(), tint.green(), tint.blue(), 0));
            painter.fillRect(QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius))
                                 .intersected(QRectF(Area)),
                             glow);
        };
        for (int big = 0; big < 9; ++big) {
            const QPointF centre(random.range(60, Width - 60), random.range(60, Height - 60));
            cloud(centre, random.range(110, 230), big % 3 == 0 ? QColor(96, 40, 130) : QColor(50, 44, 140), 34);
        }
        for (int wisp = 0; wisp < 160; ++wisp) {
            const QPointF centre(random.range(0, Width), random.range(0, Height));
            const bool light = wisp % 2 == 0;
            cloud(centre, random.range(18, 60), light ? QColor(90, 80, 170) : QColor(4, 2, 14), light ? 16 : 30);
        }

        // Stars: many dim points, a few brighter ones with a soft glow.
        painter.setPen(Qt::NoPen);
        for (int star = 0; star < 420; ++star) {
            const QPointF centre(random.range(0, Width), random.range(0, Height));
            const double brightness = std::pow(random.unit(), 3.0);
            const int level = 40 + static_cast<int>(brightness * 90.0);
            const double radius = 0.45 + brightness * 0.7;
            painter.setBrush(QColor(level, level, std::min(255, level + 30), 190));
            painter.drawEllipse(centre, radius, radius);
        }

        // A dark rim draws the eye to the middle.
        QRadialGradient vignette(QPointF(Width / 2.0, Height / 2.0), Width * 0.75);
        vignette.setColorAt(0.55, QColor(0, 0, 0, 0));
        vignette.setColorAt(1.0, QColor(0, 0, 0, 110));
        painter.fillRect(Area, vignette);
    }
    return image;
}

QImage barFramePicture(int scale)
{
    // 20 x 420 behind a 9 pixel wide progress bar that starts 4 pixels in; the opening stays
    // clear, the rounded corners keep the bottom-left pixel the key colour.
    constexpr int Width = 20;
    constexpr int Height = 420;
    QImage image = clearCanvas(Width, Height, scale);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath frame;
        frame.addRoundedRect(QRectF(0.5, 0.5, Width - 1.0, Height - 1.0), 5.0, 5.0);
        QPainterPath opening;
        opening.addRoundedRect(QRectF(3.0, 3.0, Width - 6.0, Height - 5.0), 2.0, 2.0);
        QLinearGradient bronze(QPointF(0, 0), QPointF(Width, 0));
        bronze.setColorAt(0.0, Bronze);
        bronze.setColorAt(0.25, GoldLight);
        bronze.setColorAt(0.5, Gold);
        bronze.setColorAt(0.75, GoldLight);
        bronze.setColorAt(1.0, Bronze);
        painter.setPen(QPen(Dark, 1.0));
        painter.setBrush(bronze);
        painter.drawPath(frame.subtracted(opening));
        // Bands across the frame every so often, like the joints of a reed column.
        painter.setPen(QPen(Bronze, 1.0));
        for (int y = 30; y < Height - 20; y += 40) {
            painter.drawLine(QPointF(1.0, y), QPointF(3.0, y));
            painter.drawLine(QPointF(Width - 3.0, y), QPointF(Width - 1.0, y));
        }
        painter.setPen(QPen(Dark, 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(opening);
    }
    return keyed(image);
}

} // namespace pictures
