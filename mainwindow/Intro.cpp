// SPDX-License-Identifier: GPL-3.0-or-later
#include "Intro.h"

#include "Compositor.h"
#include "Cp1252.h"
#include "PaintBox.h"
#include "Picture.h"

#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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
    // Once the current event (the window's first paint) is done, so that the thread does not
    // compete with it for the processor; the first tick comes 55 ms later.
    QTimer::singleShot(0, this, &Intro::loadFramesAhead);
}

void Intro::loadFramesAhead()
{
    if (!needsStart_ || !frames_.empty() || framesFailed_ || framesAhead_.valid())
        return;
    framesAheadRatio_ = tableBox_.devicePixelRatioF();
    framesAhead_ = std::async(std::launch::async, [ratio = framesAheadRatio_] {
        std::vector<PackedFrame> frames = loadFrames(ratio);
#ifdef __GLIBC__
        // The thread's own heap keeps the decoded files and masked copies it freed (2.6 MB at
        // 100 %, several times that at 200 %) resident; handed back, only the packed frames stay.
        malloc_trim(0);
#endif
        return frames;
    });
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
        const PackedFrame& frame = frames_[static_cast<std::size_t>(frameIndex_)];
        compositor_.WorkBitmap.Draw(frame.at().x(), frame.at().y(), frame.picture(unpacked_));
    }
    compositor_.FlushIfCurrent(slot_);
    ++frameIndex_;
    if (++ticks_ == 5)
        host_.redrawQuestionBox();
}

void Intro::beginShowing()
{
    takeFrames();
    needsStart_ = false;
    frameIndex_ = 0;
    if (host_.tableGame())
        host_.clearTableArea();
    host_.stopGame();
    Canvas& table = tableBox_.canvas();
    table.Font.Color = Qt::yellow;
    table.Brush.Style = BrushStyle::Clear;
    table.Font.SetSize(12);
    // The panels write Windows-1252; the blanks put the second line under the middle of the first.
    table.TextOut(30, 300, unicodeToCp1252(tr("Zum Starten auf den Falken klicken")));
    table.TextOut(30, 315, unicodeToCp1252(tr("              (oben links)")));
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

Intro::PackedFrame::PackedFrame(const Frame& frame)
    : at_(frame.At)
{
    const QImage& part = frame.Picture;
    if (part.isNull() || part.format() != QImage::Format_ARGB32_Premultiplied
        || std::max(part.width(), part.height()) > UINT16_MAX) {
        kept_ = part;
        return;
    }
    for (int y = 0; y < part.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(part.constScanLine(y));
        for (int x = 0; x < part.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha != 0 && alpha != 255) {
                // Blended edges: the part is kept as it is.
                kept_ = part;
                runs_.clear();
                return;
            }
        }
        for (int x = 0; x < part.width();) {
            if (qAlpha(line[x]) == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < part.width() && qAlpha(line[x]) != 0)
                ++x;
            runs_.push_back({static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(start),
                             static_cast<std::uint16_t>(x - start)});
        }
    }
    runs_.shrink_to_fit();
    // The runs known, the pixels are written once into memory of their exact size.
    std::size_t opaque = 0;
    for (const Run& run : runs_)
        opaque += run.Length;
    pixels_.resize(3 * opaque);
    std::uint8_t* to = pixels_.data();
    for (const Run& run : runs_) {
        const auto* from = reinterpret_cast<const QRgb*>(part.constScanLine(run.Row)) + run.X;
        for (int i = 0; i < run.Length; ++i, to += 3) {
            to[0] = static_cast<std::uint8_t>(qRed(from[i]));
            to[1] = static_cast<std::uint8_t>(qGreen(from[i]));
            to[2] = static_cast<std::uint8_t>(qBlue(from[i]));
        }
    }
    size_ = part.size();
    ratio_ = part.devicePixelRatio();
}

QImage Intro::PackedFrame::picture(std::vector<QRgb>& scratch) const
{
    if (!packed())
        return kept_;
    const std::size_t width = static_cast<std::size_t>(size_.width());
    const std::size_t count = width * static_cast<std::size_t>(size_.height());
    if (scratch.size() < count)
        scratch.resize(count);
    std::fill_n(scratch.begin(), count, QRgb(0));
    const std::uint8_t* from = pixels_.data();
    for (const Run& run : runs_) {
        QRgb* to = scratch.data() + run.Row * width + run.X;
        for (int i = 0; i < run.Length; ++i, from += 3)
            to[i] = qRgb(from[0], from[1], from[2]);
    }
    QImage image(reinterpret_cast<const uchar*>(scratch.data()), size_.width(), size_.height(),
                 static_cast<qsizetype>(width * sizeof(QRgb)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio_);
    return image;
}

qsizetype Intro::PackedFrame::sizeInBytes() const
{
    return kept_.sizeInBytes() + static_cast<qsizetype>(runs_.size() * sizeof(Run) + pixels_.size());
}

std::vector<Intro::PackedFrame> Intro::loadFrames(qreal ratio)
{
    std::vector<PackedFrame> frames;
    frames.reserve(FrameCount);
    for (int n = 0; n < FrameCount; ++n) {
        const PictureResult frame = loadPicture(frameName(n), true, ratio);
        if (!frame.Error.isEmpty())
            return {};
        frames.emplace_back(visiblePart(frame.Image));
    }
    return frames;
}

void Intro::takeFrames()
{
    if (framesFailed_)
        return;
    const qreal ratio = tableBox_.devicePixelRatioF();
    // Loaded ahead for another screen (the window moved since start): loaded again here.
    if (framesAhead_.valid())
        frames_ = framesAhead_.get();
    if (frames_.empty() || framesAheadRatio_ != ratio)
        frames_ = loadFrames(ratio);
    if (frames_.empty()) {
        running_ = false;
        framesFailed_ = true;
    }
}
