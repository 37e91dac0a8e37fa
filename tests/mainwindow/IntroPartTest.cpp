// SPDX-License-Identifier: GPL-3.0-or-later
// The intro on its own, with a stand-in for the window (Intro::Host) and frames of the test's own:
// each frame a block of a colour of its own at a place of its own, so that the table box shows
// which frame was drawn last. The frame sequence, when the showing ends, what it asks of the
// window, and the frames kept as their visible parts.
#include "Intro.h"

#include "Compositor.h"
#include "PaintBox.h"
#include "Picture.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const QColor Plain(Qt::darkBlue);

// Records what the intro asks of the window; it clears the table box to its plain colour.
struct HostRecord final : Intro::Host {
    bool drawingBlocked() const override { return blocked; }
    bool tableGame() const override { return table; }
    void stopGame() override { ++gameStops; }
    void clearTableArea() override
    {
        ++tableClears;
        if (tableBox)
            tableBox->Fill(Plain);
    }
    void rebuildPanelBackgrounds() override { ++rebuilds; }
    void redrawQuestionBox() override { ++questionRedraws; }

    Canvas* tableBox = nullptr;
    bool blocked = false;
    bool table = false;
    int gameStops = 0;
    int tableClears = 0;
    int rebuilds = 0;
    int questionRedraws = 0;
};

const QColor Key(255, 0, 255);

QColor frameColour(int n)
{
    return QColor(10 + 6 * n, 250 - 6 * n, 100);
}

// Where frame n's block lies in the intro's area.
QPoint blockOf(int n)
{
    return {4 * n + 1, 60 + n};
}

std::string frameName(int n)
{
    return std::string("Intro/rotFalke000") + (n < 10 ? "0" : "") + std::to_string(n) + ".bmp";
}

// The 39 frames in Intro/ of the working directory: clear (the key colour of the bottom-left
// pixel) but for a 3 x 3 block.
void writeFrames()
{
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("Intro")));
    for (int n = 0; n < Intro::FrameCount; ++n) {
        QImage frame(Intro::Area.size(), QImage::Format_RGB32);
        frame.fill(Key);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                frame.setPixelColor(blockOf(n) + QPoint(x, y), frameColour(n));
        ASSERT_TRUE(frame.save(QString::fromStdString(frameName(n)), "BMP"));
    }
}

// The intro over a table box of a plain colour, in a folder with the frames.
struct Showing {
    Showing()
    {
        previous = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(dir.path("")));
        writeFrames();
        box.resize(313, 470);
        box.canvas().Fill(Plain);
        host.tableBox = &box.canvas();
    }
    ~Showing() { QDir::setCurrent(previous); }

    // Whether the table box shows frame n's block.
    bool shows(int n)
    {
        const QPoint block = Intro::Area.topLeft() + blockOf(n) + QPoint(1, 1);
        return box.canvas().Pixel(block.x(), block.y()) == frameColour(n);
    }
    // The frame whose block the table box shows, -1 for none, -2 for more than one.
    int frameShown()
    {
        int shown = -1;
        for (int n = 0; n < Intro::FrameCount; ++n) {
            if (shows(n))
                shown = shown == -1 ? n : -2;
        }
        return shown;
    }

    TempDir dir;
    QString previous;
    PaintBox box;
    Compositor compositor;
    HostRecord host;
    Intro intro{compositor, box, host};
};

TEST(IntroPart, ShowsTheFramesInTurnAndTheHintFromTheFirstTick)
{
    Showing s;
    s.intro.start();
    EXPECT_TRUE(s.intro.running());
    EXPECT_TRUE(s.intro.timer()->isActive());
    EXPECT_EQ(s.intro.timer()->interval(), Intro::TickMs);
    EXPECT_EQ(s.frameShown(), -1);

    for (int tick = 1; tick <= 2 * Intro::FrameCount + 3; ++tick) {
        s.intro.tick();
        EXPECT_EQ(s.frameShown(), (tick - 1) % Intro::FrameCount) << "tick " << tick;
    }
    EXPECT_EQ(s.intro.rounds(), 2);
    // The showing stopped the game once, at its start; the question box is drawn once, at the
    // fifth tick; the area is cleared only for the table game.
    EXPECT_EQ(s.host.gameStops, 1);
    EXPECT_EQ(s.host.questionRedraws, 1);
    EXPECT_EQ(s.host.tableClears, 0);
    EXPECT_EQ(s.host.rebuilds, 0);
    // The hint below the falcon: yellow.
    int yellow = 0;
    for (int x = 30; x < 250; ++x)
        for (int y = 300; y < 316; ++y) {
            const QColor c = s.box.canvas().Pixel(x, y);
            yellow += c.red() > 180 && c.green() > 180 && c.blue() < 100 ? 1 : 0;
        }
    EXPECT_GT(yellow, 50);
}

// 94 revolutions for the first showing (93 rounds after the first), then it ends; a later
// showing counts on and ends after one more.
TEST(IntroPart, EndsByItselfAfterItsRoundsAndLaterAfterOneMore)
{
    Showing s;
    s.intro.start();
    int ticks = 0;
    while (s.intro.running() && ticks < 5000) {
        s.intro.tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, (Intro::MaxRounds + 1) * Intro::FrameCount + 1);
    EXPECT_TRUE(s.intro.timer()->isActive()) << "the timer stops at the tick after";
    s.intro.tick();
    EXPECT_FALSE(s.intro.timer()->isActive());
    EXPECT_EQ(s.intro.backgroundSlot(), Compositor::NoSlot);
    EXPECT_EQ(s.host.tableClears, 1);

    s.intro.start();
    ticks = 0;
    while (s.intro.running() && ticks < 5000) {
        s.intro.tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, Intro::FrameCount + 1);
    EXPECT_EQ(s.host.gameStops, 2);
}

// A stop ends the showing at the next tick: the timer stops, the background slot is free again
// and the area is cleared; in the table game the area is left to the table.
TEST(IntroPart, AStopEndsTheShowingAtTheNextTick)
{
    for (const bool tableGame : {false, true}) {
        SCOPED_TRACE(tableGame ? "table game" : "tree game");
        Showing s;
        s.host.table = tableGame;
        s.intro.start();
        s.intro.tick();
        s.intro.tick();
        EXPECT_EQ(s.host.tableClears, tableGame ? 1 : 0) << "a table is cleared away at the start";
        const int slot = s.intro.backgroundSlot();
        ASSERT_NE(slot, Compositor::NoSlot);
        EXPECT_FALSE(s.compositor.Slots[static_cast<std::size_t>(slot)].Free);

        s.intro.stop();
        EXPECT_FALSE(s.intro.running());
        EXPECT_TRUE(s.intro.timer()->isActive());
        s.intro.tick();
        EXPECT_FALSE(s.intro.timer()->isActive());
        EXPECT_EQ(s.intro.backgroundSlot(), Compositor::NoSlot);
        EXPECT_TRUE(s.compositor.Slots[static_cast<std::size_t>(slot)].Free);
        EXPECT_EQ(s.host.tableClears, 1);

        // Started again, it begins with the first frame.
        s.intro.start();
        s.intro.tick();
        EXPECT_EQ(s.intro.frameIndex(), 1);
        EXPECT_EQ(s.frameShown(), 0);
        EXPECT_EQ(s.host.gameStops, 2);
    }
}

// While the window saves its backgrounds or has shut down, a tick does nothing at all.
TEST(IntroPart, DrawsNothingWhileDrawingIsBlocked)
{
    Showing s;
    s.intro.start();
    s.intro.tick();
    const QImage shown = s.box.canvas().Image();
    s.host.blocked = true;
    for (int i = 0; i < 10; ++i)
        s.intro.tick();
    EXPECT_EQ(s.intro.frameIndex(), 1);
    EXPECT_TRUE(s.box.canvas().Image() == shown);
    EXPECT_EQ(s.host.questionRedraws, 0);
    s.intro.stop();
    s.intro.tick();
    EXPECT_TRUE(s.intro.timer()->isActive()) << "blocked, not even the end is handled";
    s.host.blocked = false;
    s.intro.tick();
    EXPECT_FALSE(s.intro.timer()->isActive());
}

// The background slot lost (the window freed the compositor's slots): the frame is skipped and the
// next tick saves the area again. No slot to be had: the window is asked to save its panels anew.
TEST(IntroPart, ALostOrMissingBackgroundSlotIsTakenAgain)
{
    Showing s;
    s.intro.start();
    s.intro.tick();
    s.intro.tick();
    s.compositor.ReleaseAll();
    s.intro.tick();
    EXPECT_EQ(s.intro.backgroundSlot(), Compositor::NoSlot);
    EXPECT_EQ(s.intro.frameIndex(), 2);
    s.intro.tick();
    EXPECT_NE(s.intro.backgroundSlot(), Compositor::NoSlot);
    EXPECT_EQ(s.intro.frameIndex(), 3);
    EXPECT_TRUE(s.shows(2));

    s.compositor.ReleaseAll();
    s.intro.tick();
    Canvas elsewhere(QSize(20, 20));
    for (int i = 0; i < Compositor::SlotCount; ++i)
        ASSERT_NE(s.compositor.SaveRegion(&elsewhere, 0, 0, 10, 10), Compositor::NoSlot);
    s.intro.tick();
    EXPECT_EQ(s.host.rebuilds, 1);
    EXPECT_EQ(s.intro.frameIndex(), 3);
    EXPECT_TRUE(s.intro.running());
}

// A frame that cannot be loaded switches the intro off for the run: it ends at once, and asked
// again it ends at once even when the frame is back.
TEST(IntroPart, AMissingFrameSwitchesItOffForTheRun)
{
    Showing s;
    ASSERT_TRUE(QFile::remove(QString::fromStdString(frameName(17))));
    s.intro.start();
    const QImage before = s.box.canvas().Image();
    s.intro.tick();
    EXPECT_FALSE(s.intro.running());
    EXPECT_FALSE(s.intro.timer()->isActive());
    EXPECT_EQ(s.intro.backgroundSlot(), Compositor::NoSlot);
    EXPECT_EQ(s.frameShown(), -1);
    EXPECT_EQ(s.host.tableClears, 1);
    // The ending took the hint away again.
    EXPECT_TRUE(s.box.canvas().Image() == before);

    writeFrames();
    s.intro.start();
    s.intro.tick();
    EXPECT_FALSE(s.intro.running());
    EXPECT_FALSE(s.intro.timer()->isActive());
    EXPECT_EQ(s.frameShown(), -1);
    EXPECT_TRUE(s.box.canvas().Image() == before);
}

// A background with detail in every pixel, so that a frame drawn one pixel off shows.
Canvas patterned(qreal ratio)
{
    Canvas canvas(Intro::Area.size(), Qt::black, ratio);
    for (int y = 0; y < Intro::Area.height(); ++y)
        for (int x = 0; x < Intro::Area.width(); ++x)
            canvas.SetPixel(x, y, QColor((x * 7) % 256, (y * 5) % 256, (x * y) % 256));
    return canvas;
}

// Each frame is kept as its visible part only, and that as its opaque runs: drawn where it lies,
// either gives the very pixels the whole frame gives, at 100 % and at 200 %, and each is much
// smaller than what it replaces.
TEST(IntroPart, AFramesVisiblePartDrawsLikeTheWholeFrame)
{
    std::vector<QRgb> scratch;
    for (const qreal ratio : {1.0, 2.0}) {
        qint64 wholeBytes = 0;
        qint64 partBytes = 0;
        qint64 packedBytes = 0;
        for (int n : {0, 9, 10, 20, 29, 38}) {
            const std::string name = std::string(QUILLMERE_GAME_DIR) + "/" + frameName(n);
            const PictureResult frame = loadPicture(name, true, ratio);
            ASSERT_TRUE(frame.Error.isEmpty()) << frame.Error.toStdString();
            const Intro::Frame part = Intro::visiblePart(frame.Image);
            Canvas whole = patterned(ratio);
            whole.Draw(0, 0, frame.Image);
            Canvas cropped = patterned(ratio);
            cropped.Draw(part.At.x(), part.At.y(), part.Picture);
            EXPECT_EQ(whole.Image(), cropped.Image()) << "frame " << n << " at ratio " << ratio;
            const Intro::PackedFrame packed(part);
            EXPECT_TRUE(packed.packed());
            EXPECT_EQ(packed.at(), part.At);
            Canvas unpacked = patterned(ratio);
            unpacked.Draw(packed.at().x(), packed.at().y(), packed.picture(scratch));
            EXPECT_EQ(whole.Image(), unpacked.Image()) << "packed frame " << n << " at ratio " << ratio;
            wholeBytes += frame.Image.sizeInBytes();
            partBytes += part.Picture.sizeInBytes();
            packedBytes += packed.sizeInBytes();
        }
        EXPECT_LT(partBytes * 2, wholeBytes) << "ratio " << ratio;
        // Three bytes for each opaque pixel, none for the clear ones: under two fifths.
        EXPECT_LT(packedBytes * 5, partBytes * 2) << "ratio " << ratio;
    }
}

// The runs hold exactly the opaque pixels: a pixel's colour, a hole inside a row and runs that
// touch the part's edges come back as they were; frames unpacked one after the other into the
// same scratch do not keep each other's pixels.
TEST(IntroPart, APackedFrameUnpacksToThePartsPixels)
{
    QImage part(6, 3, QImage::Format_ARGB32_Premultiplied);
    part.fill(Qt::transparent);
    for (const QPoint opaque : {QPoint(0, 0), QPoint(1, 0), QPoint(5, 0), QPoint(2, 1), QPoint(3, 1),
                                QPoint(4, 2), QPoint(5, 2)})
        part.setPixelColor(opaque, QColor(40 * opaque.x(), 80 * opaque.y(), 200));
    part.setDevicePixelRatio(2.0);
    const Intro::PackedFrame packed({QPoint(3, 4), part});
    ASSERT_TRUE(packed.packed());
    std::vector<QRgb> scratch(64, qRgb(1, 2, 3));
    const QImage unpacked = packed.picture(scratch);
    EXPECT_EQ(unpacked, part);
    EXPECT_EQ(unpacked.devicePixelRatio(), 2.0);
    EXPECT_LT(packed.sizeInBytes(), part.sizeInBytes());

    QImage small(2, 2, QImage::Format_ARGB32_Premultiplied);
    small.fill(Qt::transparent);
    small.setPixelColor(1, 1, Qt::green);
    EXPECT_EQ(Intro::PackedFrame({QPoint(), small}).picture(scratch), small);

    // Half-covered pixels: the part is kept as it is.
    QImage blended = part;
    blended.setPixel(2, 2, qRgba(20, 10, 5, 128));
    const Intro::PackedFrame kept({QPoint(), blended});
    EXPECT_FALSE(kept.packed());
    EXPECT_EQ(kept.picture(scratch), blended);
    EXPECT_TRUE(Intro::PackedFrame({QPoint(), QImage()}).picture(scratch).isNull());
}

TEST(IntroPart, AClearFrameHasNoVisiblePartAndAFractionalRatioKeepsTheFrameWhole)
{
    QImage clear(20, 10, QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    EXPECT_TRUE(Intro::visiblePart(clear).Picture.isNull());

    QImage dot = clear;
    dot.setPixelColor(7, 3, Qt::red);
    const Intro::Frame part = Intro::visiblePart(dot);
    EXPECT_EQ(part.At, QPoint(7, 3));
    EXPECT_EQ(part.Picture.size(), QSize(1, 1));

    dot.setDevicePixelRatio(1.5);
    const Intro::Frame kept = Intro::visiblePart(dot);
    EXPECT_EQ(kept.At, QPoint(0, 0));
    EXPECT_EQ(kept.Picture, dot);
}

} // namespace
