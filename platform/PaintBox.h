// SPDX-License-Identifier: GPL-3.0-or-later
// A widget that shows its own canvas. Everything is drawn on the canvas; Qt's paint events only
// copy it to the screen, so nothing drawn is lost when the window is covered and shown again.
// The canvas starts transparent, so the window's background shows through. It is kept at the
// widget's device pixel ratio; when the window moves to a screen of another ratio, the canvas
// starts again empty at the new ratio and ratioChanged asks its owner to draw it anew.
#pragma once

#include "Canvas.h"

#include <QWidget>

#include <functional>

class QPainter;

class PaintBox : public QWidget {
    Q_OBJECT

public:
    explicit PaintBox(QWidget* parent = nullptr);

    // The canvas has the widget's size and device pixel ratio, also before the widget is first
    // shown (a hidden widget gets no resize events).
    Canvas& canvas();

    // While set, the box shows nothing: the window's image is taken without the boxes' content.
    void setContentHidden(bool hidden);

    // Drawn over the canvas at every paint, at the screen's resolution, and never into the
    // canvas: marks that come and go (the keyboard's focus) leave the canvas as it was.
    using Overlay = std::function<void(QPainter& painter)>;
    void setOverlay(Overlay overlay) { overlay_ = std::move(overlay); }

Q_SIGNALS:
    void mouseDown(Qt::MouseButton button, int x, int y);
    void mouseMove(int x, int y);
    void ratioChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Starts the canvas again at the widget's ratio when that has changed, and says so.
    void followRatio();

    Canvas canvas_;
    bool contentHidden_ = false;
    Overlay overlay_;
};
