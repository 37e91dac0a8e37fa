// SPDX-License-Identifier: GPL-3.0-or-later
// The random question list: which cells each level asks, in which column order, each once, and
// what happens when the table has fewer cells than a level needs.
#include "Game.h"
#include "KbFileBuilder.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// A game over a knowledge base built for the test, its clock fixed at a given second.
struct GameOn {
    TempDir dir;
    KnowledgeBase db;
    RandomSource random;
    std::int64_t now = 1;
    Game game;

    explicit GameOn(const KbFileBuilder& file)
        : db(nullptr, dir.write("Kabb.odb", file.text()))
        , game(&db, random, [this] { return now; })
    {
    }

    // The level by the number the options file keeps, so that numbers outside the game's are tried too.
    std::vector<Game::Question> make(int level, int startColumn)
    {
        game.SetLevel(static_cast<Level>(level));
        game.SetStartColumn(startColumn);
        const int count = game.MakeQuestionList();
        EXPECT_EQ(count, game.QuestionCount);
        return {game.QuestionList.begin() + 1, game.QuestionList.begin() + 1 + count};
    }
};

KbFileBuilder fullTable(int columns = 17, int lastRow = 32)
{
    KbFileBuilder file(columns, 8);
    for (int col = 1; col <= columns; ++col)
        file.fill(col, 1, lastRow);
    return file;
}

// Every question is a filled cell of the game's area, and none is asked twice.
void expectDistinctFilledCells(const std::vector<Game::Question>& list, const KnowledgeBase& db)
{
    std::set<std::pair<int, int>> seen;
    for (const Game::Question& q : list) {
        EXPECT_GE(q.Column, 1);
        EXPECT_LE(q.Column, 17);
        EXPECT_GE(q.Row, 1);
        EXPECT_LE(q.Row, 32);
        EXPECT_NE(db.GetCell(q.Column, q.Row), KnowledgeBase::NoValue);
        EXPECT_TRUE(seen.insert({q.Column, q.Row}).second) << q.Column << "," << q.Row;
    }
}

// The columns in the order the list first reaches them.
std::vector<int> columnOrder(const std::vector<Game::Question>& list)
{
    std::vector<int> order;
    for (const Game::Question& q : list) {
        if (order.empty() || order.back() != q.Column)
            order.push_back(q.Column);
    }
    return order;
}

TEST(QuestionList, EasyAndTutorialAskEveryFilledCellOfTheStartColumnOnce)
{
    KbFileBuilder file(4, 8);
    for (int row = 1; row <= 34; row += (row % 3 == 0 ? 2 : 1))
        file.cell(3, row, "x" + std::to_string(row));
    file.fill(2, 1, 32);
    for (const int level : {-1, 0}) {
        GameOn g(file);
        std::set<int> filledRows;
        for (int row = 1; row <= 32; ++row) {
            if (g.db.GetCell(3, row) != KnowledgeBase::NoValue)
                filledRows.insert(row);
        }
        const auto list = g.make(level, 3);
        ASSERT_EQ(static_cast<int>(list.size()), static_cast<int>(filledRows.size()));
        std::set<int> askedRows;
        for (const Game::Question& q : list) {
            EXPECT_EQ(q.Column, 3);
            askedRows.insert(q.Row);
        }
        EXPECT_EQ(askedRows, filledRows);
        expectDistinctFilledCells(list, g.db);
    }
}

TEST(QuestionList, EasyOrderFollowsTheRowDrawsOfTheSeed)
{
    // Seeded with 1, the rows drawn are 6, 29, 27, 25, 25, 4, 13, 31: a repeat is skipped.
    GameOn g(fullTable(1));
    const auto list = g.make(0, 1);
    ASSERT_EQ(list.size(), 32u);
    const int expected[] = {6, 29, 27, 25, 4, 13, 31};
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(list[i].Row, expected[i]) << i;
}

TEST(QuestionList, EasyWithOneOrNoFilledCell)
{
    KbFileBuilder file(3, 8);
    file.cell(1, 17, "only").cell(2, 33, "below").cell(2, 34, "game");
    GameOn g(file);
    const auto one = g.make(0, 1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].Column, 1);
    EXPECT_EQ(one[0].Row, 17);

    // Rows 33 and 34 are never asked.
    EXPECT_TRUE(g.make(0, 2).empty());
    int column = -1;
    int row = -1;
    EXPECT_EQ(g.game.NextQuestion(column, row), -1);
    EXPECT_EQ(column, 0);
    EXPECT_EQ(row, 0);
}

TEST(QuestionList, NextQuestionCountsDownToZeroThenMinusOne)
{
    KbFileBuilder file(1, 8);
    file.fill(1, 1, 3);
    GameOn g(file);
    g.make(0, 1);
    int column = 0;
    int row = 0;
    std::set<int> rows;
    for (const int left : {2, 1, 0}) {
        EXPECT_EQ(g.game.NextQuestion(column, row), left);
        EXPECT_EQ(column, 1);
        rows.insert(row);
    }
    EXPECT_EQ(rows, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(g.game.NextQuestion(column, row), -1);
    EXPECT_EQ(g.game.NextQuestion(column, row), -1);
    EXPECT_EQ(column, 0);
}

TEST(QuestionList, MediumTakesWholeColumnsInTheDocumentedOrder)
{
    struct Case {
        int columns;      // columns 1..columns hold 10 filled cells each
        int startColumn;
        std::vector<int> order;
    };
    const Case cases[] = {
        {17, 17, {17, 16, 15, 14, 13, 12, 11, 10, 9, 8}},
        {10, 5, {5, 6, 7, 8, 9, 10, 4, 3, 2, 1}},
        {10, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        // A start column past the last filled column adds nothing and goes down from the last.
        {10, 14, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
    };
    for (const Case& c : cases) {
        KbFileBuilder file(17, 8);
        for (int col = 1; col <= c.columns; ++col)
            file.fill(col, 1, 10);
        GameOn g(file);
        g.make(1, c.startColumn);
        EXPECT_EQ(g.game.QuestionCount, 93);
        // The last column is added whole, past the 93 questions that are asked.
        const std::vector<Game::Question> all(g.game.QuestionList.begin() + 1,
                                              g.game.QuestionList.begin() + 101);
        EXPECT_EQ(columnOrder(all), c.order) << "start " << c.startColumn;
        expectDistinctFilledCells(all, g.db);
        EXPECT_EQ(g.game.QuestionList[101].Column, 0);
    }
}

TEST(QuestionList, MediumStopsBetweenColumnsOnceNinetyThreeAreReached)
{
    // Full columns of 32: columns 16 and 17 give 64, column 15 (the highest not yet done) the rest.
    GameOn g(fullTable());
    const auto list = g.make(1, 16);
    EXPECT_EQ(list.size(), 93u);
    EXPECT_EQ(columnOrder(list), (std::vector<int>{16, 17, 15}));
    expectDistinctFilledCells(list, g.db);
}

TEST(QuestionList, HardAsksDistinctFilledCellsFromTheWholeTable)
{
    GameOn g(fullTable());
    const auto list = g.make(2, 3);
    EXPECT_EQ(list.size(), 156u);
    expectDistinctFilledCells(list, g.db);
    EXPECT_GT(columnOrder(list).size(), 17u);
}

TEST(QuestionList, FewerFilledCellsThanALevelNeedsEndWithAllThereAre)
{
    KbFileBuilder file(17, 8);
    file.fill(2, 1, 20).fill(9, 5, 30).fill(17, 30, 34);
    const int filled = 20 + 26 + 3;
    for (const int level : {1, 2}) {
        GameOn g(file);
        const auto list = g.make(level, 9);
        EXPECT_EQ(static_cast<int>(list.size()), filled) << level;
        expectDistinctFilledCells(list, g.db);
    }
}

TEST(QuestionList, SettingsOutsideTheirRangesGiveAnEmptyList)
{
    const std::pair<int, int> cases[] = {{0, 0}, {0, 18}, {0, -1}, {-2, 1}, {3, 1}, {2, 0}, {1, 20}};
    for (const auto& [level, startColumn] : cases) {
        GameOn g(fullTable());
        EXPECT_TRUE(g.make(level, startColumn).empty()) << level << "," << startColumn;
        int column = -1;
        int row = -1;
        EXPECT_EQ(g.game.NextQuestion(column, row), -1);
        EXPECT_EQ(column, 0);
        EXPECT_EQ(row, 0);
    }
}

TEST(QuestionList, ANewListNeverHandsOutSlotsOfAnEarlierOne)
{
    GameOn g(fullTable());
    g.make(2, 1);
    g.make(0, 5);
    EXPECT_EQ(g.game.QuestionCount, 32);
    for (int slot = 33; slot < Game::QuestionSlots; ++slot)
        EXPECT_EQ(g.game.QuestionList[slot].Column, 0) << slot;
}

TEST(QuestionList, SameSecondGivesTheSameListAnotherSecondADifferentOne)
{
    GameOn g(fullTable());
    g.now = 1765800000;
    const auto first = g.make(2, 1);
    const auto again = g.make(2, 1);
    g.now = 1765800001;
    const auto later = g.make(2, 1);
    auto same = [](const auto& a, const auto& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const Game::Question& x, const Game::Question& y) {
                              return x.Column == y.Column && x.Row == y.Row;
                          });
    };
    EXPECT_TRUE(same(first, again));
    EXPECT_FALSE(same(first, later));
}

TEST(QuestionList, GenerationReseedsTheSharedRandomSource)
{
    // The sound effects draw from the same source: after a generation that drew nothing (a column
    // with one cell), the next draw is the first of the clock's seed.
    KbFileBuilder file(1, 8);
    file.cell(1, 4, "one");
    GameOn g(file);
    g.random.Next();
    g.now = 12345;
    g.make(0, 1);
    EXPECT_EQ(g.random.Next(), 1220244142);
}

} // namespace
