// SPDX-License-Identifier: GPL-3.0-or-later
// Moving the focus line of the property table with the keys, over the lines as TableLayout numbers
// them: a column of 32, or two columns of 11 or 16 where line 12 or 17 starts the second. A line
// exists when the layout has room for it and the window lists it (a row of the current list);
// the keys skip every other line. With no line focused (0, or a line that does not exist), any
// key focuses the first existing line. No key wraps around: at an end the focus stays.
//   Up, Down       the previous or next existing line, in number order (so Down at the foot of
//                  the first column goes on at the top of the second)
//   Home, End      the first or last existing line
//   Page Up/Down   the first or last existing line of the focus's column; when already there,
//                  the first line of the column before or the last of the column after (the whole
//                  table is always in sight, so a page is a column)
//   Left, Right    the other column at the same height, or its existing line nearest to that
//                  height (the upper one of two); nothing in a one-column table
#pragma once

#include "TableLayout.h"

#include <optional>
#include <vector>

class TableKeyNavigation {
public:
    enum class Key { Up, Down, Home, End, PageUp, PageDown, Left, Right };

    // `listedLines`: the lines the window lists (any order; numbers outside 1..32 are ignored).
    TableKeyNavigation(const TableLayout& layout, const std::vector<int>& listedLines);

    // The line a key moves the focus to from `from`; 0 only when no line exists.
    int next(int from, Key key) const;
    bool exists(int line) const;

    // The key of Qt's key code (Qt::Key_Up ...); nothing for any other key.
    static std::optional<Key> keyOf(int qtKey);

private:
    int column(int line) const;
    int row(int line) const;
    // The first or last existing line in [first, last], 0 if none.
    int firstIn(int first, int last) const;
    int lastIn(int first, int last) const;
    int nearestInColumn(int column, int row) const;

    int linesPerColumn_;
    int columns_;
    std::vector<bool> exists_;  // by line, index 0 unused
};
