// The canvas: text placed by the top of its cell, exact aliased lines, copies that replace or
// AND, pictures drawn with their transparency.
#include "Canvas.h"

#include <gtest/gtest.h>

#include <set>

namespace {

const QColor background(10, 20, 30);

Canvas filledCanvas(int w = 60, int h = 40)
{
    return Canvas(QSize(w, h), background);
}

TEST(CanvasFont, PointSizesConvertAtNinetySixDpi)
{
    const std::pair<int, int> cases[] = {{8, 11}, {10, 13}, {12, 16}, {14, 19}, {20, 27}};
    for (const auto& [points, pixels] : cases) {
        CanvasFont font;
        font.SetSize(points);
        EXPECT_EQ(font.PixelSize, pixels) << points;
    }
}

TEST(CanvasText, SolidBrushFillsTheTextCellFromItsTop)
{
    Canvas canvas = filledCanvas();
    canvas.Brush = {BrushStyle::Solid, Qt::blue};
    canvas.Font.Name = QStringLiteral("Arial");
    canvas.Font.SetSize(10);
    canvas.TextOut(5, 10, std::string("Hx"));
    EXPECT_EQ(canvas.Pixel(5, 10), QColor(Qt::blue));
    EXPECT_EQ(canvas.Pixel(5, 9), background);
    EXPECT_EQ(canvas.Pixel(4, 10), background);
    EXPECT_EQ(canvas.Pixel(5, 10 + canvas.TextHeight()), background);
}

TEST(CanvasText, ClearBrushDrawsOnlyTheGlyphs)
{
    Canvas canvas = filledCanvas();
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.Font.Name = QStringLiteral("Arial");
    canvas.Font.Color = Qt::yellow;
    canvas.Font.SetSize(12);
    canvas.TextOut(2, 5, std::string("I"));
    int yellowish = 0;
    int untouched = 0;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const QColor c = canvas.Pixel(x, y);
            if (c == background)
                ++untouched;
            else if (c.red() > 200 && c.green() > 200 && c.blue() < 60)
                ++yellowish;
        }
    }
    EXPECT_GT(yellowish, 5);
    EXPECT_GT(untouched, canvas.Width() * canvas.Height() - 120);
    // Nothing of the glyph lies above the text cell.
    for (int x = 0; x < canvas.Width(); ++x)
        EXPECT_EQ(canvas.Pixel(x, 4), background);
}

TEST(CanvasText, WindowsBytesAreDrawnAsTheirCharacters)
{
    Canvas a = filledCanvas(80, 30);
    Canvas b = filledCanvas(80, 30);
    a.Font.Color = b.Font.Color = Qt::white;
    a.Brush.Style = b.Brush.Style = BrushStyle::Clear;
    a.TextOut(0, 0, std::string("Gr\xF6\xDF" "e \x80"));
    b.TextOut(0, 0, QStringLiteral("Gr\u00F6\u00DFe \u20AC"));
    EXPECT_EQ(a.Image(), b.Image());
}

TEST(CanvasLines, AliasedLinesUseOnlyThePenColour)
{
    for (const int width : {1, 2}) {
        Canvas canvas = filledCanvas();
        canvas.Pen = {Qt::red, width};
        canvas.MoveTo(3, 4);
        canvas.LineTo(50, 30);
        canvas.MoveTo(10, 35);
        canvas.LineTo(40, 35);
        std::set<QRgb> colours;
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
                colours.insert(canvas.Pixel(x, y).rgba());
        EXPECT_EQ(colours, (std::set<QRgb>{background.rgba(), QColor(Qt::red).rgba()})) << width;
        EXPECT_EQ(canvas.Pixel(20, 35), QColor(Qt::red)) << width;
        EXPECT_EQ(canvas.Pixel(20, 33), background) << width;
    }
}

TEST(CanvasLines, OnePixelLineCoversBothEnds)
{
    Canvas canvas = filledCanvas();
    canvas.Pen = {Qt::white, 1};
    canvas.MoveTo(5, 5);
    canvas.LineTo(15, 5);
    EXPECT_EQ(canvas.Pixel(5, 5), QColor(Qt::white));
    EXPECT_EQ(canvas.Pixel(15, 5), QColor(Qt::white));
    EXPECT_EQ(canvas.Pixel(16, 5), background);
    EXPECT_EQ(canvas.Pixel(10, 6), background);
}

TEST(CanvasCopy, CopyModeReplacesEvenWithTransparentPixels)
{
    Canvas target = filledCanvas();
    Canvas source(QSize(10, 10), Qt::transparent);
    source.SetPixel(1, 1, Qt::green);
    target.CopyRect(QRect(20, 20, 10, 10), source, QRect(0, 0, 10, 10));
    EXPECT_EQ(target.Pixel(21, 21), QColor(Qt::green));
    EXPECT_EQ(target.Pixel(22, 22).alpha(), 0);
    EXPECT_EQ(target.Pixel(19, 19), background);
}

TEST(CanvasCopy, AndModeKeepsTheBackgroundUnderWhiteAndBlackensUnderBlack)
{
    Canvas target(QSize(4, 1), QColor(200, 150, 100));
    Canvas pattern(QSize(4, 1), Qt::white);
    pattern.SetPixel(1, 0, Qt::black);
    pattern.SetPixel(3, 0, QColor(0x0F, 0xF0, 0xFF));
    target.Mode = CopyMode::And;
    target.CopyRect(QRect(0, 0, 4, 1), pattern, QRect(0, 0, 4, 1));
    EXPECT_EQ(target.Pixel(0, 0), QColor(200, 150, 100));
    EXPECT_EQ(target.Pixel(1, 0), QColor(0, 0, 0));
    EXPECT_EQ(target.Pixel(2, 0), QColor(200, 150, 100));
    EXPECT_EQ(target.Pixel(3, 0), QColor(200 & 0x0F, 150 & 0xF0, 100));
}

TEST(CanvasDraw, TransparentPixelsKeepWhatLiesBelow)
{
    Canvas canvas = filledCanvas();
    QImage picture(4, 4, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    picture.setPixelColor(2, 2, Qt::magenta);
    canvas.Draw(10, 10, picture);
    EXPECT_EQ(canvas.Pixel(12, 12), QColor(Qt::magenta));
    EXPECT_EQ(canvas.Pixel(11, 11), background);
}

TEST(Canvas, ResizeKeepsTheObjectAndItsPen)
{
    Canvas canvas = filledCanvas();
    canvas.Pen = {Qt::blue, 2};
    const Canvas* address = &canvas;
    canvas.Resize(QSize(666, 470));
    EXPECT_EQ(address, &canvas);
    EXPECT_EQ(canvas.Size(), QSize(666, 470));
    EXPECT_EQ(canvas.Pen.Width, 2);
    EXPECT_EQ(canvas.Pixel(665, 469).alpha(), 0);
}

} // namespace
