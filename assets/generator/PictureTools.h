// SPDX-License-Identifier: GPL-3.0-or-later
// Small tools shared by the picture makers: the keyed-colour conversion that the game's loader
// expects, a halo for glyphs, font checks, a seeded random source and the file writers.
#pragma once

#include <QColor>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QString>

#include <cstdint>

namespace pictures {

// The gold and bronze of the frames and ornaments.
inline const QColor GoldLight(250, 214, 122);
inline const QColor Gold(214, 162, 62);
inline const QColor Bronze(140, 88, 34);
inline const QColor Dark(40, 22, 8);

// The key colour of every picture folder and of the transparent single pictures. Nothing the
// generator draws is allowed to end up exactly this colour (keyed() sees to that).
inline constexpr QRgb KeyColour = 0xFFFF00FF;

// The colour the pictures are seen on in the game (the night blue of the background picture).
// Half-covered edge pixels are blended against it, so they merge with the background instead of
// glowing in the key colour.
inline constexpr QRgb MatteColour = 0xFF161232;

// Every picture is drawn at a scale: 1 for the game's own pixel sizes, 2 for the set of twice
// the size that high-resolution screens use ("name@2x.png" beside "name.bmp"). Sizes, positions
// and widths in the makers are always in the game's pixels; a canvas drawn at scale s has s x s
// image pixels for each of them, and QPainter maps the one onto the other through the canvas's
// device pixel ratio.

// A clear ARGB canvas of the given size in the game's pixels, drawn at scale.
QImage clearCanvas(int width, int height, int scale);

// An opaque RGB canvas of the given size, drawn at scale; its pixels are undefined until painted.
QImage opaqueCanvas(int width, int height, int scale);

// The file name of a picture drawn at scale: "name.png" at scale 1, "name@2x.png" at scale 2.
QString scaledName(const QString& name, int scale);

// Turns a drawing on a clear ground into a picture for a keyed loader: pixels covered less than
// threshold (0..255) become the key colour, all others opaque, their partial coverage blended
// against matte. No opaque pixel keeps the key colour, so nothing drawn turns clear by accident.
// Works pixel by pixel, so the same at every scale.
QImage keyed(const QImage& drawing, QRgb key = KeyColour, QRgb matte = MatteColour,
             int threshold = 110);

// The drawing with a soft dark rim of the given radius around everything drawn, so light glyphs
// stay readable on light and dark backgrounds alike. The radius is in the game's pixels: at
// scale 2 the rim reaches twice as many image pixels.
QImage withHalo(const QImage& drawing, QColor halo, double radius);

// A picture filled with the key colour: the folder's blank picture, drawn at scale.
QImage blankPicture(int width, int height, int scale, QRgb key = KeyColour);

// Simple linear congruential generator: the same seed gives the same pictures on every run and
// every machine.
class Lcg {
public:
    explicit Lcg(std::uint32_t seed) : state_(seed) {}
    std::uint32_t next()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }
    // Uniform in [0, 1).
    double unit() { return static_cast<double>(next()) / 16777216.0; }
    double range(double low, double high) { return low + (high - low) * unit(); }

private:
    std::uint32_t state_;
};

// A font of the family at a pixel size, unhinted, so the outlines do not depend on the screen.
QFont pixelFont(const QString& family, int pixelSize, bool bold = false);

// Empty when the family is installed and has a glyph for every character of text, otherwise the
// error text for the generator's caller.
QString checkFont(const QFont& font, const QString& text);

// The outline of text in font, laid out by Qt (right to left for Hebrew), with its bounds
// centred on centre and scaled by scale.
QPainterPath centredText(const QFont& font, const QString& text, QPointF centre, double scale);

// Colour arithmetic for the shaded drawings.
QColor shade(QColor colour, double factor);
QColor mix(QColor a, QColor b, double t);

// Writers that report the failing file in error.
bool saveBmp(const QImage& image, const QDir& dir, const QString& name, QString* error);
bool saveJpeg(const QImage& image, const QDir& dir, const QString& name, int quality, QString* error);
bool savePng(const QImage& image, const QDir& dir, const QString& name, QString* error);

// A game picture drawn at scale, named as at scale 1 ("falke5.bmp", "Hintergrund.jpg"). At scale 1
// it is written in that file's format, the game's own file. At scale 2 the sibling is a PNG
// ("falke5@2x.png") when that is smaller than the picture in the file's format, else it keeps the
// format ("Hintergrund@2x.jpg"); the other sibling is removed, so a folder written before holds one
// double-size file per picture. PNG is lossless: the game reads the same pixels from either.
bool saveGameBmp(const QImage& image, const QDir& dir, const QString& name, int scale, QString* error);
bool saveGameJpeg(const QImage& image, const QDir& dir, const QString& name, int scale, int quality,
                  QString* error);
bool makeFolder(const QDir& parent, const QString& name, QString* error);

} // namespace pictures
