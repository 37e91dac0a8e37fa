// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableKeyNavigation.h"

#include "Element.h"

#include <Qt>

#include <algorithm>
#include <cstdlib>

namespace {
constexpr int tableLines = Element::Count;
}

TableKeyNavigation::TableKeyNavigation(const TableLayout& layout, const std::vector<int>& listedLines)
    : linesPerColumn_(std::max(1, layout.linesPerColumn())),
      columns_(std::max(1, layout.columns())),
      exists_(tableLines + 1, false)
{
    // A two-column layout of 11 lines a column has room for 22.
    const int room = std::min(tableLines, linesPerColumn_ * columns_);
    for (const int line : listedLines)
        if (line >= 1 && line <= room)
            exists_[static_cast<std::size_t>(line)] = true;
}

bool TableKeyNavigation::exists(int line) const
{
    return line >= 1 && line <= tableLines && exists_[static_cast<std::size_t>(line)];
}

int TableKeyNavigation::column(int line) const
{
    return (line - 1) / linesPerColumn_;
}

int TableKeyNavigation::row(int line) const
{
    return (line - 1) % linesPerColumn_;
}

int TableKeyNavigation::firstIn(int first, int last) const
{
    for (int line = std::max(first, 1); line <= std::min(last, tableLines); ++line)
        if (exists(line))
            return line;
    return 0;
}

int TableKeyNavigation::lastIn(int first, int last) const
{
    for (int line = std::min(last, tableLines); line >= std::max(first, 1); --line)
        if (exists(line))
            return line;
    return 0;
}

int TableKeyNavigation::nearestInColumn(int inColumn, int atRow) const
{
    const int top = inColumn * linesPerColumn_ + 1;
    int best = 0;
    for (int line = top; line < top + linesPerColumn_; ++line)
        if (exists(line) && (best == 0 || std::abs(row(line) - atRow) < std::abs(row(best) - atRow)))
            best = line;
    return best;
}

int TableKeyNavigation::next(int from, Key key) const
{
    const int first = firstIn(1, tableLines);
    if (!exists(from))
        return first;
    const int last = lastIn(1, tableLines);
    const int top = column(from) * linesPerColumn_ + 1;
    const int bottom = top + linesPerColumn_ - 1;
    // 0 (no such line) keeps the focus where it is.
    int to = 0;
    switch (key) {
    case Key::Up: to = lastIn(1, from - 1); break;
    case Key::Down: to = firstIn(from + 1, tableLines); break;
    case Key::Home: to = first; break;
    case Key::End: to = last; break;
    case Key::PageUp:
        to = firstIn(top, from - 1);
        if (to == 0)
            to = column(from) > 0 ? firstIn(top - linesPerColumn_, top - 1) : 0;
        break;
    case Key::PageDown:
        to = lastIn(from + 1, bottom);
        if (to == 0)
            to = lastIn(bottom + 1, bottom + linesPerColumn_);
        break;
    case Key::Left:
        to = column(from) > 0 ? nearestInColumn(column(from) - 1, row(from)) : 0;
        break;
    case Key::Right:
        to = column(from) + 1 < columns_ ? nearestInColumn(column(from) + 1, row(from)) : 0;
        break;
    }
    return to != 0 ? to : from;
}

std::optional<TableKeyNavigation::Key> TableKeyNavigation::keyOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Home: return Key::Home;
    case Qt::Key_End: return Key::End;
    case Qt::Key_PageUp: return Key::PageUp;
    case Qt::Key_PageDown: return Key::PageDown;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    default: return std::nullopt;
    }
}
