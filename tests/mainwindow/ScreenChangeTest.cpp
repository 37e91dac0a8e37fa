// SPDX-License-Identifier: GPL-3.0-or-later
// The main window moved between screens of different device pixel ratios (100 % and 200 %, as
// two monitors side by side): everything is drawn anew at the new screen's resolution and the
// game goes on where it was.
#include "MainWindowFixture.h"
#include "Screens.h"

namespace {

bool opaqueSomewhere(const QImage& image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (qAlpha(line[x]) == 255)
                return true;
        }
    }
    return false;
}

// The red pixels of a sphere's box on the tree's canvas, as its picture for a right answer has.
int redPixels(MainWindowProbe& p, int sphere)
{
    const SimpleTree::ElementRecord& r = p.tree().Record(sphere);
    int red = 0;
    for (int y = r.Y1; y <= r.Y2; ++y) {
        for (int x = r.X1; x <= r.X2; ++x) {
            const QColor c = p.treeBox()->canvas().Pixel(x, y);
            red += c.alpha() == 255 && c.red() > 150 && c.blue() < 120 ? 1 : 0;
        }
    }
    return red;
}

TEST(ScreenChange, TheWindowIsDrawnAnewAtEachScreensRatioAndTheGameGoesOn)
{
    QScreen* plain = screens::atRatio(1.0);
    QScreen* sharp = screens::atRatio(2.0);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(sharp, nullptr);
    GameFolder folder;
    Window w;
    MainWindowProbe& p = w.probe;
    ASSERT_EQ(w.window.screen(), plain);
    w.clickFalcon();
    ASSERT_TRUE(p.game().IsRunning());
    const int answered = p.curRow();
    SCOPED_TRACE("answered element " + std::to_string(answered));
    w.clickTree(answered);
    ASSERT_EQ(p.game().GetPoints(), 1);
    // The mouse leaves the answered element: a move that the screen change brings at the cursor
    // would otherwise light it for the hover, over its mark.
    QTest::mouseMove(p.treeBox(), QPoint(1, 1));

    const std::array<PaintBox*, 4> boxes{p.treeBox(), p.wantedBox(), p.resultBox(), p.tableBox()};
    for (QScreen* screen : {sharp, plain}) {
        const qreal ratio = screen->devicePixelRatio();
        SCOPED_TRACE(ratio);
        screens::place(w.window, screen);
        ASSERT_TRUE(QTest::qWaitFor([&] { return p.cartoucheR().devicePixelRatio() == ratio; }));
        for (PaintBox* box : boxes) {
            EXPECT_EQ(box->canvas().Ratio(), ratio);
            EXPECT_EQ(box->canvas().Image().size(), box->size() * ratio);
        }
        // Drawn anew, not left empty: the answered element is still marked right (a path red, a
        // sphere its red picture), and the question and answer boxes show their cartouches.
        EXPECT_EQ(p.tree().Record(answered).Mark, TreeMark::Right);
        if (answered > 10) {
            EXPECT_EQ(w.pathColour(answered), QColor(Qt::red));
        } else {
            EXPECT_GT(redPixels(p, answered), 100);
        }
        EXPECT_TRUE(opaqueSomewhere(p.wantedBox()->canvas().Image()));
        EXPECT_TRUE(opaqueSomewhere(p.resultBox()->canvas().Image()));
        EXPECT_EQ(p.wanted()[1], p.db().GetCellText(p.curCol(), p.curRow()));
    }

    // The game goes on with clicks at the same logical places.
    const int next = p.curRow();
    w.clickTree(next);
    EXPECT_EQ(p.game().GetPoints(), 2);
    EXPECT_EQ(p.tree().Record(next).Mark, TreeMark::Right);
}

} // namespace
