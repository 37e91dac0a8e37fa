// A drawing surface with the state the game's drawing code expects to persist between calls:
// pen, brush, font and copy mode. Lines are aliased so colours and hit areas stay exact; text is
// placed by the top of its cell; font sizes in points convert at 96 dpi, whatever the screen.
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
    // A canvas of the given size filled with fill (transparent by default).
    explicit Canvas(QSize size = {}, QColor fill = Qt::transparent);

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    QSize Size() const { return image_.size(); }
    const QImage& Image() const { return image_; }

    // Reallocates the pixels in place (the object stays, so pointers to it stay valid) and fills
    // them; pen, brush and font are kept.
    void Resize(QSize size, QColor fill = Qt::transparent);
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
    // pixels (CopyMode::Copy) or ANDing the colours (CopyMode::And).
    void CopyRect(const QRect& destRect, const Canvas& source, const QRect& sourceRect);
    void CopyRect(const QRect& destRect, const QImage& source, const QRect& sourceRect);
    void FillRect(const QRect& rect);
    void SetPixel(int x, int y, QColor colour);
    QColor Pixel(int x, int y) const;

    CanvasPen Pen;
    CanvasBrush Brush;
    CanvasFont Font;
    CopyMode Mode = CopyMode::Copy;

    // Called after every change of the pixels; a paint box uses it to schedule a repaint.
    std::function<void()> Changed;

private:
    void changed();
    QFont qfont() const;

    QImage image_;
    QPoint penPos_;
};

// An off-screen canvas: the compositor's work bitmap and saved regions, shading patterns.
using Bitmap = Canvas;

// The face that stands in for a font name of the original design ("Arial", "MS Sans Serif").
QString resolveFontFamily(const QString& name);
