// SPDX-License-Identifier: GPL-3.0-or-later
// The sphere discs of the tree: a lit ball in the colour of its state, the sphere's number in the
// middle (DejaVu Sans Bold). The black look gets a light rim, or it would vanish on the dark
// background.
#include "PictureKinds.h"
#include "PictureTools.h"

#include <QPainter>
#include <QRadialGradient>

namespace pictures {

namespace {

const QString NumberFamily = QStringLiteral("DejaVu Sans");
constexpr int LayoutPixels = 200;

struct Look {
    QColor light;   // where the light falls
    QColor body;    // the ball's rim side
    QColor rim;
    QColor number;
};

Look lookOf(SphereLook look)
{
    switch (look) {
    case SphereLook::True:
        return {QColor(255, 150, 136), QColor(178, 16, 16), QColor(92, 0, 0), QColor(255, 255, 255)};
    case SphereLook::False:
        return {QColor(104, 104, 112), QColor(22, 22, 26), QColor(214, 214, 226), QColor(255, 255, 255)};
    case SphereLook::High:
        return {QColor(150, 200, 255), QColor(22, 62, 206), QColor(8, 26, 110), QColor(255, 255, 255)};
    case SphereLook::Virgin:
        break;
    }
    return {QColor(255, 255, 255), QColor(196, 198, 212), QColor(112, 112, 132), QColor(36, 26, 72)};
}

QFont numberFont()
{
    return pixelFont(NumberFamily, LayoutPixels, true);
}

} // namespace

QString checkSphereFonts()
{
    return checkFont(numberFont(), QStringLiteral("0123456789"));
}

QImage spherePicture(SphereLook look, int number, int scale)
{
    const Look colours = lookOf(look);
    // The game draws the picture at the sphere's centre minus 20: pixel 20 is the centre.
    const QPointF centre(20.5, 20.5);
    constexpr double Radius = 19.0;

    QImage image = clearCanvas(SphereSize, SphereSize, scale);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);

        // A dark ring outside everything: the edge then blends into the background.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(10, 8, 24));
        painter.drawEllipse(centre, Radius + 1.2, Radius + 1.2);
        painter.setBrush(colours.rim);
        painter.drawEllipse(centre, Radius, Radius);

        QRadialGradient ball(centre + QPointF(-6, -7), Radius * 1.5, centre + QPointF(-6, -7));
        ball.setColorAt(0.0, colours.light);
        ball.setColorAt(0.7, colours.body);
        ball.setColorAt(1.0, shade(colours.body, 0.75));
        painter.setBrush(ball);
        const double inner = look == SphereLook::False ? Radius - 1.8 : Radius - 1.2;
        painter.drawEllipse(centre, inner, inner);

        // One letter size for all numbers; "10" sets it.
        static const double size = [] {
            QPainterPath widest;
            widest.addText(0, 0, numberFont(), QStringLiteral("10"));
            return 23.0 / widest.boundingRect().width();
        }();
        QPainterPath digits;
        digits.addText(0, 0, numberFont(), QString::number(number));
        const QRectF bounds = digits.boundingRect();
        // Centre the digits by their height of a figure, not by their own box, so all numbers
        // sit on one line.
        QPainterPath figure;
        figure.addText(0, 0, numberFont(), QStringLiteral("0"));
        QTransform transform;
        transform.translate(centre.x(), centre.y());
        transform.scale(size, size);
        transform.translate(-bounds.center().x(), -figure.boundingRect().center().y());
        const QPainterPath placed = transform.map(digits);

        painter.setBrush(look == SphereLook::Virgin ? QColor(255, 255, 255, 150) : QColor(0, 0, 0, 120));
        painter.drawPath(placed.translated(0.8, 0.9));
        painter.setBrush(colours.number);
        painter.drawPath(placed);
    }
    return keyed(image);
}

} // namespace pictures
