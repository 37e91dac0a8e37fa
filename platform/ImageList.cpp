#include "ImageList.h"

#include "Picture.h"

#include <QPainter>

void ImageList::SetSize(int width, int height)
{
    width_ = width;
    height_ = height;
}

void ImageList::AddMasked(const QImage& picture, QRgb mask)
{
    QImage sized(width_, height_, QImage::Format_ARGB32);
    sized.fill(mask);
    {
        QPainter painter(&sized);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, picture.convertToFormat(QImage::Format_ARGB32));
    }
    images_.push_back(maskColour(sized, mask));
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

QString fillImageList(ImageList& list, int count, const std::string& folder, const std::string& prefix,
                      int height, int width, bool withBlank)
{
    list.SetSize(width, height);
    const PictureResult blank = loadPicture(folder + "blank.bmp", false);
    if (!blank.Error.isEmpty())
        return blank.Error;
    const QRgb mask = blank.Image.pixel(0, 0);
    if (withBlank)
        list.AddMasked(blank.Image, mask);
    for (int n = 1; n <= count; ++n) {
        const PictureResult picture = loadPicture(numberedPictureName(folder, prefix, n), false);
        if (!picture.Error.isEmpty())
            return picture.Error;
        list.AddMasked(picture.Image, mask);
    }
    return {};
}
