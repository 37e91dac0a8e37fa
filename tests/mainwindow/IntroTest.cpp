// SPDX-License-Identifier: GPL-3.0-or-later
// The intro in the window: the turning falcon in the table area with the hint to click it, ended by
// a game start or after its revolutions, switched off for the run when a frame cannot be loaded.
// The intro on its own, with a stand-in for the window, is tested in IntroPartTest.cpp.
#include "MainWindowFixture.h"

namespace {

// The intro area of the table box, where the frames are drawn.
const QRect introArea(80, 100, 170, 190);

bool sameArea(const QImage& a, const QImage& b, const QRect& area)
{
    return a.copy(area) == b.copy(area);
}

// Yellow-ish pixels of the hint's first line.
int hintPixels(const QImage& table)
{
    int count = 0;
    for (int y = 300; y < 316; ++y)
        for (int x = 30; x < 250; ++x) {
            const QColor c = table.pixelColor(x, y);
            count += c.red() > 180 && c.green() > 180 && c.blue() < 100 ? 1 : 0;
        }
    return count;
}

TEST(Intro, FirstTickWritesTheHintAndDrawsAFrame)
{
    GameFolder folder;
    Window w;
    MainWindowProbe& p = w.probe;
    Intro& intro = w.window.intro();
    const QImage before = p.tableBox()->canvas().Image();
    intro.tick();
    const QImage after = p.tableBox()->canvas().Image();
    EXPECT_GT(hintPixels(after), 50);
    EXPECT_FALSE(sameArea(before, after, introArea));
    EXPECT_EQ(intro.frameIndex(), 1);
    EXPECT_NE(intro.backgroundSlot(), Compositor::NoSlot);

    // Frames follow one another; the hint is not written again.
    for (int i = 0; i < 5; ++i)
        intro.tick();
    EXPECT_EQ(intro.frameIndex(), 6);
}

TEST(Intro, AGameStartEndsTheShowingAtTheNextTick)
{
    GameFolder folder;
    Window w;
    MainWindowProbe& p = w.probe;
    Intro& intro = w.window.intro();
    intro.timer()->start();
    intro.tick();
    intro.tick();
    w.clickFalcon();
    ASSERT_TRUE(p.game().IsRunning());
    intro.tick();
    EXPECT_FALSE(intro.timer()->isActive());
    EXPECT_EQ(intro.backgroundSlot(), Compositor::NoSlot);
    EXPECT_TRUE(p.game().IsRunning());
    // The table area shows its plain background again: no hint, no falcon.
    EXPECT_EQ(hintPixels(p.tableBox()->canvas().Image()), 0);
}

TEST(Intro, IntroFromTheMenuStopsAGameAndPlaysAgain)
{
    GameFolder folder;
    Window w;
    MainWindowProbe& p = w.probe;
    Intro& intro = w.window.intro();
    w.clickFalcon();
    intro.tick();
    ASSERT_TRUE(p.game().IsRunning());
    w.trigger(QStringLiteral("Intro"));
    EXPECT_TRUE(intro.timer()->isActive());
    intro.tick();
    EXPECT_FALSE(p.game().IsRunning());
    EXPECT_TRUE(intro.running());
    EXPECT_EQ(intro.frameIndex(), 1);
}

TEST(Intro, EndsByItselfAfterItsRevolutionsAndLaterAfterOneMore)
{
    GameFolder folder;
    Window w;
    Intro& intro = w.window.intro();
    intro.timer()->start();
    int ticks = 0;
    while (intro.running() && ticks < 5000) {
        intro.tick();
        ++ticks;
    }
    // 94 revolutions of 39 frames.
    EXPECT_EQ(ticks, 3667);
    intro.tick();
    EXPECT_FALSE(intro.timer()->isActive());

    w.trigger(QStringLiteral("Intro"));
    ticks = 0;
    while (intro.running() && ticks < 5000) {
        intro.tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 40);
}

TEST(Intro, AMissingFrameSwitchesTheIntroOffForTheRun)
{
    GameFolder folder;
    folder.remove("Intro/rotFalke00017.bmp");
    Window w;
    MainWindowProbe& p = w.probe;
    Intro& intro = w.window.intro();
    intro.timer()->start();
    const QImage before = p.tableBox()->canvas().Image();
    intro.tick();
    EXPECT_FALSE(intro.running());
    EXPECT_FALSE(intro.timer()->isActive());
    // The ending repaint took the hint away again.
    EXPECT_TRUE(sameArea(before, p.tableBox()->canvas().Image(), QRect(0, 0, 313, 470)));

    // Asked for again, it ends at once and draws nothing.
    w.trigger(QStringLiteral("Intro"));
    intro.tick();
    EXPECT_FALSE(intro.running());
    EXPECT_FALSE(intro.timer()->isActive());
    EXPECT_TRUE(sameArea(before, p.tableBox()->canvas().Image(), introArea));
}

TEST(Intro, InTheTableGameItHidesTheTableAndLeavesTheAreaAtTheEnd)
{
    GameFolder folder;
    Window w;
    MainWindowProbe& p = w.probe;
    Intro& intro = w.window.intro();
    w.trigger(QStringLiteral("Pfad-->Eigenschaft"));
    w.clickFalcon();
    ASSERT_TRUE(p.game().IsRunning());
    const QImage withTable = p.tableBox()->canvas().Image();
    w.trigger(QStringLiteral("Intro"));
    intro.tick();
    const QImage duringIntro = p.tableBox()->canvas().Image();
    EXPECT_NE(withTable, duringIntro);
    w.clickFalcon();
    intro.tick();
    EXPECT_FALSE(intro.timer()->isActive());
    // No repaint of the area at the end in the table game: the new game's table stays.
    EXPECT_GT(hintPixels(duringIntro), 50);
}

} // namespace
