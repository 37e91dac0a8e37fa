// SPDX-License-Identifier: GPL-3.0-or-later
#include "Canvas.h"

#include "Cp1252.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {

constexpr QImage::Format canvasFormat = QImage::Format_ARGB32_Premultiplied;

// The same pixels as a plain image without a device pixel ratio, for work in image pixels. It
// writes straight into image, which must outlive it.
QImage devicePixels(QImage& image)
{
    return QImage(image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format());
}

} // namespace

QRect deviceRect(const QRect& logical, qreal ratio)
{
    const auto edge = [ratio](int at) { return static_cast<int>(std::lround(at * ratio)); };
    const int left = edge(logical.x());
    const int top = edge(logical.y());
    return {left, top, edge(logical.x() + logical.width()) - left, edge(logical.y() + logical.height()) - top};
}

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

Canvas::Canvas(QSize size, QColor fill, qreal ratio)
{
    Resize(size, ratio, fill);
}

void Canvas::Resize(QSize size, QColor fill)
{
    Resize(size, ratio_, fill);
}

void Canvas::Resize(QSize size, qreal ratio, QColor fill)
{
    size_ = size.expandedTo({0, 0});
    ratio_ = ratio > 0 ? ratio : 1.0;
    image_ = QImage(DeviceRect(QRect(QPoint(0, 0), size_)).size(), canvasFormat);
    image_.setDevicePixelRatio(ratio_);
    image_.fill(fill);
    changed(QRect(QPoint(0, 0), size_));
}

QRect Canvas::DeviceRect(const QRect& logical) const
{
    return deviceRect(logical, ratio_);
}

void Canvas::Fill(QColor colour)
{
    image_.fill(colour);
    changed(QRect(QPoint(0, 0), size_));
}

void Canvas::changed(const QRect& area)
{
    if (Changed)
        Changed(area);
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
        if (ratio_ == 1.0) {
            QPainter painter(&image_);
            painter.setRenderHint(QPainter::Antialiasing, false);
            // A cosmetic one-pixel pen covers both end points like a wide one does.
            if (Pen.Width <= 1)
                painter.setPen(QPen(Pen.Color, 0, Qt::SolidLine, Qt::SquareCap));
            else
                painter.setPen(QPen(Pen.Color, Pen.Width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            painter.drawLine(penPos_, QPoint(x, y));
        } else {
            drawScaledLine(penPos_, QPoint(x, y));
        }
    }
    // The pen reaches its width (and a pixel of rounding) beyond the line's ends and sides.
    const int reach = std::max(1, Pen.Width) + 1;
    const QRect area = QRect(penPos_, QPoint(x, y)).normalized().adjusted(-reach, -reach, reach, reach);
    penPos_ = {x, y};
    changed(area);
}

void Canvas::drawScaledLine(QPoint from, QPoint to)
{
    // Every line of one width is equally wide on screen, in whole image pixels, so that at 125 %
    // or 150 % no line looks thicker than its neighbours: a one-pixel line covers its pixels, a
    // wider one lies across its coordinates, as at 100 %, each as near as whole image pixels allow.
    const int logicalWidth = std::max(1, Pen.Width);
    const int width = std::max(1, static_cast<int>(std::lround(logicalWidth * ratio_)));
    const qreal middle = logicalWidth % 2 == 1 ? 0.5 : 0.0;
    const auto snap = [&](int logical) {
        const qreal device = (logical + middle) * ratio_;
        return width % 2 == 1 ? std::floor(device) + 0.5 : std::round(device);
    };
    QImage target = devicePixels(image_);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Pen.Color, width, Qt::SolidLine, logicalWidth == 1 ? Qt::SquareCap : Qt::FlatCap,
                        Qt::MiterJoin));
    painter.drawLine(QPointF(snap(from.x()), snap(from.y())), QPointF(snap(to.x()), snap(to.y())));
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
    const QPoint baseline(x, y + metrics.ascent());
    painter.drawText(baseline, text);
    // The cell, and what glyphs may reach beyond it sideways (less than half a font size), with
    // a pixel of smoothing around; cheaper than asking the font for the text's exact bounds.
    const int overhang = metrics.height() / 2 + 1;
    changed(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()).adjusted(-overhang, -2, overhang, 2));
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
    changed(QRect(QPoint(x, y), picture.deviceIndependentSize().toSize()));
}

void Canvas::CopyRect(const QRect& destRect, const Canvas& source, const QRect& sourceRect)
{
    CopyRect(destRect, source.image_, sourceRect);
}

void Canvas::CopyRect(const QRect& destRect, const QImage& source, const QRect& sourceRect)
{
    if (image_.isNull() || source.isNull() || destRect.isEmpty() || sourceRect.isEmpty())
        return;
    copyDevicePixels(DeviceRect(destRect), source, deviceRect(sourceRect, source.devicePixelRatio()));
    changed(destRect);
}

void Canvas::copyDevicePixels(const QRect& to, const QImage& source, const QRect& from)
{
    if (to.isEmpty() || from.isEmpty())
        return;
    QImage target = devicePixels(image_);
    if (Mode == CopyMode::Copy) {
        QPainter painter(&target);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(to, source, from);
        return;
    }
    // AND of the colours, pixel by pixel: white keeps the destination, black blackens it.
    QImage part = source.copy(from);
    part.setDevicePixelRatio(1.0);
    const QImage scaled = part.scaled(to.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                              .convertToFormat(QImage::Format_ARGB32);
    const QRect area = to.intersected(target.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* pattern = reinterpret_cast<const QRgb*>(scaled.constScanLine(y - to.top()));
        auto* line = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb d = line[x];
            const QRgb s = pattern[x - to.left()];
            line[x] = qRgba(qRed(d) & qRed(s), qGreen(d) & qGreen(s), qBlue(d) & qBlue(s), 255);
        }
    }
}

void Canvas::FillRect(const QRect& rect)
{
    if (image_.isNull())
        return;
    QImage target = devicePixels(image_);
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(DeviceRect(rect), Brush.Color);
    changed(rect);
}

void Canvas::SetPixel(int x, int y, QColor colour)
{
    if (!QRect(QPoint(0, 0), size_).contains(x, y))
        return;
    QImage target = devicePixels(image_);
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(DeviceRect(QRect(x, y, 1, 1)), colour);
    changed(QRect(x, y, 1, 1));
}

QColor Canvas::Pixel(int x, int y) const
{
    if (!QRect(QPoint(0, 0), size_).contains(x, y))
        return {};
    const QPoint centre(static_cast<int>((x + 0.5) * ratio_), static_cast<int>((y + 0.5) * ratio_));
    return image_.rect().contains(centre) ? image_.pixelColor(centre) : QColor();
}
