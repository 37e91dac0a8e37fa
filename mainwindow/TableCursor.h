// SPDX-License-Identifier: GPL-3.0-or-later
// The cursor picture beside the property table's line under the mouse. It keeps the patch of the
// table it covers in a compositor slot, to put back when it moves on.
#pragma once

#include "TableLayout.h"

#include <QImage>

class PaintBox;
class Compositor;

class TableCursor {
public:
    TableCursor(Compositor& compositor, PaintBox& tableBox);

    void setPicture(const QImage& picture) { picture_ = picture; }

    // Puts the cursor beside the line (0: nowhere). False when the compositor had no slot left:
    // the cursor is then not drawn, and every other user keeps its slots; the next move tries
    // again.
    bool moveTo(int line, const TableLayout& table);
    // Forgets the cursor's patch: the table under it has been drawn anew (or the compositor's
    // slots were freed), so the old patch must never come back.
    void release();

    // The line the cursor is drawn beside, 0 for none; its slot, or Compositor::NoSlot.
    int line() const { return line_; }
    int slot() const { return slot_; }

private:
    Compositor& compositor_;
    PaintBox& tableBox_;
    QImage picture_;
    int slot_;
    int line_ = 0;
};
