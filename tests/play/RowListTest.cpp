// SPDX-License-Identifier: GPL-3.0-or-later
// The property table's row lists: sorted by cell text, or shuffled and kept while the same column
// is shown, and the mapping of a table line back to its row.
#include "Game.h"
#include "KbFileBuilder.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Writes a small knowledge base into a temporary folder, builds a Game on it and reads the
// resulting row list back line by line. Each test fills columns through KbFileBuilder, has
// MakeSortedList or MakeShuffledList build a list, and checks the rows GetListRow gives for its
// lines. The game holds one list at a time, so a later call for another column replaces the
// earlier one. The members initialise in declaration order: the folder must exist before the
// database file is written, and the database and random source before the game that uses them.
struct ListsOn {
    TempDir dir;
    KnowledgeBase db;
    RandomSource random;
    Game game;

    explicit ListsOn(const KbFileBuilder& file)
        : db(nullptr, dir.write("Kabb.odb", file.text()))
        , game(&db, random)
    {
    }

    std::vector<int> rows(int n) const
    {
        std::vector<int> result;
        for (int line = 1; line <= n; ++line)
            result.push_back(game.GetListRow(line));
        return result;
    }
};

TEST(SortedList, OrdersByCellBytesAndKeepsRowOrderForEqualTexts)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::string>> cells;
        std::vector<int> rows;
    };
    // Bytes compare as unsigned: in the umlaut case A (0x41), B, a and b come before 0x80 and
    // 0xE4, which signed chars would put first. Equal texts fall back to the row number, not the
    // order of filling: row 9 is written before row 2 but listed after it.
    const Case cases[] = {
        {"colours", {{3, "Rot"}, {7, "Blau"}, {5, "Gelb"}}, {7, 5, 3}},
        {"equal texts", {{9, "same"}, {2, "same"}, {4, "other"}, {30, "same"}}, {4, 2, 9, 30}},
        {"case and umlauts", {{1, "b"}, {2, "B"}, {3, "\xE4rger"}, {4, "a"}, {5, "A"}, {6, "\x80"}},
         {5, 2, 4, 1, 6, 3}},
        {"prefix first", {{1, "Abc"}, {2, "Ab"}, {3, "Ab<astro:1>"}}, {2, 3, 1}},
    };
    for (const Case& c : cases) {
        KbFileBuilder file(2, 16);
        for (const auto& [row, text] : c.cells)
            file.cell(2, row, text);
        ListsOn l(file);
        const int n = l.game.MakeSortedList(2);
        ASSERT_EQ(n, static_cast<int>(c.rows.size())) << c.what;
        EXPECT_EQ(l.rows(n), c.rows) << c.what;
        for (int line = 1; line <= n; ++line)
            EXPECT_EQ(l.game.RandomList[line].Text, l.db.GetCell(2, l.game.GetListRow(line)));
    }
}

TEST(RowLists, EmptyColumnGivesNoLines)
{
    KbFileBuilder file(2, 8);
    // Rows 33 and 34 lie below the 32 game rows, so column 1 holds text yet yields no line.
    file.cell(1, 33, "below").cell(1, 34, "game");
    ListsOn l(file);
    EXPECT_EQ(l.game.MakeSortedList(1), 0);
    EXPECT_EQ(l.game.MakeShuffledList(1), 0);
    EXPECT_EQ(l.game.MakeSortedList(7), 0);
    EXPECT_EQ(l.game.GetListRow(1), 0);
}

TEST(RowLists, LinesPastTheListAreNoRows)
{
    KbFileBuilder file(2, 8);
    file.fill(1, 1, 32).fill(2, 1, 3);
    ListsOn l(file);
    EXPECT_EQ(l.game.MakeSortedList(1), 32);
    EXPECT_EQ(l.game.MakeSortedList(2), 3);
    for (const int line : {0, 4, 32, 33, -1, 1000})
        EXPECT_EQ(l.game.GetListRow(line), 0) << line;
    EXPECT_NE(l.game.GetListRow(3), 0);
}

TEST(ShuffledList, ListsEveryFilledRowOnceAndNeverRowsBelowTheGame)
{
    KbFileBuilder file(2, 8);
    file.fill(1, 3, 34).fill(2, 1, 32);
    ListsOn l(file);
    const int n = l.game.MakeShuffledList(1);
    ASSERT_EQ(n, 30);
    std::vector<int> rows = l.rows(n);
    // Sorting removes the random order, so a missing or repeated row shows up as a difference from
    // 3 to 32.
    std::sort(rows.begin(), rows.end());
    std::vector<int> expected(30);
    std::iota(expected.begin(), expected.end(), 3);
    EXPECT_EQ(rows, expected);
}

TEST(ShuffledList, SameColumnKeepsItsOrderUntilAnotherListReplacesIt)
{
    KbFileBuilder file(3, 8);
    file.fill(1, 1, 32).fill(2, 1, 32).fill(3, 1, 32);
    ListsOn l(file);

    l.game.MakeShuffledList(1);
    const auto first = l.rows(32);
    EXPECT_EQ(l.game.MakeShuffledList(1), 32);
    EXPECT_EQ(l.rows(32), first);

    // Another shuffled column in between: column 1 is shuffled anew.
    l.game.MakeShuffledList(2);
    l.game.MakeShuffledList(1);
    const auto second = l.rows(32);
    EXPECT_NE(second, first);

    // A sorted list in between forgets the shuffled column too.
    l.game.MakeSortedList(3);
    l.game.MakeShuffledList(1);
    const auto third = l.rows(32);
    EXPECT_NE(third, second);
    for (int line = 1; line <= 32; ++line)
        EXPECT_EQ(l.game.RandomList[line].Text, l.db.GetCell(1, l.game.GetListRow(line)));
}

TEST(ShuffledList, EveryRunShowsTheSameSequenceOfOrders)
{
    KbFileBuilder file(2, 8);
    file.fill(1, 1, 32).fill(2, 1, 32);
    ListsOn a(file);
    ListsOn b(file);
    // Column 1 returns after column 2, so the third pass compares a fresh shuffle rather than a
    // kept list.
    for (const int col : {1, 2, 1}) {
        a.game.MakeShuffledList(col);
        b.game.MakeShuffledList(col);
        EXPECT_EQ(a.rows(32), b.rows(32));
    }
}

TEST(ShuffledList, EveryRowIsEquallyLikelyOnEveryLine)
{
    // With a correct uniform shuffle each row lands on line 1 and on line 32 about 1/32 of the
    // time. A shuffle that never leaves a number in place, or favours early positions, fails.
    KbFileBuilder file(2, 8);
    file.fill(1, 1, 32).fill(2, 1, 32);
    ListsOn l(file);
    constexpr int shuffles = 6400;
    // Index 0 is spare, so that rows 1 to 32 index directly.
    std::vector<int> firstLine(33), lastLine(33);
    for (int i = 0; i < shuffles; ++i) {
        // Alternating between columns 1 and 2 forces a new shuffle each time; repeating one column
        // would count the same order 6400 times.
        l.game.MakeShuffledList(1 + i % 2);
        ++firstLine[l.game.GetListRow(1)];
        ++lastLine[l.game.GetListRow(32)];
    }
    for (int row = 1; row <= 32; ++row) {
        // The expected count is 6400 / 32 = 200, with a standard deviation near 14, so a margin of
        // 80 leaves ample room for chance.
        EXPECT_GT(firstLine[row], 120) << row;
        EXPECT_LT(firstLine[row], 280) << row;
        EXPECT_GT(lastLine[row], 120) << row;
        EXPECT_LT(lastLine[row], 280) << row;
    }
}

} // namespace
