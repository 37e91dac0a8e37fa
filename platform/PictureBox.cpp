// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureBox.h"

#include "Canvas.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent)
{
}

void PictureBox::setPicture(const QImage& picture, const QImage& stretched)
{
    picture_ = picture;
    scaledPicture_ = stretched;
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
    // Premultiplying leaves the alpha as it is: both 32-bit forms are read as they are.
    const bool argb = image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_ARGB32_Premultiplied;
    const QImage pixels = argb ? image : image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return false;
        }
    }
    return true;
}

} // namespace

QImage stretchPicture(QImage picture, QSize device, qreal ratio)
{
    // Qt scales a three-byte picture by another way, to slightly different pixels: it is scaled
    // from 32 bits, as its first stretch was.
    if (picture.format() == QImage::Format_RGB888)
        picture.convertTo(QImage::Format_RGB32);
    // A picture handed over at its size is converted where it lies, without a second copy.
    QImage stretched = picture.size() == device ? std::move(picture)
                                                : picture.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (isOpaque(stretched))
        stretched.convertTo(QImage::Format_RGB888);
    stretched.setDevicePixelRatio(ratio);
    return stretched;
}

const QImage& PictureBox::stretchedPicture()
{
    const qreal ratio = devicePixelRatioF();
    const QSize device = deviceRect(rect(), ratio).size();
    if (scaledPicture_.size() != device || scaledPicture_.devicePixelRatio() != ratio)
        scaledPicture_ = stretchPicture(picture_, device, ratio);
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
