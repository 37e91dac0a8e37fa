// SPDX-License-Identifier: GPL-3.0-or-later
// The generated pictures, read from the staged game folder the way the game reads them: single
// pictures clear by their bottom-left colour, image lists masked by their folder's blank picture.
// Every picture comes twice: at the game's size, and at twice that for high-resolution screens
// ("01.bmp" and "01@2x.png" side by side: the double-size set is stored as PNG, which is lossless
// and smaller than the BMP files of the game's own size).
#include "ImageList.h"
#include "Picture.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

const QString GameDir = QStringLiteral(QUILLMERE_GAME_DIR);

std::string gamePath(const QString& relative)
{
    return (GameDir + QLatin1Char('/') + relative).toStdString();
}

// The scales every picture is written at.
constexpr std::array<int, 2> Scales = {1, 2};

// The file of a picture at a scale: "Sephs/True01.bmp", "Sephs/True01@2x.png".
QString atScale(const QString& file, int scale)
{
    if (scale == 1)
        return file;
    return file.left(file.lastIndexOf(QLatin1Char('.'))) + QStringLiteral("@%1x.png").arg(scale);
}

// The size of the 24-bit BMP file that the generator writes for a picture of this size: a
// 54-byte header and rows padded to four bytes.
qint64 bmpFileSize(QSize size)
{
    return 54 + qint64(size.height()) * ((size.width() * 3 + 3) / 4 * 4);
}

QString numbered(const QString& prefix, int number)
{
    return prefix + QStringLiteral("%1.bmp").arg(number, 2, 10, QLatin1Char('0'));
}

struct ListFolder {
    QString folder;
    QStringList prefixes;  // the first is filled with the blank picture
    int count;             // numbered files per prefix
    QSize size;
    int listCount;         // images in the filled list, blank included
    bool opaque;           // pictures cover their whole area (the colour plates)
};

const std::vector<ListFolder>& listFolders()
{
    static const std::vector<ListFolder> folders = {
        {"Buchstaben", {""}, 27, {50, 50}, 28, false},
        {"Symbol", {""}, 34, {50, 50}, 35, false},
        {"hebWord", {"hebr"}, 32, {120, 40}, 33, false},
        {"himmelAssia", {"Assia"}, 32, {120, 40}, 33, true},
        {"Sephs", {"True", "False", "High", "Virgin"}, 10, {41, 41}, 41, false},
    };
    return folders;
}

struct SinglePicture {
    QString file;
    QSize size;
    std::vector<QPoint> clearPoints;  // must show the background: where text or bars go
};

const std::vector<SinglePicture>& singlePictures()
{
    static const std::vector<SinglePicture> pictures = {
        {"Bauteile/cursor.bmp", {30, 20}, {}},
        // The boxes' text starts at x 40, y 10; pictures at 30, 17.
        {"Bauteile/KartuscheL.bmp", {330, 80}, {{40, 12}, {165, 40}, {30, 66}, {300, 40}}},
        {"Bauteile/KartuscheR.bmp", {330, 80}, {{40, 12}, {165, 40}, {30, 66}, {300, 40}}},
        {"Bauteile/falke5.bmp", {84, 104}, {}},
        // The progress bar lies 4 pixels in, 9 x 413.
        {"Bauteile/balken.bmp", {20, 420}, {{4, 4}, {12, 210}, {8, 416}}},
    };
    return pictures;
}

QString introName(int frame)
{
    return QStringLiteral("Intro/rotFalke%1.bmp").arg(frame, 5, 10, QLatin1Char('0'));
}

// Every file the game reads, with its size.
std::vector<std::pair<QString, QSize>> allPictureFiles()
{
    std::vector<std::pair<QString, QSize>> files;
    for (const ListFolder& list : listFolders()) {
        files.emplace_back(list.folder + "/blank.bmp", list.size);
        for (const QString& prefix : list.prefixes)
            for (int n = 1; n <= list.count; ++n)
                files.emplace_back(list.folder + "/" + numbered(prefix, n), list.size);
    }
    for (const SinglePicture& picture : singlePictures())
        files.emplace_back(picture.file, picture.size);
    for (int frame = 0; frame < 39; ++frame)
        files.emplace_back(introName(frame), QSize(170, 190));
    return files;
}

QImage loaded(const QString& relative, bool transparent)
{
    const PictureResult result = loadPicture(gamePath(relative), transparent);
    EXPECT_TRUE(result.Error.isEmpty()) << result.Error.toStdString();
    return result.Image;
}

// A picture file's pixels as stored, unmasked, one image pixel per file pixel.
QImage storedPixels(const QString& relative)
{
    QImage image(QString::fromStdString(gamePath(relative)));
    EXPECT_FALSE(image.isNull()) << relative.toStdString();
    image.setDevicePixelRatio(1.0);  // reading a name with "@2x" sets 2
    return image.convertToFormat(QImage::Format_RGB32);
}

double distance(QRgb a, QRgb b)
{
    return std::hypot(qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b));
}

// A glyph drawn with smoothing straight onto the key colour leaves edge pixels that are mostly
// key colour: they survive the mask and show as a coloured fringe. Every pixel that is not the
// key must be well away from it.
void expectNoFringe(const QImage& raw, QRgb key, const QString& what)
{
    int fringe = 0;
    for (int y = 0; y < raw.height(); ++y)
        for (int x = 0; x < raw.width(); ++x) {
            const QRgb pixel = raw.pixel(x, y);
            if ((pixel & RGB_MASK) != (key & RGB_MASK) && distance(pixel, key) < 100.0)
                ++fringe;
        }
    EXPECT_EQ(fringe, 0) << what.toStdString() << ": pixels close to the key colour";
}

struct Coverage {
    int clear = 0;
    int visible = 0;
};

// The pixels of a picture file that are exactly the key colour.
int keyPixels(const QImage& raw, QRgb key)
{
    int count = 0;
    for (int y = 0; y < raw.height(); ++y)
        for (int x = 0; x < raw.width(); ++x)
            count += (raw.pixel(x, y) & RGB_MASK) == (key & RGB_MASK) ? 1 : 0;
    return count;
}

Coverage coverage(const QImage& image)
{
    Coverage result;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            (qAlpha(image.pixel(x, y)) == 0 ? result.clear : result.visible)++;
    return result;
}

ImageList fillList(const ListFolder& list, qreal ratio = 1.0)
{
    ImageList images;
    images.SetRatio(ratio);
    for (int prefix = 0; prefix < list.prefixes.size(); ++prefix) {
        const QString error =
            fillImageList(images, list.count, gamePath(list.folder + "/"), list.prefixes.at(prefix).toStdString(),
                          list.size.height(), list.size.width(), prefix == 0);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    }
    return images;
}

TEST(PictureFiles, EveryPictureExistsWithItsNameAndSize)
{
    for (const int scale : Scales) {
        for (const auto& [file, size] : allPictureFiles()) {
            const QString scaled = atScale(file, scale);
            SCOPED_TRACE(scaled.toStdString());
            const QString path = QString::fromStdString(gamePath(scaled));
            ASSERT_TRUE(QFile::exists(path));
            QImageReader reader(path);
            EXPECT_EQ(reader.format(), QByteArray(scale == 1 ? "bmp" : "png"));
            EXPECT_EQ(reader.size(), size * scale);
            EXPECT_FALSE(reader.read().isNull()) << reader.errorString().toStdString();
            if (scale == 1) {
                EXPECT_EQ(QFileInfo(path).size(), bmpFileSize(size));
            } else {
                // Written as PNG only because it is the smaller file; no BMP sibling is left beside it.
                EXPECT_LT(QFileInfo(path).size(), bmpFileSize(size * scale));
                EXPECT_FALSE(QFile::exists(QString::fromStdString(gamePath(file)).replace(".bmp", "@2x.bmp")));
            }
        }
    }
    QImageReader background(QString::fromStdString(gamePath("Bauteile/Hintergrund.jpg")));
    EXPECT_EQ(background.format(), QByteArray("jpeg"));
    // It is stretched over the client area of 782 x 596; smaller would blur it.
    EXPECT_GE(background.size().width(), 782);
    EXPECT_GE(background.size().height(), 596);
    QImageReader doubleBackground(QString::fromStdString(gamePath("Bauteile/Hintergrund@2x.jpg")));
    EXPECT_EQ(doubleBackground.format(), QByteArray("jpeg"));
    EXPECT_EQ(doubleBackground.size(), background.size() * 2);
    // The JPEG is far smaller than a PNG of the same photograph-like picture would be.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(gamePath("Bauteile/Hintergrund@2x.png"))));
}

TEST(PictureFiles, ImageListsAreMaskedByTheirBlankPicture)
{
    for (const ListFolder& list : listFolders()) {
        SCOPED_TRACE(list.folder.toStdString());
        const ImageList images = fillList(list);
        ASSERT_EQ(images.Count(), list.listCount);
        EXPECT_EQ(coverage(images.Image(0)).visible, 0) << "the blank picture must be all clear";

        int index = 1;
        for (const QString& prefix : list.prefixes) {
            for (int n = 1; n <= list.count; ++n, ++index) {
                SCOPED_TRACE(numbered(prefix, n).toStdString());
                const Coverage seen = coverage(images.Image(index));
                EXPECT_GT(seen.visible, 0);
                if (list.opaque)
                    EXPECT_EQ(seen.clear, 0) << "a colour plate must not have holes";
                else
                    EXPECT_GT(seen.clear, 0) << "the background must show round the figure";
            }
        }

        // The files themselves, at every scale: the list of each scale takes its mask colour
        // from the top-left pixel of its own blank picture.
        const QRgb key = loaded(list.folder + "/blank.bmp", false).pixel(0, 0);
        for (const int scale : Scales) {
            const QString blankFile = atScale(list.folder + "/blank.bmp", scale);
            SCOPED_TRACE(blankFile.toStdString());
            const QImage blank = storedPixels(blankFile);
            EXPECT_EQ(blank.pixel(0, 0), key) << "one mask colour for all sizes";
            EXPECT_EQ(keyPixels(blank, key), blank.width() * blank.height())
                << "the blank picture must be all clear";
            for (const QString& prefix : list.prefixes) {
                for (int n = 1; n <= list.count; ++n) {
                    const QString file = atScale(list.folder + "/" + numbered(prefix, n), scale);
                    SCOPED_TRACE(file.toStdString());
                    const QImage raw = storedPixels(file);
                    const int clear = keyPixels(raw, key);
                    EXPECT_LT(clear, raw.width() * raw.height());
                    if (list.opaque)
                        EXPECT_EQ(clear, 0) << "a colour plate must not have holes";
                    else
                        EXPECT_GT(clear, 0) << "the background must show round the figure";
                    expectNoFringe(raw, key, file);
                }
            }
        }
    }
}

// The files of a list in the order the list holds them: the blank, then every prefix's pictures.
std::vector<QString> listFiles(const ListFolder& list)
{
    std::vector<QString> files = {list.folder + "/blank.bmp"};
    for (const QString& prefix : list.prefixes)
        for (int n = 1; n <= list.count; ++n)
            files.push_back(list.folder + "/" + numbered(prefix, n));
    return files;
}

// A canvas whose image pixels all differ in colour, so that every clear pixel of a picture drawn
// on it shows which ground pixel it let through.
Canvas patternedCanvas(QSize size, qreal ratio)
{
    Canvas canvas(size, Qt::transparent, ratio);
    QImage ground(canvas.Image().size(), QImage::Format_RGB32);
    for (int y = 0; y < ground.height(); ++y)
        for (int x = 0; x < ground.width(); ++x)
            ground.setPixel(x, y, qRgb(x, y, 128 + (x + y) % 100));
    ground.setDevicePixelRatio(ratio);
    canvas.Draw(0, 0, ground);
    return canvas;
}

// The lists keep a picture with few colours compact (8 bits a pixel, see compactPicture). Drawn,
// every picture of every list is, pixel for pixel, its file masked by the folder's key colour in
// full colour: at the game's size and with the double-size pictures.
TEST(PictureFiles, ListPicturesDrawAsTheirFilesInFullColour)
{
    for (const int scale : Scales) {
        const qreal ratio = scale;
        int compact = 0;
        for (const ListFolder& list : listFolders()) {
            SCOPED_TRACE(list.folder.toStdString() + " at " + std::to_string(scale) + "x");
            const ImageList images = fillList(list, ratio);
            const std::vector<QString> files = listFiles(list);
            ASSERT_EQ(images.Count(), static_cast<int>(files.size()));
            const QRgb key = storedPixels(atScale(list.folder + "/blank.bmp", scale)).pixel(0, 0);
            for (int index = 0; index < images.Count(); ++index) {
                const QString file = atScale(files[static_cast<std::size_t>(index)], scale);
                QImage fullColour = maskColour(storedPixels(file), key);
                fullColour.setDevicePixelRatio(ratio);
                Canvas expected = patternedCanvas(list.size, ratio);
                expected.Draw(0, 0, fullColour);
                Canvas drawn = patternedCanvas(list.size, ratio);
                images.Draw(drawn, 0, 0, index);
                EXPECT_EQ(drawn.Image(), expected.Image()) << file.toStdString();
                compact += images.Image(index).format() == QImage::Format_Indexed8 ? 1 : 0;
            }
        }
        // At the game's own size many pictures are compact: the comparison covered both forms.
        if (scale == 1) {
            EXPECT_GT(compact, 0);
        }
    }
}

TEST(PictureFiles, PicturesOfAListDifferFromEachOther)
{
    // A font without the character would draw the same empty box for all of them.
    for (const ListFolder& list : listFolders()) {
        SCOPED_TRACE(list.folder.toStdString());
        const ImageList images = fillList(list);
        for (int a = 1; a < images.Count(); ++a)
            for (int b = a + 1; b < images.Count(); ++b)
                EXPECT_NE(images.Image(a), images.Image(b)) << "indices " << a << " and " << b;
    }
}

struct MeanColour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double luma() const { return 0.299 * red + 0.587 * green + 0.114 * blue; }
};

// The mean colour of the visible pixels whose distance from centre lies in [inner, outer).
MeanColour meanColour(const QImage& image, QPointF centre, double inner, double outer)
{
    MeanColour mean;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const double reach = std::hypot(x - centre.x(), y - centre.y());
            if (qAlpha(pixel) == 0 || reach < inner || reach >= outer)
                continue;
            mean.red += qRed(pixel);
            mean.green += qGreen(pixel);
            mean.blue += qBlue(pixel);
            ++count;
        }
    if (count > 0) {
        mean.red /= count;
        mean.green /= count;
        mean.blue /= count;
    }
    return mean;
}

MeanColour meanVisibleColour(const QImage& image)
{
    return meanColour(image, QPointF(0, 0), 0.0, 1e9);
}

TEST(PictureFiles, SpheresShowTheirStateByColourAndFillTheirSquare)
{
    struct Look {
        QString prefix;
        int firstIndex;  // in the filled sphere list
        std::function<bool(const MeanColour&)> fits;
        const char* wanted;
    };
    const std::vector<Look> looks = {
        {"True", 1, [](const MeanColour& c) { return c.red > c.green + 60 && c.red > c.blue + 60; }, "red"},
        {"False", 11, [](const MeanColour& c) { return c.luma() < 90; }, "dark"},
        {"High", 21, [](const MeanColour& c) { return c.blue > c.red + 60 && c.blue > c.green + 30; }, "blue"},
        {"Virgin", 31, [](const MeanColour& c) { return c.luma() > 170; }, "white"},
    };
    const ImageList spheres = fillList(listFolders().back());
    ASSERT_EQ(spheres.Count(), 41);
    for (const Look& look : looks) {
        for (int sphere = 1; sphere <= 10; ++sphere) {
            SCOPED_TRACE((look.prefix + QString::number(sphere)).toStdString());
            const QImage& image = spheres.Image(look.firstIndex + sphere - 1);
            // The ball's body: outside the number, inside the rim.
            const MeanColour body = meanColour(image, QPointF(20, 20), 14.0, 17.0);
            EXPECT_TRUE(look.fits(body)) << "should look " << look.wanted << ", is " << body.red << ","
                                         << body.green << "," << body.blue;
            // The disc is centred on pixel 20 (drawn at the centre minus 20) and reaches near the
            // square's edges, but not its corners.
            for (const QPoint edge : {QPoint(20, 2), QPoint(2, 20), QPoint(38, 20), QPoint(20, 38)})
                EXPECT_GT(qAlpha(image.pixel(edge)), 0) << edge.x() << "," << edge.y();
            for (const QPoint corner : {QPoint(0, 0), QPoint(40, 0), QPoint(0, 40), QPoint(40, 40)})
                EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << corner.x() << "," << corner.y();
        }
    }
}

TEST(PictureFiles, TransparentPicturesAreClearByTheirBottomLeftColour)
{
    std::vector<SinglePicture> pictures = singlePictures();
    for (int frame = 0; frame < 39; ++frame)
        pictures.push_back({introName(frame), {170, 190}, {{0, 0}, {169, 0}}});
    for (const SinglePicture& picture : pictures) {
        SCOPED_TRACE(picture.file.toStdString());
        const QImage raw = loaded(picture.file, false);
        const QRgb key = raw.pixel(0, raw.height() - 1);
        const QImage shown = loaded(picture.file, true);
        const Coverage seen = coverage(shown);
        // The key colour is the ground round the figure, not a stray pixel in a corner.
        EXPECT_GT(seen.clear, raw.width() * raw.height() / 10);
        EXPECT_GT(seen.visible, raw.width() * raw.height() / 100);
        for (const QPoint point : picture.clearPoints)
            EXPECT_EQ(qAlpha(shown.pixel(point)), 0) << point.x() << "," << point.y();

        // The files of every scale: each takes its key from its own bottom-left pixel, and that
        // is the same colour at every scale.
        for (const int scale : Scales) {
            const QString file = atScale(picture.file, scale);
            SCOPED_TRACE(file.toStdString());
            const QImage stored = storedPixels(file);
            EXPECT_EQ(stored.pixel(0, stored.height() - 1), key) << "one key colour for all sizes";
            const int clear = keyPixels(stored, key);
            const int area = stored.width() * stored.height();
            EXPECT_GT(clear, area / 10);
            EXPECT_GT(area - clear, area / 100);
            for (const QPoint point : picture.clearPoints)
                EXPECT_EQ(stored.pixel(point * scale), key) << point.x() << "," << point.y();
            expectNoFringe(stored, key, file);
        }
    }
}

// Leftmost and rightmost visible columns of a picture, and the mean brightness of its visible
// pixels.
struct Silhouette {
    int left = -1;
    int right = -1;
    double luma = 0;
    int width() const { return right - left + 1; }
};

Silhouette silhouette(const QImage& image)
{
    Silhouette result;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qAlpha(image.pixel(x, y)) != 0) {
                if (result.left < 0)
                    result.left = x;
                result.right = x;
            }
    result.luma = meanVisibleColour(image).luma();
    return result;
}

// Shared visible pixels of two pictures of one size over the pixels visible in either (1 when
// the outlines coincide).
double outlineOverlap(const QImage& a, const QImage& b)
{
    int both = 0;
    int either = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const bool inA = qAlpha(a.pixel(x, y)) != 0;
            const bool inB = qAlpha(b.pixel(x, y)) != 0;
            both += inA && inB ? 1 : 0;
            either += inA || inB ? 1 : 0;
        }
    return either == 0 ? 0.0 : static_cast<double>(both) / either;
}

TEST(PictureFiles, IntroFalconTurnsOnceAboutItsUprightAxis)
{
    std::vector<Silhouette> frames;
    for (int frame = 0; frame < 39; ++frame)
        frames.push_back(silhouette(loaded(introName(frame), true)));

    // Frame n shows the angle 360 n / 39: facing us at 0, edge-on near 90 (frame 10) and 270
    // (frame 29), the back near 180 (frames 19, 20), and nearly round again at 38.
    for (const int edgeOn : {10, 29})
        EXPECT_LT(frames[edgeOn].width() * 4, frames[0].width()) << "frame " << edgeOn;
    for (const int back : {19, 20}) {
        EXPECT_GT(frames[back].width() * 10, frames[0].width() * 8) << "frame " << back;
        EXPECT_LT(frames[back].luma, frames[0].luma * 0.8) << "the back is seen in shadow";
    }
    EXPECT_GT(frames[38].width() * 10, frames[0].width() * 9);

    // The turn is smooth: the width changes a little from frame to frame.
    for (int frame = 1; frame < 39; ++frame)
        EXPECT_LT(std::abs(frames[frame].width() - frames[frame - 1].width()), 30) << "frame " << frame;

    // The back half is seen mirrored about the axis in the frame's middle: the back view's
    // outline matches the front view's mirror image, not the front view itself.
    const QImage front = loaded(introName(0), true);
    const QImage back = loaded(introName(19), true);
    const double mirrored = outlineOverlap(back, front.mirrored(true, false));
    EXPECT_GT(mirrored, 0.85);
    EXPECT_GT(mirrored, outlineOverlap(back, front) + 0.1);
}

TEST(PictureFiles, BackgroundIsDarkEnoughForYellowText)
{
    const QImage background = loaded("Bauteile/Hintergrund.jpg", false);
    ASSERT_FALSE(background.isNull());
    // Yellow text has a luma of about 226; over any 8 x 8 patch the background stays far below.
    constexpr int Patch = 8;
    double brightest = 0;
    for (int top = 0; top + Patch <= background.height(); top += Patch)
        for (int left = 0; left + Patch <= background.width(); left += Patch) {
            double sum = 0;
            for (int y = top; y < top + Patch; ++y)
                for (int x = left; x < left + Patch; ++x)
                    sum += qGray(background.pixel(x, y));
            brightest = std::max(brightest, sum / (Patch * Patch));
        }
    EXPECT_LT(brightest, 70.0);
}

// Every file below dir, by path relative to it, with its bytes.
std::map<QString, QByteArray> filesBelow(const QString& dir)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        files[QDir(dir).relativeFilePath(path)] = file.readAll();
    }
    return files;
}

std::map<QString, QByteArray> runGenerator(const QTemporaryDir& dir)
{
    QProcess generator;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    generator.setProcessEnvironment(environment);
    generator.start(QStringLiteral(QUILLMERE_ASSETS_EXE),
                    {dir.filePath(QStringLiteral("game")), dir.filePath(QStringLiteral("dialogs"))});
    EXPECT_TRUE(generator.waitForFinished(120000));
    EXPECT_EQ(generator.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();
    return filesBelow(dir.path());
}

TEST(PictureFiles, TwoRunsWriteTheSameBytes)
{
    const QTemporaryDir first;
    const QTemporaryDir second;
    ASSERT_TRUE(first.isValid() && second.isValid());
    const std::map<QString, QByteArray> one = runGenerator(first);
    const std::map<QString, QByteArray> two = runGenerator(second);

    for (const int scale : Scales)
        for (const auto& picture : allPictureFiles()) {
            const QString file = atScale(picture.first, scale);
            EXPECT_EQ(one.count("game/" + file), 1u) << file.toStdString() << " not written";
        }
    ASSERT_EQ(one.size(), two.size());
    for (const auto& [name, bytes] : one) {
        const auto other = two.find(name);
        ASSERT_NE(other, two.end()) << name.toStdString() << " only in the first run";
        EXPECT_TRUE(bytes == other->second) << name.toStdString() << " differs between runs";
    }

    // The dialogs' pictures come with the second folder, and the program carries them as
    // resources of the same name.
    const std::vector<std::pair<QString, QSize>> dialogPictures = {
        {"dialogs/HighScore.png", {801, 561}}, {"dialogs/Help.png", {200, 429}}, {"dialogs/About.png", {300, 200}}};
    for (const int scale : Scales) {
        for (const auto& [picture, size] : dialogPictures) {
            const QString name = atScale(picture, scale);
            SCOPED_TRACE(name.toStdString());
            ASSERT_EQ(one.count(name), 1u);
            QImage image;
            ASSERT_TRUE(image.loadFromData(one.at(name), "PNG"));
            EXPECT_EQ(image.size(), size * scale);
            QFile compiledIn(QStringLiteral(":/") + name);
            ASSERT_TRUE(compiledIn.open(QIODevice::ReadOnly));
            EXPECT_TRUE(compiledIn.readAll() == one.at(name)) << "the program carries another picture";
        }
    }
}

// A picture as the player sees it: the key colour replaced by the night blue of the background.
QImage onBackground(QImage stored, QRgb key)
{
    for (int y = 0; y < stored.height(); ++y)
        for (int x = 0; x < stored.width(); ++x)
            if ((stored.pixel(x, y) & RGB_MASK) == (key & RGB_MASK))
                stored.setPixel(x, y, qRgb(22, 18, 50));
    return stored;
}

double luma(QRgb pixel)
{
    return 0.299 * qRed(pixel) + 0.587 * qGreen(pixel) + 0.114 * qBlue(pixel);
}

// The sum of the squared brightness steps between neighbouring pixels. An edge drawn across one
// pixel counts twice what the same edge spread over two pixels counts, so a picture drawn at a
// size scores well above a smaller picture enlarged to that size.
double edgeEnergy(const QImage& image)
{
    double energy = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double here = luma(image.pixel(x, y));
            if (x + 1 < image.width())
                energy += std::pow(luma(image.pixel(x + 1, y)) - here, 2);
            if (y + 1 < image.height())
                energy += std::pow(luma(image.pixel(x, y + 1)) - here, 2);
        }
    return energy;
}

// The share of the 2 x 2 blocks (from the top-left corner on) that hold more than one colour:
// none in a picture whose pixels were all doubled.
double mixedBlocks(const QImage& image)
{
    int mixed = 0;
    int blocks = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb first = image.pixel(x, y);
            mixed += image.pixel(x + 1, y) != first || image.pixel(x, y + 1) != first
                    || image.pixel(x + 1, y + 1) != first
                ? 1
                : 0;
            ++blocks;
        }
    return static_cast<double>(mixed) / blocks;
}

// The mean brightness difference between a picture and its double-size sibling averaged over
// 2 x 2 blocks, with the sibling moved by (dx, dy) pixels of the smaller picture.
double blockDifference(const QImage& single, const QImage& twice, int dx, int dy)
{
    double sum = 0;
    int count = 0;
    for (int y = 0; y < single.height(); ++y)
        for (int x = 0; x < single.width(); ++x) {
            const int sx = x + dx;
            const int sy = y + dy;
            if (sx < 0 || sy < 0 || sx >= single.width() || sy >= single.height())
                continue;
            double block = 0;
            for (const QPoint corner : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                block += luma(twice.pixel(2 * sx + corner.x(), 2 * sy + corner.y())) / 4.0;
            sum += std::abs(block - luma(single.pixel(x, y)));
            ++count;
        }
    return sum / count;
}

QImage compiledIn(const QString& path)
{
    QImage image(path);
    EXPECT_FALSE(image.isNull()) << path.toStdString();
    image.setDevicePixelRatio(1.0);
    return image.convertToFormat(QImage::Format_RGB32);
}

TEST(PictureFiles, DoubleSizePicturesAreDrawnAtTheirSizeNotEnlarged)
{
    // Pictures with text, outlines, lines and figures; the image lists' pictures are seen against
    // their folder's key colour, the single pictures against their bottom-left one.
    enum class Ground { ListKey, BottomLeftKey, Opaque };
    struct Case {
        QString file;  // in the game folder, or a resource
        Ground ground;
    };
    const std::vector<Case> cases = {
        {"Buchstaben/01.bmp", Ground::ListKey},
        {"Buchstaben/21.bmp", Ground::ListKey},
        {"Symbol/25.bmp", Ground::ListKey},
        {"Sephs/True10.bmp", Ground::ListKey},
        {"Sephs/Virgin06.bmp", Ground::ListKey},
        {"hebWord/hebr06.bmp", Ground::ListKey},
        {"himmelAssia/Assia10.bmp", Ground::ListKey},
        {"Bauteile/KartuscheL.bmp", Ground::BottomLeftKey},
        {"Bauteile/falke5.bmp", Ground::BottomLeftKey},
        {"Bauteile/cursor.bmp", Ground::BottomLeftKey},
        {"Intro/rotFalke00000.bmp", Ground::BottomLeftKey},
        {":/dialogs/About.png", Ground::Opaque},
        {":/dialogs/Help.png", Ground::Opaque},
        {":/dialogs/HighScore.png", Ground::Opaque},
    };
    for (const Case& picture : cases) {
        SCOPED_TRACE(picture.file.toStdString());
        const bool resource = picture.file.startsWith(QStringLiteral(":/"));
        const auto read = [&](int scale) {
            const QString file = atScale(picture.file, scale);
            return resource ? compiledIn(file) : storedPixels(file);
        };
        QImage single = read(1);
        QImage twice = read(2);
        ASSERT_EQ(twice.size(), single.size() * 2);
        if (picture.ground == Ground::ListKey) {
            const QString folder = picture.file.section(QLatin1Char('/'), 0, 0);
            const QRgb key = storedPixels(folder + "/blank.bmp").pixel(0, 0);
            single = onBackground(single, key);
            twice = onBackground(twice, storedPixels(atScale(folder + "/blank.bmp", 2)).pixel(0, 0));
        } else if (picture.ground == Ground::BottomLeftKey) {
            single = onBackground(single, single.pixel(0, single.height() - 1));
            twice = onBackground(twice, twice.pixel(0, twice.height() - 1));
        }

        // Not the smaller picture with its pixels doubled...
        EXPECT_GT(mixedBlocks(twice), 0.05);
        // ...nor enlarged smoothly: its edges are as sharp as the smaller picture's.
        const QImage enlarged =
            single.scaled(single.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_GT(edgeEnergy(twice), 1.8 * edgeEnergy(enlarged));
        // The same picture all the same: taken back to the smaller size it matches it, and
        // matches it far worse when moved by a pixel (so it is neither shifted nor cut off).
        const double difference = blockDifference(single, twice, 0, 0);
        EXPECT_LT(difference, 2.0) << "of 255";
        for (const QPoint shift : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            EXPECT_GT(blockDifference(single, twice, shift.x(), shift.y()), 2.0 * difference)
                << "moved by " << shift.x() << "," << shift.y();
    }
}

// Digest of the files of a folder of the game folder at the game's size ("01.bmp", not
// "01@2x.bmp"): names and bytes, in name order.
std::string singleSizeDigest(const QString& folder)
{
    QStringList names = QDir(GameDir + QLatin1Char('/') + folder).entryList(QDir::Files);
    names.removeIf([](const QString& name) { return name.contains(QLatin1Char('@')); });
    std::sort(names.begin(), names.end());
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& name : names) {
        QFile file(GameDir + QLatin1Char('/') + folder + QLatin1Char('/') + name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        hash.addData(name.toUtf8() + QByteArray(1, '\0'));
        hash.addData(file.readAll());
    }
    return hash.result().toHex().toStdString();
}

TEST(PictureFiles, PicturesAtTheGamesSizeKeepTheirBytes)
{
    // The game, the knowledge base's picture numbers and the tests above were settled on these
    // pictures; drawing the double-size set must leave them exactly as they are. A deliberate
    // change of a picture (or new fonts, or a new Qt) changes its folder's digest: look at the
    // pictures (quillmere_contact_sheet), then take the new digest from the failure.
    const std::vector<std::pair<QString, std::string>> folders = {
        {"Buchstaben", "203c4f8d8f6fd301feff600732222d4fe79f0f99b37ba60b003e03d1822f538f"},
        {"Symbol", "43f8ef8c036a85fd0c022478b1bef1692f7f1736ef169ba910b8e908abb8056e"},
        {"hebWord", "1054bd27e799ed33f8e07df6a9417b9b20d17a3333e10b6f5e444fa7eeee3a2a"},
        {"himmelAssia", "4d85d719fabb52457ede023b230e2fa6b35bc3dcfa015645aa3c02c4819421ff"},
        {"Sephs", "700d59383966d1e758e2fc7436c9a5005cdadff29b920ed2881de2170d23e60b"},
        {"Bauteile", "099e74d7c552feed40c8de0e0e182cb3b739b7cd5dd8a01c5eca973471b237ad"},
        {"Intro", "5d3d01bef26654510075999fae1a3ef09e5c78761f63d4de52830e8211b58da7"},
    };
    for (const auto& [folder, digest] : folders)
        EXPECT_EQ(singleSizeDigest(folder), digest) << folder.toStdString();

    const std::vector<std::pair<QString, std::string>> dialogPictures = {
        {":/dialogs/HighScore.png", "59d788a94bfb3aa1de86f46f860d01879be256a6ac2d265f638009a78e75d592"},
        {":/dialogs/Help.png", "587f75da360d2f68416c443f2b435868085d548f8767576b2a62076d2321aeac"},
        {":/dialogs/About.png", "c24f1984b2a2be99fcce6064c4def7dd2896bba86a42de9008ec33191f4dd680"},
    };
    for (const auto& [path, digest] : dialogPictures) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray bytes = file.readAll();
        EXPECT_EQ(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString(), digest)
            << path.toStdString();
    }
}

} // namespace
