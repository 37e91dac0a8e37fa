/*
 * Plays a looping picture sequence in one area of the table box, one frame per timer tick. start()
 * only sets a flag and the timer; tick() does the rest: it loads the frames on the first unblocked
 * tick, composes each over a saved background slot, and clears up once the flag is off. The window
 * behind Host says when drawing is blocked and clears, rebuilds or redraws its panels on request.
 */
#include "Intro.h"

#include "PaintBox.h"
#include "Picture.h"
#include "TranspDraw.h"

#include <QTimer>

#include <string>

namespace {

// Pads to two digits: 7 gives Intro/rotFalke00007.bmp, 12 gives Intro/rotFalke00012.bmp.
std::string frameName(int n)
{
    return std::string("Intro/rotFalke000") + (n < 10 ? "0" : "") + std::to_string(n) + ".bmp";
}

} // namespace

Intro::Intro(TranspDraw& compositor, PaintBox& tableBox, Host& host, QObject* parent)
    : QObject(parent)
    , compositor_(compositor)
    , tableBox_(tableBox)
    , host_(host)
    , timer_(new QTimer(this))
{
    timer_->setInterval(TickMs);
    connect(timer_, &QTimer::timeout, this, &Intro::tick);
}

void Intro::start()
{
    running_ = true;
    timer_->start();
}

void Intro::stop()
{
    // Only the flag drops; the timer runs on so that the next unblocked tick can release the slot
    // and the frames in endShowing().
    running_ = false;
}

void Intro::tick()
{
    if (host_.drawingBlocked())
        return;
    if (needsStart_ && running_)
        beginShowing();
    // A failed load leaves no frames: the showing ends at once, nothing is drawn from nothing.
    if (!running_ || frames_.empty()) {
        endShowing();
        return;
    }
    if (slot_ == TranspDraw::NoSlot) {
        slot_ = compositor_.SaveBoxRegion(tableBox_, Area.x(), Area.y(), Area.width(), Area.height());
        if (slot_ == TranspDraw::NoSlot) {
            // The rebuild passes a newly captured slot in through setBackgroundSlot(); the next
            // tick goes on from there.
            host_.rebuildPanelBackgrounds();
            return;
        }
    }
    if (frameIndex_ >= FrameCount) {
        frameIndex_ = 0;
        // This tick still draws its frame; the next one sees the cleared flag and ends the
        // showing.
        if (++rounds_ > MaxRounds)
            running_ = false;
    }
    if (compositor_.BeginCompose(slot_) != 0) {
        slot_ = TranspDraw::NoSlot;
        return;
    }
    if (frameIndex_ < static_cast<int>(frames_.size()))
        compositor_.WorkBitmap.Draw(0, 0, frames_[static_cast<std::size_t>(frameIndex_)]);
    compositor_.FlushIfCurrent(slot_);
    ++frameIndex_;
    if (++ticks_ == 5)
        host_.redrawQuestionBox();
}

void Intro::beginShowing()
{
    loadFrames();
    needsStart_ = false;
    frameIndex_ = 0;
    if (host_.tableGame())
        host_.clearTableArea();
    host_.stopGame();
    Canvas& table = tableBox_.canvas();
    table.Font.Color = Qt::yellow;
    table.Brush.Style = BrushStyle::Clear;
    table.Font.SetSize(12);
    table.TextOut(30, 300, std::string("Zum Starten auf den Falken klicken"));
    table.TextOut(30, 315, std::string("              (oben links)"));
}

void Intro::endShowing()
{
    timer_->stop();
    if (!host_.tableGame())
        host_.clearTableArea();
    compositor_.Release(slot_);
    slot_ = TranspDraw::NoSlot;
    frames_.clear();
    running_ = false;
    needsStart_ = true;
}

void Intro::loadFrames()
{
    if (framesFailed_)
        return;
    for (int n = 0; n < FrameCount; ++n) {
        const PictureResult frame = loadPicture(frameName(n), true, tableBox_.devicePixelRatioF());
        if (!frame.Error.isEmpty()) {
            frames_.clear();
            running_ = false;
            // Remembered so that later starts do not read the files again; without frames tick()
            // ends them at once.
            framesFailed_ = true;
            return;
        }
        frames_.push_back(frame.Image);
    }
}
