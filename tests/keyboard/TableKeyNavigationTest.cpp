// SPDX-License-Identifier: GPL-3.0-or-later
// The keys over the property table's lines, in its one-column and two-column layouts, with every
// line listed or some missing.
#include "TableKeyNavigation.h"

#include <gtest/gtest.h>

#include <Qt>

#include <numeric>
#include <string>
#include <vector>

namespace {

using Key = TableKeyNavigation::Key;

const QSize designBox(313, 470);

std::vector<int> linesUpTo(int last)
{
    std::vector<int> lines(static_cast<std::size_t>(last));
    std::iota(lines.begin(), lines.end(), 1);
    return lines;
}

std::vector<int> without(std::vector<int> lines, int line)
{
    std::erase(lines, line);
    return lines;
}

const char* nameOf(Key key)
{
    switch (key) {
    case Key::Up: return "Up";
    case Key::Down: return "Down";
    case Key::Home: return "Home";
    case Key::End: return "End";
    case Key::PageUp: return "PageUp";
    case Key::PageDown: return "PageDown";
    case Key::Left: return "Left";
    case Key::Right: return "Right";
    }
    return "?";
}

struct Case {
    int from;
    Key key;
    int to;
};

void expectMoves(const std::string& column, const std::vector<int>& listed, const std::vector<Case>& cases)
{
    const TableKeyNavigation keys(TableLayout(column, designBox), listed);
    for (const Case& c : cases)
        EXPECT_EQ(keys.next(c.from, c.key), c.to) << column << " (" << listed.size() << " listed) from " << c.from
                                                  << " " << nameOf(c.key);
}

TEST(TableKeyNavigation, OneColumnOfThirtyTwoLines)
{
    expectMoves("Farbe", linesUpTo(32), {
        // Nothing focused: any key focuses the first line.
        {0, Key::Down, 1}, {0, Key::Up, 1}, {0, Key::End, 1}, {0, Key::PageDown, 1}, {0, Key::Right, 1},
        {33, Key::Down, 1}, {-1, Key::Up, 1},
        {1, Key::Up, 1}, {1, Key::Down, 2}, {17, Key::Down, 18}, {17, Key::Up, 16}, {32, Key::Down, 32},
        {17, Key::Home, 1}, {17, Key::End, 32}, {1, Key::Home, 1}, {32, Key::End, 32},
        // One column is one page.
        {17, Key::PageDown, 32}, {32, Key::PageDown, 32}, {17, Key::PageUp, 1}, {1, Key::PageUp, 1},
        // No other column.
        {17, Key::Left, 17}, {17, Key::Right, 17},
    });
}

TEST(TableKeyNavigation, OneColumnSkipsLinesNotListed)
{
    expectMoves("Farbe", without(without(linesUpTo(20), 1), 5), {
        {0, Key::Down, 2}, {0, Key::Home, 2}, {10, Key::Home, 2}, {2, Key::Up, 2},
        {4, Key::Down, 6}, {6, Key::Up, 4},
        {10, Key::End, 20}, {20, Key::Down, 20}, {10, Key::PageDown, 20}, {10, Key::PageUp, 2},
        // A focus on a line that is not there is no focus.
        {5, Key::Down, 2}, {25, Key::Up, 2},
    });
}

TEST(TableKeyNavigation, TwoColumnsOfElevenLines)
{
    expectMoves("Zeichen<1>", linesUpTo(22), {
        {0, Key::Left, 1},
        // Down at the foot of the first column goes on at the top of the second.
        {11, Key::Down, 12}, {12, Key::Up, 11}, {22, Key::Down, 22},
        {3, Key::Right, 14}, {14, Key::Left, 3}, {3, Key::Left, 3}, {14, Key::Right, 14},
        {11, Key::Right, 22}, {12, Key::Left, 1},
        // A page is a column: its foot, then the foot of the next.
        {3, Key::PageDown, 11}, {11, Key::PageDown, 22}, {14, Key::PageDown, 22}, {22, Key::PageDown, 22},
        {20, Key::PageUp, 12}, {12, Key::PageUp, 1}, {5, Key::PageUp, 1}, {1, Key::PageUp, 1},
        {5, Key::End, 22}, {20, Key::Home, 1},
    });
}

TEST(TableKeyNavigation, TwoColumnsHaveNoRoomPastTheirLines)
{
    // The game may list more rows than two columns of eleven show: the rest are no lines.
    expectMoves("Zeichen<1>", linesUpTo(32), {
        {5, Key::End, 22}, {22, Key::Down, 22}, {14, Key::PageDown, 22}, {25, Key::Up, 1},
    });
}

TEST(TableKeyNavigation, ASideStepFindsTheNearestLineOfTheOtherColumn)
{
    expectMoves("Zeichen<1>", linesUpTo(15), {
        // The second column holds lines 12..15 (its rows 1..4).
        {9, Key::Right, 15}, {2, Key::Right, 13}, {15, Key::Left, 4},
        {11, Key::PageDown, 15}, {15, Key::Down, 15}, {15, Key::End, 15},
    });
    std::vector<int> listed = linesUpTo(11);
    listed.insert(listed.end(), {12, 16});
    expectMoves("Zeichen<1>", listed, {
        // Rows 1 and 5 of the second column are as near to row 3: the upper one.
        {3, Key::Right, 12}, {4, Key::Right, 16}, {16, Key::Left, 5}, {12, Key::Down, 16},
    });
}

TEST(TableKeyNavigation, TwoColumnsOfSixteenLines)
{
    expectMoves("Worte<2>", linesUpTo(32), {
        {16, Key::Down, 17}, {17, Key::Up, 16}, {5, Key::Right, 21}, {21, Key::Left, 5},
        {16, Key::Right, 32}, {5, Key::PageDown, 16}, {16, Key::PageDown, 32}, {17, Key::PageUp, 1},
        {30, Key::PageUp, 17}, {1, Key::End, 32},
    });
}

TEST(TableKeyNavigation, AnEmptyTableHasNoFocus)
{
    for (const std::string column : {"Farbe", "Zeichen<1>"})
        expectMoves(column, {}, {{0, Key::Down, 0}, {3, Key::Home, 0}, {3, Key::Right, 0}});
    expectMoves("Farbe", {0, 33, -4}, {{0, Key::Down, 0}});
}

TEST(TableKeyNavigation, QtKeysGiveTheirKeys)
{
    struct KeyCase {
        int qtKey;
        std::optional<Key> key;
    };
    const KeyCase cases[] = {
        {Qt::Key_Up, Key::Up}, {Qt::Key_Down, Key::Down}, {Qt::Key_Home, Key::Home}, {Qt::Key_End, Key::End},
        {Qt::Key_PageUp, Key::PageUp}, {Qt::Key_PageDown, Key::PageDown}, {Qt::Key_Left, Key::Left},
        {Qt::Key_Right, Key::Right}, {Qt::Key_Return, std::nullopt}, {Qt::Key_A, std::nullopt},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(TableKeyNavigation::keyOf(c.qtKey), c.key) << c.qtKey;
}

} // namespace
