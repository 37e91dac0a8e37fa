// SPDX-License-Identifier: GPL-3.0-or-later
// The astrological and alchemical signs. Planets and signs come from DejaVu Sans; the alchemical
// signs (elements, sulphur, salt) from Symbola; the Primum Mobile and the star wheel of the
// zodiac are drawn. Colours follow the elements, so a sign's element shows at a glance.
#include "PictureKinds.h"
#include "PictureTools.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace pictures {

namespace {

const QString SignFamily = QStringLiteral("DejaVu Sans");
const QString AlchemyFamily = QStringLiteral("Symbola");

const QColor AirColour(255, 238, 140);
const QColor WaterColour(150, 200, 255);
const QColor FireColour(255, 140, 96);
const QColor EarthColour(150, 228, 130);
const QColor PlanetColour(255, 214, 120);
const QColor SpiritColour(226, 206, 255);

enum class Source { Sign, Alchemy, Spiral, StarWheel };

struct Symbol {
    Source source;
    char32_t code;  // for the two font sources
    QColor colour;
};

// In the numbering of the Symbol folder; the signs take the colour of their element
// (fire, earth, air, water in turn from Aries).
const std::array<Symbol, SymbolCount> Symbols = {{
    {Source::Alchemy, 0x1F701, AirColour},     // 01 Air
    {Source::Alchemy, 0x1F704, WaterColour},   // 02 Water
    {Source::Alchemy, 0x1F702, FireColour},    // 03 Fire
    {Source::Alchemy, 0x1F703, EarthColour},   // 04 Earth
    {Source::Sign, 0x2644, PlanetColour},      // 05 Saturn
    {Source::Sign, 0x2643, PlanetColour},      // 06 Jupiter
    {Source::Sign, 0x2642, PlanetColour},      // 07 Mars
    {Source::Sign, 0x2609, PlanetColour},      // 08 Sun
    {Source::Sign, 0x2640, PlanetColour},      // 09 Venus
    {Source::Sign, 0x263F, PlanetColour},      // 10 Mercury
    {Source::Sign, 0x263D, PlanetColour},      // 11 Moon
    {Source::Sign, 0x2648, FireColour},        // 12 Aries
    {Source::Sign, 0x2649, EarthColour},       // 13 Taurus
    {Source::Sign, 0x264A, AirColour},         // 14 Gemini
    {Source::Sign, 0x264B, WaterColour},       // 15 Cancer
    {Source::Sign, 0x264C, FireColour},        // 16 Leo
    {Source::Sign, 0x264D, EarthColour},       // 17 Virgo
    {Source::Sign, 0x264E, AirColour},         // 18 Libra
    {Source::Sign, 0x264F, WaterColour},       // 19 Scorpio
    {Source::Sign, 0x2650, FireColour},        // 20 Sagittarius
    {Source::Sign, 0x2651, EarthColour},       // 21 Capricorn
    {Source::Sign, 0x2652, AirColour},         // 22 Aquarius
    {Source::Sign, 0x2653, WaterColour},       // 23 Pisces
    {Source::Spiral, 0, SpiritColour},         // 24 Primum Mobile
    {Source::StarWheel, 0, SpiritColour},      // 25 Zodiac, fixed stars
    {Source::Sign, 0x2641, EarthColour},       // 26 the elements, Earth globe
    {Source::Sign, 0x2638, SpiritColour},      // 27 Spirit
    {Source::Sign, 0x2645, PlanetColour},      // 28 Uranus
    {Source::Sign, 0x2646, PlanetColour},      // 29 Neptune
    {Source::Sign, 0x2647, PlanetColour},      // 30 Pluto
    {Source::Sign, 0x260A, PlanetColour},      // 31 ascending node
    {Source::Sign, 0x260B, PlanetColour},      // 32 descending node
    {Source::Alchemy, 0x1F70D, FireColour},    // 33 Sulphur
    {Source::Alchemy, 0x1F714, WaterColour},   // 34 Salt
}};

constexpr int LayoutPixels = 200;
// The box every sign is fitted into; the rest of the 50 x 50 picture is room for the halo.
constexpr double SignBox = 40.0;

QFont fontOf(Source source)
{
    return pixelFont(source == Source::Alchemy ? AlchemyFamily : SignFamily, LayoutPixels);
}

QString textOf(const Symbol& symbol)
{
    const char32_t code = symbol.code;
    return QString::fromUcs4(&code, 1);
}

constexpr QPointF Centre(GlyphSize / 2.0, GlyphSize / 2.0);

void paintFontSign(QPainter& painter, const Symbol& symbol)
{
    QPainterPath probe;
    probe.addText(0, 0, fontOf(symbol.source), textOf(symbol));
    const QRectF bounds = probe.boundingRect();
    const double scale = SignBox / std::max(bounds.width(), bounds.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(symbol.colour);
    painter.drawPath(centredText(fontOf(symbol.source), textOf(symbol), Centre, scale));
}

// The first mover as a spiral of three turns winding out from a point.
void paintSpiral(QPainter& painter, QColor colour)
{
    QPainterPath spiral;
    constexpr double Turns = 3.0;
    constexpr double Outer = 19.0;
    constexpr int Steps = 360;
    for (int step = 0; step <= Steps; ++step) {
        const double t = static_cast<double>(step) / Steps;
        const double angle = t * Turns * 2.0 * std::numbers::pi;
        const double radius = 1.5 + (Outer - 1.5) * t;
        const QPointF point(Centre.x() + radius * std::cos(angle),
                            Centre.y() - radius * std::sin(angle));
        if (step == 0)
            spiral.moveTo(point);
        else
            spiral.lineTo(point);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(spiral);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(Centre, 2.2, 2.2);
}

// The circle of the fixed stars: a ring cut into the twelve signs around an eight-pointed star.
void paintStarWheel(QPainter& painter, QColor colour)
{
    constexpr double Outer = 20.0;
    constexpr double Inner = 14.0;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, 1.8));
    painter.drawEllipse(Centre, Outer, Outer);
    painter.drawEllipse(Centre, Inner, Inner);
    for (int spoke = 0; spoke < 12; ++spoke) {
        const double angle = spoke * std::numbers::pi / 6.0;
        const QPointF direction(std::cos(angle), std::sin(angle));
        painter.drawLine(Centre + direction * Inner, Centre + direction * Outer);
    }
    QPolygonF star;
    for (int point = 0; point < 16; ++point) {
        const double angle = point * std::numbers::pi / 8.0 - std::numbers::pi / 2.0;
        const double radius = point % 2 == 0 ? 11.0 : 4.5;
        star << Centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(star);
}

} // namespace

QString checkSymbolFonts()
{
    for (const Symbol& symbol : Symbols) {
        if (symbol.source != Source::Sign && symbol.source != Source::Alchemy)
            continue;
        const QString problem = checkFont(fontOf(symbol.source), textOf(symbol));
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

QImage symbolPicture(int number, int scale)
{
    const Symbol& symbol = Symbols.at(static_cast<std::size_t>(number - 1));
    QImage ink = clearCanvas(GlyphSize, GlyphSize, scale);
    {
        QPainter painter(&ink);
        painter.setRenderHint(QPainter::Antialiasing);
        switch (symbol.source) {
        case Source::Sign:
        case Source::Alchemy:
            paintFontSign(painter, symbol);
            break;
        case Source::Spiral:
            paintSpiral(painter, symbol.colour);
            break;
        case Source::StarWheel:
            paintStarWheel(painter, symbol.colour);
            break;
        }
    }
    return keyed(withHalo(ink, QColor(14, 8, 30, 235), 1.6));
}

} // namespace pictures
