#include "Picture.h"

#include <QFile>
#include <QImageReader>

PictureResult loadPicture(const std::string& path, bool transparent)
{
    const QString fileName = QFile::decodeName(path.c_str());
    QImageReader reader(fileName);
    QImage image = reader.read();
    if (image.isNull())
        return {{}, QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2")
                        .arg(fileName, reader.errorString())};
    image = image.convertToFormat(QImage::Format_ARGB32);
    if (transparent)
        image = maskColour(image, image.pixel(0, image.height() - 1));
    return {image.convertToFormat(QImage::Format_ARGB32_Premultiplied), {}};
}

QImage maskColour(QImage image, QRgb key)
{
    image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb rgbKey = key & RGB_MASK;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & RGB_MASK) == rgbKey)
                line[x] = 0;
        }
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
