// Loading pictures from files, transparency by the bottom-left pixel, and image lists masked by
// their folder's blank picture.
#include "ImageList.h"
#include "Picture.h"
#include "TempDir.h"

#include <gtest/gtest.h>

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

} // namespace
