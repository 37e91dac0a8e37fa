// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games of the easy level played through the window, on the tree and in the table: built
// into the window's tests at 100 % (mainwindow_test) and at 200 % (mainwindow_scaled_test, with
// QUILLMERE_TEST_SCALE_FACTOR), where the clicks and moves are the same logical positions and
// the panels are drawn at twice the resolution.
#include "TestKnowledgeBase.h"
#include "WindowFixture.h"

#include <QByteArray>

#include <algorithm>
#include <set>

#ifdef QUILLMERE_TEST_SCALE_FACTOR
#define PLAYED_GAME ScaledWindowPlay
#else
#define PLAYED_GAME MainWindowPlay
#endif

namespace {

const QColor red(255, 0, 0);
const QColor black(0, 0, 0);

// The ratio the window is drawn at: the screen's, 1 unless the test runs scaled.
qreal expectedRatio()
{
#ifdef QUILLMERE_TEST_SCALE_FACTOR
    return QByteArray(QUILLMERE_TEST_SCALE_FACTOR).toDouble();
#else
    return 1.0;
#endif
}

TEST(PLAYED_GAME, EasyTreeGamePlayedToTheEnd)
{
    WindowFixture g({.knowledgeBase = testKnowledgeBase()});
    Window& w = *g.w;
    MainWindowProbe& p = g.probe();
    ASSERT_EQ(p.treeBox()->canvas().Ratio(), expectedRatio());
    Intro& intro = g.w->window.intro();
    w.clickFalcon();
    ASSERT_TRUE(p.game().IsRunning());
    EXPECT_FALSE(intro.running());
    EXPECT_EQ(p.questionsBar()->maximum(), 5);
    EXPECT_EQ(p.questionsBar()->value(), 5);
    EXPECT_EQ(w.highScores.category, (std::array<int, 3>{0, 0, 0}));

    std::set<int> asked;
    int rightAnswers = 0;
    for (int question = 0; question < 6; ++question) {
        SCOPED_TRACE(question);
        ASSERT_TRUE(p.game().IsRunning());
        const int row = p.curRow();
        asked.insert(row);
        EXPECT_EQ(p.wanted()[0], "W\xE4hle Pfad f\xFCr Farbe:");
        EXPECT_EQ(p.wanted()[1], p.db().GetCellText(1, row));
        const bool answerRight = question < 4;
        // Row 11's answer "Rot" is also row 15's: clicking 15 is right too.
        const int chosen = answerRight ? (row == 11 ? 15 : row) : wrongRowFor(p);
        ASSERT_NE(chosen, 0);
        w.clickTree(chosen);
        rightAnswers += answerRight ? 1 : 0;
        EXPECT_EQ(p.game().GetPoints(), rightAnswers);
        EXPECT_EQ(p.result()[0], "Gew\xE4hlt:");
        EXPECT_EQ(p.tree().Record(chosen).Mark, answerRight ? TreeMark::Right : TreeMark::Wrong);
        EXPECT_EQ(w.pathColour(chosen), answerRight ? red : black);
        EXPECT_EQ(p.questionsBar()->value(), std::max(4 - question, 0));
    }
    EXPECT_EQ(asked, (std::set<int>{11, 12, 13, 14, 15, 16}));
    EXPECT_FALSE(p.game().IsRunning());
    EXPECT_EQ(w.highScores.results.back(), (std::pair<int, int>{4, p.game().SecondsLeft}));
    EXPECT_EQ(w.highScores.showings, 1);
    EXPECT_EQ(std::count(w.pauses.begin(), w.pauses.end(), 200), 6);
    const auto& played = w.sound.played;
    EXPECT_EQ(std::count(played.begin(), played.end(), "sounds/hit"), 4);
    EXPECT_TRUE(played.back() == "sounds/end" || played.back() == "sounds/exit");
}

// The moves reach the table as the window system delivers them (sendHoverMove): the hover finds
// the line under the logical position at either ratio.
TEST(PLAYED_GAME, EasyTableGamePlayedToTheEnd)
{
    WindowFixture g({.knowledgeBase = testKnowledgeBase()});
    Window& w = *g.w;
    MainWindowProbe& p = g.probe();
    ASSERT_EQ(p.tableBox()->canvas().Ratio(), expectedRatio());
    w.trigger(QStringLiteral("Pfad-->Eigenschaft"));
    p.columnItem(2)->trigger();
    w.clickFalcon();
    ASSERT_TRUE(p.game().IsRunning());
    EXPECT_EQ(p.table().code(), 1);
    int rightAnswers = 0;
    for (int question = 0; question < 5; ++question) {
        SCOPED_TRACE(question);
        ASSERT_TRUE(p.game().IsRunning());
        const int row = p.curRow();
        EXPECT_EQ(p.tree().Record(row).Mark, TreeMark::Asked);
        const bool answerRight = question % 2 == 0;
        const int chosen = answerRight ? row : wrongRowFor(p);
        ASSERT_NE(chosen, 0);
        const TreeMark chosenBefore = p.tree().Record(chosen).Mark;
        const int line = w.lineOf(chosen);
        const QPoint at = w.pointOfLine(line);
        sendHoverMove(p.tableBox(), at);
        EXPECT_EQ(p.hoverItem(), line);
        QTest::mouseClick(p.tableBox(), Qt::LeftButton, {}, at);
        rightAnswers += answerRight ? 1 : 0;
        EXPECT_EQ(p.game().GetPoints(), rightAnswers);
        EXPECT_EQ(p.tree().Record(row).Mark, answerRight ? TreeMark::Right : TreeMark::Wrong);
        // A wrong choice leaves its own element as it was, unless it is asked next.
        if (!answerRight && p.curRow() != chosen) {
            EXPECT_EQ(p.tree().Record(chosen).Mark, chosenBefore);
        }
    }
    EXPECT_FALSE(p.game().IsRunning());
    EXPECT_EQ(w.highScores.results.back().first, 3);
    EXPECT_EQ(w.highScores.showings, 1);
    EXPECT_EQ(std::count(w.pauses.begin(), w.pauses.end(), 300), 5);
}

// A mouse that rests on a table line while a new game starts answers with that line when it
// clicks: the click's own position counts, not the last move.
TEST(PLAYED_GAME, ATableClickWithoutAMoveAnswersTheLineClicked)
{
    WindowFixture g({.knowledgeBase = testKnowledgeBase()});
    Window& w = *g.w;
    MainWindowProbe& p = g.probe();
    w.trigger(QStringLiteral("Pfad-->Eigenschaft"));
    p.columnItem(2)->trigger();
    w.clickFalcon();
    ASSERT_TRUE(p.game().IsRunning());
    EXPECT_EQ(p.hoverItem(), 0);
    const int row = p.curRow();
    QTest::mouseClick(p.tableBox(), Qt::LeftButton, {}, w.pointOfLine(w.lineOf(row)));
    EXPECT_EQ(p.game().GetPoints(), 1);
    EXPECT_EQ(p.tree().Record(row).Mark, TreeMark::Right);
}

} // namespace
