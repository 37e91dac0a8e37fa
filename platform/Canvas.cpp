#include "Canvas.h"

#include "Cp1252.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {

constexpr QImage::Format canvasFormat = QImage::Format_ARGB32_Premultiplied;

} // namespace

void CanvasFont::SetSize(int points)
{
    PixelSize = static_cast<int>(std::lround(points * 96.0 / 72.0));
}

QString resolveFontFamily(const QString& name)
{
    // Liberation Sans has Arial's metrics; it stands in for both sans faces of the design.
    if (name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    return name;
}

Canvas::Canvas(QSize size, QColor fill)
{
    Resize(size, fill);
}

void Canvas::Resize(QSize size, QColor fill)
{
    image_ = QImage(size.expandedTo({0, 0}), canvasFormat);
    image_.fill(fill);
    changed();
}

void Canvas::Fill(QColor colour)
{
    image_.fill(colour);
    changed();
}

void Canvas::changed()
{
    if (Changed)
        Changed();
}

QFont Canvas::qfont() const
{
    QFont font(resolveFontFamily(Font.Name));
    font.setPixelSize(std::max(1, Font.PixelSize));
    font.setBold(Font.Bold);
    return font;
}

void Canvas::LineTo(int x, int y)
{
    if (!image_.isNull()) {
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::Antialiasing, false);
        QPen pen(Pen.Color, Pen.Width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        // A cosmetic one-pixel pen covers both end points like a wide one does.
        if (Pen.Width <= 1)
            pen = QPen(Pen.Color, 0, Qt::SolidLine, Qt::SquareCap);
        painter.setPen(pen);
        painter.drawLine(penPos_, QPoint(x, y));
    }
    penPos_ = {x, y};
    changed();
}

void Canvas::TextOut(int x, int y, const std::string& text)
{
    TextOut(x, y, cp1252ToUnicode(text));
}

void Canvas::TextOut(int x, int y, const QString& text)
{
    if (image_.isNull())
        return;
    QPainter painter(&image_);
    const QFont font = qfont();
    painter.setFont(font);
    const QFontMetrics metrics(font);
    if (Brush.Style == BrushStyle::Solid)
        painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), Brush.Color);
    painter.setPen(Font.Color);
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
    changed();
}

int Canvas::TextWidth(const QString& text) const
{
    return QFontMetrics(qfont()).horizontalAdvance(text);
}

int Canvas::TextHeight() const
{
    return QFontMetrics(qfont()).height();
}

void Canvas::Draw(int x, int y, const QImage& picture)
{
    if (image_.isNull() || picture.isNull())
        return;
    QPainter painter(&image_);
    painter.drawImage(QPoint(x, y), picture);
    changed();
}

void Canvas::CopyRect(const QRect& destRect, const Canvas& source, const QRect& sourceRect)
{
    CopyRect(destRect, source.image_, sourceRect);
}

void Canvas::CopyRect(const QRect& destRect, const QImage& source, const QRect& sourceRect)
{
    if (image_.isNull() || source.isNull() || destRect.isEmpty() || sourceRect.isEmpty())
        return;
    if (Mode == CopyMode::Copy) {
        QPainter painter(&image_);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(destRect, source, sourceRect);
    } else {
        // AND of the colours, pixel by pixel: white keeps the destination, black blackens it.
        const QImage scaled = source.copy(sourceRect)
                                  .scaled(destRect.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                  .convertToFormat(QImage::Format_ARGB32);
        const QRect area = destRect.intersected(image_.rect());
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QRgb* from = reinterpret_cast<const QRgb*>(scaled.constScanLine(y - destRect.top()));
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb d = image_.pixel(x, y);
                const QRgb s = from[x - destRect.left()];
                image_.setPixel(x, y, qRgba(qRed(d) & qRed(s), qGreen(d) & qGreen(s), qBlue(d) & qBlue(s), 255));
            }
        }
    }
    changed();
}

void Canvas::FillRect(const QRect& rect)
{
    if (image_.isNull())
        return;
    QPainter painter(&image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect, Brush.Color);
    changed();
}

void Canvas::SetPixel(int x, int y, QColor colour)
{
    if (!image_.rect().contains(x, y))
        return;
    image_.setPixelColor(x, y, colour);
    changed();
}

QColor Canvas::Pixel(int x, int y) const
{
    return image_.rect().contains(x, y) ? image_.pixelColor(x, y) : QColor();
}
