// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableLayout.h"

#include "Conversions.h"

TableLayout::TableLayout(const std::string& columnName, QSize box)
    : box_(box)
{
    const std::size_t open = columnName.find('<');
    shuffled_ = open != std::string::npos;
    if (!shuffled_)
        return;
    const std::size_t close = columnName.find('>');
    code_ = close != std::string::npos && close > open
        ? parseInt(columnName.substr(open + 1, close - open - 1))
        : std::nullopt;
    if (code_ == 1 || code_ == 2) {
        linesPerColumn_ = code_ == 1 ? 11 : 16;
        columns_ = 2;
    }
}

int TableLayout::lineTop(int line) const
{
    return (line - 1) * box_.height() / linesPerColumn_;
}

// A line that starts within ten pixels of the bottom has no room for its text: it continues at
// the top of the next column (of a one-column table: to the right of the box, out of sight).
// Lines past the second column's end would need a third: they are moved twice and then left.
QPoint TableLayout::wrapped(QPoint at) const
{
    for (int pass = 0; pass < 2 && at.y() + 10 >= box_.height(); ++pass)
        at += QPoint(box_.width() / columns_, -box_.height());
    return at;
}

QPoint TableLayout::textAt(int line) const
{
    return wrapped(QPoint(TextX, lineTop(line)));
}

QPoint TableLayout::pictureAt(int line, int k) const
{
    return textAt(line) + QPoint(PictureStep * k, -PictureLift);
}

QPoint TableLayout::cursorAt(int line) const
{
    return wrapped(QPoint(0, lineTop(line))) + CursorOffset;
}

std::size_t TableLayout::picturesPerLine() const
{
    const int room = box_.width() - TextX;
    return room > 0 ? static_cast<std::size_t>((room - 1) / PictureStep + 1) : 0;
}

TableLayout TableLayout::inBox(QSize box) const
{
    TableLayout resized = *this;
    resized.box_ = box;
    return resized;
}

// The points that lineAt gives to the line (which may start a pixel below the line's drawn top).
QRect TableLayout::lineRect(int line) const
{
    const auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    const int w = box_.width();
    const int h = box_.height();
    const int column = (line - 1) / linesPerColumn_;
    const int inColumn = (line - 1) % linesPerColumn_;
    return QRect(QPoint(ceilDiv(column * w, columns_), ceilDiv(inColumn * h, linesPerColumn_)),
                 QPoint(ceilDiv((column + 1) * w, columns_) - 1, ceilDiv((inColumn + 1) * h, linesPerColumn_) - 1));
}

int TableLayout::lineAt(QPoint point) const
{
    if (!QRect(QPoint(0, 0), box_).contains(point))
        return 0;
    int line = point.y() * linesPerColumn_ / box_.height() + 1;
    // Each column holds as many lines as whole line heights fit into the box.
    const int lineHeight = box_.height() / linesPerColumn_;
    if (columns_ == 2 && lineHeight > 0)
        line += (columns_ * point.x() / box_.width()) * (box_.height() / lineHeight);
    return line;
}
