#include "PictureBox.h"

#include "Canvas.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent)
{
}

void PictureBox::setPicture(const QImage& picture)
{
    picture_ = picture;
    scaledPicture_ = QImage();
    if (autoSize_ && !picture_.isNull())
        resize(picture_.deviceIndependentSize().toSize());
    update();
}

void PictureBox::setStretched(bool stretched)
{
    stretched_ = stretched;
    update();
}

void PictureBox::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    if (autoSize_ && !picture_.isNull())
        resize(picture_.deviceIndependentSize().toSize());
}

namespace {

bool isOpaque(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return true;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return false;
        }
    }
    return true;
}

} // namespace

const QImage& PictureBox::stretchedPicture()
{
    const qreal ratio = devicePixelRatioF();
    const QSize device = deviceRect(rect(), ratio).size();
    if (scaledPicture_.size() != device || scaledPicture_.devicePixelRatio() != ratio) {
        scaledPicture_ = picture_.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // An opaque picture is kept without alpha, so that it is copied rather than blended.
        if (isOpaque(scaledPicture_))
            scaledPicture_ = scaledPicture_.convertToFormat(QImage::Format_RGB32);
        scaledPicture_.setDevicePixelRatio(ratio);
    }
    return scaledPicture_;
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    if (stretched_)
        painter.drawImage(event->rect(), stretchedPicture(), deviceRect(event->rect(), devicePixelRatioF()));
    else
        painter.drawImage(QPoint(0, 0), picture_);
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->setAccepted(pressed_);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        Q_EMIT clicked();
}

// The second press of a double-click arrives as this event alone; taking it without a press makes
// its release no click.
void PictureBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    pressed_ = false;
    event->accept();
}
