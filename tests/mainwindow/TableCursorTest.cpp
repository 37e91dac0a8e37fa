// SPDX-License-Identifier: GPL-3.0-or-later
// The table cursor on its own: drawn beside a line of the table, it keeps the patch it covers and
// puts it back when it moves on, and forgets it once the table has been drawn anew.
#include "TableCursor.h"

#include "Compositor.h"
#include "PaintBox.h"
#include "TableLayout.h"

#include <gtest/gtest.h>

namespace {

const QSize TableSize(313, 470);

// A table with detail in every pixel, so that a patch put back one pixel off shows.
void drawTable(Canvas& canvas, int seed)
{
    QImage table(canvas.Size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < table.height(); ++y)
        for (int x = 0; x < table.width(); ++x)
            table.setPixel(x, y, qRgb((x * 7 + seed) % 256, (y * 5 + seed) % 256, (x * y + seed) % 256));
    canvas.Draw(0, 0, table);
}

// The cursor picture: opaque red with a clear top right corner, 30 x 12 pixels. Beside the first
// column it begins 10 pixels left of the box.
QImage cursorPicture()
{
    QImage picture(30, 12, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    for (int y = 0; y < 4; ++y)
        for (int x = 26; x < 30; ++x)
            picture.setPixelColor(x, y, Qt::transparent);
    return picture;
}

struct Table {
    Table()
    {
        box.resize(TableSize);
        drawTable(box.canvas(), 0);
        cursor.setPicture(cursorPicture());
    }
    // The part of the canvas the cursor covers beside the line.
    QRect cursorArea(int line) const { return QRect(layout.cursorAt(line), QSize(30, 12)); }
    QImage shown(const QRect& area) { return box.canvas().Image().copy(area); }

    PaintBox box;
    Compositor compositor;
    // One sorted column of 32 lines: every line has a place of its own.
    TableLayout layout{"Zahl", TableSize};
    TableCursor cursor{compositor, box};
};

TEST(TableCursor, DrawsBesideTheLineAndPutsBackWhatItCoveredWhenItMovesOn)
{
    Table t;
    const QImage table = t.box.canvas().Image();
    ASSERT_TRUE(t.cursor.moveTo(3, t.layout));
    EXPECT_EQ(t.cursor.line(), 3);
    ASSERT_NE(t.cursor.slot(), Compositor::NoSlot);
    const QRect at3 = t.cursorArea(3);
    EXPECT_EQ(t.box.canvas().Pixel(at3.right(), at3.bottom()), QColor(Qt::red));
    // Its clear corner shows the table.
    EXPECT_EQ(t.box.canvas().Pixel(at3.right(), at3.top()), QColor(table.pixel(at3.topRight())));

    ASSERT_TRUE(t.cursor.moveTo(20, t.layout));
    EXPECT_EQ(t.cursor.line(), 20);
    EXPECT_TRUE(t.shown(at3) == table.copy(at3)) << "the patch under line 3 did not come back";
    const QRect at20 = t.cursorArea(20);
    EXPECT_EQ(t.box.canvas().Pixel(at20.right(), at20.bottom()), QColor(Qt::red));

    // Nowhere: the whole table is as it was; the slot stays for the next line.
    const int slot = t.cursor.slot();
    ASSERT_TRUE(t.cursor.moveTo(0, t.layout));
    EXPECT_EQ(t.cursor.line(), 0);
    EXPECT_EQ(t.cursor.slot(), slot);
    EXPECT_TRUE(t.box.canvas().Image() == table);
}

TEST(TableCursor, TheSameLineAgainDrawsNothingNew)
{
    Table t;
    ASSERT_TRUE(t.cursor.moveTo(5, t.layout));
    // Something drawn over the cursor stays: the cursor does not draw or save again.
    const QRect at5 = t.cursorArea(5);
    t.box.canvas().SetPixel(at5.right(), at5.bottom(), Qt::green);
    ASSERT_TRUE(t.cursor.moveTo(5, t.layout));
    EXPECT_EQ(t.box.canvas().Pixel(at5.right(), at5.bottom()), QColor(Qt::green));
    EXPECT_EQ(t.cursor.line(), 5);
}

// After the table is drawn anew the old patch must never come back over the new table.
TEST(TableCursor, AfterItsReleaseTheOldPatchNeverComesBack)
{
    Table t;
    ASSERT_TRUE(t.cursor.moveTo(3, t.layout));
    const int slot = t.cursor.slot();
    drawTable(t.box.canvas(), 99);
    t.cursor.release();
    EXPECT_EQ(t.cursor.slot(), Compositor::NoSlot);
    EXPECT_EQ(t.cursor.line(), 0);
    EXPECT_TRUE(t.compositor.Slots[static_cast<std::size_t>(slot)].Free);
    const QImage redrawn = t.box.canvas().Image();

    // Back on the same line: drawn again, on the new table.
    ASSERT_TRUE(t.cursor.moveTo(3, t.layout));
    const QRect at3 = t.cursorArea(3);
    EXPECT_EQ(t.box.canvas().Pixel(at3.right(), at3.bottom()), QColor(Qt::red));
    ASSERT_TRUE(t.cursor.moveTo(4, t.layout));
    EXPECT_TRUE(t.shown(at3) == redrawn.copy(at3)) << "the patch of the old table came back";
    ASSERT_TRUE(t.cursor.moveTo(0, t.layout));
    EXPECT_TRUE(t.box.canvas().Image() == redrawn);
}

// Without a free slot in the compositor the cursor draws nothing and says so, and takes no other
// user's slot; once one is free again, the next move has it.
TEST(TableCursor, WithoutAFreeSlotItDrawsNothing)
{
    Table t;
    Canvas elsewhere(QSize(20, 20));
    for (int i = 0; i < Compositor::SlotCount; ++i)
        ASSERT_NE(t.compositor.SaveRegion(&elsewhere, 0, 0, 10, 10), Compositor::NoSlot);
    const QImage table = t.box.canvas().Image();
    EXPECT_FALSE(t.cursor.moveTo(7, t.layout));
    EXPECT_EQ(t.cursor.line(), 0);
    EXPECT_EQ(t.cursor.slot(), Compositor::NoSlot);
    EXPECT_TRUE(t.box.canvas().Image() == table);

    for (int slot = 0; slot < Compositor::SlotCount; ++slot)
        EXPECT_FALSE(t.compositor.Slots[static_cast<std::size_t>(slot)].Free) << slot;
    EXPECT_FALSE(t.cursor.moveTo(8, t.layout));

    t.compositor.Release(4);
    ASSERT_TRUE(t.cursor.moveTo(7, t.layout));
    EXPECT_EQ(t.cursor.line(), 7);
    EXPECT_NE(t.cursor.slot(), Compositor::NoSlot);
}

} // namespace
