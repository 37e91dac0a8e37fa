// SPDX-License-Identifier: GPL-3.0-or-later
// The colour plates of the princess scale. Each plate is an opaque tablet in a thin gold frame:
// plain colours get a soft light from the top, "flecked" colours scattered spots, "rayed" ones
// rays from the centre. The spots come from a seeded generator per plate, so every run draws
// the same plates.
#include "PictureKinds.h"
#include "PictureTools.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <numbers>
#include <vector>

namespace pictures {

namespace {

enum class Pattern { Plain, Flecked, Rayed, Glowing };

struct Plate {
    QColor base;
    Pattern pattern;
    std::vector<QColor> marks;  // the flecks' or rays' colours, used in turn
};

const QColor White(246, 244, 238);
const QColor Gold(222, 178, 52);
const QColor Black(16, 14, 14);
const QColor Azure(30, 120, 230);
const QColor Emerald(20, 160, 90);
const QColor Yellow(250, 222, 30);

const std::array<Plate, PlateCount>& plates()
{
    static const std::array<Plate, PlateCount> table = {{
        {White, Pattern::Flecked, {Gold}},                                              // 01
        {White, Pattern::Flecked, {QColor(210, 30, 30), QColor(30, 70, 210), Yellow}}, // 02
        {QColor(132, 132, 136), Pattern::Flecked, {QColor(255, 162, 190)}},            // 03
        {QColor(16, 64, 168), Pattern::Flecked, {Yellow}},                             // 04
        {QColor(200, 28, 24), Pattern::Flecked, {Black}},                              // 05
        {QColor(232, 164, 32), Pattern::Plain, {}},                                    // 06
        {QColor(112, 112, 36), Pattern::Flecked, {Gold}},                              // 07
        {QColor(156, 114, 48), Pattern::Flecked, {White}},                             // 08
        {QColor(226, 206, 40), Pattern::Flecked, {Azure}},                             // 09
        {Black, Pattern::Rayed, {Yellow}},                                             // 10
        {QColor(10, 150, 84), Pattern::Flecked, {Gold}},                               // 11
        {QColor(54, 16, 120), Pattern::Rayed, {QColor(150, 86, 226)}},                 // 12
        {QColor(196, 198, 206), Pattern::Rayed, {QColor(120, 196, 240)}},              // 13
        {QColor(222, 40, 100), Pattern::Rayed, {QColor(174, 238, 170)}},               // 14
        {QColor(236, 36, 10), Pattern::Glowing, {QColor(255, 178, 60)}},               // 15
        {QColor(106, 56, 20), Pattern::Plain, {}},                                     // 16
        {QColor(152, 120, 136), Pattern::Plain, {}},                                   // 17
        {QColor(76, 70, 36), Pattern::Plain, {}},                                      // 18
        {QColor(206, 108, 34), Pattern::Plain, {}},                                    // 19
        {QColor(132, 60, 110), Pattern::Plain, {}},                                    // 20
        {QColor(24, 96, 236), Pattern::Rayed, {Yellow}},                               // 21
        {QColor(168, 220, 160), Pattern::Plain, {}},                                   // 22
        {White, Pattern::Flecked, {QColor(120, 30, 140)}},                             // 23
        {QColor(74, 56, 78), Pattern::Plain, {}},                                      // 24
        {QColor(12, 34, 164), Pattern::Plain, {}},                                     // 25
        {QColor(40, 43, 48), Pattern::Plain, {}},                                      // 26
        {QColor(228, 20, 28), Pattern::Rayed, {Azure, Emerald}},                       // 27
        {QColor(238, 224, 244), Pattern::Plain, {}},                                   // 28
        {QColor(150, 141, 124), Pattern::Plain, {}},                                   // 29
        {QColor(226, 150, 30), Pattern::Rayed, {QColor(200, 24, 20)}},                 // 30
        {QColor(226, 66, 48), Pattern::Flecked, {QColor(140, 0, 40), Emerald}},        // 31
        {Black, Pattern::Rayed, {QColor(40, 90, 230)}},                                // 32
    }};
    return table;
}

// The tablet inside the frame.
const QRectF Field(3, 3, WordWidth - 6, WordHeight - 6);

void paintBase(QPainter& painter, QColor base)
{
    // A little light from above keeps plain colours from looking like holes.
    QLinearGradient light(Field.topLeft(), Field.bottomLeft());
    light.setColorAt(0.0, mix(base, Qt::white, 0.12));
    light.setColorAt(1.0, shade(base, 0.88));
    painter.fillRect(Field, light);
}

void paintFlecks(QPainter& painter, const Plate& plate, std::uint32_t seed)
{
    Lcg random(seed);
    painter.setPen(Qt::NoPen);
    constexpr int Flecks = 70;
    for (int fleck = 0; fleck < Flecks; ++fleck) {
        const QColor colour = plate.marks.at(static_cast<std::size_t>(fleck) % plate.marks.size());
        painter.setBrush(colour);
        const QPointF centre(random.range(Field.left(), Field.right()),
                             random.range(Field.top(), Field.bottom()));
        const double width = random.range(1.2, 3.4);
        const double height = width * random.range(0.6, 1.2);
        painter.drawEllipse(centre, width, height);
    }
}

void paintRays(QPainter& painter, const Plate& plate)
{
    const QPointF centre = Field.center();
    constexpr int Rays = 24;
    constexpr double Reach = 80.0;  // beyond the corners of the field
    painter.setPen(Qt::NoPen);
    for (int ray = 0; ray < Rays; ++ray) {
        const double angle = ray * 2.0 * std::numbers::pi / Rays;
        const double half = std::numbers::pi / Rays * 0.45;
        QPolygonF wedge;
        wedge << centre
              << centre + QPointF(std::cos(angle - half), std::sin(angle - half)) * Reach
              << centre + QPointF(std::cos(angle + half), std::sin(angle + half)) * Reach;
        painter.setBrush(plate.marks.at(static_cast<std::size_t>(ray) % plate.marks.size()));
        painter.drawPolygon(wedge);
    }
    // The rays spring from a small disc of their own colour.
    painter.setBrush(plate.marks.front());
    painter.drawEllipse(centre, 3.0, 3.0);
}

void paintGlow(QPainter& painter, const Plate& plate)
{
    QRadialGradient glow(Field.center(), Field.width() / 2.0);
    glow.setColorAt(0.0, plate.marks.front());
    glow.setColorAt(0.55, plate.base);
    glow.setColorAt(1.0, shade(plate.base, 0.7));
    painter.fillRect(Field, glow);
}

void paintFrame(QPainter& painter)
{
    // Aliased rings one game pixel wide: dark outside, gold, then a dark line against the
    // colour. Filled, not stroked, so that at every scale they cover whole game pixels and
    // close up without gaps.
    const std::array<QColor, 3> rings = {QColor(58, 40, 14), QColor(226, 186, 92),
                                         QColor(120, 84, 26)};
    for (int ring = 0; ring < 3; ++ring) {
        const QColor colour = rings.at(static_cast<std::size_t>(ring));
        const QRect outer(ring, ring, WordWidth - 2 * ring, WordHeight - 2 * ring);
        painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), 1), colour);
        painter.fillRect(QRect(outer.left(), outer.bottom(), outer.width(), 1), colour);
        painter.fillRect(QRect(outer.left(), outer.top(), 1, outer.height()), colour);
        painter.fillRect(QRect(outer.right(), outer.top(), 1, outer.height()), colour);
    }
}

} // namespace

QImage platePicture(int number, int scale)
{
    const Plate& plate = plates().at(static_cast<std::size_t>(number - 1));
    QImage image = clearCanvas(WordWidth, WordHeight, scale);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipRect(Field);
        switch (plate.pattern) {
        case Pattern::Plain:
            paintBase(painter, plate.base);
            break;
        case Pattern::Flecked:
            paintBase(painter, plate.base);
            paintFlecks(painter, plate, 0x5EED0000u + static_cast<std::uint32_t>(number));
            break;
        case Pattern::Rayed:
            paintBase(painter, plate.base);
            paintRays(painter, plate);
            break;
        case Pattern::Glowing:
            paintGlow(painter, plate);
            break;
        }
        painter.setClipping(false);
        painter.setRenderHint(QPainter::Antialiasing, false);
        paintFrame(painter);
    }
    // Everything is opaque; keyed() only makes sure no colour of a plate is the key.
    return keyed(image);
}

} // namespace pictures
