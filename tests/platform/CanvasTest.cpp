// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas: text placed by the top of its cell, exact aliased lines, copies that replace or
// AND, pictures drawn with their transparency. The drawing tests run on canvases at 100 % and at
// 200 %: coordinates stay logical, the pixels behind them follow the device pixel ratio.
#include "Canvas.h"
#include "LogicalPixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

const QColor background(10, 20, 30);

std::string ratioName(const ::testing::TestParamInfo<qreal>& info)
{
    return "At" + std::to_string(std::lround(info.param * 100));
}

// A test that runs once per device pixel ratio of the canvases it draws on.
class AtRatio : public ::testing::TestWithParam<qreal> {
protected:
    qreal ratio() const { return GetParam(); }
    Canvas filledCanvas(int w = 60, int h = 40) const { return Canvas(QSize(w, h), background, ratio()); }
};

class CanvasText : public AtRatio {};
class CanvasLines : public AtRatio {};
// At whole ratios a logical pixel is a whole square of image pixels, and lines cover exactly those.
class CanvasWholeRatioLines : public AtRatio {};
class CanvasCopy : public AtRatio {};
class CanvasDraw : public AtRatio {};
class CanvasPixels : public AtRatio {};

INSTANTIATE_TEST_SUITE_P(Ratios, CanvasText, ::testing::Values(1.0, 2.0), ratioName);
INSTANTIATE_TEST_SUITE_P(Ratios, CanvasLines, ::testing::Values(1.0, 2.0), ratioName);
INSTANTIATE_TEST_SUITE_P(Ratios, CanvasWholeRatioLines, ::testing::Values(1.0, 2.0), ratioName);
INSTANTIATE_TEST_SUITE_P(Ratios, CanvasCopy, ::testing::Values(1.0, 2.0), ratioName);
INSTANTIATE_TEST_SUITE_P(Ratios, CanvasDraw, ::testing::Values(1.0, 2.0), ratioName);
INSTANTIATE_TEST_SUITE_P(Ratios, CanvasPixels, ::testing::Values(1.0, 2.0), ratioName);
// At 125 % and 150 % a logical pixel is one or two image pixels: copies, pictures and fills still
// cover exactly the image pixels of their logical ones; lines keep one width wherever they lie.
INSTANTIATE_TEST_SUITE_P(FractionalRatios, CanvasLines, ::testing::Values(1.25, 1.5), ratioName);
INSTANTIATE_TEST_SUITE_P(FractionalRatios, CanvasCopy, ::testing::Values(1.25, 1.5), ratioName);
INSTANTIATE_TEST_SUITE_P(FractionalRatios, CanvasDraw, ::testing::Values(1.25, 1.5), ratioName);
INSTANTIATE_TEST_SUITE_P(FractionalRatios, CanvasPixels, ::testing::Values(1.25, 1.5), ratioName);


// Every image pixel of the canvas inside the logical area has the colour inside, every other one
// the colour outside.
::testing::AssertionResult coversExactly(const Canvas& canvas, const QRect& area, QColor inside, QColor outside)
{
    const QRect device = canvas.DeviceRect(area);
    const QImage& image = canvas.Image();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor expected = device.contains(x, y) ? inside : outside;
            if (image.pixelColor(x, y) != expected)
                return ::testing::AssertionFailure() << "image pixel " << x << "," << y << " is "
                                                     << colourName(image.pixelColor(x, y)) << " instead of "
                                                     << colourName(expected);
        }
    }
    return ::testing::AssertionSuccess();
}


// An opaque picture at a ratio in which every image pixel has a colour of its own.
QImage detailedPicture(QSize logical, qreal ratio)
{
    const QSize size = deviceRect(QRect(QPoint(0, 0), logical), ratio).size();
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixelColor(x, y, QColor(40 + 7 * x, 250 - 9 * y, (x + y) % 2 == 0 ? 30 : 220));
    picture.setDevicePixelRatio(ratio);
    return picture;
}

// The image pixels of actual in the area at are those of expected in the area from.
::testing::AssertionResult sameImagePixels(const QImage& actual, const QRect& at, const QImage& expected,
                                           const QRect& from)
{
    if (at.size() != from.size())
        return ::testing::AssertionFailure() << "the areas differ in size";
    for (int y = 0; y < at.height(); ++y) {
        for (int x = 0; x < at.width(); ++x) {
            const QColor a = actual.pixelColor(at.x() + x, at.y() + y);
            const QColor e = expected.pixelColor(from.x() + x, from.y() + y);
            if (a != e)
                return ::testing::AssertionFailure() << "image pixel " << x << "," << y << " of the area is "
                                                     << colourName(a) << " instead of " << colourName(e);
        }
    }
    return ::testing::AssertionSuccess();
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

// --- Text ----------------------------------------------------------------------------------------

TEST_P(CanvasText, SolidBrushFillsTheTextCellFromItsTop)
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
    // The cell's corner is blue in all its image pixels, the pixels beside it in none.
    EXPECT_TRUE(logicalPixelIs(canvas, 5, 10, Qt::blue));
    EXPECT_TRUE(logicalPixelIs(canvas, 5, 9, background));
    EXPECT_TRUE(logicalPixelIs(canvas, 4, 10, background));
}

TEST_P(CanvasText, ClearBrushDrawsOnlyTheGlyphs)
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
    // Nothing of the glyph lies above the text cell, in none of the image pixels.
    const QRect above = canvas.DeviceRect(QRect(0, 0, canvas.Width(), 5));
    for (int y = above.top(); y <= above.bottom(); ++y)
        for (int x = above.left(); x <= above.right(); ++x)
            ASSERT_EQ(canvas.Image().pixelColor(x, y), background) << x << "," << y;
}

TEST_P(CanvasText, WindowsBytesAreDrawnAsTheirCharacters)
{
    Canvas a = filledCanvas(80, 30);
    Canvas b = filledCanvas(80, 30);
    a.Font.Color = b.Font.Color = Qt::white;
    a.Brush.Style = b.Brush.Style = BrushStyle::Clear;
    a.TextOut(0, 0, std::string("Gr\xF6\xDF" "e \x80"));
    b.TextOut(0, 0, QStringLiteral("Gr\u00F6\u00DFe \u20AC"));
    EXPECT_EQ(a.Image(), b.Image());
}

// Across the edges of straight glyphs (vertical and horizontal ones): the longest run of partly
// covered pixels between the background and the text colour, scanning rows and columns. A run
// that has the background (or the text colour) on both ends runs along an edge, not across it,
// and is not counted. crossings counts the edges crossed.
int widestEdge(const QImage& image, QColor back, QColor text, int& crossings)
{
    int widest = 0;
    crossings = 0;
    const auto scan = [&](int length, const auto& at) {
        int i = 0;
        while (i < length) {
            if (at(i) == back || at(i) == text) {
                // An edge without partly covered pixels.
                if (i > 0 && (at(i - 1) == back || at(i - 1) == text) && at(i - 1) != at(i))
                    ++crossings;
                ++i;
                continue;
            }
            const int start = i;
            while (i < length && at(i) != back && at(i) != text)
                ++i;
            const QColor before = start > 0 ? at(start - 1) : back;
            const QColor after = i < length ? at(i) : back;
            if ((before == back && after == text) || (before == text && after == back)) {
                widest = std::max(widest, i - start);
                ++crossings;
            }
        }
    };
    for (int y = 0; y < image.height(); ++y)
        scan(image.width(), [&](int x) { return image.pixelColor(x, y); });
    for (int x = 0; x < image.width(); ++x)
        scan(image.height(), [&](int y) { return image.pixelColor(x, y); });
    return widest;
}

TEST(CanvasTextSharpness, GlyphEdgesAreAsSharpAsTheImagePixels)
{
    const auto write = [](qreal ratio) {
        Canvas canvas(QSize(40, 30), Qt::black, ratio);
        canvas.Brush.Style = BrushStyle::Clear;
        canvas.Font.Name = QStringLiteral("Arial");
        canvas.Font.Bold = true;
        canvas.Font.Color = Qt::white;
        canvas.Font.SetSize(12);
        canvas.TextOut(4, 3, QStringLiteral("Il"));
        return canvas;
    };
    const Canvas sharp = write(2.0);
    int crossings = 0;
    EXPECT_LE(widestEdge(sharp.Image(), Qt::black, Qt::white, crossings), 1);
    // Both glyphs are there: every row of their stems crosses four edges.
    EXPECT_GT(crossings, 4 * 20);

    // The same text written at 100 % and enlarged has two partly covered pixels across its edges,
    // which the check above tells from the text drawn at 200 %.
    const QImage plain = write(1.0).Image();
    const QImage enlarged = plain.scaled(plain.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_EQ(widestEdge(enlarged, Qt::black, Qt::white, crossings), 2);
}

// --- Lines ---------------------------------------------------------------------------------------

TEST_P(CanvasLines, AliasedLinesUseOnlyThePenColour)
{
    for (const int width : {1, 2}) {
        Canvas canvas = filledCanvas();
        canvas.Pen = {Qt::red, width};
        canvas.MoveTo(3, 4);
        canvas.LineTo(50, 30);
        canvas.MoveTo(10, 35);
        canvas.LineTo(40, 35);
        std::set<QRgb> colours;
        const QImage& image = canvas.Image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y));
        EXPECT_EQ(colours, (std::set<QRgb>{background.rgba(), QColor(Qt::red).rgba()})) << width;
        EXPECT_EQ(canvas.Pixel(20, 35), QColor(Qt::red)) << width;
        EXPECT_EQ(canvas.Pixel(20, 33), background) << width;
    }
}

struct StraightLine {
    const char* What;
    QPoint From;
    QPoint To;
    int Width;
    QRect Covered;  // the logical pixels the line covers
};

// A one-pixel line covers both of its end points; a wider one is flat-capped and lies across its
// coordinates, from the pixel row (or column) above them. Each logical pixel is covered in all
// of its image pixels and no image pixel beside them is.
TEST_P(CanvasWholeRatioLines, StraightLinesCoverTheirLogicalPixelsWhole)
{
    const StraightLine lines[] = {
        {"one pixel, left to right", {5, 5}, {15, 5}, 1, QRect(5, 5, 11, 1)},
        {"one pixel, right to left", {15, 5}, {5, 5}, 1, QRect(5, 5, 11, 1)},
        {"one pixel, downwards", {8, 3}, {8, 30}, 1, QRect(8, 3, 1, 28)},
        {"one pixel, upwards", {8, 30}, {8, 3}, 1, QRect(8, 3, 1, 28)},
        {"two pixels, left to right", {10, 35}, {40, 35}, 2, QRect(10, 34, 30, 2)},
        {"two pixels, right to left", {40, 35}, {10, 35}, 2, QRect(10, 34, 30, 2)},
        {"two pixels, downwards", {20, 5}, {20, 25}, 2, QRect(19, 5, 2, 20)},
    };
    for (const StraightLine& line : lines) {
        SCOPED_TRACE(line.What);
        Canvas canvas = filledCanvas();
        canvas.Pen = {Qt::white, line.Width};
        canvas.MoveTo(line.From.x(), line.From.y());
        canvas.LineTo(line.To.x(), line.To.y());
        EXPECT_TRUE(coversExactly(canvas, line.Covered, Qt::white, background));
    }
}

// The image rows (or columns) a straight line covers across its length, at its middle.
std::vector<int> coveredAcross(const QImage& image, QColor pen, int at, bool horizontal)
{
    std::vector<int> covered;
    const int across = horizontal ? image.height() : image.width();
    for (int i = 0; i < across; ++i) {
        if ((horizontal ? image.pixelColor(at, i) : image.pixelColor(i, at)) == pen)
            covered.push_back(i);
    }
    return covered;
}

// Lines of one width are equally wide wherever they lie, in whole image pixels (at 125 % a
// one-pixel line is one image pixel, at 150 % two), one unbroken band on or beside the image
// pixels of their logical ones.
TEST_P(CanvasLines, EveryLineOfAWidthIsEquallyWideWhereverItLies)
{
    for (const int width : {1, 2}) {
        const int expected = std::max(1, static_cast<int>(std::lround(width * ratio())));
        for (const bool horizontal : {true, false}) {
            for (int at = 5; at < 13; ++at) {
                SCOPED_TRACE(testing::Message() << "width " << width << (horizontal ? " row " : " column ") << at);
                Canvas canvas = filledCanvas();
                canvas.Pen = {Qt::white, width};
                canvas.MoveTo(horizontal ? 5 : at, horizontal ? at : 5);
                canvas.LineTo(horizontal ? 30 : at, horizontal ? at : 30);
                const QRect logical = width == 1 ? QRect(at, at, 1, 1) : QRect(at - 1, at - 1, 2, 2);
                const QRect device = canvas.DeviceRect(logical);
                const int middle = canvas.DeviceRect(QRect(17, 17, 1, 1)).top();
                const std::vector<int> covered = coveredAcross(canvas.Image(), Qt::white, middle, horizontal);
                ASSERT_EQ(static_cast<int>(covered.size()), expected);
                EXPECT_EQ(covered.back() - covered.front() + 1, expected);
                const int first = horizontal ? device.top() : device.left();
                const int last = horizontal ? device.bottom() : device.right();
                EXPECT_GE(covered.front(), first - 1);
                EXPECT_LE(covered.back(), last + 1);
            }
        }
    }
}

// Along the line's longer axis, the largest step of its near edge from one image column (or row)
// to the next, inside the image area given.
int largestStep(const QImage& image, QColor pen, const QRect& area, bool alongX)
{
    const int first = alongX ? area.left() : area.top();
    const int last = alongX ? area.right() : area.bottom();
    int previous = -1;
    int largest = 0;
    for (int i = first; i <= last; ++i) {
        int edge = -1;
        const int across = alongX ? image.height() : image.width();
        for (int j = 0; j < across && edge < 0; ++j)
            if ((alongX ? image.pixelColor(i, j) : image.pixelColor(j, i)) == pen)
                edge = j;
        if (edge >= 0 && previous >= 0)
            largest = std::max(largest, std::abs(edge - previous));
        if (edge >= 0)
            previous = edge;
    }
    return largest;
}

TEST(CanvasLinesSharpness, DiagonalsAreDrawnInImagePixelsNotInEnlargedBlocks)
{
    struct Diagonal {
        const char* What;
        QPoint From;
        QPoint To;
    };
    const Diagonal diagonals[] = {
        {"at 45 degrees", {3, 4}, {33, 34}},
        {"shallow, rising", {5, 30}, {55, 8}},
        {"steep, leftwards", {40, 2}, {28, 38}},
    };
    for (const Diagonal& d : diagonals) {
        SCOPED_TRACE(d.What);
        const auto draw = [&d](qreal ratio) {
            Canvas canvas(QSize(60, 40), background, ratio);
            canvas.Pen = {Qt::white, 1};
            canvas.MoveTo(d.From.x(), d.From.y());
            canvas.LineTo(d.To.x(), d.To.y());
            return canvas;
        };
        const bool alongX = std::abs(d.To.x() - d.From.x()) >= std::abs(d.To.y() - d.From.y());
        // The middle of the line, clear of the caps at its ends.
        const QRect middle = QRect(d.From, d.To).normalized().adjusted(3, 3, -3, -3);

        const Canvas sharp = draw(2.0);
        EXPECT_EQ(sharp.Pixel(d.From.x(), d.From.y()), QColor(Qt::white));
        EXPECT_EQ(sharp.Pixel(d.To.x(), d.To.y()), QColor(Qt::white));
        EXPECT_LE(largestStep(sharp.Image(), Qt::white, sharp.DeviceRect(middle), alongX), 1);

        // The line drawn at 100 % and enlarged moves in steps of two image pixels.
        const QImage plain = draw(1.0).Image();
        const QImage enlarged = plain.scaled(plain.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        EXPECT_EQ(largestStep(enlarged, Qt::white, sharp.DeviceRect(middle), alongX), 2);
    }
}

// --- Copies --------------------------------------------------------------------------------------

TEST_P(CanvasCopy, CopyModeReplacesEvenWithTransparentPixels)
{
    Canvas target = filledCanvas();
    Canvas source(QSize(10, 10), Qt::transparent, ratio());
    source.SetPixel(1, 1, Qt::green);
    target.CopyRect(QRect(20, 20, 10, 10), source, QRect(0, 0, 10, 10));
    EXPECT_EQ(target.Pixel(21, 21), QColor(Qt::green));
    EXPECT_EQ(target.Pixel(22, 22).alpha(), 0);
    EXPECT_EQ(target.Pixel(19, 19), background);
    EXPECT_TRUE(logicalPixelIs(target, 21, 21, Qt::green));
    EXPECT_TRUE(logicalPixelIs(target, 22, 22, Qt::transparent));
}

TEST_P(CanvasCopy, AndModeKeepsTheBackgroundUnderWhiteAndBlackensUnderBlack)
{
    Canvas target(QSize(4, 1), QColor(200, 150, 100), ratio());
    Canvas pattern(QSize(4, 1), Qt::white, ratio());
    pattern.SetPixel(1, 0, Qt::black);
    pattern.SetPixel(3, 0, QColor(0x0F, 0xF0, 0xFF));
    target.Mode = CopyMode::And;
    target.CopyRect(QRect(0, 0, 4, 1), pattern, QRect(0, 0, 4, 1));
    EXPECT_TRUE(logicalPixelIs(target, 0, 0, QColor(200, 150, 100)));
    EXPECT_TRUE(logicalPixelIs(target, 1, 0, QColor(0, 0, 0)));
    EXPECT_TRUE(logicalPixelIs(target, 2, 0, QColor(200, 150, 100)));
    EXPECT_TRUE(logicalPixelIs(target, 3, 0, QColor(200 & 0x0F, 150 & 0xF0, 100)));
}

// A copy between canvases of one ratio takes every image pixel, so nothing drawn at the screen's
// resolution is lost; a picture is read at its own ratio.
TEST_P(CanvasCopy, CopiesKeepEveryImagePixel)
{
    const QImage picture = detailedPicture(QSize(12, 8), ratio());
    Canvas source = filledCanvas(20, 20);
    source.CopyRect(QRect(3, 2, 12, 8), picture, QRect(0, 0, 12, 8));
    EXPECT_TRUE(sameImagePixels(source.Image(), source.DeviceRect(QRect(3, 2, 12, 8)), picture, picture.rect()));

    for (const CopyMode mode : {CopyMode::Copy, CopyMode::And}) {
        SCOPED_TRACE(mode == CopyMode::Copy ? "copy" : "and");
        // Under white, AND gives the pattern itself.
        Canvas target(QSize(30, 30), mode == CopyMode::Copy ? background : QColor(Qt::white), ratio());
        target.Mode = mode;
        target.CopyRect(QRect(15, 11, 7, 6), source, QRect(5, 3, 7, 6));
        EXPECT_TRUE(sameImagePixels(target.Image(), target.DeviceRect(QRect(15, 11, 7, 6)), source.Image(),
                                    source.DeviceRect(QRect(5, 3, 7, 6))));
        EXPECT_TRUE(logicalPixelIs(target, 14, 11, target.Pixel(0, 0)));
        EXPECT_TRUE(logicalPixelIs(target, 22, 16, target.Pixel(0, 0)));
    }
}

// A logical pixel of the source gives the whole logical pixel of the target, whichever of the two
// has more image pixels.
TEST(CanvasCopyBetweenRatios, EachLogicalPixelArrivesWhole)
{
    struct Case {
        CopyMode Mode;
        qreal From;
        qreal To;
    };
    const Case cases[] = {
        {CopyMode::Copy, 1.0, 2.0},
        {CopyMode::Copy, 2.0, 1.0},
        {CopyMode::And, 1.0, 2.0},
        {CopyMode::And, 2.0, 1.0},
    };
    const QColor under(200, 150, 100);
    const auto sourceColour = [](int x, int y) { return QColor(30 * x + 15, 255 - 40 * y, (x + y) % 2 == 0 ? 0 : 255); };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.Mode == CopyMode::Copy ? "copy" : "and") << " from " << c.From
                                          << " to " << c.To);
        Canvas source(QSize(6, 4), Qt::white, c.From);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x)
                source.SetPixel(x, y, sourceColour(x, y));
        Canvas target(QSize(12, 10), under, c.To);
        target.Mode = c.Mode;
        target.CopyRect(QRect(4, 3, 6, 4), source, QRect(0, 0, 6, 4));
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 6; ++x) {
                const QColor s = sourceColour(x, y);
                const QColor expected = c.Mode == CopyMode::Copy
                                            ? s
                                            : QColor(under.red() & s.red(), under.green() & s.green(), under.blue() & s.blue());
                EXPECT_TRUE(logicalPixelIs(target, 4 + x, 3 + y, expected));
            }
        }
        EXPECT_TRUE(logicalPixelIs(target, 3, 3, under));
        EXPECT_TRUE(logicalPixelIs(target, 10, 6, under));
        EXPECT_TRUE(logicalPixelIs(target, 4, 7, under));
    }
}

// --- Pictures ------------------------------------------------------------------------------------

TEST_P(CanvasDraw, TransparentPixelsKeepWhatLiesBelow)
{
    Canvas canvas = filledCanvas();
    QImage picture(4, 4, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    picture.setPixelColor(2, 2, Qt::magenta);
    canvas.Draw(10, 10, picture);
    EXPECT_EQ(canvas.Pixel(12, 12), QColor(Qt::magenta));
    EXPECT_EQ(canvas.Pixel(11, 11), background);
    EXPECT_TRUE(logicalPixelIs(canvas, 12, 12, Qt::magenta));
}

TEST_P(CanvasDraw, APictureAtTheCanvasRatioKeepsEveryImagePixel)
{
    Canvas canvas = filledCanvas();
    const QImage picture = detailedPicture(QSize(5, 4), ratio());
    canvas.Draw(10, 7, picture);
    EXPECT_TRUE(sameImagePixels(canvas.Image(), canvas.DeviceRect(QRect(10, 7, 5, 4)), picture, picture.rect()));
    EXPECT_TRUE(logicalPixelIs(canvas, 9, 7, background));
    EXPECT_TRUE(logicalPixelIs(canvas, 15, 10, background));
    EXPECT_TRUE(logicalPixelIs(canvas, 10, 11, background));
}

// --- The pixels ----------------------------------------------------------------------------------

TEST_P(CanvasPixels, TheImageHasTheLogicalSizeTimesTheRatio)
{
    const Canvas canvas = filledCanvas(60, 40);
    EXPECT_EQ(canvas.Width(), 60);
    EXPECT_EQ(canvas.Height(), 40);
    EXPECT_EQ(canvas.Size(), QSize(60, 40));
    EXPECT_EQ(canvas.Ratio(), ratio());
    EXPECT_EQ(canvas.Image().size(), QSize(60, 40) * ratio());
    EXPECT_EQ(canvas.Image().devicePixelRatio(), ratio());
    EXPECT_EQ(canvas.Image().deviceIndependentSize(), QSizeF(60, 40));
}

TEST_P(CanvasPixels, ResizeKeepsTheObjectItsPenAndItsRatio)
{
    Canvas canvas = filledCanvas();
    canvas.Pen = {Qt::blue, 2};
    const Canvas* address = &canvas;
    canvas.Resize(QSize(666, 470));
    EXPECT_EQ(address, &canvas);
    EXPECT_EQ(canvas.Size(), QSize(666, 470));
    EXPECT_EQ(canvas.Ratio(), ratio());
    EXPECT_EQ(canvas.Image().size(), QSize(666, 470) * ratio());
    EXPECT_EQ(canvas.Pen.Width, 2);
    EXPECT_EQ(canvas.Pixel(665, 469).alpha(), 0);

    // Another ratio: the same logical size in as many image pixels as the new ratio gives.
    const qreal other = 3.0 - ratio();
    canvas.Resize(QSize(30, 20), other, Qt::red);
    EXPECT_EQ(address, &canvas);
    EXPECT_EQ(canvas.Size(), QSize(30, 20));
    EXPECT_EQ(canvas.Ratio(), other);
    EXPECT_EQ(canvas.Image().size(), QSize(30, 20) * other);
    EXPECT_EQ(canvas.Pen.Color, QColor(Qt::blue));
    EXPECT_TRUE(coversExactly(canvas, QRect(0, 0, 30, 20), Qt::red, Qt::red));
}

TEST_P(CanvasPixels, PixelAndSetPixelAreLogical)
{
    Canvas canvas = filledCanvas();
    canvas.SetPixel(7, 3, Qt::green);
    EXPECT_EQ(canvas.Pixel(7, 3), QColor(Qt::green));
    EXPECT_EQ(canvas.Pixel(8, 3), background);
    EXPECT_EQ(canvas.Pixel(7, 4), background);
    EXPECT_TRUE(coversExactly(canvas, QRect(7, 3, 1, 1), Qt::green, background));

    // The logical edge ends the canvas, however many image pixels lie behind it.
    const QImage before = canvas.Image();
    for (const QPoint outside : {QPoint(60, 0), QPoint(0, 40), QPoint(-1, 5), QPoint(59, 40), QPoint(119, 79)}) {
        canvas.SetPixel(outside.x(), outside.y(), Qt::red);
        EXPECT_FALSE(canvas.Pixel(outside.x(), outside.y()).isValid()) << outside.x() << "," << outside.y();
    }
    EXPECT_EQ(canvas.Image(), before);
    EXPECT_EQ(canvas.Pixel(59, 39), background);
}

TEST_P(CanvasPixels, FillRectCoversExactlyItsImagePixels)
{
    const QRect rects[] = {QRect(3, 5, 10, 7), QRect(0, 0, 60, 40), QRect(59, 0, 1, 40), QRect(0, 39, 60, 1)};
    for (const QRect& rect : rects) {
        SCOPED_TRACE(::testing::Message() << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height());
        Canvas canvas = filledCanvas();
        canvas.Brush.Color = Qt::yellow;
        canvas.FillRect(rect);
        EXPECT_TRUE(coversExactly(canvas, rect, Qt::yellow, background));
    }
    // Reaching past the canvas, the fill stops at its edge.
    Canvas canvas = filledCanvas();
    canvas.Brush.Color = Qt::yellow;
    canvas.FillRect(QRect(50, 30, 20, 20));
    EXPECT_TRUE(coversExactly(canvas, QRect(50, 30, 10, 10), Qt::yellow, background));
}

// --- Fractional ratios ---------------------------------------------------------------------------

TEST(CanvasDeviceRect, AdjacentRectanglesMeetWithoutGapOrOverlap)
{
    struct Case {
        qreal Ratio;
        QRect First;
        QRect Second;  // beside First on the right or below it
    };
    const Case cases[] = {
        {1.25, QRect(0, 0, 3, 5), QRect(3, 0, 4, 5)},
        {1.25, QRect(1, 0, 1, 4), QRect(2, 0, 1, 4)},
        {1.25, QRect(5, 2, 6, 3), QRect(5, 5, 6, 2)},
        {1.25, QRect(0, 1, 7, 3), QRect(7, 1, 13, 3)},
        {1.5, QRect(0, 0, 1, 3), QRect(1, 0, 1, 3)},
        {1.5, QRect(1, 0, 1, 3), QRect(2, 0, 3, 3)},
        {1.5, QRect(2, 3, 5, 1), QRect(2, 4, 5, 1)},
        {1.5, QRect(3, 3, 4, 3), QRect(3, 6, 4, 5)},
        {1.5, QRect(0, 0, 11, 5), QRect(11, 0, 9, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Ratio << ": " << c.First.x() << "," << c.First.y() << " "
                                          << c.First.width() << "x" << c.First.height() << " and "
                                          << c.Second.x() << "," << c.Second.y() << " " << c.Second.width() << "x"
                                          << c.Second.height());
        const QRect a = deviceRect(c.First, c.Ratio);
        const QRect b = deviceRect(c.Second, c.Ratio);
        const bool beside = c.Second.x() == c.First.x() + c.First.width();
        if (beside) {
            EXPECT_EQ(b.left(), a.right() + 1);
            EXPECT_EQ(b.top(), a.top());
            EXPECT_EQ(b.height(), a.height());
        } else {
            EXPECT_EQ(b.top(), a.bottom() + 1);
            EXPECT_EQ(b.left(), a.left());
            EXPECT_EQ(b.width(), a.width());
        }
        // Together they are exactly the image pixels of the rectangle they make up.
        EXPECT_EQ(a.united(b), deviceRect(c.First.united(c.Second), c.Ratio));

        // Filled on a canvas of that ratio, the two cover the image pixels of their union, each
        // pixel once.
        const QRect whole = c.First.united(c.Second);
        Canvas canvas(QSize(whole.right() + 1, whole.bottom() + 1), Qt::green, c.Ratio);
        canvas.Brush.Color = Qt::red;
        canvas.FillRect(c.First);
        canvas.Brush.Color = Qt::blue;
        canvas.FillRect(c.Second);
        const QRect device = canvas.DeviceRect(whole);
        int reds = 0;
        int blues = 0;
        for (int y = device.top(); y <= device.bottom(); ++y) {
            for (int x = device.left(); x <= device.right(); ++x) {
                const QColor colour = canvas.Image().pixelColor(x, y);
                reds += colour == QColor(Qt::red) ? 1 : 0;
                blues += colour == QColor(Qt::blue) ? 1 : 0;
            }
        }
        EXPECT_EQ(reds, a.width() * a.height());
        EXPECT_EQ(blues, b.width() * b.height());
        EXPECT_EQ(reds + blues, device.width() * device.height());
    }
}

} // namespace

namespace {

// --- Change reports --------------------------------------------------------------------------------

// The logical pixel whose image pixels (deviceRect) hold image pixel i.
int logicalOf(int i, qreal ratio)
{
    int logical = static_cast<int>(i / ratio);
    while (deviceRect(QRect(logical + 1, 0, 1, 1), ratio).left() <= i)
        ++logical;
    while (deviceRect(QRect(logical, 0, 1, 1), ratio).left() > i)
        --logical;
    return logical;
}

// The logical area around every image pixel that differs between the two images.
QRect changedLogicalArea(const QImage& before, const QImage& after, qreal ratio)
{
    QRect changed;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y))
                changed |= QRect(logicalOf(x, ratio), logicalOf(y, ratio), 1, 1);
        }
    }
    return changed;
}

// Each drawing reports an area that holds every pixel it changed, and not much more: a paint box
// repaints only that area.
TEST_P(CanvasPixels, EveryChangeReportsTheAreaItChanged)
{
    QImage picture(12, 9, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::green);
    const Canvas stripes(QSize(20, 20), Qt::yellow, ratio());
    const std::vector<std::pair<const char*, std::function<void(Canvas&)>>> drawings = {
        {"line", [](Canvas& c) { c.MoveTo(10, 12); c.LineTo(40, 30); }},
        {"wide line", [](Canvas& c) { c.Pen.Width = 2; c.MoveTo(50, 5); c.LineTo(50, 25); }},
        {"text", [](Canvas& c) { c.Font.SetSize(14); c.TextOut(8, 6, QStringLiteral("Qjg\u00c4")); }},
        {"picture", [&picture](Canvas& c) { c.Draw(20, 14, picture); }},
        {"copy", [&stripes](Canvas& c) { c.CopyRect(QRect(30, 10, 15, 12), stripes, QRect(0, 0, 15, 12)); }},
        {"fill", [](Canvas& c) { c.Brush.Color = Qt::red; c.FillRect(QRect(3, 4, 7, 5)); }},
        {"pixel", [](Canvas& c) { c.SetPixel(33, 17, Qt::blue); }},
    };
    for (const auto& [what, draw] : drawings) {
        SCOPED_TRACE(what);
        Canvas canvas = filledCanvas(70, 40);
        canvas.Pen = {Qt::white, 1};
        canvas.Brush.Style = BrushStyle::Clear;
        QRect reported;
        canvas.Changed = [&reported](const QRect& area) { reported |= area; };
        const QImage before = canvas.Image().copy();
        draw(canvas);
        const QRect changed = changedLogicalArea(before, canvas.Image(), ratio());
        ASSERT_FALSE(changed.isEmpty());
        EXPECT_TRUE(reported.contains(changed)) << "reported " << reported.x() << "," << reported.y() << " "
                                                << reported.width() << "x" << reported.height();
        EXPECT_LE(reported.width() * reported.height(), 4 * (changed.width() + 4) * (changed.height() + 4));
    }
}

} // namespace
