// SPDX-License-Identifier: GPL-3.0-or-later
#include "Compositor.h"

#include "PaintBox.h"

#include <algorithm>

namespace {

// Every copy of the compositor replaces the pixels, whatever copy mode a caller left on the
// canvas (the table's shading ANDs on the work bitmap); the caller gets its mode back.
void replacePixels(Canvas& dest, QPoint at, const QImage& source, const QRect& from)
{
    const CopyMode callersMode = dest.Mode;
    dest.Mode = CopyMode::Copy;
    dest.CopyRect(QRect(at, from.size()), source, from);
    dest.Mode = callersMode;
}

} // namespace

Compositor::Compositor(QSize workSize)
    : WorkBitmap(workSize)
{
    WorkBitmap.Brush.Style = BrushStyle::Clear;
    WorkBitmap.Font.Name = QStringLiteral("Arial");
    WorkBitmap.Font.Color = QColor(255, 255, 0);
}

Compositor::~Compositor()
{
    ReleaseAll();
}

int Compositor::FindFreeSlot()
{
    // The cursor stays on the slot it hands out, so successive saves go round the slots in turn
    // instead of always reusing the lowest free one.
    for (int looked = 0; looked < SlotCount; ++looked) {
        if (looked > 0)
            searchCursor_ = (searchCursor_ + 1) % SlotCount;
        if (Slots[searchCursor_].Free)
            return searchCursor_;
    }
    return NoSlot;
}

int Compositor::SaveRegion(Canvas* canvas, int x, int y, int w, int h)
{
    if (canvas == nullptr)
        return NoSlot;
    const int slot = FindFreeSlot();
    if (slot == NoSlot)
        return NoSlot;
    return SaveRegionInto(slot, canvas, x, y, w, h);
}

int Compositor::SaveRegionInto(int slot, Canvas* canvas, int x, int y, int w, int h)
{
    if (!isSlotNumber(slot) || canvas == nullptr)
        return NoSlot;
    store(slot, *canvas, QRect(x, y, w, h), canvas->Image());
    return slot;
}

int Compositor::SaveBoxRegion(PaintBox& box, int x, int y, int w, int h)
{
    if (w == 0)
        w = box.width() - x;
    if (h == 0)
        h = box.height() - y;
    return SaveRegion(&box.canvas(), x, y, w, h);
}

int Compositor::SaveWork(PaintBox& box, int x, int y, int w, int h)
{
    if (x == WholeBox)
        x = 0;
    if (y == WholeBox)
        y = 0;
    if (w == WholeBox)
        w = box.width();
    if (h == WholeBox)
        h = box.height();
    const int slot = FindFreeSlot();
    if (slot == NoSlot)
        return NoSlot;
    reachWork(x + w, y + h);
    store(slot, box.canvas(), QRect(x, y, w, h), WorkBitmap.Image());
    return slot;
}

int Compositor::CaptureBox(const QImage& snapshot, PaintBox& box)
{
    return CaptureBoxPart(snapshot, 0, 0, box.width(), box.height(), box);
}

int Compositor::CaptureBoxPart(const QImage& snapshot, int x, int y, int w, int h, PaintBox& box)
{
    workAtRatio(box.canvas().Ratio());
    reachWork(x + w, y + h);
    // QImage::copy gives zero pixels (black, or clear in a format with alpha) where the box reaches
    // past the snapshot, rather than whatever an earlier composition left in the work bitmap.
    const QRect part(box.x() + x, box.y() + y, w, h);
    const QImage under = snapshot.copy(deviceRect(part, snapshot.devicePixelRatio()));
    replacePixels(WorkBitmap, QPoint(x, y), under, QRect(0, 0, w, h));
    return SaveWork(box, x, y, w, h);
}

int Compositor::BeginCompose(int slot)
{
    if (!holdsImage(slot))
        return NoSlot;
    Current = slot;
    const Slot& s = Slots[slot];
    workAtRatio(s.Saved->Ratio());
    reachWork(s.Width, s.Height);
    replacePixels(WorkBitmap, QPoint(0, 0), s.Saved->Image(), QRect(0, 0, s.Width, s.Height));
    return 0;
}

int Compositor::Flush()
{
    if (!holdsImage(Current))
        return NoSlot;
    const Slot& s = Slots[Current];
    // A caller may have made a slot Current by hand that is larger than anything composed so far.
    reachWork(s.Width, s.Height);
    replacePixels(*s.Target, QPoint(s.X, s.Y), WorkBitmap.Image(), QRect(0, 0, s.Width, s.Height));
    return 0;
}

int Compositor::FlushIfCurrent(int slot)
{
    return slot == Current ? Flush() : -1;
}

int Compositor::RestoreSlot(int slot)
{
    if (!holdsImage(slot))
        return NoSlot;
    const Slot& s = Slots[slot];
    replacePixels(*s.Target, QPoint(s.X, s.Y), s.Saved->Image(), QRect(0, 0, s.Width, s.Height));
    return 0;
}

void Compositor::Release(int slot)
{
    if (!holdsImage(slot))
        return;
    Slot& s = Slots[slot];
    s.Free = true;
    s.Saved.reset();
    // A free slot outlives the box it was saved from; it must not point at a canvas that is gone.
    s.Target = nullptr;
}

void Compositor::ReleaseAll()
{
    for (int slot = 0; slot < SlotCount; ++slot)
        Release(slot);
}

void Compositor::store(int slot, Canvas& target, const QRect& region, const QImage& source)
{
    // The new image is complete before the old one goes, in case the source is the old one.
    auto saved = std::make_unique<Bitmap>(region.size(), Qt::transparent, target.Ratio());
    replacePixels(*saved, QPoint(0, 0), source, region);
    Slot& s = Slots[slot];
    s.X = region.x();
    s.Y = region.y();
    s.Width = region.width();
    s.Height = region.height();
    s.Free = false;
    s.Target = &target;
    s.Saved = std::move(saved);
}

void Compositor::workAtRatio(qreal ratio)
{
    if (WorkBitmap.Ratio() != ratio)
        WorkBitmap.Resize(WorkBitmap.Size(), ratio);
}

void Compositor::reachWork(int right, int bottom)
{
    const QSize needed = WorkBitmap.Size().expandedTo(QSize(right, bottom));
    if (needed == WorkBitmap.Size())
        return;
    // The shared copy keeps the old pixels alive across the reallocation; Resize keeps the pen,
    // brush, font and mode that callers set.
    const QImage kept = WorkBitmap.Image();
    const QRect keptArea(QPoint(0, 0), WorkBitmap.Size());
    WorkBitmap.Resize(needed);
    replacePixels(WorkBitmap, QPoint(0, 0), kept, keptArea);
}
