// SPDX-License-Identifier: GPL-3.0-or-later
#include "Picture.h"

#include "Canvas.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

namespace {

QImage readImage(const std::string& path, QString* error)
{
    const QString fileName = QFile::decodeName(path.c_str());
    QImageReader reader(fileName);
    QImage image = reader.read();
    if (image.isNull() && error)
        *error = QCoreApplication::translate("Picture", "Die Datei \"%1\" kann nicht gelesen werden: %2")
                     .arg(fileName, reader.errorString());
    // In place where the depth allows (RGB32 from a BMP, JPEG): no second copy of every picture.
    image.convertTo(QImage::Format_ARGB32);
    return image;
}

// Where a path's extension begins (its dot), or its length when it has none.
std::size_t extensionStart(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return hasExtension ? dot : path.size();
}

} // namespace

std::string doubleSizeName(const std::string& path)
{
    const std::size_t at = extensionStart(path);
    return path.substr(0, at) + "@2x" + path.substr(at);
}

std::string doubleSizePngName(const std::string& path)
{
    return path.substr(0, extensionStart(path)) + "@2x.png";
}

std::string existingDoubleSizeName(const std::string& path)
{
    for (const std::string& sibling : {doubleSizePngName(path), doubleSizeName(path)}) {
        if (QFile::exists(QFile::decodeName(sibling.c_str())))
            return sibling;
    }
    return {};
}

QPixmap resourcePicture(const QString& path, qreal ratio)
{
    if (ratio > 1.0) {
        const QString sibling = QString::fromStdString(doubleSizeName(path.toStdString()));
        QPixmap picture(sibling);
        if (!picture.isNull()) {
            picture.setDevicePixelRatio(2.0);
            return picture;
        }
    }
    return QPixmap(path);
}

PictureFile readPictureFile(const std::string& path, qreal ratio)
{
    if (ratio > 1.0) {
        const std::string sibling = existingDoubleSizeName(path);
        if (!sibling.empty()) {
            QImage image = readImage(sibling, nullptr);
            if (!image.isNull())
                return {image, 2, {}};
        }
    }
    PictureFile file;
    file.Image = readImage(path, &file.Error);
    return file;
}

QImage pictureAtRatio(QImage image, int scale, qreal ratio)
{
    const QSize logical(image.width() / scale, image.height() / scale);
    // In place when the caller handed its picture over: an opaque picture keeps its bytes.
    QImage result = std::move(image);
    result.convertTo(QImage::Format_ARGB32_Premultiplied);
    const QSize device = deviceRect(QRect(QPoint(0, 0), logical), ratio).size();
    if (result.size() != device && !device.isEmpty())
        result = result.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    result.setDevicePixelRatio(ratio);
    return result;
}

PictureResult loadPicture(const std::string& path, bool transparent, qreal ratio)
{
    PictureFile file = readPictureFile(path, ratio);
    if (file.Image.isNull())
        return {{}, file.Error};
    QImage image = std::move(file.Image);
    if (transparent)
        image = maskColour(image, image.pixel(0, image.height() - 1));
    return {pictureAtRatio(std::move(image), file.Scale, ratio), {}};
}

QImage maskColour(const QImage& image, QRgb key)
{
    // Straight into a premultiplied copy: one new picture, not one per step.
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QImage masked(source.size(), QImage::Format_ARGB32_Premultiplied);
    masked.setDevicePixelRatio(source.devicePixelRatio());
    const QRgb rgbKey = key & RGB_MASK;
    for (int y = 0; y < source.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < source.width(); ++x)
            to[x] = (from[x] & RGB_MASK) == rgbKey ? 0 : qPremultiply(from[x]);
    }
    return masked;
}
