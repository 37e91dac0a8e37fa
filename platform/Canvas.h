// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing surface with the state the game's drawing code expects to persist between calls:
// pen, brush, font and copy mode. Lines are aliased so colours and hit areas stay exact; text is
// placed by the top of its cell; font sizes in points convert at 96 dpi, whatever the screen.
//
// Every coordinate is a logical pixel of the game's layout. The pixels behind it are kept at the
// canvas's device pixel ratio, so on a 200 % screen a logical pixel is 2 x 2 image pixels and
// lines, text and pictures are drawn at the screen's resolution instead of enlarged.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <string>

enum class BrushStyle { Clear, Solid };
enum class CopyMode { Copy, And };

struct CanvasPen {
    QColor Color = Qt::black;
    int Width = 1;
};

struct CanvasBrush {
    BrushStyle Style = BrushStyle::Solid;
    QColor Color = Qt::white;
};

struct CanvasFont {
    QString Name = QStringLiteral("MS Sans Serif");
    QColor Color = Qt::black;
    bool Bold = false;

    // Size in points, converted at 96 dpi (10 -> 13 px, 12 -> 16 px).
    void SetSize(int points);
    // Height of the character cell in pixels.
    void SetHeight(int pixels) { PixelSize = pixels; }
    int PixelSize = 11;
};

class Canvas {
public:
    // A canvas of the given logical size filled with fill (transparent by default).
    explicit Canvas(QSize size = {}, QColor fill = Qt::transparent, qreal ratio = 1.0);

    int Width() const { return size_.width(); }
    int Height() const { return size_.height(); }
    QSize Size() const { return size_; }
    qreal Ratio() const { return ratio_; }
    // The pixels, carrying the ratio as their device pixel ratio: QPainter draws them at the
    // canvas's logical size.
    const QImage& Image() const { return image_; }
    // The image pixels that a logical rectangle covers.
    QRect DeviceRect(const QRect& logical) const;

    // Reallocates the pixels in place (the object stays, so pointers to it stay valid) and fills
    // them; pen, brush and font are kept.
    void Resize(QSize size, QColor fill = Qt::transparent);
    void Resize(QSize size, qreal ratio, QColor fill = Qt::transparent);
    void Fill(QColor colour);

    void MoveTo(int x, int y) { penPos_ = {x, y}; }
    void LineTo(int x, int y);
    // Writes text (Windows-1252 bytes, or Unicode) with the top of its cell at y. With a solid
    // brush the text cell is filled first; with a clear brush only the glyphs are drawn.
    void TextOut(int x, int y, const std::string& text);
    void TextOut(int x, int y, const QString& text);
    int TextWidth(const QString& text) const;
    int TextHeight() const;

    // Draws a picture at (x, y); its transparent pixels keep what lies below.
    void Draw(int x, int y, const QImage& picture);
    // Copies sourceRect of source onto destRect (scaled when the sizes differ), replacing the
    // pixels (CopyMode::Copy) or ANDing the colours (CopyMode::And). Both rectangles are logical;
    // a source image's rectangle is read at the image's own device pixel ratio.
    void CopyRect(const QRect& destRect, const Canvas& source, const QRect& sourceRect);
    void CopyRect(const QRect& destRect, const QImage& source, const QRect& sourceRect);
    void FillRect(const QRect& rect);
    // A logical pixel: all of its image pixels are set; the one at its centre is read.
    void SetPixel(int x, int y, QColor colour);
    QColor Pixel(int x, int y) const;

    CanvasPen Pen;
    CanvasBrush Brush;
    CanvasFont Font;
    CopyMode Mode = CopyMode::Copy;

    // Called after every change of the pixels with the logical area changed (or more); a paint
    // box uses it to schedule the repaint of just that area.
    std::function<void(const QRect& area)> Changed;

private:
    void changed(const QRect& area);
    QFont qfont() const;
    // A line at a ratio other than 1, in whole image pixels.
    void drawScaledLine(QPoint from, QPoint to);
    // Copies device rectangles, scaled when their sizes differ.
    void copyDevicePixels(const QRect& to, const QImage& source, const QRect& from);

    QImage image_;
    QSize size_;
    qreal ratio_ = 1.0;
    QPoint penPos_;
};

// The image pixels that a logical rectangle covers at a device pixel ratio. Each edge is rounded
// on its own, so rectangles that meet in logical pixels meet in image pixels too: no gaps and no
// overlaps between panels at 125 % or 150 %.
QRect deviceRect(const QRect& logical, qreal ratio);

// An off-screen canvas: the compositor's work bitmap and saved regions, shading patterns.
using Bitmap = Canvas;

// The face that stands in for a font name of the original design ("Arial", "MS Sans Serif").
QString resolveFontFamily(const QString& name);
