// SPDX-License-Identifier: GPL-3.0-or-later
// Where the property table puts its lines. A column whose name carries no markup is one sorted
// column of 32 lines; "<1>" and "<2>" make two columns of 11 and 16 shuffled lines, any other
// number one shuffled column of 32. Computed once per table from the column's name and the box's
// size, and asked by the drawing, the cursor and the hover alike, so they never disagree.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstddef>
#include <optional>
#include <string>

class TableLayout {
public:
    // One sorted column of 32 lines in an empty box.
    TableLayout() = default;
    TableLayout(const std::string& columnName, QSize box);

    // 0 without markup; otherwise the markup's number, or nothing for an unreadable one ("<x>").
    std::optional<int> code() const { return code_; }
    // A name with markup lists its cells shuffled, in the larger font.
    bool shuffled() const { return shuffled_; }
    int textPoints() const { return shuffled_ ? 12 : 10; }
    int linesPerColumn() const { return linesPerColumn_; }
    int columns() const { return columns_; }
    QSize box() const { return box_; }

    // The top of a line (1-based) before it is moved to its column.
    int lineTop(int line) const;
    // Where a line's text, its k-th picture (from 0) and the cursor beside it are drawn. A place
    // past the bottom of the box moves up by the box's height into the next column.
    QPoint textAt(int line) const;
    QPoint pictureAt(int line, int k) const;
    QPoint cursorAt(int line) const;
    // How many pictures of a line start inside the box; the rest would not be seen.
    std::size_t picturesPerLine() const;
    // The band of the box that belongs to a line, and the line under a point of the box (which
    // may lie past the listed lines; 0 for a point outside the box).
    QRect lineRect(int line) const;
    int lineAt(QPoint point) const;

    // The same table in a box of another size (the table widens with the window).
    TableLayout inBox(QSize box) const;

    static constexpr int TextX = 25;
    static constexpr int PictureStep = 45;
    // Pictures stand this much above their line; the cursor sits left of and above it.
    static constexpr int PictureLift = 10;
    static constexpr QPoint CursorOffset{-10, -4};

private:
    QPoint wrapped(QPoint at) const;

    std::optional<int> code_ = 0;
    bool shuffled_ = false;
    int linesPerColumn_ = 32;
    int columns_ = 1;
    QSize box_;
};
