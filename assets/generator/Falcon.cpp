// SPDX-License-Identifier: GPL-3.0-or-later
// The falcon of Horus: a standing falcon in profile under the sun disc, in the manner of the
// hieroglyph, drawn from paths so it scales to any size. The intro turns it about its upright
// axis; a flat picture cannot turn, so the turn is faked by narrowing it with the cosine of the
// angle, mirroring it for the back half and darkening the back.
#include "PictureKinds.h"
#include "PictureTools.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pictures {

namespace {

const QColor Outline(52, 28, 8);

QPainterPath sunDisc()
{
    QPainterPath path;
    path.addEllipse(QPointF(56, 13), 12.5, 12.5);
    return path;
}

QPainterPath bodyOutline()
{
    QPainterPath path;
    path.moveTo(47, 42);                                       // nape
    path.cubicTo(46, 30, 56, 24, 66, 25);                      // crown
    path.cubicTo(73, 26, 78, 29, 80, 33);                      // forehead to the beak's root
    path.cubicTo(85, 34, 89, 39, 87, 47);                      // upper mandible, hooked
    path.cubicTo(85, 45, 82, 43, 78, 43);                      // under the hook
    path.cubicTo(76, 45, 74, 46, 72, 47);                      // gape to chin
    path.cubicTo(78, 54, 80, 66, 76, 78);                      // breast
    path.cubicTo(73, 88, 67, 95, 61, 98);                      // belly
    path.lineTo(52, 98);                                       // between the legs
    path.cubicTo(46, 100, 40, 103, 34, 106);                   // under tail coverts
    path.lineTo(24, 118);                                      // tail's lower edge
    path.lineTo(12, 116);                                      // tail tip
    path.cubicTo(20, 100, 28, 82, 34, 66);                     // back
    path.cubicTo(38, 56, 42, 48, 47, 42);                      // up to the nape
    path.closeSubpath();
    return path;
}

QPainterPath wingOutline()
{
    QPainterPath path;
    path.moveTo(50, 49);                                       // shoulder
    path.cubicTo(60, 50, 66, 60, 64, 72);                      // front edge of the wing
    path.cubicTo(60, 86, 44, 100, 20, 114);                    // down to the primaries' tips
    path.cubicTo(26, 98, 32, 80, 38, 64);                      // along the back
    path.cubicTo(41, 56, 45, 51, 50, 49);
    path.closeSubpath();
    return path;
}

// Curved feather lines across the wing: coverts near the shoulder, long primaries behind.
QPainterPath featherLines()
{
    QPainterPath path;
    for (int row = 0; row < 3; ++row) {
        const double y = 58.0 + row * 8.0;
        path.moveTo(40 - row * 2.5, y + 2);
        path.cubicTo(48 - row * 3, y + 6, 56 - row * 4, y + 5, 63 - row * 2.5, y - 1);
    }
    for (int quill = 0; quill < 4; ++quill) {
        const double start = 44.0 - quill * 3.0;
        path.moveTo(start + 12, 82 + quill * 1.5);
        path.cubicTo(start + 4, 92 + quill, start - 6, 102 + quill, 22 + quill * 1.5, 112 - quill * 1.0);
    }
    return path;
}

QPainterPath legs()
{
    QPainterPath path;
    for (const double x : {54.0, 62.0}) {
        path.addRect(QRectF(x, 96, 4, 16));
        // Toes forward and one behind.
        path.moveTo(x - 5, 115);
        path.lineTo(x + 10, 115);
        path.lineTo(x + 11, 117.5);
        path.lineTo(x - 5, 117.5);
        path.closeSubpath();
    }
    return path;
}

QPainterPath eyeMarks()
{
    QPainterPath path;
    // The brow, and the "eye of Horus" stripe running down the cheek.
    path.moveTo(61, 31);
    path.cubicTo(65, 28.5, 71, 28.5, 76, 31);
    path.moveTo(67, 38);
    path.cubicTo(66, 44, 63, 48, 60, 50);
    path.cubicTo(58, 51, 56, 49, 57.5, 47.5);
    return path;
}

} // namespace

void paintFalcon(QPainter& painter, double brightness)
{
    // Shadow is a warm dark brown, not black: plain darkening turns the gold olive.
    const auto lit = [brightness](QColor colour) {
        return mix(colour, QColor(34, 18, 12, colour.alpha()), 1.0 - brightness);
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen outlinePen(lit(Outline), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // The sun disc behind the head.
    QRadialGradient sun(QPointF(52, 9), 16);
    sun.setColorAt(0.0, lit(QColor(255, 190, 90)));
    sun.setColorAt(0.6, lit(QColor(232, 84, 24)));
    sun.setColorAt(1.0, lit(QColor(168, 40, 12)));
    painter.setPen(QPen(lit(QColor(236, 190, 80)), 2.2));
    painter.setBrush(sun);
    painter.drawPath(sunDisc());

    // Legs behind the body.
    painter.setPen(QPen(lit(Outline), 1.2));
    painter.setBrush(lit(QColor(226, 170, 60)));
    painter.drawPath(legs());

    // Body in gold, darker towards the tail.
    QLinearGradient gold(QPointF(78, 30), QPointF(22, 112));
    gold.setColorAt(0.0, lit(QColor(250, 214, 120)));
    gold.setColorAt(0.5, lit(QColor(222, 164, 64)));
    gold.setColorAt(1.0, lit(QColor(150, 92, 32)));
    painter.setPen(outlinePen);
    painter.setBrush(gold);
    painter.drawPath(bodyOutline());

    // Breast feathering: small dark chevrons.
    painter.setPen(QPen(lit(QColor(150, 96, 36)), 1.1, Qt::SolidLine, Qt::RoundCap));
    for (int row = 0; row < 4; ++row) {
        const double y = 58.0 + row * 8.0;
        const double x = 71.0 - row * 1.5;
        painter.drawLine(QPointF(x - 2.5, y - 1.5), QPointF(x, y));
        painter.drawLine(QPointF(x, y), QPointF(x + 2.5, y - 1.5));
    }

    // The folded wing: brown with gold feather edges.
    QLinearGradient brown(QPointF(56, 50), QPointF(24, 112));
    brown.setColorAt(0.0, lit(QColor(170, 104, 40)));
    brown.setColorAt(1.0, lit(QColor(96, 52, 20)));
    painter.setPen(outlinePen);
    painter.setBrush(brown);
    painter.drawPath(wingOutline());
    painter.save();
    painter.setClipPath(wingOutline());
    painter.setPen(QPen(lit(QColor(240, 196, 100)), 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(featherLines());
    painter.restore();

    // The beak in pale horn over the body colour.
    QPainterPath beak;
    beak.moveTo(79, 33);
    beak.cubicTo(85, 34, 89, 39, 87, 47);
    beak.cubicTo(85, 45, 82, 43, 78, 43);
    beak.cubicTo(77, 40, 77, 36, 79, 33);
    painter.setPen(QPen(lit(Outline), 1.2));
    painter.setBrush(lit(QColor(246, 232, 180)));
    painter.drawPath(beak);

    // The eye and its markings.
    painter.setPen(QPen(lit(QColor(34, 18, 6)), 2.0, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(eyeMarks());
    painter.setPen(QPen(lit(QColor(34, 18, 6)), 1.0));
    painter.setBrush(lit(QColor(255, 224, 96)));
    painter.drawEllipse(QPointF(69, 34), 3.6, 3.6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(lit(QColor(20, 10, 4)));
    painter.drawEllipse(QPointF(69.5, 34), 2.0, 2.0);
    painter.setBrush(lit(QColor(255, 255, 255, 220)));
    painter.drawEllipse(QPointF(68.6, 33.1), 0.7, 0.7);

    painter.restore();
}

QImage falconPicture(int scale)
{
    constexpr int Width = 84;
    constexpr int Height = 104;
    QImage image = clearCanvas(Width, Height, scale);
    {
        QPainter painter(&image);
        const double size = std::min((Width - 2) / FalconUnitWidth, (Height - 2) / FalconUnitHeight);
        painter.translate((Width - FalconUnitWidth * size) / 2.0, (Height - FalconUnitHeight * size) / 2.0);
        painter.scale(size, size);
        paintFalcon(painter, 1.0);
    }
    return keyed(image);
}

QImage introFrame(int frame, int scale)
{
    const double angle = 2.0 * std::numbers::pi * frame / IntroFrameCount;
    const double turn = std::cos(angle);  // negative: the back half, seen mirrored
    // Light from the front: full while the falcon faces us, dim from behind.
    const double brightness = turn >= 0.0 ? 0.62 + 0.38 * turn : 0.5 - 0.12 * -turn;
    // Never quite edge-on: a sliver stays, as a real figure of some depth would show.
    const double width = std::copysign(std::max(std::abs(turn), 0.06), turn == 0.0 ? 1.0 : turn);

    QImage image = clearCanvas(IntroWidth, IntroHeight, scale);
    {
        QPainter painter(&image);
        const double size = std::min((IntroWidth - 20) / FalconUnitWidth,
                                     (IntroHeight - 12) / FalconUnitHeight);
        // The axis through the falcon's middle stays at the middle of the frame.
        painter.translate(IntroWidth / 2.0, (IntroHeight - FalconUnitHeight * size) / 2.0);
        painter.scale(size * width, size);
        painter.translate(-FalconUnitWidth / 2.0, 0);
        paintFalcon(painter, brightness);
    }
    return keyed(image);
}

} // namespace pictures
