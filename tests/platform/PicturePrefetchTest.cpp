// Pictures read ahead on a second thread: each requested file is handed out once, as the disk
// would give it, and everything else still comes from the disk.
#include "ImageList.h"
#include "Picture.h"
#include "PicturePrefetch.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

std::string saveColour(const TempDir& dir, const std::string& name, QColor colour)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(colour);
    const std::string path = dir.path(name);
    EXPECT_TRUE(image.save(QString::fromStdString(path)));
    return path;
}

QColor colourOf(const PictureFile& file)
{
    return file.Image.isNull() ? QColor() : file.Image.pixelColor(0, 0);
}

TEST(PicturePrefetch, HandsOutEachRequestOnceThenReadsTheDisk)
{
    TempDir dir;
    const std::string red = saveColour(dir, "red.bmp", Qt::red);
    const std::string other = saveColour(dir, "other.bmp", Qt::blue);
    PicturePrefetch prefetch({{red, 1.0}, {red, 1.0}});
    prefetch.finish();
    // Overwritten after it was read ahead: the two requested reads still see the file as it was,
    // the third and a file never requested see the disk.
    saveColour(dir, "red.bmp", Qt::green);
    EXPECT_EQ(colourOf(readPictureFile(red, 1.0)), QColor(Qt::red));
    EXPECT_EQ(colourOf(readPictureFile(red, 1.0)), QColor(Qt::red));
    EXPECT_EQ(colourOf(readPictureFile(red, 1.0)), QColor(Qt::green));
    EXPECT_EQ(colourOf(readPictureFile(other, 1.0)), QColor(Qt::blue));
    EXPECT_TRUE(PicturePrefetch::untaken().empty());
}

TEST(PicturePrefetch, AFileAskedForAtAnotherRatioComesFromTheDisk)
{
    TempDir dir;
    const std::string red = saveColour(dir, "red.bmp", Qt::red);
    PicturePrefetch prefetch({{red, 2.0}});
    prefetch.finish();
    saveColour(dir, "red.bmp", Qt::green);
    EXPECT_EQ(colourOf(readPictureFile(red, 1.0)), QColor(Qt::green));
    ASSERT_EQ(PicturePrefetch::untaken().size(), 1u);
    EXPECT_EQ(colourOf(readPictureFile(red, 2.0)), QColor(Qt::red));
}

TEST(PicturePrefetch, ReportsAMissingFileAsTheDiskWould)
{
    TempDir dir;
    const std::string missing = dir.path("missing.bmp");
    PicturePrefetch prefetch({{missing, 1.0}});
    prefetch.finish();
    const PictureFile file = readPictureFile(missing, 1.0);
    EXPECT_TRUE(file.Image.isNull());
    EXPECT_EQ(file.Error, readPictureFileFromDisk(missing, 1.0).Error);
    EXPECT_FALSE(file.Error.isEmpty());
}

// Taken before the worker reaches them, or while it reads them: every file arrives whole and
// once, whichever thread read it.
TEST(PicturePrefetch, TakingWhileTheWorkerReadsGivesEveryFileOnce)
{
    TempDir dir;
    std::vector<PictureRequest> requests;
    for (int n = 0; n < 60; ++n) {
        const QColor colour(n * 4, 255 - n * 4, 7);
        requests.push_back({saveColour(dir, "p" + std::to_string(n) + ".bmp", colour), 1.0});
    }
    PicturePrefetch prefetch(requests);
    // From the end, so that most are taken before the worker reaches them.
    for (int n = 59; n >= 0; --n)
        EXPECT_EQ(colourOf(readPictureFile(requests[static_cast<std::size_t>(n)].Path, 1.0)),
                  QColor(n * 4, 255 - n * 4, 7));
    EXPECT_TRUE(PicturePrefetch::untaken().empty());
}

TEST(PicturePrefetch, OnlyOneRunsAtATimeAndNoneAfterItEnds)
{
    TempDir dir;
    const std::string red = saveColour(dir, "red.bmp", Qt::red);
    {
        PicturePrefetch first({{red, 1.0}});
        PicturePrefetch second({{red, 1.0}, {red, 1.0}});
        EXPECT_EQ(PicturePrefetch::untaken().size(), 1u);
    }
    EXPECT_TRUE(PicturePrefetch::untaken().empty());
    EXPECT_FALSE(PicturePrefetch::take(red, 1.0).has_value());
}

// The list files named ahead are exactly those an image list reads, at 1x and 2x.
TEST(PicturePrefetch, ImageListFilesAreWhatTheListReads)
{
    TempDir dir;
    const std::string folder = dir.path("list") + "/";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    saveColour(dir, "list/blank.bmp", Qt::black);
    saveColour(dir, "list/blank@2x.bmp", Qt::black);
    for (int n = 1; n <= 3; ++n)
        saveColour(dir, "list/x0" + std::to_string(n) + ".bmp", Qt::red);
    for (const qreal ratio : {1.0, 2.0}) {
        PicturePrefetch prefetch(imageListFiles(3, folder, "x", ratio));
        ImageList list;
        list.SetRatio(ratio);
        EXPECT_TRUE(fillImageList(list, 3, folder, "x", 3, 4, true).isEmpty());
        EXPECT_EQ(list.Count(), 4);
        EXPECT_TRUE(PicturePrefetch::untaken().empty()) << "ratio " << ratio;
    }
}

} // namespace
