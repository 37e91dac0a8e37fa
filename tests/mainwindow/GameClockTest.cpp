// SPDX-License-Identifier: GPL-3.0-or-later
// The game clock as the window shows it: menu clicks during a timed game leave its seconds and
// its time bar alone; a new setting of play stops the game and fills the bar again. And the start
// column read from the options file is marked, the seventeenth too.
#include "TestKnowledgeBase.h"
#include "WindowFixture.h"

#include <QFile>

namespace {

TEST(GameClock, MenuClicksDuringATimedGameLeaveItsTimeAlone)
{
    WindowFixture g({.knowledgeBase = testKnowledgeBase()});
    Window& w = *g.w;
    MainWindowProbe& p = g.probe();
    w.trigger(QStringLiteral("zu wenig"));
    w.clickFalcon();
    ASSERT_TRUE(p.game().IsRunning());
    for (int tick = 0; tick < 20; ++tick)
        p.tick();
    ASSERT_EQ(p.game().SecondsLeft, 44);
    const QString clicks[] = {
        QStringLiteral("Schattierung der Ausgabebox"), QStringLiteral("Sound: Sytem "),
        QStringLiteral("Gesamten Sound aus"),           QStringLiteral("Hervorhebung unter Maus"),
        QStringLiteral("R\u00fcckblick nach dem Spiel"), QStringLiteral("Blockiere Mehrdeutigkeit"),
        QStringLiteral("HighScores"),                   QStringLiteral("Intro"),
    };
    for (const QString& click : clicks) {
        w.trigger(click);
        if (click == QStringLiteral("Intro"))
            break;  // the intro stops the game at its first frame: checked below
        EXPECT_TRUE(p.game().IsRunning()) << click.toStdString();
        EXPECT_EQ(p.game().SecondsLeft, 44) << click.toStdString();
        EXPECT_EQ(p.timeBar()->maximum(), 64) << click.toStdString();
        EXPECT_EQ(p.timeBar()->value(), 44) << click.toStdString();
    }
    // The time left is what the high scores get.
    p.tick();
    EXPECT_EQ(p.game().SecondsLeft, 43);

    // The intro stops the game; the bar is full for the next one.
    w.window.intro().tick();
    EXPECT_FALSE(p.game().IsRunning());
    EXPECT_EQ(p.timeBar()->value(), 64);
}

TEST(GameClock, ANewTimeSettingStopsTheGameAndFillsTheBar)
{
    WindowFixture g({.knowledgeBase = testKnowledgeBase()});
    Window& w = *g.w;
    MainWindowProbe& p = g.probe();
    w.trigger(QStringLiteral("zu wenig"));
    w.clickFalcon();
    for (int tick = 0; tick < 5; ++tick)
        p.tick();
    w.trigger(QStringLiteral("genug Zeit"));
    EXPECT_FALSE(p.game().IsRunning());
    EXPECT_EQ(p.timeBar()->maximum(), 112);
    EXPECT_EQ(p.timeBar()->value(), 112);
    w.clickFalcon();
    p.tick();
    EXPECT_EQ(p.timeBar()->value(), 111);
}

TEST(GameClock, AStoredStartColumnIsMarkedUpToTheSeventeenth)
{
    for (const int column : {1, 16, 17}) {
        WindowFixture g({.options = "startcol            " + std::to_string(column) + "\n"});
        MainWindowProbe& p = g.probe();
        for (int k = 1; k <= LastStartColumn; ++k)
            EXPECT_EQ(p.columnItem(k)->isChecked(), k == column) << "stored " << column << ", item " << k;
    }
}

} // namespace
