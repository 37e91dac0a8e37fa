// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImageList.h"

#include <QPainter>

#include <array>
#include <optional>

void ImageList::SetSize(int width, int height)
{
    width_ = width;
    height_ = height;
}

void ImageList::Add(const QImage& picture)
{
    keep(picture, true);
}

void ImageList::AddCompacted(const QImage& picture)
{
    keep(picture, false);
}

void ImageList::keep(const QImage& picture, bool compact)
{
    const QSize size = deviceRect(QRect(0, 0, width_, height_), ratio_).size();
    const bool listFormat = picture.format() == QImage::Format_ARGB32_Premultiplied
                            || picture.format() == QImage::Format_Indexed8;
    if (picture.size() == size && listFormat) {
        // Already the list's size, as the game's pictures are: kept as it is, not copied.
        QImage kept = compact ? compactPicture(picture) : picture;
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
    if (compact)
        sized = compactPicture(sized);
    sized.setDevicePixelRatio(ratio_);
    images_.push_back(sized);
}

void ImageList::Draw(Canvas& canvas, int x, int y, int index) const
{
    if (index < 0 || index >= Count())
        return;
    canvas.Draw(x, y, images_[static_cast<std::size_t>(index)]);
}

namespace {

// The colour table of a picture being made compact: each distinct pixel value gets the next index.
// Open addressing in a fixed table twice the size of the largest palette keeps it fast and free of
// allocations; it runs over every pixel the lists load.
class Palette {
public:
    static constexpr int MaxColours = 256;

    // The value's index, added when new; -1 when the table is already full.
    int indexOf(QRgb value)
    {
        std::size_t at = hash(value);
        while (used_[at]) {
            if (values_[at] == value)
                return indices_[at];
            at = (at + 1) % Buckets;
        }
        if (colours_.size() == MaxColours)
            return -1;
        used_[at] = true;
        values_[at] = value;
        indices_[at] = static_cast<uchar>(colours_.size());
        colours_.push_back(value);
        return indices_[at];
    }
    const QList<QRgb>& colours() const { return colours_; }

private:
    static constexpr std::size_t Buckets = 2 * MaxColours;
    static std::size_t hash(QRgb value) { return (value * 2654435761u) >> 23; }

    std::array<bool, Buckets> used_{};
    std::array<QRgb, Buckets> values_{};
    std::array<uchar, Buckets> indices_{};
    QList<QRgb> colours_;
};

// The 32-bit picture with 8 bits a pixel, or a null image when it has a partly clear pixel or more
// than 256 values. With a key, pixels of the key's colour count as clear (as maskColour makes them).
QImage indexedPicture(const QImage& picture, std::optional<QRgb> key)
{
    const QRgb rgbKey = key.value_or(0) & RGB_MASK;
    QImage compact(picture.size(), QImage::Format_Indexed8);
    Palette palette;
    // Most neighbours share their colour: the last lookup is kept.
    QRgb last = 0;
    int lastIndex = -1;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        uchar* to = compact.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            // An opaque or clear pixel reads the same premultiplied or not, so it can stand in
            // the colour table (which holds plain ARGB) as it is. A partly clear one could not.
            const QRgb pixel = from[x];
            if (pixel != last || lastIndex < 0) {
                const QRgb value = key && (pixel & RGB_MASK) == rgbKey ? 0 : pixel;
                lastIndex = qAlpha(value) == 255 || value == 0 ? palette.indexOf(value) : -1;
                if (lastIndex < 0)
                    return {};
                last = pixel;
            }
            to[x] = static_cast<uchar>(lastIndex);
        }
    }
    compact.setColorTable(palette.colours());
    compact.setDevicePixelRatio(picture.devicePixelRatio());
    return compact;
}

} // namespace

QImage compactPicture(const QImage& picture)
{
    if (picture.isNull() || picture.format() != QImage::Format_ARGB32_Premultiplied)
        return picture;
    QImage compact = indexedPicture(picture, std::nullopt);
    return compact.isNull() ? picture : compact;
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

// Masks the picture file by its size's colour and brings it to the list's ratio. A file already
// at the ratio's size is made compact straight from its pixels where it can be: no masked 32-bit
// copy is made first, which keeps the loading (that the window's first paint waits for) as fast
// as it was before the lists were compact.
QImage listPicture(const PictureFile& file, const FolderMasks& masks, qreal ratio)
{
    const QSize logical(file.Image.width() / file.Scale, file.Image.height() / file.Scale);
    const bool atRatio = deviceRect(QRect(QPoint(0, 0), logical), ratio).size() == file.Image.size();
    const bool fullColour = file.Image.format() == QImage::Format_ARGB32
                            || file.Image.format() == QImage::Format_ARGB32_Premultiplied;
    if (atRatio && fullColour) {
        QImage compact = indexedPicture(file.Image, masks.of(file));
        if (!compact.isNull()) {
            compact.setDevicePixelRatio(ratio);
            return compact;
        }
    }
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
        list.AddCompacted(listPicture(blankAtRatio, masks, ratio));
    for (int n = 1; n <= count; ++n) {
        const PictureFile picture = readPictureFile(numberedPictureName(folder, prefix, n), ratio);
        if (picture.Image.isNull())
            return picture.Error;
        list.AddCompacted(listPicture(picture, masks, ratio));
    }
    return {};
}
