// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a 200 % screen: the test runs with a scale factor of 2. The game keeps its
// layout, hit areas and clicks in logical pixels, while the panels are drawn at the screen's
// resolution from the double-size pictures. Whole games at this ratio are in PlayedGameTest.cpp.
#include "TestKnowledgeBase.h"
#include "WindowFixture.h"

#include <algorithm>

namespace {

constexpr qreal Ratio = 2.0;

// Whether the picture is made of 2 x 2 blocks of one colour, as a 1x picture enlarged would be.
bool madeOfDoubledPixels(const QImage& image, const QRect& area)
{
    for (int y = area.top() & ~1; y + 1 <= area.bottom(); y += 2) {
        for (int x = area.left() & ~1; x + 1 <= area.right(); x += 2) {
            const QRgb p = image.pixel(x, y);
            if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p || image.pixel(x + 1, y + 1) != p)
                return false;
        }
    }
    return true;
}

TEST(ScaledWindow, PanelsAndPicturesAreAtTheScreensRatio)
{
    ASSERT_EQ(qApp->devicePixelRatio(), Ratio) << "built without QUILLMERE_TEST_SCALE_FACTOR";
    WindowFixture g({.knowledgeBase = testKnowledgeBase()});
    MainWindowProbe& p = g.probe();
    EXPECT_TRUE(g.w->errors.empty());

    // The layout stays in logical pixels; the pixels behind it are twice as many each way.
    for (PaintBox* box : {p.treeBox(), p.tableBox(), p.wantedBox(), p.resultBox()}) {
        const Canvas& canvas = box->canvas();
        EXPECT_EQ(canvas.Size(), box->size());
        EXPECT_EQ(canvas.Ratio(), Ratio);
        EXPECT_EQ(canvas.Image().size(), box->size() * 2);
    }
    EXPECT_EQ(p.treeBox()->size(), QSize(281, 495));
    EXPECT_EQ(p.tableBox()->geometry(), WindowGeometry::Table.design);
    for (const Compositor::Slot& slot : p.compositor().Slots) {
        if (!slot.Free) {
            EXPECT_EQ(slot.Saved->Ratio(), Ratio);
        }
    }

    // The cartouche is the double-size file's own pixels, not the 1x picture enlarged.
    const QImage& cartouche = p.cartoucheR();
    EXPECT_EQ(cartouche.devicePixelRatio(), Ratio);
    const QImage file = QImage(QStringLiteral("Bauteile/KartuscheR@2x.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(cartouche.size(), file.size());
    const QImage shown = cartouche.convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    int same = 0;
    for (int y = 0; y < file.height(); ++y) {
        for (int x = 0; x < file.width(); ++x) {
            if (qAlpha(shown.pixel(x, y)) == 255) {
                ++opaque;
                same += shown.pixel(x, y) == file.pixel(x, y) ? 1 : 0;
            }
        }
    }
    EXPECT_GT(opaque, 1000);
    EXPECT_EQ(same, opaque);
}

// A diagonal path has steps that a 1x drawing enlarged could not have, and the question box's
// background is the window's picture at the screen's resolution.
TEST(ScaledWindow, TreeAndPanelsAreDrawnAtTheScreensResolution)
{
    WindowFixture g({.knowledgeBase = testKnowledgeBase()});
    MainWindowProbe& p = g.probe();
    const QImage tree = p.treeBox()->canvas().Image();
    // Path 11 runs from sphere 1 down to sphere 2: a diagonal.
    const SimpleTree::ElementRecord& path = p.tree().Record(11);
    const QRect between = QRect(QPoint(std::min(path.X1, path.X2), std::min(path.Y1, path.Y2)),
                                QPoint(std::max(path.X1, path.X2), std::max(path.Y1, path.Y2)))
                              .adjusted(12, 12, -12, -12);
    ASSERT_FALSE(between.isEmpty());
    // Only the line is drawn there on a clear canvas, so only the line can break the blocks.
    const QRect area = p.treeBox()->canvas().DeviceRect(between);
    int clear = 0;
    int drawn = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            (qAlpha(tree.pixel(x, y)) == 0 ? clear : drawn) += 1;
    }
    EXPECT_GT(clear, drawn);
    EXPECT_GT(drawn, area.height());
    EXPECT_FALSE(madeOfDoubledPixels(tree, area));

    const QImage wanted = p.wantedBox()->canvas().Image();
    EXPECT_FALSE(madeOfDoubledPixels(wanted, QRect(QPoint(80, 20), QPoint(300, 90))));
}

// The keyboard's focus mark is drawn over the box at the screen's resolution, not enlarged.
TEST(ScaledWindow, TheKeyboardFocusMarkIsDrawnAtTheScreensResolution)
{
    WindowFixture g({.knowledgeBase = testKnowledgeBase()});
    MainWindowProbe& p = g.probe();
    g.w->clickFalcon();
    QTest::keyClick(&g.w->window, Qt::Key_Down);
    ASSERT_EQ(p.keyElement(), 1);
    const QImage shown = p.treeBox()->grab().toImage();
    ASSERT_EQ(shown.devicePixelRatio(), 2.0);
    const SimpleTree::ElementRecord& sphere = p.tree().Record(1);
    const QRect ring = QRect(QPoint(sphere.X1, sphere.Y1), QPoint(sphere.X2, sphere.Y2)).adjusted(-8, -8, 8, 8);
    const QRect area(ring.topLeft() * 2, ring.size() * 2);
    int yellow = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            yellow += shown.pixelColor(x, y) == QColor(255, 214, 0) ? 1 : 0;
    }
    EXPECT_GT(yellow, 40);
    EXPECT_FALSE(madeOfDoubledPixels(shown, area));
}

} // namespace
