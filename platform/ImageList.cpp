// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImageList.h"

#include <QPainter>

void ImageList::SetSize(int width, int height)
{
    width_ = width;
    height_ = height;
}

void ImageList::Add(const QImage& picture)
{
    const QSize size = deviceRect(QRect(0, 0, width_, height_), ratio_).size();
    if (picture.size() == size && picture.format() == QImage::Format_ARGB32_Premultiplied) {
        // Already the list's size, as the game's pictures are: kept as it is, not copied.
        QImage kept = picture;
        kept.setDevicePixelRatio(ratio_);
        images_.push_back(kept);
        return;
    }
    QImage sized(size, QImage::Format_ARGB32_Premultiplied);
    sized.fill(Qt::transparent);
    {
        QPainter painter(&sized);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QRect(QPoint(0, 0), picture.size()), picture, picture.rect());
    }
    sized.setDevicePixelRatio(ratio_);
    images_.push_back(sized);
}

void ImageList::Draw(Canvas& canvas, int x, int y, int index) const
{
    if (index < 0 || index >= Count())
        return;
    canvas.Draw(x, y, images_[static_cast<std::size_t>(index)]);
}

std::string numberedPictureName(const std::string& folder, const std::string& prefix, int number)
{
    return folder + prefix + (number < 10 ? "0" : "") + std::to_string(number) + ".bmp";
}

namespace {

// The mask colours of a folder: its blank picture's top-left pixel, for each size of picture.
struct FolderMasks {
    QRgb Single = 0;
    QRgb Double = 0;
    QRgb of(const PictureFile& file) const { return file.Scale == 2 ? Double : Single; }
};

// Masks the picture file by its size's colour and brings it to the list's ratio.
QImage listPicture(const PictureFile& file, const FolderMasks& masks, qreal ratio)
{
    return pictureAtRatio(maskColour(file.Image, masks.of(file)), file.Scale, ratio);
}

} // namespace

QString fillImageList(ImageList& list, int count, const std::string& folder, const std::string& prefix,
                      int height, int width, bool withBlank)
{
    list.SetSize(width, height);
    const qreal ratio = list.Ratio();
    const PictureFile blank = readPictureFile(folder + "blank.bmp", 1.0);
    if (blank.Image.isNull())
        return blank.Error;
    FolderMasks masks;
    masks.Single = masks.Double = blank.Image.pixel(0, 0);
    const PictureFile blankAtRatio = ratio > 1.0 ? readPictureFile(folder + "blank.bmp", ratio) : blank;
    if (blankAtRatio.Scale == 2)
        masks.Double = blankAtRatio.Image.pixel(0, 0);
    if (withBlank)
        list.Add(listPicture(blankAtRatio, masks, ratio));
    for (int n = 1; n <= count; ++n) {
        const PictureFile picture = readPictureFile(numberedPictureName(folder, prefix, n), ratio);
        if (picture.Image.isNull())
            return picture.Error;
        list.Add(listPicture(picture, masks, ratio));
    }
    return {};
}
