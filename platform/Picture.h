// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the game's pictures from files. The decoder follows the file's extension (BMP, JPEG).
//
// Every picture may have a double-size sibling beside it ("falke5@2x.png" beside "falke5.bmp").
// Loaded for a device pixel ratio above 1, the sibling is taken when it exists, so the picture
// stays sharp on a 150 % or 200 % screen; a picture without one is enlarged smoothly. The sibling
// is a PNG where that is smaller than the picture's own format, else in that format
// ("Hintergrund@2x.jpg"): both are looked for, the PNG first.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

#include <string>

struct PictureResult {
    QImage Image;   // ARGB32 premultiplied, carrying the ratio; null when loading failed
    QString Error;  // German text for the error box; empty on success
};

// Loads the picture for a device pixel ratio; a transparent picture loses every pixel of its
// bottom-left pixel's colour. The image has the 1x picture's logical size at the ratio.
PictureResult loadPicture(const std::string& path, bool transparent, qreal ratio = 1.0);

// Every pixel whose RGB equals key becomes fully transparent.
QImage maskColour(const QImage& image, QRgb key);

// The name of a picture's double-size sibling in the picture's own format:
// "Bauteile/falke5.bmp" -> "Bauteile/falke5@2x.bmp".
std::string doubleSizeName(const std::string& path);

// The same sibling as a PNG: "Bauteile/falke5.bmp" -> "Bauteile/falke5@2x.png".
std::string doubleSizePngName(const std::string& path);

// The double-size sibling that exists on disk, the PNG first; empty when there is none.
std::string existingDoubleSizeName(const std::string& path);

// A compiled-in picture (":/dialogs/About.png") for a device pixel ratio: above 1 its
// double-size sibling when there is one. The picture keeps the 1x picture's logical size.
QPixmap resourcePicture(const QString& path, qreal ratio);

// A picture file as read: above ratio 1 the double-size sibling when there is one.
struct PictureFile {
    QImage Image;       // ARGB32, no ratio yet; null when reading failed
    int Scale = 1;      // 2 for a double-size sibling
    QString Error;
};
PictureFile readPictureFile(const std::string& path, qreal ratio);

// A picture drawn at scale (1 or 2) brought to ratio: scaled smoothly when its pixels differ from
// the logical size times the ratio, premultiplied, carrying the ratio.
QImage pictureAtRatio(QImage image, int scale, qreal ratio);
