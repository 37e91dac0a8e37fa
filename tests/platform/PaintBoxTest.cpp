// SPDX-License-Identifier: GPL-3.0-or-later
// The paint box shows its own canvas, keeps the canvas object across resizes and reports clicks
// and moves in its own coordinates. Its canvas has the widget's device pixel ratio: on a screen
// at 200 % (one of the offscreen screens of ScreensMain.cpp) what is drawn is shown at the
// screen's resolution, and a window moved to a screen of another ratio asks for a new drawing.
#include "PaintBox.h"
#include "PictureBox.h"
#include "Screens.h"

#include <QCoreApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

std::string ratioName(const ::testing::TestParamInfo<qreal>& info)
{
    return "At" + std::to_string(std::lround(info.param * 100));
}

// An opaque picture at a ratio in which every image pixel has a colour of its own.
QImage detailedPicture(QSize logical, qreal ratio)
{
    const QSize size = deviceRect(QRect(QPoint(0, 0), logical), ratio).size();
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixelColor(x, y, QColor(40 + 9 * x, 250 - 11 * y, (x + y) % 2 == 0 ? 30 : 220));
    picture.setDevicePixelRatio(ratio);
    return picture;
}

::testing::AssertionResult samePixels(const QImage& actual, const QRect& at, const QImage& expected, const QRect& from)
{
    if (at.size() != from.size())
        return ::testing::AssertionFailure() << "the areas differ in size";
    for (int y = 0; y < at.height(); ++y) {
        for (int x = 0; x < at.width(); ++x) {
            const QColor a = actual.pixelColor(at.topLeft() + QPoint(x, y));
            const QColor e = expected.pixelColor(from.topLeft() + QPoint(x, y));
            if (a != e)
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is "
                                                     << a.name(QColor::HexArgb).toStdString() << " instead of "
                                                     << e.name(QColor::HexArgb).toStdString();
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(PaintBox, CanvasFollowsTheWidgetSizeAndStartsTransparent)
{
    PaintBox box;
    Canvas* canvas = &box.canvas();
    box.resize(281, 495);
    EXPECT_EQ(&box.canvas(), canvas);
    EXPECT_EQ(canvas->Size(), QSize(281, 495));
    EXPECT_EQ(canvas->Pixel(100, 100).alpha(), 0);
    // A box on no particular screen is on the platform's usual one, at 100 %.
    EXPECT_EQ(canvas->Ratio(), box.devicePixelRatioF());
    EXPECT_EQ(canvas->Ratio(), 1.0);
}

class PaintBoxOnScreen : public ::testing::TestWithParam<qreal> {
protected:
    void SetUp() override
    {
        screen = screens::atRatio(GetParam());
        ASSERT_NE(screen, nullptr) << "no screen at this ratio: the tests need the offscreen platform";
    }

    QScreen* screen = nullptr;
};
INSTANTIATE_TEST_SUITE_P(Ratios, PaintBoxOnScreen, ::testing::Values(1.0, 2.0), ratioName);

TEST_P(PaintBoxOnScreen, ShowsWhatIsDrawnOnItsCanvasAtTheScreensResolution)
{
    const qreal ratio = GetParam();
    QWidget window;
    window.resize(100, 100);
    screens::place(window, screen);
    auto* box = new PaintBox(&window);
    box->setGeometry(10, 10, 50, 50);
    window.show();
    ASSERT_EQ(box->devicePixelRatioF(), ratio);
    Canvas& canvas = box->canvas();
    EXPECT_EQ(canvas.Ratio(), ratio);
    EXPECT_EQ(canvas.Size(), QSize(50, 50));
    EXPECT_EQ(canvas.Image().size(), QSize(50, 50) * ratio);

    canvas.SetPixel(5, 5, Qt::red);
    const QImage picture = detailedPicture(QSize(8, 6), ratio);
    canvas.Draw(20, 30, picture);
    const QImage shown = box->grab().toImage();
    EXPECT_EQ(shown.size(), QSize(50, 50) * ratio);
    EXPECT_EQ(shown.pixelColor(canvas.DeviceRect(QRect(5, 5, 1, 1)).topLeft()), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(canvas.DeviceRect(QRect(5, 5, 1, 1)).bottomRight()), QColor(Qt::red));
    EXPECT_TRUE(samePixels(shown, canvas.DeviceRect(QRect(20, 30, 8, 6)), picture, picture.rect()));

    box->setContentHidden(true);
    EXPECT_NE(box->grab().toImage().pixelColor(canvas.DeviceRect(QRect(5, 5, 1, 1)).topLeft()), QColor(Qt::red));
}

TEST(PaintBox, ReportsMouseEventsInItsCoordinates)
{
    PaintBox box;
    box.resize(50, 50);
    box.setMouseTracking(true);
    box.show();
    QSignalSpy downs(&box, &PaintBox::mouseDown);
    QSignalSpy moves(&box, &PaintBox::mouseMove);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(12, 34));
    QTest::mouseMove(&box, QPoint(20, 21));
    ASSERT_EQ(downs.count(), 1);
    EXPECT_EQ(downs.at(0).at(1).toInt(), 12);
    EXPECT_EQ(downs.at(0).at(2).toInt(), 34);
    ASSERT_GE(moves.count(), 1);
    EXPECT_EQ(moves.last().at(0).toInt(), 20);
    EXPECT_EQ(moves.last().at(1).toInt(), 21);
}

// The window is moved as the player would drag it; the platform's notice of the new screen is
// delivered by the event loop.
void moveTo(QWidget& window, QScreen* screen, QPoint offset = {})
{
    window.move(screen->geometry().topLeft() + QPoint(40, 40) + offset);
    QCoreApplication::processEvents();
}

TEST(PaintBoxScreenChange, AScreenOfAnotherRatioStartsTheCanvasAgainAndAsksForANewDrawing)
{
    QScreen* plain = screens::atRatio(1.0);
    QScreen* doubled = screens::atRatio(2.0);
    QScreen* plainAgain = screens::atRatio(1.0, true);
    ASSERT_TRUE(plain && doubled && plainAgain) << "the tests need the offscreen platform's screens";

    QWidget window;
    window.resize(100, 100);
    moveTo(window, plain);
    auto* box = new PaintBox(&window);
    box->setGeometry(10, 10, 50, 40);
    window.show();
    QCoreApplication::processEvents();
    Canvas* canvas = &box->canvas();
    ASSERT_EQ(canvas->Ratio(), 1.0);
    canvas->SetPixel(5, 5, Qt::red);

    // The owner draws anew when asked, here one blue pixel.
    QSignalSpy asked(box, &PaintBox::ratioChanged);
    int redrawn = 0;
    QObject::connect(box, &PaintBox::ratioChanged, box, [&] {
        ++redrawn;
        box->canvas().SetPixel(7, 6, Qt::blue);
    });

    moveTo(window, doubled);
    ASSERT_EQ(box->devicePixelRatioF(), 2.0);
    EXPECT_EQ(asked.count(), 1);
    EXPECT_EQ(&box->canvas(), canvas);
    EXPECT_EQ(canvas->Ratio(), 2.0);
    EXPECT_EQ(canvas->Size(), QSize(50, 40));
    EXPECT_EQ(canvas->Image().size(), QSize(100, 80));
    // What was drawn at the old ratio is gone; the new drawing is there and shown.
    EXPECT_EQ(canvas->Pixel(5, 5).alpha(), 0);
    EXPECT_EQ(canvas->Pixel(7, 6), QColor(Qt::blue));
    const QImage shown = box->grab().toImage();
    EXPECT_EQ(shown.devicePixelRatio(), 2.0);
    EXPECT_EQ(shown.pixelColor(14, 12), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(15, 13), QColor(Qt::blue));

    // Moving about on the same screen asks for nothing.
    moveTo(window, doubled, QPoint(300, 200));
    EXPECT_EQ(asked.count(), 1);

    moveTo(window, plainAgain);
    ASSERT_EQ(box->devicePixelRatioF(), 1.0);
    EXPECT_EQ(asked.count(), 2);
    EXPECT_EQ(canvas->Ratio(), 1.0);
    EXPECT_EQ(canvas->Image().size(), QSize(50, 40));

    // Another screen of the same ratio keeps the canvas as it is.
    box->canvas().SetPixel(1, 1, Qt::green);
    moveTo(window, plain);
    EXPECT_EQ(window.screen(), plain);
    EXPECT_EQ(asked.count(), 2);
    EXPECT_EQ(box->canvas().Pixel(1, 1), QColor(Qt::green));
    EXPECT_EQ(redrawn, 2);
}

} // namespace

namespace {

// A stretched picture box shows its picture scaled to the box, also after the box is resized, and
// an opaque picture stays opaque: what lies below does not shine through.
TEST(PictureBox, AStretchedPictureFollowsTheBoxSize)
{
    // Left half red, right half blue: the border moves with the box's width.
    QImage picture(40, 20, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x)
            picture.setPixelColor(x, y, Qt::blue);
    PictureBox box;
    box.setStretched(true);
    box.setPicture(picture);
    for (const QSize size : {QSize(80, 30), QSize(120, 30), QSize(60, 30)}) {
        SCOPED_TRACE(size.width());
        box.resize(size);
        const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const int half = size.width() / 2;
        EXPECT_EQ(shown.pixelColor(2, 15), QColor(Qt::red));
        EXPECT_EQ(shown.pixelColor(half - 3, 15), QColor(Qt::red));
        EXPECT_EQ(shown.pixelColor(half + 3, 15), QColor(Qt::blue));
        EXPECT_EQ(shown.pixelColor(size.width() - 2, 28), QColor(Qt::blue));
    }
}

// An opaque picture is kept stretched in three bytes a pixel, one with clear pixels with its
// alpha; either way it holds and shows the very pixels of the 32-bit stretch, and stretched again
// (for a resized box) it gives what the 32-bit picture would give.
TEST(PictureBox, AnOpaqueStretchedPictureIsKeptInThreeBytesAPixelWithTheSamePixels)
{
    struct Case {
        const char* What;
        bool ClearCorner;
        QImage::Format Kept;
    };
    const Case cases[] = {
        {"opaque", false, QImage::Format_RGB888},
        {"with clear pixels", true, QImage::Format_ARGB32_Premultiplied},
    };
    const auto as32 = [](const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        QImage picture(50, 30, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb((x * 37) & 255, (y * 53) & 255, (x * y) & 255));
        if (c.ClearCorner) {
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x)
                    picture.setPixel(x, y, 0);
        }
        for (const QSize size : {QSize(40, 24), QSize(50, 30), QSize(90, 70)}) {
            SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
            const QImage stretched = stretchPicture(picture, size, 1.0);
            EXPECT_EQ(stretched.format(), c.Kept);
            const QImage reference = as32(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            EXPECT_EQ(as32(stretched), reference);
            // The 32-bit form that an opaque stretch had before: without alpha.
            const QImage before = c.ClearCorner ? reference : reference.convertToFormat(QImage::Format_RGB32);
            for (const QSize again : {QSize(30, 20), QSize(120, 80)})
                EXPECT_EQ(as32(stretchPicture(stretched, again, 1.0)), as32(stretchPicture(before, again, 1.0)));

            PictureBox box;
            box.setStretched(true);
            box.resize(size);
            box.setPicture(picture, stretched);
            QImage ground(size, QImage::Format_ARGB32_Premultiplied);
            ground.fill(Qt::transparent);
            {
                QPainter painter(&ground);
                painter.drawImage(0, 0, reference);
            }
            QImage shown(size, QImage::Format_ARGB32_Premultiplied);
            shown.fill(Qt::transparent);
            box.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
            EXPECT_EQ(shown, ground);
        }
    }
}

} // namespace
