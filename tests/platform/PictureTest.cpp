// SPDX-License-Identifier: GPL-3.0-or-later
// Loading pictures from files, transparency by the bottom-left pixel, and image lists masked by
// their folder's blank picture; above 100 % the double-size siblings ("name@2x.png", or in the
// picture's own format) where a folder has them, else the pictures enlarged smoothly.
#include "ImageList.h"
#include "Picture.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// A picture of one colour with a different bottom-left and top-left pixel, saved as the format
// the name's extension says.
std::string savePicture(const TempDir& dir, const std::string& name, QSize size, QColor fill,
                        QColor bottomLeft, QColor topLeft)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
    image.setPixelColor(0, size.height() - 1, bottomLeft);
    image.setPixelColor(0, 0, topLeft);
    const std::string path = dir.path(name);
    EXPECT_TRUE(image.save(QString::fromStdString(path)));
    return path;
}

TEST(LoadPicture, TransparentPicturesLoseTheirBottomLeftColour)
{
    TempDir dir;
    const std::string path = savePicture(dir, "p.bmp", {8, 6}, Qt::red, Qt::green, Qt::green);
    const PictureResult opaque = loadPicture(path, false);
    ASSERT_TRUE(opaque.Error.isEmpty());
    EXPECT_EQ(opaque.Image.pixelColor(0, 0), QColor(Qt::green));

    const PictureResult clear = loadPicture(path, true);
    ASSERT_TRUE(clear.Error.isEmpty());
    EXPECT_EQ(clear.Image.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(clear.Image.pixelColor(0, 5).alpha(), 0);
    EXPECT_EQ(clear.Image.pixelColor(3, 3), QColor(Qt::red));
}

TEST(LoadPicture, JpegLoadsAndMissingFilesReportAnError)
{
    TempDir dir;
    const std::string jpeg = savePicture(dir, "h.jpg", {32, 16}, QColor(40, 40, 90), Qt::black, Qt::black);
    const PictureResult loaded = loadPicture(jpeg, false);
    EXPECT_TRUE(loaded.Error.isEmpty());
    EXPECT_EQ(loaded.Image.size(), QSize(32, 16));

    const PictureResult missing = loadPicture(dir.path("nope.bmp"), true);
    EXPECT_TRUE(missing.Image.isNull());
    EXPECT_TRUE(missing.Error.contains(QStringLiteral("nope.bmp")));
}

TEST(ImageList, NumberedNamesGetALeadingZeroBelowTen)
{
    EXPECT_EQ(numberedPictureName("Sephs/", "Virgin", 10), "Sephs/Virgin10.bmp");
    EXPECT_EQ(numberedPictureName("Buchstaben/", "", 9), "Buchstaben/09.bmp");
    EXPECT_EQ(numberedPictureName("hebWord/", "hebr", 1), "hebWord/hebr01.bmp");
}

TEST(ImageList, BlankCornerColourMasksEveryImageOfTheFill)
{
    TempDir dir;
    const QColor mask(255, 0, 255);
    savePicture(dir, "blank.bmp", {5, 5}, mask, mask, mask);
    // The numbered picture's own corner is green, its body partly the folder's mask colour.
    for (const char* name : {"P01.bmp", "P02.bmp"}) {
        QImage image(5, 5, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setPixelColor(0, 0, Qt::green);
        image.setPixelColor(2, 2, mask);
        image.save(QString::fromStdString(dir.path(name)));
    }
    ImageList list;
    EXPECT_TRUE(fillImageList(list, 2, dir.path(""), "P", 5, 5, true).isEmpty());
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Image(0).pixelColor(1, 1).alpha(), 0);
    EXPECT_EQ(list.Image(1).pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(list.Image(1).pixelColor(2, 2).alpha(), 0);

    Canvas canvas(QSize(20, 20), Qt::black);
    list.Draw(canvas, 10, 10, 2);
    EXPECT_EQ(canvas.Pixel(10, 10), QColor(Qt::green));
    EXPECT_EQ(canvas.Pixel(12, 12), QColor(Qt::black));
    EXPECT_EQ(canvas.Pixel(13, 13), QColor(Qt::white));
}

TEST(ImageList, FillAppendsAndStopsAtAMissingFile)
{
    TempDir dir;
    savePicture(dir, "blank.bmp", {3, 3}, Qt::black, Qt::black, Qt::black);
    savePicture(dir, "True01.bmp", {3, 3}, Qt::red, Qt::red, Qt::red);
    savePicture(dir, "False01.bmp", {3, 3}, Qt::blue, Qt::blue, Qt::blue);
    ImageList list;
    EXPECT_TRUE(fillImageList(list, 1, dir.path(""), "True", 3, 3, true).isEmpty());
    EXPECT_TRUE(fillImageList(list, 1, dir.path(""), "False", 3, 3, false).isEmpty());
    EXPECT_EQ(list.Count(), 3);
    const QString error = fillImageList(list, 2, dir.path(""), "False", 3, 3, false);
    EXPECT_TRUE(error.contains(QStringLiteral("False02.bmp")));
    EXPECT_EQ(list.Count(), 4);
}

TEST(ImageList, DrawingAnIndexTheListDoesNotHoldDrawsNothing)
{
    ImageList list;
    list.SetSize(2, 2);
    QImage red(2, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    list.AddMasked(red, qRgb(0, 0, 0));
    Canvas canvas(QSize(4, 4), Qt::black);
    const QImage before = canvas.Image();
    for (const int index : {-1, 1, 41, 1000})
        list.Draw(canvas, 0, 0, index);
    EXPECT_EQ(canvas.Image(), before);
    list.Draw(canvas, 0, 0, 0);
    EXPECT_EQ(canvas.Pixel(1, 1), QColor(Qt::red));
}

// --- Pictures for a device pixel ratio ------------------------------------------------------------

std::string ratioName(const ::testing::TestParamInfo<qreal>& info)
{
    return "At" + std::to_string(std::lround(info.param * 100));
}

const QColor magentaKey(255, 0, 255);
const QColor cyanKey(0, 255, 255);

// A picture in which every pixel has a colour of its own; blue tells the pictures apart. No pixel
// has a key colour.
QImage distinctPicture(QSize size, int blue)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, QColor(20 + 9 * x, 30 + 11 * y, blue));
    return image;
}

// Left half one colour, right half another.
QImage halvesPicture(QSize size, QColor left, QColor right)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, x < size.width() / 2 ? left : right);
    return image;
}

QImage solid(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

std::string saveImage(const TempDir& dir, const std::string& name, const QImage& image)
{
    const std::string path = dir.path(name);
    EXPECT_TRUE(image.save(QString::fromStdString(path))) << name;
    return path;
}

std::string colourName(const QColor& colour)
{
    return colour.name(QColor::HexArgb).toStdString();
}

// The image pixels of actual from (x, y) on are those of expected.
::testing::AssertionResult samePixels(const QImage& actual, QPoint at, const QImage& expected)
{
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QColor a = actual.pixelColor(at.x() + x, at.y() + y);
            const QColor e = expected.pixelColor(x, y);
            if (a != e)
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << colourName(a)
                                                     << " instead of " << colourName(e);
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult hasRatioAndLogicalSize(const QImage& image, qreal ratio, QSize logical)
{
    if (image.devicePixelRatio() != ratio)
        return ::testing::AssertionFailure() << "the device pixel ratio is " << image.devicePixelRatio();
    if (image.size() != deviceRect(QRect(QPoint(0, 0), logical), ratio).size())
        return ::testing::AssertionFailure() << "the image is " << image.width() << "x" << image.height();
    return ::testing::AssertionSuccess();
}

TEST(DoubleSizeName, TheSiblingsMarkGoesBeforeTheExtension)
{
    struct Case {
        std::string Path;
        std::string Sibling;     // in the picture's own format
        std::string PngSibling;  // as the generator compresses it
    };
    const Case cases[] = {
        {"Bauteile/falke5.bmp", "Bauteile/falke5@2x.bmp", "Bauteile/falke5@2x.png"},
        {"falke5.bmp", "falke5@2x.bmp", "falke5@2x.png"},
        {"Sephs/Virgin10.bmp", "Sephs/Virgin10@2x.bmp", "Sephs/Virgin10@2x.png"},
        {"daten.v2/Bilder/hebr01.bmp", "daten.v2/Bilder/hebr01@2x.bmp", "daten.v2/Bilder/hebr01@2x.png"},
        {"./Bilder/intro", "./Bilder/intro@2x", "./Bilder/intro@2x.png"},
        {"../spiel.d/blank", "../spiel.d/blank@2x", "../spiel.d/blank@2x.png"},
        {"bild.alt.jpg", "bild.alt@2x.jpg", "bild.alt@2x.png"},
        {"noext", "noext@2x", "noext@2x.png"},
        {":/dialogs/About.png", ":/dialogs/About@2x.png", ":/dialogs/About@2x.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(doubleSizeName(c.Path), c.Sibling) << c.Path;
        EXPECT_EQ(doubleSizePngName(c.Path), c.PngSibling) << c.Path;
    }
}

class PictureAtRatio : public ::testing::TestWithParam<qreal> {
protected:
    qreal ratio() const { return GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(Ratios, PictureAtRatio, ::testing::Values(1.0, 2.0), ratioName);

// At 100 % the picture itself even when it has a sibling; above, the sibling's own pixels.
TEST_P(PictureAtRatio, TheDoubleSizeSiblingIsTakenAboveRatioOne)
{
    TempDir dir;
    const QImage single = distinctPicture({6, 4}, 100);
    const QImage twice = distinctPicture({12, 8}, 200);
    const std::string path = saveImage(dir, "p.bmp", single);
    saveImage(dir, "p@2x.bmp", twice);

    const PictureResult loaded = loadPicture(path, false, ratio());
    ASSERT_TRUE(loaded.Error.isEmpty());
    EXPECT_TRUE(hasRatioAndLogicalSize(loaded.Image, ratio(), {6, 4}));
    EXPECT_TRUE(samePixels(loaded.Image, {0, 0}, ratio() > 1 ? twice : single));

    const PictureFile file = readPictureFile(path, ratio());
    EXPECT_EQ(file.Scale, ratio() > 1 ? 2 : 1);
    EXPECT_TRUE(file.Error.isEmpty());
}

TEST(PictureAboveRatioOne, WithoutASiblingThePictureIsEnlargedSmoothly)
{
    TempDir dir;
    const std::string path = saveImage(dir, "q.bmp", halvesPicture({6, 4}, Qt::red, Qt::blue));
    const PictureResult loaded = loadPicture(path, false, 2.0);
    ASSERT_TRUE(loaded.Error.isEmpty());
    EXPECT_TRUE(hasRatioAndLogicalSize(loaded.Image, 2.0, {6, 4}));
    for (int y = 0; y < 8; ++y) {
        SCOPED_TRACE(y);
        EXPECT_EQ(loaded.Image.pixelColor(0, y), QColor(Qt::red));
        EXPECT_EQ(loaded.Image.pixelColor(11, y), QColor(Qt::blue));
        // Where red meets blue, the enlarged picture blends them instead of repeating pixels.
        for (const int x : {5, 6}) {
            const QColor c = loaded.Image.pixelColor(x, y);
            EXPECT_GT(c.red(), 0) << x;
            EXPECT_LT(c.red(), 255) << x;
            EXPECT_GT(c.blue(), 0) << x;
            EXPECT_LT(c.blue(), 255) << x;
        }
    }
}

TEST(PictureAboveRatioOne, AtAFractionalRatioTheSiblingIsBroughtToTheRatio)
{
    TempDir dir;
    const std::string path = saveImage(dir, "p.bmp", solid({6, 4}, QColor(200, 10, 10)));
    saveImage(dir, "p@2x.bmp", solid({12, 8}, QColor(10, 10, 200)));
    for (const qreal ratio : {1.25, 1.5}) {
        SCOPED_TRACE(ratio);
        const PictureResult loaded = loadPicture(path, false, ratio);
        ASSERT_TRUE(loaded.Error.isEmpty());
        EXPECT_TRUE(hasRatioAndLogicalSize(loaded.Image, ratio, {6, 4}));
        for (int y = 0; y < loaded.Image.height(); ++y)
            for (int x = 0; x < loaded.Image.width(); ++x)
                ASSERT_EQ(loaded.Image.pixelColor(x, y), QColor(10, 10, 200)) << x << "," << y;
    }
}

TEST(PictureAboveRatioOne, ATransparentPictureLosesTheColourOfItsSiblingsBottomLeftPixel)
{
    TempDir dir;
    // The 1x picture's bottom-left is green; its sibling has green in it, but blue bottom-left.
    const std::string path = savePicture(dir, "p.bmp", {6, 4}, Qt::red, Qt::green, Qt::red);
    QImage twice = solid({12, 8}, Qt::red);
    for (int x = 0; x < 4; ++x) {
        twice.setPixelColor(x, 0, Qt::green);
        twice.setPixelColor(x + 8, 0, Qt::blue);
    }
    twice.setPixelColor(0, 7, Qt::blue);
    saveImage(dir, "p@2x.bmp", twice);

    const PictureResult loaded = loadPicture(path, true, 2.0);
    ASSERT_TRUE(loaded.Error.isEmpty());
    EXPECT_TRUE(hasRatioAndLogicalSize(loaded.Image, 2.0, {6, 4}));
    EXPECT_EQ(loaded.Image.pixelColor(0, 7).alpha(), 0);
    EXPECT_EQ(loaded.Image.pixelColor(9, 0).alpha(), 0);
    EXPECT_EQ(loaded.Image.pixelColor(1, 0), QColor(Qt::green));
    EXPECT_EQ(loaded.Image.pixelColor(6, 4), QColor(Qt::red));
}

TEST(ResourcePicture, TheSiblingIsTakenAboveRatioOneAndKeepsTheLogicalSize)
{
    TempDir dir;
    const QString withSibling = QString::fromStdString(saveImage(dir, "p.png", solid({6, 4}, Qt::red)));
    saveImage(dir, "p@2x.png", solid({12, 8}, Qt::blue));
    const QString alone = QString::fromStdString(saveImage(dir, "q.png", solid({6, 4}, Qt::green)));
    struct Case {
        QString Path;
        qreal Ratio;
        QColor Colour;
        qreal PictureRatio;
    };
    const Case cases[] = {
        {withSibling, 1.0, Qt::red, 1.0},
        {withSibling, 2.0, Qt::blue, 2.0},
        {withSibling, 1.5, Qt::blue, 2.0},
        {alone, 2.0, Qt::green, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Path.toStdString() << " at " << c.Ratio);
        const QPixmap picture = resourcePicture(c.Path, c.Ratio);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.devicePixelRatio(), c.PictureRatio);
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(6, 4));
        EXPECT_EQ(picture.toImage().pixelColor(0, 0), c.Colour);
    }
}

// A double-size picture with a key-coloured ground (bottom-left and top-left, as singles and lists
// take it) round a figure in which every pixel has a colour of its own.
QImage keyedDoubleSizePicture(QColor key)
{
    QImage image = distinctPicture({12, 8}, 90);
    for (int y = 0; y < 8; ++y)
        for (const int x : {0, 1, 10, 11})
            image.setPixelColor(x, y, key);
    return image;
}

// The game's siblings are PNG where that is the smaller file. PNG is lossless: a picture loads to
// the same pixels from a PNG sibling as from a BMP one, as a single picture and in a masked list.
TEST(DoubleSizePng, ASiblingInPngLoadsToTheSamePixelsAsInBmp)
{
    const QImage twice = keyedDoubleSizePicture(magentaKey);
    const QImage pngOnly = keyedDoubleSizePicture(cyanKey);
    struct Loaded {
        QImage Single;
        QImage Listed;
    };
    const auto loadFrom = [&](const TempDir& dir, const char* extension) {
        saveImage(dir, "blank.bmp", solid({6, 4}, magentaKey));
        saveImage(dir, std::string("blank@2x.") + extension, solid({12, 8}, magentaKey));
        const std::string path = saveImage(dir, "P01.bmp", solid({6, 4}, Qt::white));
        saveImage(dir, std::string("P01@2x.") + extension, twice);
        ImageList list;
        list.SetRatio(2.0);
        EXPECT_TRUE(fillImageList(list, 1, dir.path(""), "P", 4, 6, false).isEmpty());
        const PictureResult single = loadPicture(path, true, 2.0);
        EXPECT_TRUE(single.Error.isEmpty());
        return Loaded{single.Image, list.Count() == 1 ? list.Image(0) : QImage()};
    };
    TempDir bmpDir;
    TempDir pngDir;
    const Loaded fromBmp = loadFrom(bmpDir, "bmp");
    const Loaded fromPng = loadFrom(pngDir, "png");
    ASSERT_FALSE(fromBmp.Single.isNull());
    ASSERT_FALSE(fromBmp.Listed.isNull());
    EXPECT_EQ(fromPng.Single, fromBmp.Single);
    EXPECT_EQ(fromPng.Listed, fromBmp.Listed);
    // And those pixels are the sibling's, its ground clear: not the 1x picture enlarged.
    EXPECT_TRUE(hasRatioAndLogicalSize(fromPng.Single, 2.0, {6, 4}));
    EXPECT_TRUE(samePixels(fromPng.Single.copy(2, 0, 8, 8), {0, 0}, twice.copy(2, 0, 8, 8)));
    for (const QPoint ground : {QPoint(0, 0), QPoint(1, 7), QPoint(11, 3)}) {
        EXPECT_EQ(fromPng.Single.pixelColor(ground).alpha(), 0) << ground.x() << "," << ground.y();
        EXPECT_EQ(fromPng.Listed.pixelColor(ground).alpha(), 0) << ground.x() << "," << ground.y();
    }

    // A BMP sibling left over beside the PNG (a folder written before) is not taken.
    saveImage(pngDir, "P01@2x.bmp", pngOnly);
    EXPECT_EQ(existingDoubleSizeName(pngDir.path("P01.bmp")), pngDir.path("P01@2x.png"));
    EXPECT_EQ(loadPicture(pngDir.path("P01.bmp"), true, 2.0).Image, fromBmp.Single);
    EXPECT_EQ(existingDoubleSizeName(bmpDir.path("P01.bmp")), bmpDir.path("P01@2x.bmp"));
    EXPECT_EQ(existingDoubleSizeName(bmpDir.path("P02.bmp")), "");
}

class ImageListAtRatio : public ::testing::TestWithParam<qreal> {
protected:
    qreal ratio() const { return GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(Ratios, ImageListAtRatio, ::testing::Values(1.0, 2.0), ratioName);

TEST_P(ImageListAtRatio, TheListTakesTheDoubleSizeSiblingsAboveRatioOne)
{
    TempDir dir;
    saveImage(dir, "blank.bmp", solid({6, 4}, magentaKey));
    saveImage(dir, "blank@2x.bmp", solid({12, 8}, cyanKey));
    const QImage single = distinctPicture({6, 4}, 100);
    const QImage twice = distinctPicture({12, 8}, 200);
    const QImage noSibling = distinctPicture({6, 4}, 150);
    saveImage(dir, "P01.bmp", single);
    saveImage(dir, "P01@2x.bmp", twice);
    saveImage(dir, "P02.bmp", noSibling);

    ImageList list;
    list.SetRatio(ratio());
    ASSERT_TRUE(fillImageList(list, 2, dir.path(""), "P", 4, 6, true).isEmpty());
    ASSERT_EQ(list.Count(), 3);
    for (int index = 0; index < 3; ++index)
        EXPECT_TRUE(hasRatioAndLogicalSize(list.Image(index), ratio(), {6, 4})) << index;
    // The blank is clear at either size: each is masked by its own corner.
    for (const QPoint at : {QPoint(0, 0), QPoint(list.Image(0).width() - 1, list.Image(0).height() - 1)})
        EXPECT_EQ(list.Image(0).pixelColor(at).alpha(), 0) << at.x() << "," << at.y();
    EXPECT_TRUE(samePixels(list.Image(1), {0, 0}, ratio() > 1 ? twice : single));
    if (ratio() == 1.0) {
        EXPECT_TRUE(samePixels(list.Image(2), {0, 0}, noSibling));
    } else {
        // Enlarged smoothly: between its pixels lie blends that the 1x picture does not have.
        std::set<QRgb> own;
        for (int y = 0; y < noSibling.height(); ++y)
            for (int x = 0; x < noSibling.width(); ++x)
                own.insert(noSibling.pixel(x, y));
        int blends = 0;
        const QImage& enlarged = list.Image(2);
        for (int y = 0; y < enlarged.height(); ++y)
            for (int x = 0; x < enlarged.width(); ++x)
                blends += own.count(enlarged.pixel(x, y)) == 0 ? 1 : 0;
        EXPECT_GT(blends, enlarged.width() * enlarged.height() / 2);
    }

    // Drawn on a canvas of the list's ratio, the picture arrives pixel for pixel.
    Canvas canvas(QSize(20, 12), Qt::black, ratio());
    list.Draw(canvas, 3, 5, 1);
    EXPECT_TRUE(samePixels(canvas.Image(), canvas.DeviceRect(QRect(3, 5, 6, 4)).topLeft(), list.Image(1)));
    EXPECT_EQ(canvas.Pixel(2, 5), QColor(Qt::black));
    EXPECT_EQ(canvas.Pixel(9, 8), QColor(Qt::black));
}

TEST_P(ImageListAtRatio, AddCutsOrPadsThePictureInTheListsImagePixels)
{
    ImageList list;
    list.SetRatio(ratio());
    list.SetSize(3, 2);
    QImage large = solid(QSize(5, 5) * ratio(), Qt::red);
    large.setDevicePixelRatio(ratio());
    QImage small = solid(QSize(1, 1) * ratio(), Qt::blue);
    small.setDevicePixelRatio(ratio());
    list.Add(large);
    list.Add(small);
    ASSERT_EQ(list.Count(), 2);
    for (int index = 0; index < 2; ++index)
        EXPECT_TRUE(hasRatioAndLogicalSize(list.Image(index), ratio(), {3, 2})) << index;

    Canvas canvas(QSize(10, 10), Qt::black, ratio());
    list.Draw(canvas, 4, 4, 0);
    EXPECT_EQ(canvas.Pixel(6, 5), QColor(Qt::red));
    EXPECT_EQ(canvas.Pixel(7, 5), QColor(Qt::black));
    EXPECT_EQ(canvas.Pixel(6, 6), QColor(Qt::black));
    canvas.Fill(Qt::black);
    list.Draw(canvas, 4, 4, 1);
    EXPECT_EQ(canvas.Pixel(4, 4), QColor(Qt::blue));
    // The padding is clear, in every image pixel beside the picture.
    const QImage& padded = list.Image(1);
    for (int y = 0; y < padded.height(); ++y)
        for (int x = 0; x < padded.width(); ++x)
            EXPECT_EQ(padded.pixelColor(x, y).alpha(), x < ratio() && y < ratio() ? 255 : 0) << x << "," << y;
}

// At 200 %, the double-size pictures of a folder are masked by the corner of its double-size
// blank, the pictures enlarged from 1x ones by the corner of the 1x blank. The fixture gives the
// two blanks different key colours, and every picture both colours, so the mask shows which was
// taken.
TEST(ImageListAtRatioTwo, EachBlankCornerMasksItsOwnSizeOfPicture)
{
    struct Case {
        const char* What;
        bool DoubleBlank;
        QColor FallbackMask;  // what clears in the picture enlarged from 1x
        QColor DoubleMask;    // what clears in the double-size picture
    };
    const Case cases[] = {
        {"with a double-size blank", true, magentaKey, cyanKey},
        {"without a double-size blank", false, magentaKey, magentaKey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TempDir dir;
        saveImage(dir, "blank.bmp", solid({8, 4}, magentaKey));
        if (c.DoubleBlank)
            saveImage(dir, "blank@2x.bmp", solid({16, 8}, cyanKey));
        saveImage(dir, "P01.bmp", halvesPicture({8, 4}, magentaKey, cyanKey));
        saveImage(dir, "P02.bmp", solid({8, 4}, Qt::white));
        saveImage(dir, "P02@2x.bmp", halvesPicture({16, 8}, magentaKey, cyanKey));

        ImageList list;
        list.SetRatio(2.0);
        ASSERT_TRUE(fillImageList(list, 2, dir.path(""), "P", 4, 8, true).isEmpty());
        ASSERT_EQ(list.Count(), 3);
        EXPECT_EQ(list.Image(0).pixelColor(0, 0).alpha(), 0);
        EXPECT_EQ(list.Image(0).pixelColor(15, 7).alpha(), 0);
        // Image pixels well inside each half: the enlarged picture is not blended there.
        const std::pair<int, const char*> pictures[] = {{1, "enlarged from 1x"}, {2, "double-size"}};
        for (const auto& [index, which] : pictures) {
            SCOPED_TRACE(which);
            const QColor mask = index == 1 ? c.FallbackMask : c.DoubleMask;
            const QImage& image = list.Image(index);
            for (int y = 1; y < 7; ++y) {
                const QColor left = image.pixelColor(2, y);
                const QColor right = image.pixelColor(13, y);
                EXPECT_EQ(left.alpha(), mask == magentaKey ? 0 : 255) << y;
                EXPECT_EQ(right.alpha(), mask == cyanKey ? 0 : 255) << y;
                if (mask == magentaKey) {
                    EXPECT_EQ(right, cyanKey) << y;
                } else {
                    EXPECT_EQ(left, magentaKey) << y;
                }
            }
        }
        // Where the enlarged picture fades into its clear part, the key colour does not bleed in.
        for (int y = 0; y < 8; ++y) {
            for (int x = 5; x <= 10; ++x) {
                const QRgb pixel = list.Image(1).pixel(x, y);
                if (qAlpha(pixel) > 0) {
                    EXPECT_EQ(qRed(pixel), 0) << x << "," << y;
                }
            }
        }
    }
}

// --- The lists' compact pictures -----------------------------------------------------------------

// A ground of a different colour in every image pixel: any pixel a picture leaves clear shows
// through as itself.
Canvas patternedCanvas(QSize size, qreal ratio)
{
    Canvas canvas(size, Qt::transparent, ratio);
    QImage ground(canvas.Image().size(), QImage::Format_RGB32);
    for (int y = 0; y < ground.height(); ++y)
        for (int x = 0; x < ground.width(); ++x)
            ground.setPixel(x, y, qRgb(x, y, 70));
    ground.setDevicePixelRatio(ratio);
    canvas.Draw(0, 0, ground);
    return canvas;
}

// The list keeps a picture of at most 256 values (clear counting as one), each opaque or clear,
// with 8 bits a pixel; any other picture as it came. Drawn, both are the same pixels, the clear
// ones included, as the picture drawn straight from its full-colour form.
TEST_P(ImageListAtRatio, CompactPicturesDrawTheSamePixelsAsTheirFullColourForm)
{
    struct Case {
        const char* What;
        int Colours;        // opaque colours, used in turn
        bool ClearGround;   // every fifth pixel is the mask colour
        bool HalfClearPixel;
        bool Compact;
    };
    const Case cases[] = {
        {"two colours on a clear ground", 2, true, false, true},
        {"255 colours and clear: 256 values", 255, true, false, true},
        {"256 colours without clear", 256, false, false, true},
        {"256 colours and clear: 257 values", 256, true, false, false},
        {"a half-clear pixel", 2, true, true, false},
    };
    const QSize logical(30, 20);
    const QRgb mask = magentaKey.rgb();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        QImage raw(deviceRect(QRect(QPoint(0, 0), logical), ratio()).size(), QImage::Format_RGB32);
        int next = 0;
        for (int y = 0; y < raw.height(); ++y) {
            for (int x = 0; x < raw.width(); ++x) {
                const bool ground = c.ClearGround && (x + y * raw.width()) % 5 == 0;
                const int k = ground ? 0 : next++ % c.Colours;
                raw.setPixel(x, y, ground ? mask : qRgb(k, 255 - k, (k * 7) & 255));
            }
        }
        QImage picture = maskColour(raw, mask);
        if (c.HalfClearPixel)
            picture.setPixelColor(1, 0, QColor(200, 40, 10, 128));
        picture.setDevicePixelRatio(ratio());

        ImageList list;
        list.SetRatio(ratio());
        list.SetSize(logical.width(), logical.height());
        list.Add(picture);
        ASSERT_EQ(list.Count(), 1);
        EXPECT_EQ(list.Image(0).format(),
                  c.Compact ? QImage::Format_Indexed8 : QImage::Format_ARGB32_Premultiplied);
        EXPECT_TRUE(hasRatioAndLogicalSize(list.Image(0), ratio(), logical));

        Canvas fromList = patternedCanvas({40, 30}, ratio());
        Canvas fromPicture = patternedCanvas({40, 30}, ratio());
        const QImage ground = fromList.Image();
        list.Draw(fromList, 4, 6, 0);
        fromPicture.Draw(4, 6, picture);
        EXPECT_EQ(fromList.Image(), fromPicture.Image());
        // And they are the picture's pixels: its colours where opaque, the ground where clear.
        const QPoint origin = fromList.DeviceRect(QRect(4, 6, 1, 1)).topLeft();
        EXPECT_EQ(fromList.Image().pixel(origin + QPoint(1, 1)), raw.pixel(1, 1));
        if (c.ClearGround) {
            EXPECT_EQ(fromList.Image().pixel(origin), ground.pixel(origin));
        }
    }
}

} // namespace
