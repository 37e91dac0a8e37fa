// SPDX-License-Identifier: GPL-3.0-or-later
// The intro: the falcon turning in the property table's area, with the hint to click the falcon at
// the top left, from the first paint until a game starts (or it has turned all its rounds), and
// again from the menu. It keeps its frames, counters and timer, and draws through the compositor
// into the table box; what it needs of the window it asks of its Host.
#pragma once

#include "Compositor.h"

#include <QImage>
#include <QObject>
#include <QRect>

#include <cstdint>
#include <future>
#include <vector>

class PaintBox;
class QTimer;

class Intro : public QObject {
    Q_OBJECT

public:
    class Host {
    public:
        virtual ~Host() = default;
        // Nothing is drawn while the window saves its backgrounds or has shut down.
        virtual bool drawingBlocked() const = 0;
        virtual bool tableGame() const = 0;
        // The intro shows while no game runs.
        virtual void stopGame() = 0;
        // The table area without a table: the intro's ground, and what stays when it ends.
        virtual void clearTableArea() = 0;
        // The compositor has lost the intro's background: every panel's is saved anew.
        virtual void rebuildPanelBackgrounds() = 0;
        // The question box is drawn again, once the window has settled.
        virtual void redrawQuestionBox() = 0;
    };

    // The part of the table box where the frames turn.
    static constexpr QRect Area{80, 100, 170, 190};
    static constexpr int FrameCount = 39;
    // A frame every 55 ms; the first showing turns this many times before it ends by itself.
    static constexpr int TickMs = 55;
    static constexpr int MaxRounds = 93;

    Intro(Compositor& compositor, PaintBox& tableBox, Host& host, QObject* parent = nullptr);

    // Runs the timer; the falcon shows from the next tick on ("Intro" in the menu, the first paint).
    // A showing that is still on simply goes on. The frames are read and decoded on a second
    // thread right after, so the first tick does not wait for 39 files (at 200 % the PNG
    // siblings); a tick that comes first loads them itself.
    void start();
    // Marks the showing to end at the next tick (a game has started, the window closes).
    void stop();
    bool running() const { return running_; }
    QTimer* timer() const { return timer_; }

    // The compositor slot with the background of Area, saved by the window with the other panels;
    // Compositor::NoSlot when there is none.
    int backgroundSlot() const { return slot_; }
    void setBackgroundSlot(int slot) { slot_ = slot; }

    // One step of the animation (the timer's tick).
    void tick();

    int frameIndex() const { return frameIndex_; }
    int rounds() const { return rounds_; }

    // The part of a frame with visible pixels, and where it lies in the area: most of a frame is
    // clear, so only the falcon is kept and drawn. A frame at a ratio that is not a whole number
    // stays whole, since a part of it could not lie on whole image pixels.
    struct Frame {
        QPoint At;
        QImage Picture;  // null when nothing of the frame is visible
    };
    static Frame visiblePart(const QImage& frame);

    // A visible part kept as its opaque runs, row by row: a frame's pixels are either clear or
    // opaque, and even its visible part is about half clear round the falcon. An opaque pixel
    // needs no alpha, so each is kept in three bytes; this holds about two fifths of the part's
    // bytes. Unpacked, it gives the part's very pixels. A part with
    // pixels in between (a frame scaled to a fractional ratio) is kept as it is.
    class PackedFrame {
    public:
        explicit PackedFrame(const Frame& frame);
        QPoint at() const { return at_; }
        bool packed() const { return !size_.isEmpty(); }
        // The part's pixels unpacked into scratch, which the image uses and must outlive it; the
        // kept picture when it was not packed (null when nothing of the frame is visible).
        QImage picture(std::vector<QRgb>& scratch) const;
        qsizetype sizeInBytes() const;

    private:
        struct Run {
            std::uint16_t Row;
            std::uint16_t X;
            std::uint16_t Length;
        };
        QPoint at_;
        QImage kept_;
        QSize size_;  // in image pixels; empty when not packed
        qreal ratio_ = 1.0;
        std::vector<Run> runs_;
        std::vector<std::uint8_t> pixels_;  // red, green, blue of the runs' pixels, one after the other
    };

    // The 39 frames as their packed visible parts at a ratio; empty when a frame cannot be loaded.
    // Touches no widget: safe on any thread.
    static std::vector<PackedFrame> loadFrames(qreal ratio);

private:
    void beginShowing();
    void endShowing();
    void loadFramesAhead();
    void takeFrames();

    Compositor& compositor_;
    PaintBox& tableBox_;
    Host& host_;
    QTimer* timer_;
    int slot_ = Compositor::NoSlot;
    bool running_ = false;
    // The frames are loaded at the start of every showing and freed at its end; once a frame
    // could not be loaded the intro stays off for the run.
    std::vector<PackedFrame> frames_;
    // Where a packed frame is unpacked to be drawn: the size of the largest frame, reused.
    std::vector<QRgb> unpacked_;
    // The frames being loaded ahead for the next showing, and the ratio they are loaded at.
    std::future<std::vector<PackedFrame>> framesAhead_;
    qreal framesAheadRatio_ = 0.0;
    bool framesFailed_ = false;
    bool needsStart_ = true;
    int frameIndex_ = 0;
    int rounds_ = 0;
    int ticks_ = 0;
};
