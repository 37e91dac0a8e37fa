// SPDX-License-Identifier: GPL-3.0-or-later
// A list of pictures of one size, drawn by index; pixels of the list's mask colour are clear.
// The pictures are kept at the list's device pixel ratio.
#pragma once

#include "Canvas.h"
#include "Picture.h"

#include <QImage>
#include <QString>

#include <string>
#include <vector>

class ImageList {
public:
    // The logical size of every picture.
    void SetSize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The ratio of the pictures added from now on; set it before filling the list.
    void SetRatio(qreal ratio) { ratio_ = ratio; }
    qreal Ratio() const { return ratio_; }
    int Count() const { return static_cast<int>(images_.size()); }
    void Clear() { images_.clear(); }

    // Adds the picture, cut or padded (clear) to the list's size. Its pixels are taken as the
    // list's image pixels: bring it to the list's ratio first.
    void Add(const QImage& picture);
    // Adds a picture that was made compact already where it could be (listPicture does): as Add,
    // without looking at its pixels once more.
    void AddCompacted(const QImage& picture);
    // Adds the picture with the pixels of maskColour clear.
    void AddMasked(const QImage& picture, QRgb mask) { Add(maskColour(picture, mask)); }
    // Draws image index at (x, y); an index the list does not hold draws nothing.
    void Draw(Canvas& canvas, int x, int y, int index) const;
    // The picture as kept: compact (compactPicture) where that loses nothing.
    const QImage& Image(int index) const { return images_.at(static_cast<std::size_t>(index)); }

private:
    void keep(const QImage& picture, bool compact);

    int width_ = 16;
    int height_ = 16;
    qreal ratio_ = 1.0;
    std::vector<QImage> images_;
};

// The picture with the same pixels in less memory: a premultiplied picture whose pixels are each
// either opaque or clear, with at most 256 different values (clear counting as one), becomes 8 bits
// a pixel with a colour table, a quarter of its size; QPainter draws it pixel for pixel as before.
// Any other picture is returned as it is. The lists hold hundreds of small pictures for the whole
// run, most of them drawn with few colours.
QImage compactPicture(const QImage& picture);

// Appends count numbered pictures of folder to the list: folder + prefix + number + ".bmp", with
// numbers 1..9 written 01..09. The top-left pixel of folder's "blank.bmp" is the mask colour of
// the whole fill, and with withBlank that picture is added first. At a ratio above 1 each
// picture's double-size sibling is taken where there is one, masked by the corner of the
// double-size blank ("blank@2x.png", or "blank.bmp" when the folder has no double-size blank).
// Returns the error text of the first file that cannot be read (the pictures before it stay
// added), or an empty text.
QString fillImageList(ImageList& list, int count, const std::string& folder, const std::string& prefix,
                      int height, int width, bool withBlank);

// The file name of a numbered picture: numbers 1..9 get a leading zero.
std::string numberedPictureName(const std::string& folder, const std::string& prefix, int number);
