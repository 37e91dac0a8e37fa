// SPDX-License-Identifier: GPL-3.0-or-later
// The compositor: slots handed out in turn, backgrounds saved from canvases, the work bitmap and
// the window's image, compositions that reach their panel in one copy, and every refusal. The
// drawing tests run with the panels at 100 % and at 200 % (the window on one of the offscreen
// screens of ScreensMain.cpp) and the window's image at the same ratio: what is composed reaches
// the panel in every image pixel.
#include "Compositor.h"
#include "PaintBox.h"
#include "Screens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Drives the compositor through its cycle and compares pixels at each stage: a save or capture
// fills a slot with a background, BeginCompose copies it to the work bitmap, the test draws there,
// and Flush writes the result to the slot's canvas. The helpers paint patterns in which a shifted,
// scaled or stale pixel shows, and compare regions in image pixels while the tests speak in
// logical ones. The work bitmap and Current are shared by all slots of a compositor, so the order
// of calls matters. The parameterised suites run once per ratio.
constexpr int NoSlot = Compositor::NoSlot;

// A colour that names its place: red and green are x and y (mod 256), blue counts the 256-pixel
// tiles, so every pixel of a 2304 x 1280 area (the window's image at 200 %) differs and any
// offset shows.
QColor patternAt(int x, int y)
{
    // At (300, 10) this gives red 44, green 10 and blue 25. The last tile of the area, column 8
    // and row 4, gives blue 20 + 5 * 44 = 240, so the value stays within a colour's range.
    return QColor(x & 255, y & 255, 20 + 5 * ((x >> 8) + 9 * (y >> 8)));
}

// Dark, so that yellow text stands out against it.
QColor darkPatternAt(int x, int y)
{
    // Red and green stay below 64, far from the 200 that isYellowish asks for, so the background
    // adds nothing to a count of text pixels.
    return QColor(x % 64, y % 64, 40);
}

// Test names may hold only letters, digits and underscores, so the ratio is written as a whole
// percentage: 1.0 becomes At100 and 2.0 becomes At200.
std::string ratioName(const ::testing::TestParamInfo<qreal>& info)
{
    return "At" + std::to_string(std::lround(info.param * 100));
}

// An image of the logical size at the ratio, the pattern running over its image pixels.
QImage patternImage(QSize size, qreal ratio = 1.0, const std::function<QColor(int, int)>& colourAt = patternAt)
{
    // Pixels are set by image position, whatever the ratio: a size of 330 x 80 at 2.0 gives 660 x
    // 160 different places. A copy that went through the logical size would lose three of four and
    // be noticed.
    const QSize pixels = deviceRect(QRect(QPoint(0, 0), size), ratio).size();
    QImage image(pixels, QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            image.setPixelColor(x, y, colourAt(x, y));
    image.setDevicePixelRatio(ratio);
    return image;
}

QRect logicalRect(const QImage& image)
{
    // The inverse of the sizing in patternImage: 660 x 160 image pixels at ratio 2.0 are 330 x 80
    // logical ones.
    return QRect(QPoint(0, 0), image.deviceIndependentSize().toSize());
}

void paintImage(Canvas& canvas, const QImage& image)
{
    // Source and target rectangle are the same, so the image lands unscaled at the origin. The
    // copy goes through the canvas's own Mode, which therefore has to be Copy at this point for
    // the pattern to arrive as it is.
    canvas.CopyRect(logicalRect(image), image, logicalRect(image));
}

// The image pixels of a logical area of the image, read at its own ratio.
QRect pixelsOf(const QImage& image, const QRect& area)
{
    return deviceRect(area, image.devicePixelRatio());
}

QImage solidPicture(QSize size, QColor colour)
{
    // The picture keeps ratio 1, so its size counts in logical pixels on a canvas of any ratio. A
    // 4 x 4 picture drawn at (2, 3) covers the logical pixels up to (5, 6), also at 200 %.
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(colour);
    return picture;
}

bool isYellowish(const QColor& c)
{
    // The text colour is (255, 255, 0); the margins let slightly blended pixels at the edges of
    // letters count as well.
    return c.red() > 200 && c.green() > 200 && c.blue() < 80;
}

int yellowishIn(const QImage& image, const QRect& logicalArea)
{
    // The count is in image pixels, so the same text gives a larger number at 200 %. Callers
    // therefore compare it with a low minimum and not with an exact figure.
    const QRect area = pixelsOf(image, logicalArea);
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += isYellowish(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

// The image pixels of a logical region of each image, each read at its own ratio, are the same.
::testing::AssertionResult samePixels(const QImage& actual, QPoint actualAt, const QImage& expected,
                                      QPoint expectedAt, QSize size)
{
    const QRect a0 = pixelsOf(actual, QRect(actualAt, size));
    const QRect e0 = pixelsOf(expected, QRect(expectedAt, size));
    // Regions of one logical size differ in image pixels when the ratios differ. This has to be
    // settled before the loop, which walks both regions with the same offset.
    if (a0.size() != e0.size())
        return ::testing::AssertionFailure() << "the regions have " << a0.width() << "x" << a0.height() << " and "
                                             << e0.width() << "x" << e0.height() << " image pixels";
    for (int y = 0; y < a0.height(); ++y) {
        for (int x = 0; x < a0.width(); ++x) {
            const QPoint offset(x, y);
            // Each offset is taken from the region's own corner, so the two regions may lie at
            // different places. Colours are compared with their alpha, and the first difference
            // ends the comparison.
            const QColor a = actual.pixelColor(a0.topLeft() + offset);
            const QColor e = expected.pixelColor(e0.topLeft() + offset);
            if (a != e)
                return ::testing::AssertionFailure()
                    << "pixel " << x << "," << y << " of the region is " << a.name(QColor::HexArgb).toStdString()
                    << " instead of " << e.name(QColor::HexArgb).toStdString();
        }
    }
    return ::testing::AssertionSuccess();
}

// Every pixel of the image except those in the hole (logical) matches the reference.
::testing::AssertionResult sameOutside(const QImage& actual, const QImage& reference, const QRect& logicalHole)
{
    // Both images are read at the same indices, so the reference needs the same size in image
    // pixels as the actual image. The hole is scaled by the actual image's ratio: 4 x 4 logical
    // pixels leave out 8 x 8 at 200 %.
    const QRect hole = pixelsOf(actual, logicalHole);
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (!hole.contains(x, y) && actual.pixel(x, y) != reference.pixel(x, y))
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " changed";
    return ::testing::AssertionSuccess();
}

// The main window's client area with paint boxes at the places the game uses, on a screen of the
// ratio.
struct Window {
    explicit Window(qreal ratio = 1.0)
    {
        client.resize(1100, 600);
        // Placing the window on a screen of the ratio is what gives the boxes' canvases that
        // ratio; the tests that depend on it assert it. Without such a screen the window stays
        // where it is, and the parameterised tests have already stopped in SetUp.
        if (QScreen* screen = screens::atRatio(ratio))
            screens::place(client, screen);
    }

    PaintBox& box(const QRect& geometry)
    {
        // The client widget is the parent and deletes the box, so callers keep only the reference
        // and must not use it after the Window is gone. Each call adds another box, even for a
        // geometry used before.
        auto* b = new PaintBox(&client);
        b->setGeometry(geometry);
        return *b;
    }

    QWidget client;
};

// Both boxes lie wholly inside the 1100 x 600 client area, the table ending at 745 x 564, so a
// snapshot of the client covers every pixel of them.
const QRect questionBox(88, 2, 330, 80);
const QRect tableBox(432, 94, 313, 470);

// A plain canvas that counts the changes of its pixels.
struct CountingCanvas {
    explicit CountingCanvas(QSize size, qreal ratio = 1.0, const std::function<QColor(int, int)>& colourAt = patternAt)
        : canvas(size, Qt::transparent, ratio)
    {
        paintImage(canvas, patternImage(size, ratio, colourAt));
        // The counter is attached only after the pattern has been painted, so that first copy
        // isn't counted and a test starts from zero. The callback holds this, so the object must
        // stay where it was made.
        canvas.Changed = [this](const QRect&) { ++changes; };
    }

    Canvas canvas;
    int changes = 0;
};

// A test that runs with its canvases, panels and window image at each ratio.
class AtRatio : public ::testing::TestWithParam<qreal> {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so a platform without the
        // screen gives this one message and not a series of pixel differences.
        ASSERT_NE(screens::atRatio(ratio()), nullptr) << "no screen at this ratio: the tests need the offscreen platform";
    }
    qreal ratio() const { return GetParam(); }
};

class CompositorCompose : public AtRatio {};
class CompositorSave : public AtRatio {};
class CompositorCapture : public AtRatio {};
class CompositorShading : public AtRatio {};
class CompositorWide : public AtRatio {};
class CompositorRestore : public AtRatio {};

// A TEST_P runs only through an instantiation of its own suite, so a new fixture class above needs
// a line of its own here.
INSTANTIATE_TEST_SUITE_P(Ratios, CompositorCompose, ::testing::Values(1.0, 2.0), ratioName);
INSTANTIATE_TEST_SUITE_P(Ratios, CompositorSave, ::testing::Values(1.0, 2.0), ratioName);
INSTANTIATE_TEST_SUITE_P(Ratios, CompositorCapture, ::testing::Values(1.0, 2.0), ratioName);
INSTANTIATE_TEST_SUITE_P(Ratios, CompositorShading, ::testing::Values(1.0, 2.0), ratioName);
INSTANTIATE_TEST_SUITE_P(Ratios, CompositorWide, ::testing::Values(1.0, 2.0), ratioName);
INSTANTIATE_TEST_SUITE_P(Ratios, CompositorRestore, ::testing::Values(1.0, 2.0), ratioName);

// --- Construction --------------------------------------------------------------------------------

TEST(CompositorSetup, StartsWithAFilledYellowOnClearWorkBitmapAndNoSlots)
{
    Compositor draw;
    EXPECT_EQ(draw.WorkBitmap.Size(), QSize(500, 500));
    EXPECT_EQ(draw.WorkBitmap.Brush.Style, BrushStyle::Clear);
    EXPECT_EQ(draw.WorkBitmap.Font.Name, QStringLiteral("Arial"));
    EXPECT_EQ(draw.WorkBitmap.Font.Color, QColor(255, 255, 0));
    EXPECT_EQ(draw.WorkBitmap.Mode, CopyMode::Copy);
    EXPECT_EQ(draw.WorkBitmap.Pixel(0, 0), QColor(Qt::transparent));
    // The opposite corner is read too, which shows that the whole 500 x 500 area was filled and
    // not just its start.
    EXPECT_EQ(draw.WorkBitmap.Pixel(499, 499), QColor(Qt::transparent));
    EXPECT_EQ(draw.Current, NoSlot);
    for (const auto& slot : draw.Slots) {
        EXPECT_TRUE(slot.Free);
        EXPECT_EQ(slot.Saved, nullptr);
    }
}

// --- The allocator -------------------------------------------------------------------------------

// A script of saves and releases: "3" is a save that must get slot 3, "x" one that must get none,
// "0-4" the saves that must get 0 to 4, "r2" releases slot 2, "R" releases all.
void runScript(const std::string& script)
{
    // The script runs on one compositor from beginning to end, because what is tested is the
    // search position that earlier saves and releases leave behind.
    Compositor draw;
    Canvas canvas(QSize(40, 40), Qt::gray);
    std::istringstream steps(script);
    std::string step;
    int saveNumber = 0;
    const auto save = [&](int expected) {
        // The running number shifts the region by one pixel for each save, and the modulo keeps it
        // on the canvas: the largest x is 19, and 19 + 5 is still below 40.
        const int got = draw.SaveRegion(&canvas, saveNumber % 20, 0, 5, 5);
        ++saveNumber;
        EXPECT_EQ(got, expected) << "save " << saveNumber << " of \"" << script << "\"";
        // NoSlot isn't an index, so the slot may be looked at only after a save that succeeded.
        if (got != NoSlot) {
            EXPECT_FALSE(draw.Slots[got].Free);
        }
    };
    while (steps >> step) {
        if (step == "x") {
            save(NoSlot);
        } else if (step == "R") {
            draw.ReleaseAll();
        } else if (step[0] == 'r') {
            // The exact words are tested before this prefix and the range after it, so whatever is
            // left for the last branch must be a plain slot number. Both ends of a range are
            // included.
            draw.Release(std::stoi(step.substr(1)));
        } else if (const auto dash = step.find('-'); dash != std::string::npos) {
            for (int slot = std::stoi(step.substr(0, dash)); slot <= std::stoi(step.substr(dash + 1)); ++slot)
                save(slot);
        } else {
            save(std::stoi(step));
        }
    }
}

TEST(CompositorAllocator, HandsOutSlotsInTurnFromWhereTheLastSearchEnded)
{
    // The search begins at the slot handed out last, which is why "0 r0 0 1" gets slot 0 twice. In
    // "0-9 x r8 r9 8 9" the cursor stands at 9; the failed search moves it nine places on to 8, so
    // slot 8 comes before 9. Had it stayed, 9 would come first.
    const std::pair<const char*, const char*> cases[] = {
        {"ten saves get 0 to 9, the eleventh none", "0-9 x"},
        {"the search goes on past a released slot", "0-4 r2 5"},
        {"it wraps round to a slot released before", "0-2 r0 3-9 0 x"},
        {"a failed search leaves the cursor nine places on", "0-9 x r8 r9 8 9"},
        {"releasing all keeps the cursor", "0-9 R 9 0 1"},
        {"a free slot under the cursor is handed out again", "0 r0 0 1"},
    };
    for (const auto& [what, script] : cases) {
        SCOPED_TRACE(what);
        runScript(script);
    }
}

TEST(CompositorAllocator, EverySaveIsRefusedWhenAllSlotsAreInUse)
{
    using Save = std::function<int(Compositor&, Canvas&, PaintBox&, const QImage&)>;
    // Each entry calls its method with arguments that would succeed on a compositor with a free
    // slot, so the lack of slots is the one reason left for refusing.
    const std::pair<const char*, Save> saves[] = {
        {"SaveRegion", [](Compositor& d, Canvas& c, PaintBox&, const QImage&) { return d.SaveRegion(&c, 1, 1, 4, 4); }},
        {"SaveBoxRegion", [](Compositor& d, Canvas&, PaintBox& b, const QImage&) { return d.SaveBoxRegion(b, 10, 20, 0, 0); }},
        {"SaveWork", [](Compositor& d, Canvas&, PaintBox& b, const QImage&) { return d.SaveWork(b, NoSlot, NoSlot, NoSlot, NoSlot); }},
        {"CaptureBox", [](Compositor& d, Canvas&, PaintBox& b, const QImage& s) { return d.CaptureBox(s, b); }},
        {"CaptureBoxPart", [](Compositor& d, Canvas&, PaintBox& b, const QImage& s) { return d.CaptureBoxPart(s, 5, 5, 20, 20, b); }},
    };
    Window window;
    PaintBox& box = window.box(questionBox);
    const QImage snapshot = patternImage(window.client.size());
    for (const auto& [what, save] : saves) {
        SCOPED_TRACE(what);
        Compositor draw;
        Canvas canvas(QSize(60, 60), Qt::gray);
        std::vector<const Bitmap*> images;
        for (int slot = 0; slot < Compositor::SlotCount; ++slot) {
            // Position depends on the slot number, so that a slot overwritten with another's data
            // would be noticed below: slot 3 holds the region at (3, 6), slot 9 the one at (9,
            // 18).
            ASSERT_EQ(draw.SaveRegion(&canvas, slot, 2 * slot, 3, 4), slot);
            images.push_back(draw.Slots[slot].Saved.get());
        }
        EXPECT_EQ(save(draw, canvas, box, snapshot), NoSlot);
        for (int slot = 0; slot < Compositor::SlotCount; ++slot) {
            const Compositor::Slot& s = draw.Slots[slot];
            EXPECT_FALSE(s.Free);
            // Comparing addresses shows that the bitmap itself is still the old one. A refused
            // save must not have replaced it, not even by one with the same pixels.
            EXPECT_EQ(s.Saved.get(), images[slot]);
            EXPECT_EQ(s.Target, &canvas);
            EXPECT_EQ(QRect(s.X, s.Y, s.Width, s.Height), QRect(slot, 2 * slot, 3, 4));
        }
    }
}

// --- Refusals ------------------------------------------------------------------------------------

TEST(CompositorSlots, InvalidAndFreeSlotsCopyNothing)
{
    // The result differs with the kind of refusal: FlushIfCurrent answers -1 when the slot isn't
    // the current one, but NoSlot when it is Current and can't be written. Release returns
    // nothing, so its entry reports 0.
    struct Operation {
        const char* name;
        std::function<int(Compositor&, Canvas&, int)> run;
        int result;
        bool alsoForFreeSlot;
    };
    const Operation operations[] = {
        {"SaveRegionInto", [](Compositor& d, Canvas& c, int s) { return d.SaveRegionInto(s, &c, 0, 0, 8, 8); }, NoSlot, false},
        {"BeginCompose", [](Compositor& d, Canvas&, int s) { return d.BeginCompose(s); }, NoSlot, true},
        {"RestoreSlot", [](Compositor& d, Canvas&, int s) { return d.RestoreSlot(s); }, NoSlot, true},
        {"FlushIfCurrent", [](Compositor& d, Canvas&, int s) { return d.FlushIfCurrent(s); }, -1, true},
        {"Release", [](Compositor& d, Canvas&, int s) { d.Release(s); return 0; }, 0, true},
        {"Flush of it as Current", [](Compositor& d, Canvas&, int s) { d.Current = s; return d.Flush(); }, NoSlot, true},
        {"FlushIfCurrent of it as Current", [](Compositor& d, Canvas&, int s) { d.Current = s; return d.FlushIfCurrent(s); }, NoSlot, true},
    };
    // The numbers lie just outside both ends of 0 to 9, further away, and at NoSlot itself, which
    // callers may pass on unchecked from a refused save.
    const int invalid[] = {-1, 10, NoSlot, 11, -10000};
    const int freeSlot = 4;

    for (const Operation& operation : operations) {
        std::vector<int> numbers(std::begin(invalid), std::end(invalid));
        if (operation.alsoForFreeSlot)
            numbers.push_back(freeSlot);
        for (const int number : numbers) {
            SCOPED_TRACE(std::string(operation.name) + " of slot " + std::to_string(number));
            Compositor draw;
            CountingCanvas target(QSize(40, 30));
            const QImage before = target.canvas.Image();
            // Slot 0 is in use and composing, slot 4 was used and released.
            ASSERT_EQ(draw.SaveRegion(&target.canvas, 2, 3, 10, 10), 0);
            ASSERT_EQ(draw.SaveRegion(&target.canvas, 4, 4, 6, 6), 1);
            ASSERT_EQ(draw.SaveRegionInto(freeSlot, &target.canvas, 0, 0, 5, 5), freeSlot);
            draw.Release(1);
            draw.Release(freeSlot);
            ASSERT_EQ(draw.BeginCompose(0), 0);
            // This red pixel is the bait: if an operation wrote the work bitmap out by mistake, it
            // would appear at (2 + 1, 3 + 1) on the target and raise the change count.
            draw.WorkBitmap.SetPixel(1, 1, Qt::red);
            const Bitmap* saved = draw.Slots[0].Saved.get();

            EXPECT_EQ(operation.run(draw, target.canvas, number), operation.result);
            EXPECT_EQ(target.changes, 0);
            EXPECT_EQ(target.canvas.Image(), before);
            EXPECT_FALSE(draw.Slots[0].Free);
            EXPECT_EQ(draw.Slots[0].Saved.get(), saved);
            for (int slot = 1; slot < Compositor::SlotCount; ++slot)
                EXPECT_TRUE(draw.Slots[slot].Free) << slot;
            // A refused BeginCompose keeps the composition in progress.
            if (std::string(operation.name) == "BeginCompose") {
                EXPECT_EQ(draw.Current, 0);
            }
        }
    }
}

TEST(CompositorSlots, ASaveWithoutACanvasIsRefused)
{
    Compositor draw;
    Canvas canvas(QSize(20, 20), Qt::gray);
    EXPECT_EQ(draw.SaveRegion(nullptr, 0, 0, 5, 5), NoSlot);
    // This save gets slot 0, which shows that the refused one before it didn't take a slot.
    const int used = draw.SaveRegion(&canvas, 1, 2, 3, 4);
    ASSERT_EQ(used, 0);
    const Bitmap* saved = draw.Slots[used].Saved.get();

    // One slot in use and one free slot are tried: the refusal must neither drop the background of
    // the first nor mark the second as used.
    const int slots[] = {used, 5};
    for (const int slot : slots) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(draw.SaveRegionInto(slot, nullptr, 0, 0, 5, 5), NoSlot);
    }
    EXPECT_EQ(draw.Slots[used].Saved.get(), saved);
    EXPECT_EQ(draw.Slots[used].Target, &canvas);
    EXPECT_EQ(QRect(draw.Slots[used].X, draw.Slots[used].Y, draw.Slots[used].Width, draw.Slots[used].Height),
              QRect(1, 2, 3, 4));
    for (int slot = 1; slot < Compositor::SlotCount; ++slot)
        EXPECT_TRUE(draw.Slots[slot].Free) << slot;
}

TEST_P(CompositorCompose, FailedBeginComposeLeavesTheEarlierCompositionToFlush)
{
    Compositor draw;
    CountingCanvas target(QSize(100, 60), ratio());
    const QImage before = target.canvas.Image();
    const int first = draw.SaveRegion(&target.canvas, 10, 5, 30, 20);
    const int second = draw.SaveRegion(&target.canvas, 50, 30, 30, 20);
    ASSERT_EQ(draw.BeginCompose(first), 0);
    // The square at (2, 3) of the work bitmap belongs at (10 + 2, 5 + 3) = (12, 8) on the target,
    // since slot positions are added on the way out. It is still unwritten when the second slot is
    // released.
    draw.WorkBitmap.Draw(2, 3, solidPicture(QSize(4, 4), Qt::red));
    draw.Release(second);

    // The refusal has to come before the work bitmap or Current is touched. Otherwise the Flush
    // below would write the wrong picture, or write it to the wrong region.
    EXPECT_EQ(draw.BeginCompose(second), NoSlot);
    EXPECT_EQ(draw.Current, first);
    EXPECT_EQ(target.changes, 0);

    EXPECT_EQ(draw.Flush(), 0);
    EXPECT_EQ(target.changes, 1);
    EXPECT_EQ(target.canvas.Pixel(10 + 2, 5 + 3), QColor(Qt::red));
    EXPECT_EQ(target.canvas.Pixel(10 + 5, 5 + 6), QColor(Qt::red));
    EXPECT_TRUE(sameOutside(target.canvas.Image(), before, QRect(12, 8, 4, 4)));

    // Once the earlier slot is gone too, there is nothing left to write.
    draw.Release(first);
    // Current may still name the released slot; Flush has to notice that it is free and write
    // nothing.
    EXPECT_EQ(draw.Flush(), NoSlot);
    EXPECT_EQ(target.changes, 1);
}

TEST_P(CompositorCompose, FlushIfCurrentWritesOnlyForTheCurrentSlot)
{
    Compositor draw;
    CountingCanvas target(QSize(80, 40), ratio());
    // The two regions share the canvas side by side, so a flush for the wrong slot would change
    // the same counter.
    const int panel = draw.SaveRegion(&target.canvas, 0, 0, 40, 40);
    const int other = draw.SaveRegion(&target.canvas, 40, 0, 40, 40);
    ASSERT_EQ(draw.BeginCompose(panel), 0);
    draw.WorkBitmap.SetPixel(5, 5, Qt::red);

    // The answer -1 says that another slot is being composed. The composition stays pending, and
    // the next call can still write it.
    EXPECT_EQ(draw.FlushIfCurrent(other), -1);
    EXPECT_EQ(target.changes, 0);
    EXPECT_NE(target.canvas.Pixel(5, 5), QColor(Qt::red));

    EXPECT_EQ(draw.FlushIfCurrent(panel), 0);
    EXPECT_EQ(target.changes, 1);
    EXPECT_EQ(target.canvas.Pixel(5, 5), QColor(Qt::red));
}

// --- Composition ---------------------------------------------------------------------------------

TEST_P(CompositorCompose, YellowTextOverTheSavedBackgroundReachesThePanelInOneCopy)
{
    Compositor draw;
    CountingCanvas panel(QSize(200, 120), ratio(), darkPatternAt);
    const QImage background = panel.canvas.Image();
    const QPoint at(30, 20);
    const int slot = draw.SaveRegion(&panel.canvas, at.x(), at.y(), 150, 80);
    ASSERT_NE(slot, NoSlot);

    // Two compositions in a row: each starts from the clean background, so the first text does
    // not survive into the second.
    const std::pair<QPoint, QString> texts[] = {{{10, 8}, QStringLiteral("Chesed")}, {{60, 45}, QStringLiteral("Din")}};
    for (const auto& [where, text] : texts) {
        SCOPED_TRACE(text.toStdString());
        // The count starts again for each text, so that every composition is shown to need exactly
        // one change of the panel.
        panel.changes = 0;
        const QImage shownBefore = panel.canvas.Image();
        ASSERT_EQ(draw.BeginCompose(slot), 0);
        EXPECT_EQ(panel.changes, 0);
        EXPECT_EQ(panel.canvas.Image(), shownBefore);

        // The font size has to be set before the cell is measured, as width and height come from
        // the work bitmap's current font. The first text then starts at (30 + 10, 20 + 8) = (40,
        // 28) on the panel.
        draw.WorkBitmap.Font.SetSize(14);
        draw.WorkBitmap.TextOut(where.x(), where.y(), text);
        const QRect cell(at + where, QSize(draw.WorkBitmap.TextWidth(text), draw.WorkBitmap.TextHeight()));
        EXPECT_EQ(panel.changes, 0);

        ASSERT_EQ(draw.Flush(), 0);
        EXPECT_EQ(panel.changes, 1);
        EXPECT_GT(yellowishIn(panel.canvas.Image(), cell), 10);
        // The comparison is with the background from before both texts, so in the second round the
        // first text must be gone. Two pixels around the cell are left out for strokes that reach
        // past the measured size.
        EXPECT_TRUE(sameOutside(panel.canvas.Image(), background, cell.adjusted(-2, -2, 2, 2)));
    }
}

TEST_P(CompositorCompose, CopiesReplacePixelsWhateverModeTheCallerLeft)
{
    Compositor draw;
    Canvas panel(QSize(60, 40), Qt::transparent, ratio());
    const QImage background = patternImage(panel.Size(), ratio());
    paintImage(panel, background);
    const int slot = draw.SaveRegion(&panel, 5, 5, 40, 30);

    // Left in AND mode over black, the work bitmap would stay black if the copy ANDed.
    draw.WorkBitmap.Fill(Qt::black);
    draw.WorkBitmap.Mode = CopyMode::And;
    // Both canvases are set to AND, since the copy into the work bitmap and the copy out to the
    // panel could each pick up the mode of its own target.
    panel.Mode = CopyMode::And;
    ASSERT_EQ(draw.BeginCompose(slot), 0);
    EXPECT_TRUE(samePixels(draw.WorkBitmap.Image(), {0, 0}, background, {5, 5}, {40, 30}));
    // The compositor has to put the caller's mode back after copying, not leave its own behind.
    EXPECT_EQ(draw.WorkBitmap.Mode, CopyMode::And);

    draw.WorkBitmap.Draw(3, 4, solidPicture(QSize(6, 6), QColor(0, 0, 255)));
    ASSERT_EQ(draw.Flush(), 0);
    // With AND, the blue of 255 would meet the panel's old blue of 20 at this place and leave (0,
    // 0, 20), so the full blue proves a plain copy.
    EXPECT_EQ(panel.Pixel(5 + 3, 5 + 4), QColor(0, 0, 255));
    EXPECT_EQ(panel.Mode, CopyMode::And);

    ASSERT_EQ(draw.RestoreSlot(slot), 0);
    // QImage takes images of different formats as unequal, so the background is converted to the
    // panel's format first.
    EXPECT_EQ(panel.Image(), background.convertToFormat(panel.Image().format()));
    EXPECT_EQ(panel.Mode, CopyMode::And);
}

// An opaque picture at a ratio in which every image pixel has a colour of its own.
QImage detailedPicture(QSize logical, qreal ratio)
{
    // Red steps by 7, which repeats only after 256 columns, and green falls by 4 per row, which
    // stays valid for up to 63 rows. Blue changes between neighbours, so smoothing or enlarging
    // would show. Pixel (1, 0) is (7, 250, 160).
    const QSize size = deviceRect(QRect(QPoint(0, 0), logical), ratio).size();
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixelColor(x, y, QColor(7 * x % 256, 250 - 4 * y, (x + y) % 2 == 0 ? 90 : 160));
    picture.setDevicePixelRatio(ratio);
    return picture;
}

// A panel's text and pictures are put together at the panel's ratio and arrive as they would be
// drawn straight onto it: at 200 % in the screen's pixels, not enlarged.
TEST_P(CompositorCompose, TextAndPicturesArriveAtTheResolutionOfThePanel)
{
    Window window(ratio());
    PaintBox& box = window.box(questionBox);
    const QImage snapshot = patternImage(window.client.size(), ratio(), darkPatternAt);
    const QImage picture = detailedPicture(QSize(30, 20), ratio());
    const QString text = QStringLiteral("Malkuth");
    // The same drawing runs once on the work bitmap and once straight on a canvas, so any
    // difference between the results comes from the compositor's copies.
    const auto compose = [&](Canvas& canvas) {
        canvas.Font.SetSize(14);
        canvas.TextOut(10, 8, text);
        canvas.Draw(200, 20, picture);
    };

    Compositor draw;
    // The rest of the test rests on the box having taken the ratio of its screen. At another
    // ratio, a comparison with the direct canvas would say nothing about the compositor.
    ASSERT_EQ(box.canvas().Ratio(), ratio());
    const int slot = draw.CaptureBox(snapshot, box);
    ASSERT_EQ(draw.BeginCompose(slot), 0);
    EXPECT_EQ(draw.WorkBitmap.Ratio(), ratio());
    compose(draw.WorkBitmap);
    ASSERT_EQ(draw.Flush(), 0);

    Canvas direct(questionBox.size(), Qt::transparent, ratio());
    direct.CopyRect(QRect(QPoint(0, 0), questionBox.size()), snapshot, questionBox);
    // The reference takes over brush style and font from the work bitmap. With another brush style
    // the text could fill its cell, and with another font the letters would differ for reasons
    // outside the copying.
    direct.Brush.Style = draw.WorkBitmap.Brush.Style;
    direct.Font = draw.WorkBitmap.Font;
    compose(direct);
    const QImage& shown = box.canvas().Image();
    EXPECT_TRUE(samePixels(shown, {0, 0}, direct.Image(), {0, 0}, questionBox.size()));
    // The picture is compared with its own pixels, not with the direct canvas alone, so a scaling
    // that both ways of drawing had in common would still be found.
    EXPECT_TRUE(samePixels(shown, {200, 20}, picture, {0, 0}, {30, 20}));
    EXPECT_GT(yellowishIn(shown, QRect(10, 8, direct.TextWidth(text), direct.TextHeight())), 10);
}

// Panels of different ratios share the one work bitmap: each composition takes the ratio of the
// panel it is for.
TEST(CompositorMixedRatios, EachCompositionHasTheRatioOfItsPanel)
{
    Compositor draw;
    Canvas plain(QSize(80, 50), Qt::transparent, 1.0);
    Canvas sharp(QSize(80, 50), Qt::transparent, 2.0);
    paintImage(plain, patternImage(plain.Size(), 1.0));
    paintImage(sharp, patternImage(sharp.Size(), 2.0));
    const int plainSlot = draw.SaveRegion(&plain, 10, 5, 60, 40);
    const int sharpSlot = draw.SaveRegion(&sharp, 10, 5, 60, 40);
    ASSERT_NE(plainSlot, NoSlot);
    ASSERT_NE(sharpSlot, NoSlot);
    EXPECT_EQ(draw.Slots[plainSlot].Saved->Ratio(), 1.0);
    EXPECT_EQ(draw.Slots[sharpSlot].Saved->Ratio(), 2.0);

    // The order switches from 200 % to 100 % and back, so the shared bitmap has to change its
    // ratio in both directions.
    const int order[] = {sharpSlot, plainSlot, sharpSlot};
    for (const int slot : order) {
        Canvas& target = slot == sharpSlot ? sharp : plain;
        SCOPED_TRACE(target.Ratio());
        const QImage picture = detailedPicture(QSize(12, 9), target.Ratio());
        // A deep copy keeps the state from before this round, as the target is painted below. In
        // the third round it already holds the picture from the first, at the very place that the
        // comparison leaves out.
        const QImage background = target.Image().copy();
        ASSERT_EQ(draw.BeginCompose(slot), 0);
        EXPECT_EQ(draw.WorkBitmap.Ratio(), target.Ratio());
        draw.WorkBitmap.Draw(20, 15, picture);
        ASSERT_EQ(draw.Flush(), 0);
        // The slot begins at (10, 5) and the picture at (20, 15) in the work bitmap, which makes
        // (30, 20) on the target at either ratio.
        EXPECT_TRUE(samePixels(target.Image(), {30, 20}, picture, {0, 0}, {12, 9}));
        EXPECT_TRUE(sameOutside(target.Image(), background, QRect(30, 20, 12, 9)));
    }
}

// --- Saving --------------------------------------------------------------------------------------

struct Region {
    int x, y, w, h;
};

void expectSlotRegion(const Compositor::Slot& slot, const Region& r)
{
    EXPECT_FALSE(slot.Free);
    EXPECT_EQ(QRect(slot.X, slot.Y, slot.Width, slot.Height), QRect(r.x, r.y, r.w, r.h));
    // The slot's bitmap is dereferenced next, so a null pointer has to end the helper here. The
    // ASSERT leaves only this function, not the test that called it.
    ASSERT_NE(slot.Saved, nullptr);
    EXPECT_EQ(slot.Saved->Size(), QSize(r.w, r.h));
}

TEST_P(CompositorSave, SaveBoxRegionReachesTheBoxEdgesForZeroSizes)
{
    // Each pair is the region asked for and the one expected. A width or height of 0 means up to
    // the edge of the 330 x 80 box: from (10, 20) that leaves 330 - 10 = 320 by 80 - 20 = 60.
    const std::pair<Region, Region> cases[] = {
        {{10, 20, 0, 0}, {10, 20, 320, 60}},
        {{10, 20, 50, 0}, {10, 20, 50, 60}},
        {{10, 20, 0, 7}, {10, 20, 320, 7}},
        {{0, 0, 0, 0}, {0, 0, 330, 80}},
        {{5, 6, 7, 8}, {5, 6, 7, 8}},
    };
    Window window(ratio());
    PaintBox& box = window.box(questionBox);
    ASSERT_EQ(box.canvas().Ratio(), ratio());
    const QImage pixels = patternImage(box.size(), ratio());
    paintImage(box.canvas(), pixels);
    for (const auto& [asked, saved] : cases) {
        SCOPED_TRACE(::testing::Message() << asked.x << "," << asked.y << "," << asked.w << "," << asked.h);
        // A new compositor for each case starts with free slots, so the expected slot is 0 every
        // time.
        Compositor draw;
        const int slot = draw.SaveBoxRegion(box, asked.x, asked.y, asked.w, asked.h);
        ASSERT_EQ(slot, 0);
        expectSlotRegion(draw.Slots[slot], saved);
        EXPECT_EQ(draw.Slots[slot].Saved->Ratio(), ratio());
        EXPECT_EQ(draw.Slots[slot].Target, &box.canvas());
        EXPECT_TRUE(samePixels(draw.Slots[slot].Saved->Image(), {0, 0}, pixels, {saved.x, saved.y}, {saved.w, saved.h}));
    }
}

TEST_P(CompositorSave, SaveWorkTakesTheWorkBitmapAtTheRegionsOwnPlace)
{
    // For SaveWork the open value is NoSlot instead of 0: an open position becomes 0 and an open
    // size the full side of the box. So {10, NoSlot, 30, NoSlot} stands for 30 x 80 at (10, 0).
    const std::pair<Region, Region> cases[] = {
        {{NoSlot, NoSlot, NoSlot, NoSlot}, {0, 0, 330, 80}},
        {{10, NoSlot, 30, NoSlot}, {10, 0, 30, 80}},
        {{NoSlot, 12, NoSlot, 9}, {0, 12, 330, 9}},
        {{5, 6, 7, 8}, {5, 6, 7, 8}},
    };
    Window window(ratio());
    PaintBox& box = window.box(questionBox);
    for (const auto& [asked, saved] : cases) {
        SCOPED_TRACE(::testing::Message() << asked.x << "," << asked.y << "," << asked.w << "," << asked.h);
        Compositor draw;
        // The work bitmap at the box's ratio, as a composition for the box leaves it.
        draw.WorkBitmap.Resize(draw.WorkBitmap.Size(), ratio());
        const QImage work = patternImage(draw.WorkBitmap.Size(), ratio());
        paintImage(draw.WorkBitmap, work);
        const int slot = draw.SaveWork(box, asked.x, asked.y, asked.w, asked.h);
        ASSERT_EQ(slot, 0);
        expectSlotRegion(draw.Slots[slot], saved);
        EXPECT_EQ(draw.Slots[slot].Target, &box.canvas());
        // The pixels come from the work bitmap at the region's place in the box, not from its
        // corner. A region at (5, 6) must therefore begin with the pattern of (5, 6).
        EXPECT_TRUE(samePixels(draw.Slots[slot].Saved->Image(), {0, 0}, work, {saved.x, saved.y}, {saved.w, saved.h}));
    }
}

TEST_P(CompositorSave, SaveRegionIntoAUsedSlotMovesItAndKeepsOnlyTheNewPixels)
{
    Compositor draw;
    Canvas first(QSize(50, 50), Qt::green, ratio());
    Canvas second(QSize(80, 60), Qt::transparent, ratio());
    const QImage secondPixels = patternImage(second.Size(), ratio());
    paintImage(second, secondPixels);
    // The slot first holds plain green from the other canvas, so leftovers of that save would
    // stand out against the pattern.
    const int slot = draw.SaveRegion(&first, 0, 0, 20, 20);
    ASSERT_EQ(slot, 0);

    EXPECT_EQ(draw.SaveRegionInto(slot, &second, 31, 17, 12, 9), slot);
    expectSlotRegion(draw.Slots[slot], {31, 17, 12, 9});
    EXPECT_EQ(draw.Slots[slot].Target, &second);
    EXPECT_TRUE(samePixels(draw.Slots[slot].Saved->Image(), {0, 0}, secondPixels, {31, 17}, {12, 9}));

    // Restoring writes the new place on the new canvas only.
    first.Fill(Qt::red);
    second.Fill(Qt::red);
    ASSERT_EQ(draw.RestoreSlot(slot), 0);
    EXPECT_EQ(first.Pixel(5, 5), QColor(Qt::red));
    EXPECT_TRUE(samePixels(second.Image(), {31, 17}, secondPixels, {31, 17}, {12, 9}));
    // The region covers x from 31 to 42, so 30 and 43 are the nearest columns on either side and
    // must still be red.
    EXPECT_EQ(second.Pixel(30, 17), QColor(Qt::red));
    EXPECT_EQ(second.Pixel(43, 17), QColor(Qt::red));
}

TEST(CompositorSlots, ReleaseFreesOneSlotAndReleaseAllEveryOne)
{
    Compositor draw;
    Canvas canvas(QSize(30, 30), Qt::gray);
    for (int slot = 0; slot < Compositor::SlotCount; ++slot)
        ASSERT_EQ(draw.SaveRegion(&canvas, 0, 0, 3, 3), slot);

    draw.Release(6);
    for (int slot = 0; slot < Compositor::SlotCount; ++slot) {
        // The comparison works both ways: slot 6 must be free and empty, and every other slot must
        // be neither.
        EXPECT_EQ(draw.Slots[slot].Free, slot == 6) << slot;
        EXPECT_EQ(draw.Slots[slot].Saved == nullptr, slot == 6) << slot;
    }

    draw.ReleaseAll();
    for (const auto& slot : draw.Slots) {
        EXPECT_TRUE(slot.Free);
        EXPECT_EQ(slot.Saved, nullptr);
    }
    // Releasing keeps the search position, so only the success of this save is checked and not
    // which slot it gets.
    EXPECT_NE(draw.SaveRegion(&canvas, 0, 0, 3, 3), NoSlot);
}

// --- Backgrounds from the window's image ---------------------------------------------------------

TEST_P(CompositorCapture, CaptureBoxSavesTheSnapshotUnderTheBox)
{
    const QRect boxes[] = {QRect(8, 520, 97, 50), questionBox, QRect(424, 2, 330, 80), tableBox};
    Window window(ratio());
    const QImage snapshot = patternImage(window.client.size(), ratio());
    for (const QRect& geometry : boxes) {
        SCOPED_TRACE(::testing::Message() << geometry.x() << "," << geometry.y());
        PaintBox& box = window.box(geometry);
        Compositor draw;
        const int slot = draw.CaptureBox(snapshot, box);
        ASSERT_EQ(slot, 0);
        expectSlotRegion(draw.Slots[slot], {0, 0, geometry.width(), geometry.height()});
        EXPECT_EQ(draw.Slots[slot].Saved->Ratio(), ratio());
        EXPECT_EQ(draw.Slots[slot].Target, &box.canvas());
        // The saved image starts at its own corner, while the snapshot is read from the box's
        // place in the window. A capture that forgot the offset would show the pattern of (0, 0).
        EXPECT_TRUE(samePixels(draw.Slots[slot].Saved->Image(), {0, 0}, snapshot, geometry.topLeft(), geometry.size()));

        // Composing without drawing anything puts the captured background on the box, which tests
        // the whole way from the snapshot to the panel.
        ASSERT_EQ(draw.BeginCompose(slot), 0);
        ASSERT_EQ(draw.Flush(), 0);
        EXPECT_TRUE(samePixels(box.canvas().Image(), {0, 0}, snapshot, geometry.topLeft(), geometry.size()));
    }
}

TEST_P(CompositorCapture, CaptureBoxPartSavesThePartAtItsPlaceInTheBox)
{
    Window window(ratio());
    PaintBox& table = window.box(tableBox);
    const QImage snapshot = patternImage(window.client.size(), ratio());
    Compositor draw;
    const QRect intro(80, 100, 170, 190);
    // The part lies at (432 + 80, 94 + 100) = (512, 194) in the window. The slot itself records
    // (80, 100), because its target is the box's canvas.
    const QPoint underIntro = tableBox.topLeft() + intro.topLeft();

    const int slot = draw.CaptureBoxPart(snapshot, intro.x(), intro.y(), intro.width(), intro.height(), table);
    ASSERT_EQ(slot, 0);
    expectSlotRegion(draw.Slots[slot], {80, 100, 170, 190});
    EXPECT_EQ(draw.Slots[slot].Target, &table.canvas());
    EXPECT_TRUE(samePixels(draw.Slots[slot].Saved->Image(), {0, 0}, snapshot, underIntro, intro.size()));
    // The capture also leaves the part in the work bitmap, at its place within the box and not at
    // the corner.
    EXPECT_TRUE(samePixels(draw.WorkBitmap.Image(), intro.topLeft(), snapshot, underIntro, intro.size()));

    ASSERT_EQ(draw.RestoreSlot(slot), 0);
    EXPECT_TRUE(samePixels(table.canvas().Image(), intro.topLeft(), snapshot, underIntro, intro.size()));
    // The neighbours to the left and above are still transparent, so the restore didn't write the
    // whole box.
    EXPECT_EQ(table.canvas().Pixel(intro.x() - 1, intro.y()).alpha(), 0);
    EXPECT_EQ(table.canvas().Pixel(intro.x(), intro.y() - 1).alpha(), 0);
}

TEST_P(CompositorCapture, PartOfABoxBeyondTheSnapshotIsBlackNotLeftOverWork)
{
    Window window(ratio());
    // The box reaches to 1150 x 640 but the snapshot ends at 1100 x 600, so only its first 50 x 40
    // pixels have a source.
    PaintBox& box = window.box(QRect(1050, 560, 100, 80));
    const QImage snapshot = patternImage(window.client.size(), ratio());
    Compositor draw;
    // Red stands for earlier work. If the uncovered part weren't cleared, it would turn up in the
    // saved image.
    draw.WorkBitmap.Fill(Qt::red);

    const int slot = draw.CaptureBox(snapshot, box);
    ASSERT_EQ(slot, 0);
    const Bitmap& saved = *draw.Slots[slot].Saved;
    EXPECT_TRUE(samePixels(saved.Image(), {0, 0}, snapshot, {1050, 560}, {50, 40}));
    // The three points lie to the right of the covered part, below it, and in the far corner
    // beyond both edges.
    EXPECT_EQ(saved.Pixel(50, 10), QColor(Qt::black));
    EXPECT_EQ(saved.Pixel(10, 40), QColor(Qt::black));
    EXPECT_EQ(saved.Pixel(99, 79), QColor(Qt::black));
}

// --- The table: shading, and a box wider than the work bitmap -------------------------------------

// The table's checkerboard, as fine as the work bitmap's image pixels: AND with a pattern of the
// work bitmap's ratio, black where x + y is odd, in rows of two.
void shadeWork(Compositor& draw, int width, int height)
{
    const qreal ratio = draw.WorkBitmap.Ratio();
    // The strip is repeated downwards, so its height in image pixels must be even or the
    // checkerboard would break at the seams. Two logical rows give 2 image rows at 100 % and 4 at
    // 200 %.
    QImage pattern(deviceRect(QRect(0, 0, width, 2), ratio).size(), QImage::Format_RGB32);
    for (int y = 0; y < pattern.height(); ++y)
        for (int x = 0; x < pattern.width(); ++x)
            pattern.setPixelColor(x, y, (x + y) % 2 == 1 ? Qt::black : Qt::white);
    pattern.setDevicePixelRatio(ratio);
    const CopyMode old = draw.WorkBitmap.Mode;
    // AND with white keeps a pixel and AND with black clears it. The old mode is put back at the
    // end, so that later copies to the work bitmap behave as before.
    draw.WorkBitmap.Mode = CopyMode::And;
    // A table height of 470 takes 235 strips. The division drops an odd last row, so heights
    // passed in should be even.
    for (int j = 0; j < height / 2; ++j)
        draw.WorkBitmap.CopyRect(QRect(0, 2 * j, width, 2), pattern, QRect(0, 0, width, 2));
    draw.WorkBitmap.Mode = old;
}

// Every image pixel of the logical region is the plain one where x + y (in image pixels from the
// region's corner) is even, black where it is odd.
::testing::AssertionResult checkered(const QImage& shaded, QPoint shadedAt, const QImage& plain, QPoint plainAt,
                                     QSize size)
{
    // Parity is counted from the corner of the region, so that corner has to lie where x + y of
    // the shaded area is even in image pixels. The corners used below, such as (500, 0), do.
    const QRect s0 = pixelsOf(shaded, QRect(shadedAt, size));
    const QRect p0 = pixelsOf(plain, QRect(plainAt, size));
    if (s0.size() != p0.size())
        return ::testing::AssertionFailure() << "the images have different ratios";
    for (int y = 0; y < s0.height(); ++y) {
        for (int x = 0; x < s0.width(); ++x) {
            const QPoint offset(x, y);
            const QColor expected = (x + y) % 2 == 0 ? plain.pixelColor(p0.topLeft() + offset) : QColor(Qt::black);
            if (shaded.pixelColor(s0.topLeft() + offset) != expected)
                return ::testing::AssertionFailure() << "image pixel " << x << "," << y << " is not shaded";
        }
    }
    return ::testing::AssertionSuccess();
}

TEST_P(CompositorShading, SaveWorkKeepsTheShadedBackdropInASecondSlot)
{
    Window window(ratio());
    PaintBox& table = window.box(tableBox);
    const QImage snapshot = patternImage(window.client.size(), ratio());
    Compositor draw;
    const int plain = draw.CaptureBox(snapshot, table);
    ASSERT_EQ(draw.BeginCompose(plain), 0);
    // The shading is applied to the work bitmap and not flushed, so SaveWork can take it from
    // there before the panel has changed.
    shadeWork(draw, tableBox.width(), tableBox.height());

    const int shaded = draw.SaveWork(table, NoSlot, NoSlot, NoSlot, NoSlot);
    ASSERT_NE(shaded, NoSlot);
    ASSERT_NE(shaded, plain);
    expectSlotRegion(draw.Slots[shaded], {0, 0, tableBox.width(), tableBox.height()});
    EXPECT_TRUE(checkered(draw.Slots[shaded].Saved->Image(), {0, 0}, snapshot, tableBox.topLeft(), tableBox.size()));
    // The shading must not have reached the first slot, which has a bitmap of its own and is
    // needed again below.
    EXPECT_TRUE(samePixels(draw.Slots[plain].Saved->Image(), {0, 0}, snapshot, tableBox.topLeft(), tableBox.size()));

    // Later repaints start from the shaded slot; the plain one still gives the plain backdrop.
    ASSERT_EQ(draw.BeginCompose(shaded), 0);
    ASSERT_EQ(draw.Flush(), 0);
    EXPECT_TRUE(checkered(table.canvas().Image(), {0, 0}, snapshot, tableBox.topLeft(), tableBox.size()));
    ASSERT_EQ(draw.BeginCompose(plain), 0);
    ASSERT_EQ(draw.Flush(), 0);
    EXPECT_TRUE(samePixels(table.canvas().Image(), {0, 0}, snapshot, tableBox.topLeft(), tableBox.size()));
}

TEST_P(CompositorWide, ATableWiderThanTheWorkBitmapArrivesWhole)
{
    // The width of 666 exceeds the 500 pixels with which the work bitmap starts, and the box still
    // ends inside the window at 966, so the snapshot covers it.
    const QRect wideTable(300, 94, 666, 470);
    Window window(ratio());
    PaintBox& table = window.box(wideTable);
    const QImage snapshot = patternImage(window.client.size(), ratio());
    Compositor draw;
    const int plain = draw.CaptureBox(snapshot, table);
    ASSERT_EQ(draw.BeginCompose(plain), 0);
    EXPECT_GE(draw.WorkBitmap.Width(), 666);
    // Growing needs a larger image, but brush and font have to survive it, or the text below would
    // be drawn in other settings.
    EXPECT_EQ(draw.WorkBitmap.Brush.Style, BrushStyle::Clear);
    EXPECT_EQ(draw.WorkBitmap.Font.Name, QStringLiteral("Arial"));
    EXPECT_EQ(draw.WorkBitmap.Font.Color, QColor(255, 255, 0));

    // The table's own sequence: shade, keep the backdrop, write onto it as the Current slot.
    shadeWork(draw, wideTable.width(), wideTable.height());
    const int backdrop = draw.SaveWork(table, NoSlot, NoSlot, NoSlot, NoSlot);
    ASSERT_NE(backdrop, NoSlot);
    // Current is set by hand because the work bitmap already holds the shaded image, so
    // BeginCompose needn't copy it back. Flush then uses the region and target of this slot.
    draw.Current = backdrop;
    draw.WorkBitmap.Font.SetSize(12);
    const QString text = QStringLiteral("Tiferet");
    // Text and picture both lie to the right of column 500, in the part that exists only because
    // the bitmap grew.
    draw.WorkBitmap.TextOut(600, 200, text);
    draw.WorkBitmap.Draw(610, 300, solidPicture(QSize(50, 50), Qt::red));
    ASSERT_EQ(draw.Flush(), 0);

    const QImage shown = table.canvas().Image();
    const QRect cell(600, 200, draw.WorkBitmap.TextWidth(text), draw.WorkBitmap.TextHeight());
    EXPECT_GT(yellowishIn(shown, cell), 5);
    EXPECT_EQ(table.canvas().Pixel(610, 300), QColor(Qt::red));
    EXPECT_EQ(table.canvas().Pixel(659, 349), QColor(Qt::red));
    // To the right of column 500, only the rows above the text and below the picture are compared,
    // 0 to 189 and 400 to 469, because the drawing covers parts of the rest. The left 500 columns
    // are compared over the full height.
    EXPECT_TRUE(checkered(shown, {500, 0}, snapshot, wideTable.topLeft() + QPoint(500, 0), {166, 190}));
    EXPECT_TRUE(checkered(shown, {500, 400}, snapshot, wideTable.topLeft() + QPoint(500, 400), {166, 70}));
    EXPECT_TRUE(checkered(shown, {0, 0}, snapshot, wideTable.topLeft(), {500, 470}));

    // A smaller panel afterwards leaves the work bitmap as wide as it grew.
    PaintBox& question = window.box(questionBox);
    ASSERT_EQ(draw.BeginCompose(draw.CaptureBox(snapshot, question)), 0);
    EXPECT_GE(draw.WorkBitmap.Width(), 666);
}

TEST_P(CompositorWide, GrowingKeepsWhatTheWorkBitmapHolds)
{
    Window window(ratio());
    // The box is 600 wide, so saving the work bitmap for it has to grow the bitmap from 500 first.
    PaintBox& box = window.box(QRect(0, 0, 600, 100));
    Compositor draw;
    // The work bitmap at the box's ratio, as a composition for the box leaves it.
    draw.WorkBitmap.Resize(draw.WorkBitmap.Size(), ratio());
    const QImage picture = detailedPicture(QSize(10, 10), ratio());
    // The picture fills columns 490 to 499, the last ones of the old width, so a growth that cut
    // off or shifted the old content would damage it.
    draw.WorkBitmap.Draw(490, 20, picture);

    const int slot = draw.SaveWork(box, NoSlot, NoSlot, NoSlot, NoSlot);
    ASSERT_EQ(slot, 0);
    EXPECT_GE(draw.WorkBitmap.Width(), 600);
    EXPECT_EQ(draw.WorkBitmap.Ratio(), ratio());
    const Bitmap& saved = *draw.Slots[slot].Saved;
    EXPECT_EQ(saved.Size(), QSize(600, 100));
    EXPECT_EQ(saved.Ratio(), ratio());
    EXPECT_TRUE(samePixels(saved.Image(), {490, 20}, picture, {0, 0}, {10, 10}));
    // The added columns must be transparent, like the rest of an unused work bitmap.
    EXPECT_EQ(saved.Pixel(550, 50).alpha(), 0);
}

// Started empty, as the window starts it, the work bitmap is only as large as the largest region
// composed so far, at the panel's ratio, and every composition still reaches its panel whole.
TEST_P(CompositorWide, StartedEmptyTheWorkBitmapGrowsToTheLargestRegionSoFar)
{
    struct Step {
        QRect Box;
        QSize Work;  // logical
    };
    // Width and height grow separately. After the 330 x 80 box, the 313 x 470 table raises only
    // the height, which gives 330 x 470, and the small last box changes neither.
    const Step steps[] = {
        {QRect(8, 520, 97, 50), {97, 50}},
        {questionBox, {330, 80}},
        {tableBox, {330, 470}},
        {QRect(8, 520, 97, 50), {330, 470}},
    };
    Window window(ratio());
    const QImage snapshot = patternImage(window.client.size(), ratio());
    // An empty size gives a work bitmap without an image, so the first composition has to create
    // one.
    Compositor draw{QSize()};
    EXPECT_TRUE(draw.WorkBitmap.Image().isNull());
    for (const Step& step : steps) {
        SCOPED_TRACE(::testing::Message() << step.Box.width() << "x" << step.Box.height());
        PaintBox& box = window.box(step.Box);
        const int slot = draw.CaptureBox(snapshot, box);
        ASSERT_NE(slot, NoSlot);
        ASSERT_EQ(draw.BeginCompose(slot), 0);
        EXPECT_EQ(draw.WorkBitmap.Size(), step.Work);
        EXPECT_EQ(draw.WorkBitmap.Image().size(), deviceRect(QRect(QPoint(0, 0), step.Work), ratio()).size());
        ASSERT_EQ(draw.Flush(), 0);
        EXPECT_TRUE(samePixels(box.canvas().Image(), {0, 0}, snapshot, step.Box.topLeft(), step.Box.size()));
        draw.Release(slot);
    }
}

// --- The table cursor ----------------------------------------------------------------------------

TEST_P(CompositorRestore, RestoreSlotPutsTheSavedPixelsBack)
{
    Window window(ratio());
    PaintBox& table = window.box(tableBox);
    const QImage pixels = patternImage(table.size(), ratio());
    paintImage(table.canvas(), pixels);
    Compositor draw;
    const int slot = draw.SaveBoxRegion(table, 30, 40, 20, 25);
    ASSERT_EQ(slot, 0);

    // The second round shows that restoring doesn't use up the slot: the same background can be
    // put back again and again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The picture covers exactly the saved 20 x 25 pixels, and the single pixel at (100, 100)
        // lies outside them as a mark that must stay.
        table.canvas().Draw(30, 40, solidPicture(QSize(20, 25), Qt::magenta));
        table.canvas().SetPixel(100, 100, Qt::magenta);
        ASSERT_EQ(draw.RestoreSlot(slot), 0);
        EXPECT_TRUE(samePixels(table.canvas().Image(), {30, 40}, pixels, {30, 40}, {20, 25}));
        // Only the saved region is written back.
        EXPECT_EQ(table.canvas().Pixel(100, 100), QColor(Qt::magenta));
        EXPECT_TRUE(sameOutside(table.canvas().Image(), pixels, QRect(100, 100, 1, 1)));
    }
}

} // namespace
