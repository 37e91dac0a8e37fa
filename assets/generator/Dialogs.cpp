// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the dialogs: the high-score board's background, the tree for the
// documentation and the emblem of the info dialog. They are compiled into the program as PNG,
// so they may use real transparency where it helps; they are drawn opaque all the same.
#include "PictureKinds.h"
#include "PictureTools.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace pictures {

namespace {


// Builds each picture in layers on one canvas: a seeded star field first, then a glow or
// medallion, then the tree, frame or falcons on top. The three picture functions own the QImage
// and its size and hand an open QPainter to the helpers, which draw at once, so later calls cover
// earlier ones. Helpers may leave their own pen and brush set, so the code after them has to
// choose its own before drawing. Layout is in unscaled pixels throughout; scale goes only to
// opaqueCanvas.
void paintNight(QPainter& painter, const QRectF& area, std::uint32_t seed, int stars)
{
    QLinearGradient night(area.topLeft(), area.bottomLeft());
    night.setColorAt(0.0, QColor(30, 22, 66));
    night.setColorAt(1.0, QColor(10, 8, 28));
    painter.fillRect(area, night);
    Lcg random(seed);
    painter.setPen(Qt::NoPen);
    for (int star = 0; star < stars; ++star) {
        const QPointF centre(random.range(area.left(), area.right()), random.range(area.top(), area.bottom()));
        // Cubing the draw favours faint stars: 0.5 becomes a brightness of 0.125, giving level 63
        // and radius 0.6, while a draw near 1 gives about level 160 and radius 1.3.
        const double brightness = std::pow(random.unit(), 3.0);
        const int level = 50 + static_cast<int>(brightness * 110.0);
        painter.setBrush(QColor(level, level, std::min(255, level + 30), 200));
        const double radius = 0.5 + brightness * 0.8;
        painter.drawEllipse(centre, radius, radius);
    }
}

// An eight-pointed star rosette, the corner piece of the frames.
void paintRosette(QPainter& painter, QPointF centre, double radius)
{
    QPolygonF star;
    for (int point = 0; point < 16; ++point) {
        const double angle = point * std::numbers::pi / 8.0;
        // The points lie 22.5 degrees apart; even ones reach the full radius and form the eight
        // tips, odd ones form the notches between them.
        const double reach = point % 2 == 0 ? radius : radius * 0.45;
        star << centre + QPointF(std::cos(angle), std::sin(angle)) * reach;
    }
    painter.setPen(QPen(Dark, 1.2));
    painter.setBrush(Gold);
    painter.drawPolygon(star);
    QRadialGradient boss(centre - QPointF(radius * 0.12, radius * 0.12), radius * 0.4);
    boss.setColorAt(0.0, QColor(255, 180, 120));
    boss.setColorAt(1.0, QColor(170, 40, 20));
    painter.setBrush(boss);
    painter.drawEllipse(centre, radius * 0.3, radius * 0.3);
}

// A double gold rule with a row of small lotus buds between its lines.
void paintBorder(QPainter& painter, const QRectF& outer, double band)
{
    painter.setBrush(Qt::NoBrush);
    for (const double inset : {0.0, band}) {
        const QRectF rule = outer.adjusted(inset, inset, -inset, -inset);
        // The strokes go widest first: 2.4 of gold over 4.0 of dark leaves 0.8 of dark on either
        // side. The light line is the same rectangle moved 0.6 up and left, not a smaller one,
        // since all four adjustments have the same sign.
        painter.setPen(QPen(Dark, 4.0));
        painter.drawRect(rule);
        painter.setPen(QPen(Gold, 2.4));
        painter.drawRect(rule);
        painter.setPen(QPen(GoldLight, 0.8));
        painter.drawRect(rule.adjusted(-0.6, -0.6, -0.6, -0.6));
    }
    const double middle = band / 2.0;
    // Draws one bud around its own origin with the narrow end towards negative y. Save and restore
    // keep the translation and rotation from adding up from bud to bud.
    const auto bud = [&painter](QPointF at, double size, double angle) {
        painter.save();
        painter.translate(at);
        painter.rotate(angle);
        QPainterPath path;
        path.moveTo(0, size);
        path.cubicTo(-size * 0.9, size * 0.3, -size * 0.5, -size * 0.6, 0, -size);
        path.cubicTo(size * 0.5, -size * 0.6, size * 0.9, size * 0.3, 0, size);
        painter.setPen(QPen(Dark, 1.0));
        painter.setBrush(QColor(60, 120, 180));
        painter.drawPath(path);
        painter.setBrush(GoldLight);
        painter.drawEllipse(QPointF(0, size * 0.35), size * 0.22, size * 0.22);
        painter.restore();
    };
    const double size = band * 0.3;
    const double step = band * 1.1;
    // The band must be positive, or the step would be zero and the loop would not end. Starting
    // 1.5 bands in keeps the buds clear of the rosettes, which reach 1.12 bands from the corner.
    // The angles here and below turn each narrow end outward.
    for (double x = outer.left() + band * 1.5; x <= outer.right() - band * 1.5; x += step) {
        bud(QPointF(x, outer.top() + middle), size, 0);
        bud(QPointF(x, outer.bottom() - middle), size, 180);
    }
    for (double y = outer.top() + band * 1.5; y <= outer.bottom() - band * 1.5; y += step) {
        bud(QPointF(outer.left() + middle, y), size, 270);
        bud(QPointF(outer.right() - middle, y), size, 90);
    }
    // The signs move each corner half a band towards the centre, midway between the two rules. At
    // 0.62 of the band the rosette is larger than half of it, so it overlaps both rules and has to
    // be drawn after them.
    for (const QPointF corner : {outer.topLeft(), outer.topRight(), outer.bottomLeft(), outer.bottomRight()}) {
        const QPointF inward((corner.x() < outer.center().x() ? 1 : -1) * middle,
                             (corner.y() < outer.center().y() ? 1 : -1) * middle);
        paintRosette(painter, corner + inward, band * 0.62);
    }
}

// The classic colours of the spheres (queen scale), for the pictures of the tree.
const std::array<QColor, 10> SphereColours = {
    QColor(250, 250, 255), QColor(150, 154, 170), QColor(30, 28, 34), QColor(40, 90, 220),
    QColor(214, 34, 30), QColor(246, 208, 50), QColor(40, 170, 80), QColor(240, 130, 30),
    QColor(130, 60, 190), QColor(180, 170, 60),
};

// The tree with its paths and coloured spheres; unit is the scale of the game's own geometry.
void paintTree(QPainter& painter, QPointF top, double unitX, double unitY, double radius)
{
    // Sphere numbers start at 1 while the array starts at 0, hence the subtraction. The two units
    // scale the axes separately, so the tree can be stretched to its picture while the spheres
    // stay round.
    const auto at = [&](int sphere) {
        const QPointF offset = TreeSpheres.at(static_cast<std::size_t>(sphere - 1));
        return top + QPointF(offset.x() * unitX, offset.y() * unitY);
    };
    // Paths come before the spheres because they run from centre to centre, and the discs must
    // hide their ends.
    for (const auto& path : TreePaths) {
        const QPointF from = at(path[0]);
        const QPointF to = at(path[1]);
        painter.setPen(QPen(Dark, radius * 0.42, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(from, to);
        painter.setPen(QPen(Gold, radius * 0.24, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(from, to);
    }
    for (int sphere = 1; sphere <= 10; ++sphere) {
        const QPointF centre = at(sphere);
        const QColor colour = SphereColours.at(static_cast<std::size_t>(sphere - 1));
        // The gradient starts up and left of the centre, so the highlight sits there. The opposite
        // rim is about 1.53 radii from that point, beyond the gradient's 1.4, and so takes the
        // full shade.
        QRadialGradient ball(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.4);
        ball.setColorAt(0.0, mix(colour, Qt::white, 0.55));
        ball.setColorAt(0.6, colour);
        ball.setColorAt(1.0, shade(colour, 0.6));
        painter.setPen(QPen(GoldLight, radius * 0.14));
        painter.setBrush(ball);
        painter.drawEllipse(centre, radius, radius);
    }
    // Malkuth in the four colours of the elements: citrine, olive, russet and black.
    const QPointF earth = at(10);
    const std::array<QColor, 4> quarters = {QColor(200, 180, 40), QColor(110, 120, 40),
                                            QColor(150, 60, 30), QColor(24, 22, 20)};
    // Qt measures pie angles in sixteenths of a degree, anticlockwise from the right. Starting at
    // 45 degrees puts the first quarter on top, then left, bottom and right. The pie radius of
    // 0.93 meets the inner edge of the ring, whose pen is 0.14 wide.
    for (int quarter = 0; quarter < 4; ++quarter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(quarters.at(static_cast<std::size_t>(quarter)));
        const QRectF box(earth - QPointF(radius * 0.93, radius * 0.93), QSizeF(radius * 1.86, radius * 1.86));
        painter.drawPie(box, 45 * 16 + quarter * 90 * 16, 90 * 16);
    }
    painter.setPen(QPen(GoldLight, radius * 0.14));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(earth, radius, radius);
}

} // namespace

QImage highScorePicture(int scale)
{
    constexpr int Width = 801;
    constexpr int Height = 561;
    constexpr QRect Area(0, 0, Width, Height);
    QImage image = opaqueCanvas(Width, Height, scale);
    {
        // The inner block destroys the painter before the image is returned, so that no painter is
        // still active on it.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paintNight(painter, Area, 0x4157A12u, 160);
        // The middle, where the names stand, is a calm, slightly lighter field.
        QRadialGradient calm(QPointF(Width / 2.0, Height / 2.0), Width * 0.45);
        calm.setColorAt(0.0, QColor(60, 50, 110, 70));
        // The end colour is the same with zero alpha, so the glow fades out without a visible edge
        // or a shift in hue.
        calm.setColorAt(1.0, QColor(60, 50, 110, 0));
        painter.fillRect(Area, calm);
        // This veil ends at 16, exactly where the inner rule of the border runs (4 plus a band of
        // 12), so the rule covers its edge.
        painter.fillRect(QRectF(16, 16, Width - 32, Height - 32), QColor(8, 6, 20, 90));
        // A narrow band right at the edge: the dialog's third column of scores and its
        // "Schließen" button stand close to the right and bottom edges.
        paintBorder(painter, QRectF(4, 4, Width - 8, Height - 8), 12.0);
    }
    return image;
}

QImage helpPicture(int scale)
{
    constexpr int Width = 200;
    constexpr int Height = 429;
    constexpr QRect Area(0, 0, Width, Height);
    QImage image = opaqueCanvas(Width, Height, scale);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paintNight(painter, Area, 0x7EE0F11Fu, 90);
        QRadialGradient glow(QPointF(Width / 2.0, 190), 160);
        glow.setColorAt(0.0, QColor(110, 80, 170, 80));
        glow.setColorAt(1.0, QColor(110, 80, 170, 0));
        painter.fillRect(Area, glow);
        // With these units the sphere centres span about x 41 to 159 and y 40 to 392. Adding the
        // radius of 15 still leaves them inside the thin frame line at 7; check this when changing
        // either.
        paintTree(painter, QPointF(Width / 2.0, 40), 0.62, 0.80, 15.0);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Dark, 4.0));
        painter.drawRect(QRectF(3, 3, Width - 6, Height - 6));
        painter.setPen(QPen(Gold, 2.0));
        painter.drawRect(QRectF(3, 3, Width - 6, Height - 6));
        painter.setPen(QPen(Gold, 0.8));
        painter.drawRect(QRectF(7, 7, Width - 14, Height - 14));
    }
    return image;
}

QImage aboutPicture(int scale)
{
    constexpr int Width = 300;
    constexpr int Height = 200;
    QImage image = opaqueCanvas(Width, Height, scale);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paintNight(painter, QRect(0, 0, Width, Height), 0xAB07u, 60);

        // A medallion with the tree, guarded by two falcons facing it.
        const QPointF centre(Width / 2.0, Height / 2.0);
        constexpr double Radius = 88.0;
        QRadialGradient disc(centre, Radius);
        disc.setColorAt(0.0, QColor(50, 40, 110));
        disc.setColorAt(1.0, QColor(16, 12, 40));
        painter.setPen(QPen(Dark, 6.0));
        painter.setBrush(disc);
        painter.drawEllipse(centre, Radius, Radius);
        painter.setPen(QPen(Gold, 3.4));
        // The disc brush is still set, so this pass also refills the disc and covers the inner
        // part of the dark ring. Dark remains visible only outside the gold.
        painter.drawEllipse(centre, Radius, Radius);
        painter.setPen(QPen(GoldLight, 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, Radius - 6.0, Radius - 6.0);
        // The tree runs from 70 above the centre to about 71 below it; with the sphere radius of 7
        // it stays inside the inner ring at 82.
        paintTree(painter, centre - QPointF(0, 70), 0.36, 0.32, 7.0);

        const double falconSize = 0.78;
        for (const bool left : {true, false}) {
            painter.save();
            if (left) {
                painter.translate(2, Height - 6 - FalconUnitHeight * falconSize);
                painter.scale(falconSize, falconSize);
            } else {
                // A negative x scale mirrors the falcon, which then extends leftwards from the
                // origin, so the origin goes to the right edge. Both birds overlap the medallion
                // and are drawn after it to stand in front.
                painter.translate(Width - 2, Height - 6 - FalconUnitHeight * falconSize);
                painter.scale(-falconSize, falconSize);
            }
            paintFalcon(painter, 1.0);
            painter.restore();
        }
    }
    return image;
}

} // namespace pictures
