// SPDX-License-Identifier: GPL-3.0-or-later
// The screens that ScreensMain.cpp gives the offscreen platform: side by side, at 100 %, 200 % and
// 100 % again. A window takes the ratio of the screen it lies on, as on a desktop with two
// monitors of different resolutions.
#pragma once

#include <QGuiApplication>
#include <QPoint>
#include <QScreen>
#include <QWidget>

namespace screens {

// The first screen at the ratio, or with second the one after it; null when there is none.
inline QScreen* atRatio(qreal ratio, bool second = false)
{
    bool skip = second;
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->devicePixelRatio() != ratio)
            continue;
        if (!skip)
            return screen;
        skip = false;
    }
    return nullptr;
}

// Moves the top-level window onto the screen, shown or not.
inline void place(QWidget& window, QScreen* screen)
{
    window.move(screen->geometry().topLeft() + QPoint(40, 40));
}

} // namespace screens
