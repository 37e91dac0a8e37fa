// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaintBox.h"

#include <QMouseEvent>
#include <QPainter>

PaintBox::PaintBox(QWidget* parent)
    : QWidget(parent)
{
    canvas_.Changed = [this](const QRect& area) { update(area); };
}

Canvas& PaintBox::canvas()
{
    if (canvas_.Size() != size() || canvas_.Ratio() != devicePixelRatioF())
        canvas_.Resize(size(), devicePixelRatioF());
    return canvas_;
}

bool PaintBox::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // A move to another screen; later Qt versions also tell of a ratio change on the same screen.
    bool screenChange = event->type() == QEvent::ScreenChangeInternal;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    screenChange = screenChange || event->type() == QEvent::DevicePixelRatioChange;
#endif
    if (screenChange)
        followRatio();
    return handled;
}

void PaintBox::followRatio()
{
    if (canvas_.Ratio() == devicePixelRatioF())
        return;
    canvas();
    Q_EMIT ratioChanged();
}

void PaintBox::setContentHidden(bool hidden)
{
    contentHidden_ = hidden;
    update();
}

void PaintBox::paintEvent(QPaintEvent* event)
{
    if (contentHidden_)
        return;
    // A ratio that changed without telling (a screen's own scale changed) is found here at the
    // latest; the owner redraws after this paint.
    followRatio();
    const Canvas& shown = canvas();
    QPainter painter(this);
    painter.drawImage(event->rect(), shown.Image(), shown.DeviceRect(event->rect()));
    if (overlay_) {
        painter.setRenderHint(QPainter::Antialiasing);
        overlay_(painter);
    }
}

void PaintBox::resizeEvent(QResizeEvent* event)
{
    canvas();
    QWidget::resizeEvent(event);
}

void PaintBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    Q_EMIT mouseDown(event->button(), at.x(), at.y());
}

void PaintBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    Q_EMIT mouseMove(at.x(), at.y());
}
