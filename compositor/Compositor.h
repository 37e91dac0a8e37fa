// SPDX-License-Identifier: GPL-3.0-or-later
// Flicker-free panels over the window's background picture: each panel's clean background is
// kept in a slot, a new panel image is put together on one off-screen work bitmap, and the
// finished image reaches the panel's canvas in a single copy. The same slots keep what lies under
// a small overlay (the table cursor) so it can be put back.
#pragma once

#include "Canvas.h"

#include <QImage>

#include <array>
#include <memory>

class PaintBox;

class Compositor {
public:
    // "No slot", in every argument and every result.
    static constexpr int NoSlot = -9999;
    // For SaveWork's x and y: 0; for its w and h: the box's width and height.
    static constexpr int WholeBox = -9999;
    static constexpr int SlotCount = 10;
    static constexpr int WorkSize = 500;

    struct Slot {
        // Where the saved region lies on its target, and its size.
        int X = 0;
        int Y = 0;
        int Width = 0;
        int Height = 0;
        bool Free = true;
        // Not owned. Canvases are never reallocated as objects, so this stays valid for as long
        // as the paint box (or bitmap) it belongs to.
        Canvas* Target = nullptr;
        // Exactly Width x Height while the slot is in use; null while it is free.
        std::unique_ptr<Bitmap> Saved;
    };

    // The work bitmap starts at workSize and grows when a larger region is composed; the window
    // starts it at its largest panel, less than the default's 500 x 500.
    explicit Compositor(QSize workSize = QSize(WorkSize, WorkSize));
    ~Compositor();
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    // The next free slot, searching on from the last one handed out; NoSlot when all are in use.
    int FindFreeSlot();

    // Each save answers the slot it used, or NoSlot (and saves nothing) when no slot is free, the
    // slot number is invalid or there is no canvas. The canvas becomes the slot's Target.
    int SaveRegion(Canvas* canvas, int x, int y, int w, int h);
    // The slot may be in use: its old region and image are dropped.
    int SaveRegionInto(int slot, Canvas* canvas, int x, int y, int w, int h);
    // w = 0 reaches the box's right edge, h = 0 its bottom edge.
    int SaveBoxRegion(PaintBox& box, int x, int y, int w, int h);
    // Saves (x, y, w, h) of the work bitmap as the box's region at (x, y). WholeBox for x or y
    // means 0, for w or h the box's width or height.
    int SaveWork(PaintBox& box, int x, int y, int w, int h);
    // The part of the window's image under the box becomes the box's background. The snapshot
    // is the window's client area, at its own device pixel ratio; the box's position is read in
    // its logical coordinates.
    int CaptureBox(const QImage& snapshot, PaintBox& box);
    // Like CaptureBox for the part (x, y, w, h) of the box; it is saved at (x, y) of the box.
    int CaptureBoxPart(const QImage& snapshot, int x, int y, int w, int h, PaintBox& box);

    // Puts the slot's image at (0, 0) of the work bitmap and makes it Current: 0, or NoSlot
    // (nothing changes) for a free or invalid slot.
    int BeginCompose(int slot);
    // Copies the work bitmap from (0, 0) onto Current's region of its target: 0, or NoSlot.
    int Flush();
    // -1 when the slot is not Current, else the result of Flush.
    int FlushIfCurrent(int slot);
    // Copies the slot's saved image back onto its target: 0, or NoSlot.
    int RestoreSlot(int slot);

    // Invalid and free slots are ignored.
    void Release(int slot);
    void ReleaseAll();

    // The slot that Flush writes out. Callers that filled the work bitmap themselves set it.
    int Current = NoSlot;
    // Callers draw on it between BeginCompose and Flush. It grows (never shrinks) to hold the
    // largest region it is asked for, so a panel wider than it composes whole, and it has the
    // device pixel ratio of the panel being composed.
    Bitmap WorkBitmap;
    std::array<Slot, SlotCount> Slots;

private:
    static bool isSlotNumber(int slot) { return slot >= 0 && slot < SlotCount; }
    bool holdsImage(int slot) const { return isSlotNumber(slot) && !Slots[slot].Free; }
    // Gives the slot a fresh image of region (taken from source at the same place) and records
    // the region's place and target.
    void store(int slot, Canvas& target, const QRect& region, const QImage& source);
    // The work bitmap takes the ratio of the panel it composes; its pixels are not kept.
    void workAtRatio(qreal ratio);
    // Grows the work bitmap, keeping its pixels, so that it reaches to (right, bottom).
    void reachWork(int right, int bottom);

    // Where the allocator looks first; it stays on the slot it last handed out.
    int searchCursor_ = 0;
};
