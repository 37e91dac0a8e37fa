// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureTools.h"

#include <QBuffer>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImageWriter>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <vector>

namespace pictures {

QImage clearCanvas(int width, int height, int scale)
{
    QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    return image;
}

QImage opaqueCanvas(int width, int height, int scale)
{
    QImage image(width * scale, height * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    return image;
}

QString scaledName(const QString& name, int scale)
{
    if (scale == 1)
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString suffix = QStringLiteral("@%1x").arg(scale);
    return dot < 0 ? name + suffix : name.left(dot) + suffix + name.mid(dot);
}

QImage keyed(const QImage& drawing, QRgb key, QRgb matte, int threshold)
{
    const QImage source = drawing.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage result(source.size(), QImage::Format_RGB32);
    result.setDevicePixelRatio(source.devicePixelRatio());
    const int matteRed = qRed(matte);
    const int matteGreen = qGreen(matte);
    const int matteBlue = qBlue(matte);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const QRgb pixel = in[x];
            const int alpha = qAlpha(pixel);
            if (alpha < threshold) {
                out[x] = key;
                continue;
            }
            // Premultiplied: the colour part already carries the coverage.
            const int rest = 255 - alpha;
            QRgb colour = qRgb(qRed(pixel) + (matteRed * rest + 127) / 255,
                               qGreen(pixel) + (matteGreen * rest + 127) / 255,
                               qBlue(pixel) + (matteBlue * rest + 127) / 255);
            if ((colour & RGB_MASK) == (key & RGB_MASK))
                colour ^= 0x000100;  // one step of green: invisible, but no longer the key
            out[x] = colour;
        }
    }
    return result;
}

QImage withHalo(const QImage& drawing, QColor halo, double radius)
{
    const QImage source = drawing.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = source.width();
    const int height = source.height();
    // The rim is measured in image pixels from here on.
    const double reachRadius = radius * source.devicePixelRatio();
    const int reach = static_cast<int>(std::ceil(reachRadius));

    // Grey dilation of the coverage by a disc; the disc's rim is weighted by how far it lies
    // inside the radius, which keeps the halo's outer edge soft.
    struct Offset {
        int dx;
        int dy;
        double weight;
    };
    std::vector<Offset> disc;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const double distance = std::hypot(dx, dy);
            const double weight = std::clamp(reachRadius + 0.5 - distance, 0.0, 1.0);
            if (weight > 0.0)
                disc.push_back({dx, dy, weight});
        }
    }
    // The coverage of every pixel, read once.
    const auto index = [width](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    };
    std::vector<double> coverage(index(0, height));
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < width; ++x)
            coverage[index(x, y)] = qAlpha(in[x]) / 255.0;
    }
    QImage result(source.size(), QImage::Format_ARGB32_Premultiplied);
    result.setDevicePixelRatio(source.devicePixelRatio());
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            double cover = 0.0;
            for (const Offset& offset : disc) {
                const int sx = x + offset.dx;
                const int sy = y + offset.dy;
                if (sx < 0 || sy < 0 || sx >= width || sy >= height)
                    continue;
                const double alpha = coverage[index(sx, sy)] * offset.weight;
                cover = std::max(cover, alpha);
            }
            const double haloAlpha = cover * halo.alphaF();
            const QRgb top = in[x];  // premultiplied
            const double topAlpha = qAlpha(top) / 255.0;
            const double under = haloAlpha * (1.0 - topAlpha);
            const auto channel = [&](int topChannel, int haloChannel) {
                return static_cast<int>(std::lround(topChannel + haloChannel * under));
            };
            out[x] = qRgba(channel(qRed(top), halo.red()), channel(qGreen(top), halo.green()),
                           channel(qBlue(top), halo.blue()),
                           static_cast<int>(std::lround((topAlpha + under) * 255.0)));
        }
    }
    return result;
}

QImage blankPicture(int width, int height, int scale, QRgb key)
{
    QImage image = opaqueCanvas(width, height, scale);
    image.fill(key);
    return image;
}

QFont pixelFont(const QString& family, int pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    return font;
}

QString checkFont(const QFont& font, const QString& text)
{
    if (!QFontDatabase::families().contains(font.family()))
        return QStringLiteral("font \"%1\" is not installed").arg(font.family());
    const QRawFont raw = QRawFont::fromFont(font);
    for (const char32_t code : text.toUcs4()) {
        if (!raw.supportsCharacter(code))
            return QStringLiteral("font \"%1\" has no glyph for U+%2")
                .arg(font.family())
                .arg(static_cast<uint>(code), 4, 16, QLatin1Char('0'));
    }
    return {};
}

QPainterPath centredText(const QFont& font, const QString& text, QPointF centre, double scale)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    QTransform transform;
    transform.translate(centre.x(), centre.y());
    transform.scale(scale, scale);
    transform.translate(-bounds.center().x(), -bounds.center().y());
    return transform.map(path);
}

QColor shade(QColor colour, double factor)
{
    const auto channel = [factor](int value) {
        return std::clamp(static_cast<int>(std::lround(value * factor)), 0, 255);
    };
    return QColor(channel(colour.red()), channel(colour.green()), channel(colour.blue()),
                  colour.alpha());
}

QColor mix(QColor a, QColor b, double t)
{
    const auto channel = [t](int from, int to) {
        return std::clamp(static_cast<int>(std::lround(from + (to - from) * t)), 0, 255);
    };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()), channel(a.alpha(), b.alpha()));
}

namespace {

bool save(const QImage& image, const QDir& dir, const QString& name, const char* format,
          int quality, QString* error)
{
    const QString path = dir.filePath(name);
    QImageWriter writer(path, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (writer.write(image))
        return true;
    if (error)
        *error = QStringLiteral("cannot write \"%1\": %2").arg(path, writer.errorString());
    return false;
}

// The file's bytes as the writer would store them; empty when the image cannot be encoded.
QByteArray encoded(const QImage& image, const char* format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image))
        return {};
    return bytes;
}

bool writeFile(const QDir& dir, const QString& name, const QByteArray& bytes, QString* error)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size())
        return true;
    if (error)
        *error = QStringLiteral("cannot write \"%1\": %2").arg(path, file.errorString());
    return false;
}

// The double-size sibling of an opaque picture: as PNG when that is the smaller file.
bool saveDoubleSize(const QImage& opaque, const QDir& dir, const QString& name, const char* format,
                    int quality, QString* error)
{
    const QString ownName = scaledName(name, 2);
    const QString pngName = ownName.left(ownName.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".png");
    const QByteArray own = encoded(opaque, format, quality);
    // Quality 0 is zlib's strongest compression: a smaller file, decoded as fast.
    const QByteArray png = encoded(opaque, "png", 0);
    if (own.isEmpty() || png.isEmpty()) {
        if (error)
            *error = QStringLiteral("cannot encode \"%1\"").arg(dir.filePath(ownName));
        return false;
    }
    const bool asPng = png.size() < own.size();
    QFile::remove(dir.filePath(asPng ? ownName : pngName));
    return writeFile(dir, asPng ? pngName : ownName, asPng ? png : own, error);
}

} // namespace

bool saveGameBmp(const QImage& image, const QDir& dir, const QString& name, int scale, QString* error)
{
    if (scale == 1)
        return saveBmp(image, dir, name, error);
    return saveDoubleSize(image.convertToFormat(QImage::Format_RGB32), dir, name, "bmp", -1, error);
}

bool saveGameJpeg(const QImage& image, const QDir& dir, const QString& name, int scale, int quality,
                  QString* error)
{
    if (scale == 1)
        return saveJpeg(image, dir, name, quality, error);
    return saveDoubleSize(image.convertToFormat(QImage::Format_RGB32), dir, name, "jpeg", quality, error);
}

bool saveBmp(const QImage& image, const QDir& dir, const QString& name, QString* error)
{
    // An opaque format: the BMP writer then stores 24 bits a pixel, as the loader expects.
    return save(image.convertToFormat(QImage::Format_RGB32), dir, name, "bmp", -1, error);
}

bool saveJpeg(const QImage& image, const QDir& dir, const QString& name, int quality, QString* error)
{
    return save(image.convertToFormat(QImage::Format_RGB32), dir, name, "jpeg", quality, error);
}

bool savePng(const QImage& image, const QDir& dir, const QString& name, QString* error)
{
    return save(image, dir, name, "png", -1, error);
}

bool makeFolder(const QDir& parent, const QString& name, QString* error)
{
    if (parent.mkpath(name))
        return true;
    if (error)
        *error = QStringLiteral("cannot create the folder \"%1\"").arg(parent.filePath(name));
    return false;
}

} // namespace pictures
