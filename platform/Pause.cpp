// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pause.h"

#include <QThread>
#include <QWidget>

void Pause(QWidget* window, int ms)
{
    if (window)
        window->repaint();
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}
