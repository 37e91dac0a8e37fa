#include "PaintBox.h"

#include <QMouseEvent>
#include <QPainter>

PaintBox::PaintBox(QWidget* parent)
    : QWidget(parent)
{
    canvas_.Changed = [this] { update(); };
}

Canvas& PaintBox::canvas()
{
    if (canvas_.Size() != size())
        canvas_.Resize(size());
    return canvas_;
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
    QPainter painter(this);
    painter.drawImage(event->rect(), canvas().Image(), event->rect());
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
