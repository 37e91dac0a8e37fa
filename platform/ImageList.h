// A list of pictures of one size, drawn by index; pixels of the list's mask colour are clear.
#pragma once

#include "Canvas.h"

#include <QImage>
#include <QString>

#include <string>
#include <vector>

class ImageList {
public:
    void SetSize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    int Count() const { return static_cast<int>(images_.size()); }

    // Adds the picture, cut or padded to the list's size, with the pixels of maskColour clear.
    void AddMasked(const QImage& picture, QRgb mask);
    // Draws image index at (x, y); an index the list does not hold draws nothing.
    void Draw(Canvas& canvas, int x, int y, int index) const;
    const QImage& Image(int index) const { return images_.at(static_cast<std::size_t>(index)); }

private:
    int width_ = 16;
    int height_ = 16;
    std::vector<QImage> images_;
};

// Appends count numbered pictures of folder to the list: folder + prefix + number + ".bmp", with
// numbers 1..9 written 01..09. The top-left pixel of folder's "blank.bmp" is the mask colour of
// the whole fill, and with withBlank that picture is added first. Returns the error text of the
// first file that cannot be read (the pictures before it stay added), or an empty text.
QString fillImageList(ImageList& list, int count, const std::string& folder, const std::string& prefix,
                      int height, int width, bool withBlank);

// The file name of a numbered picture: numbers 1..9 get a leading zero.
std::string numberedPictureName(const std::string& folder, const std::string& prefix, int number);
