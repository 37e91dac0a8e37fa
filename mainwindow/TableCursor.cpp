// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableCursor.h"

#include "Compositor.h"
#include "PaintBox.h"

TableCursor::TableCursor(Compositor& compositor, PaintBox& tableBox)
    : compositor_(compositor)
    , tableBox_(tableBox)
    , slot_(Compositor::NoSlot)
{
}

bool TableCursor::moveTo(int line, const TableLayout& table)
{
    if (line == line_)
        return true;
    if (line_ != 0 && slot_ != Compositor::NoSlot)
        compositor_.RestoreSlot(slot_);
    line_ = line;
    if (line == 0)
        return true;
    const QPoint at = table.cursorAt(line);
    const QSize size = picture_.deviceIndependentSize().toSize();
    if (slot_ == Compositor::NoSlot)
        slot_ = compositor_.SaveBoxRegion(tableBox_, at.x(), at.y(), size.width(), size.height());
    else
        compositor_.SaveRegionInto(slot_, &tableBox_.canvas(), at.x(), at.y(), size.width(), size.height());
    if (slot_ == Compositor::NoSlot) {
        line_ = 0;
        return false;
    }
    tableBox_.canvas().Draw(at.x(), at.y(), picture_);
    return true;
}

void TableCursor::release()
{
    compositor_.Release(slot_);
    slot_ = Compositor::NoSlot;
    line_ = 0;
}
