// SPDX-License-Identifier: GPL-3.0-or-later
// The game's short pauses: what has been drawn is shown at once, then the thread blocks. Clicks
// and timer ticks wait in the queue meanwhile; no event loop runs, so no click is handled twice.
#pragma once

#include <functional>

class QWidget;

// Repaints window synchronously (when given), then blocks for ms milliseconds.
void Pause(QWidget* window, int ms);

// How the drawing code receives its pause, so tests can record pauses instead of waiting.
using PauseFunction = std::function<void(int ms)>;
