// The paint box shows its own canvas, keeps the canvas object across resizes and reports clicks
// and moves in its own coordinates.
#include "PaintBox.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(PaintBox, CanvasFollowsTheWidgetSizeAndStartsTransparent)
{
    PaintBox box;
    Canvas* canvas = &box.canvas();
    box.resize(281, 495);
    EXPECT_EQ(&box.canvas(), canvas);
    EXPECT_EQ(canvas->Size(), QSize(281, 495));
    EXPECT_EQ(canvas->Pixel(100, 100).alpha(), 0);
}

TEST(PaintBox, ShowsWhatIsDrawnOnItsCanvas)
{
    QWidget window;
    window.resize(100, 100);
    auto* box = new PaintBox(&window);
    box->setGeometry(10, 10, 50, 50);
    window.show();
    box->canvas().SetPixel(5, 5, Qt::red);
    const QImage shown = box->grab().toImage();
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::red));

    box->setContentHidden(true);
    EXPECT_NE(box->grab().toImage().pixelColor(5, 5), QColor(Qt::red));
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

} // namespace
