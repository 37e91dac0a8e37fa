// Loading the game's pictures from files. The decoder follows the file's extension (BMP, JPEG).
#pragma once

#include <QImage>
#include <QString>

#include <string>

struct PictureResult {
    QImage Image;   // ARGB32 premultiplied; null when loading failed
    QString Error;  // German text for the error box; empty on success
};

// Loads the picture; a transparent picture loses every pixel of its bottom-left pixel's colour.
PictureResult loadPicture(const std::string& path, bool transparent);

// Every pixel whose RGB equals key becomes fully transparent.
QImage maskColour(QImage image, QRgb key);
