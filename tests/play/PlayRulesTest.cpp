// SPDX-License-Identifier: GPL-3.0-or-later
// The rules a board or the window would otherwise decide for itself: the property table's list,
// which table lines are answers, what the hover shows, how answers are journaled, which high
// scores the menu shows, what a tree click answers, the marks an answer leaves, what follows a
// game's end, the drill's scope and the menu's fresh start.
#include "DrillQuestions.h"
#include "KbFileBuilder.h"
#include "PlayRules.h"
#include "PlaySession.h"
#include "SettingsPrinting.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Column 1 sorted: rows 1..10 filled in reverse alphabetical order, the rest empty. Column 2 is
// named with markup and so listed shuffled: every row filled. Column 3 empty.
struct Table {
    TempDir dir;
    KnowledgeBase db;
    RandomSource random;
    PlaySession session;

    Table()
        : db(nullptr, dir.write("Kabb.odb", file().text()))
        , session(db, random, [] { return std::int64_t{1}; })
    {
    }

    static KbFileBuilder file()
    {
        KbFileBuilder file(3);
        for (int row = 1; row <= 10; ++row)
            file.cell(1, row, std::string(1, static_cast<char>('z' - row)));
        file.name(2, "Bild<1>").fill(2, 1, 32);
        return file;
    }

    // Starts an easy game in the column, so that the question is asked from it.
    void startIn(int column, Level level = Level::Easy)
    {
        Settings s = session.settings();
        s.startColumn = column;
        s.level = level;
        s.gameType = GameType::FindProperty;
        session.apply(s);
        ASSERT_GT(session.start(), 0);
        ASSERT_EQ(session.question().Column, column);
    }
};

TEST(PlayRules, TheTableListsTheColumnsFilledCellsSortedOrShuffledAsItsNameSays)
{
    Table t;
    t.startIn(1);
    ASSERT_EQ(t.session.listAnswers(), 10);
    EXPECT_EQ(t.session.listedLines(), 10);
    std::vector<int> rows;
    for (int line = 1; line <= 10; ++line)
        rows.push_back(t.session.rowOfLine(line));
    // 'y' for row 1 down to 'p' for row 10: sorted, row 10 comes first.
    EXPECT_EQ(rows, (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));

    Table shuffled;
    shuffled.startIn(2);
    ASSERT_EQ(shuffled.session.listAnswers(), 32);
    std::vector<int> order;
    for (int line = 1; line <= 32; ++line)
        order.push_back(shuffled.session.rowOfLine(line));
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_NE(order, sorted);
    for (int row = 1; row <= 32; ++row)
        EXPECT_EQ(sorted[static_cast<std::size_t>(row - 1)], row);
    // Listed again for a redraw, the order stays.
    shuffled.session.listAnswers();
    for (int line = 1; line <= 32; ++line)
        EXPECT_EQ(shuffled.session.rowOfLine(line), order[static_cast<std::size_t>(line - 1)]) << line;
}

TEST(PlayRules, OnlyTheLinesThatListACellAreAnswers)
{
    Table t;
    t.startIn(1);
    t.session.listAnswers();
    struct Case {
        int line;
        bool listed;
    };
    for (const Case c : {Case{-1, false}, Case{0, false}, Case{1, true}, Case{10, true}, Case{11, false},
             Case{32, false}, Case{33, false}}) {
        EXPECT_EQ(t.session.isListed(c.line), c.listed) << c.line;
        EXPECT_EQ(t.session.rowOfLine(c.line) != 0, c.listed) << c.line;
    }
}

// What the hover reveals, how answers are journaled, which high scores the menu shows and what the
// points box counts follow the level and whether a drill runs.
TEST(PlayRules, TheModeDecidesHoverJournalHighScoresAndPointsBox)
{
    struct Case {
        const char* what;
        Level level;
        bool drill;
        bool hoverShowsAnswer;
        AnswerMode journaled;
        Level highScores;
        bool countsSeconds;
    };
    const Case cases[] = {
        {"tutorial", Level::Tutorial, false, true, AnswerMode::Tutorial, Level::Easy, true},
        {"easy", Level::Easy, false, false, AnswerMode::Easy, Level::Easy, false},
        {"medium", Level::Medium, false, false, AnswerMode::Medium, Level::Medium, false},
        {"hard", Level::Hard, false, false, AnswerMode::Hard, Level::Hard, false},
        {"drill at the tutorial level", Level::Tutorial, true, false, AnswerMode::Drill, Level::Easy, true},
        {"drill at the hard level", Level::Hard, true, false, AnswerMode::Drill, Level::Hard, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Table t;
        Settings s = t.session.settings();
        s.level = c.level;
        t.session.apply(s);
        ASSERT_GT(c.drill ? t.session.startDrill({{1, 1}, {1, 2}}) : t.session.start(), 0);
        EXPECT_EQ(t.session.hoverShowsAnswer(), c.hoverShowsAnswer);
        EXPECT_EQ(t.session.answerMode(), c.journaled);
        EXPECT_EQ(t.session.highScoreLevel(), c.highScores);
        EXPECT_EQ(t.session.pointsCountSeconds(), c.countsSeconds);
    }
}

// A play setting chosen from the menu starts afresh even when nothing changes; the same settings
// applied otherwise (a sound switched, say) leave the game running.
TEST(PlayRules, AChosenPlaySettingStopsTheGameEvenWhenItStaysTheSame)
{
    Table t;
    t.startIn(1);
    Settings same = t.session.settings();
    t.session.apply(same);
    EXPECT_TRUE(t.session.running());
    same.shade = !same.shade;
    t.session.apply(same);
    EXPECT_TRUE(t.session.running());
    t.session.choose(same);
    EXPECT_FALSE(t.session.running());
    EXPECT_EQ(t.session.settings(), same);
}

TEST(PlayRules, AClickOnTheTreeAnswersTheElementUnderItOrTheLastLitOne)
{
    constexpr int Ambiguous = 99;
    struct Case {
        bool highlight, lastPath;
        int underMouse, lastHovered;
        int answered;
    };
    const Case cases[] = {
        {false, false, 7, 3, 7},          {true, false, 7, 3, 7},   {false, true, 7, 3, 7},
        {true, true, 7, 3, 3},            {true, true, 0, 3, 3},    {true, true, Ambiguous, 3, 3},
        {true, false, 0, 3, 0},           {true, false, Ambiguous, 3, Ambiguous},
        {true, true, 12, 0, 0},
    };
    for (const Case& c : cases) {
        Settings s;
        s.highlight = c.highlight;
        s.lastPath = c.lastPath;
        EXPECT_EQ(elementClicked(s, c.underMouse, c.lastHovered), c.answered)
            << c.highlight << c.lastPath << " " << c.underMouse << " " << c.lastHovered;
    }
}

// The tree game marks the chosen element, but the hard level only flashes; the table game always
// flashes the asked element and marks: the chosen row's element red, or the asked one black.
TEST(PlayRules, AnAnswerLeavesTheMarksOfItsGameAndLevel)
{
    using Mark = AnswerMarks::Mark;
    struct Case {
        const char* what;
        GameType type;
        Level level;
        bool right;
        AnswerMarks marks;
    };
    const std::pair<int, int> askedAndChosen{5, 9};
    const Case cases[] = {
        {"tree, easy, right", GameType::FindPath, Level::Easy, true, {std::nullopt, 5, Mark::Right}},
        {"tree, easy, wrong", GameType::FindPath, Level::Easy, false, {std::nullopt, 9, Mark::Wrong}},
        {"tree, tutorial, wrong", GameType::FindPath, Level::Tutorial, false, {std::nullopt, 9, Mark::Wrong}},
        {"tree, medium, wrong", GameType::FindPath, Level::Medium, false, {std::nullopt, 9, Mark::Wrong}},
        {"tree, hard, right", GameType::FindPath, Level::Hard, true, {std::pair{5, 5}, 0, Mark::Right}},
        {"tree, hard, wrong", GameType::FindPath, Level::Hard, false, {std::pair{9, 5}, 0, Mark::Right}},
        {"table, easy, right", GameType::FindProperty, Level::Easy, true, {std::pair{5, 5}, 5, Mark::Right}},
        {"table, easy, wrong", GameType::FindProperty, Level::Easy, false, {std::pair{5, 9}, 5, Mark::Wrong}},
        {"table, hard, right", GameType::FindProperty, Level::Hard, true, {std::pair{5, 5}, 5, Mark::Right}},
        {"table, hard, wrong", GameType::FindProperty, Level::Hard, false, {std::pair{5, 9}, 5, Mark::Wrong}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlaySession::Verdict verdict;
        verdict.asked = {1, askedAndChosen.first};
        verdict.chosen = c.right ? askedAndChosen.first : askedAndChosen.second;
        verdict.right = c.right;
        const AnswerMarks marks = answerMarks(c.type, c.level, verdict);
        EXPECT_EQ(marks.flash, c.marks.flash);
        EXPECT_EQ(marks.marked, c.marks.marked);
        if (marks.marked != 0) {
            EXPECT_EQ(marks.mark, c.marks.mark);
        }
    }
}

TEST(PlayRules, AtTheEndTheHighScoresTakeAScoredResultAndTheReviewFollowsMisses)
{
    struct EntryCase {
        bool keepsScores, open;
        HighScoreEntry entry;
    };
    for (const EntryCase c : {EntryCase{false, false, HighScoreEntry::None}, EntryCase{false, true, HighScoreEntry::None},
             EntryCase{true, false, HighScoreEntry::Show}, EntryCase{true, true, HighScoreEntry::FillInOpen}})
        EXPECT_EQ(highScoreEntryAtEnd(c.keepsScores, c.open), c.entry) << c.keepsScores << c.open;

    struct ReviewCase {
        bool wanted;
        std::size_t misses;
        bool follows;
    };
    for (const ReviewCase c : {ReviewCase{true, 0, false}, ReviewCase{true, 1, true}, ReviewCase{true, 40, true},
             ReviewCase{false, 0, false}, ReviewCase{false, 3, false}}) {
        Settings s;
        s.review = c.wanted;
        EXPECT_EQ(reviewFollows(s, c.misses), c.follows) << c.wanted << " " << c.misses;
    }
}

// A drill covers the start column, or every column when the player chose so, and takes new cells
// while today's allowance lasts: none once it is used up, however far past it.
TEST(PlayRules, TheDrillsScopeFollowsTheSettingsAndTodaysNewCells)
{
    struct Case {
        bool allColumns;
        int startColumn;
        int perDay;
        int newToday;
        DrillScope scope;
    };
    const Case cases[] = {
        {false, 4, 10, 0, {4, 10}}, {true, 4, 10, 0, {0, 10}}, {false, 17, 10, 3, {17, 7}},
        {false, 1, 10, 10, {1, 0}}, {false, 1, 10, 25, {1, 0}}, {true, 2, 0, 0, {0, 0}},
        {false, 2, 50, 49, {2, 1}},
    };
    for (const Case& c : cases) {
        Settings s;
        s.drillAllColumns = c.allColumns;
        s.startColumn = c.startColumn;
        s.newCellsPerDay = c.perDay;
        const DrillScope scope = drillScopeOf(s, c.newToday);
        EXPECT_EQ(scope.onlyColumn, c.scope.onlyColumn) << c.allColumns << " " << c.startColumn;
        EXPECT_EQ(scope.maxNew, c.scope.maxNew) << c.perDay << " " << c.newToday;
    }
}

} // namespace
