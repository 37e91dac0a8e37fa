// SPDX-License-Identifier: GPL-3.0-or-later
#include "Intro.h"

#include "Compositor.h"
#include "PaintBox.h"
#include "Picture.h"

#include <QTimer>

#include <algorithm>
#include <cmath>

#include <string>

namespace {

std::string frameName(int n)
{
    return std::string("Intro/rotFalke000") + (n < 10 ? "0" : "") + std::to_string(n) + ".bmp";
}

} // namespace

Intro::Intro(Compositor& compositor, PaintBox& tableBox, Host& host, QObject* parent)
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
    if (slot_ == Compositor::NoSlot) {
        slot_ = compositor_.SaveBoxRegion(tableBox_, Area.x(), Area.y(), Area.width(), Area.height());
        if (slot_ == Compositor::NoSlot) {
            host_.rebuildPanelBackgrounds();
            return;
        }
    }
    if (frameIndex_ >= FrameCount) {
        frameIndex_ = 0;
        if (++rounds_ > MaxRounds)
            running_ = false;
    }
    if (compositor_.BeginCompose(slot_) != 0) {
        slot_ = Compositor::NoSlot;
        return;
    }
    if (frameIndex_ < static_cast<int>(frames_.size())) {
        const Frame& frame = frames_[static_cast<std::size_t>(frameIndex_)];
        compositor_.WorkBitmap.Draw(frame.At.x(), frame.At.y(), frame.Picture);
    }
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
    slot_ = Compositor::NoSlot;
    frames_.clear();
    running_ = false;
    needsStart_ = true;
}

Intro::Frame Intro::visiblePart(const QImage& frame)
{
    const qreal ratio = frame.devicePixelRatio();
    if (ratio != std::floor(ratio) || frame.format() != QImage::Format_ARGB32_Premultiplied)
        return {{0, 0}, frame};
    // The visible pixels' bounds, in image pixels.
    int left = frame.width(), top = frame.height(), right = -1, bottom = -1;
    for (int y = 0; y < frame.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        for (int x = 0; x < frame.width(); ++x) {
            if (qAlpha(line[x]) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    if (right < 0)
        return {{0, 0}, QImage()};
    // Widened to whole logical pixels, so that the part lies where it lay in the frame.
    const int scale = static_cast<int>(ratio);
    const QPoint at(left / scale, top / scale);
    const QSize size(right / scale + 1 - at.x(), bottom / scale + 1 - at.y());
    QImage part = frame.copy(QRect(at * scale, size * scale));
    part.setDevicePixelRatio(ratio);
    return {at, part};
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
            framesFailed_ = true;
            return;
        }
        frames_.push_back(visiblePart(frame.Image));
    }
}
