// SPDX-License-Identifier: GPL-3.0-or-later
// The shape each mastery shows on top of its colour, so that no state is told by colour alone:
// nothing for a cell never asked, a cross for a weak one, a half-filled ring while it is learnt and
// a tick once it is known. Drawn as lines and areas, so it stays sharp at any size and pixel ratio.
#pragma once

#include "LearningHistory.h"

#include <QColor>
#include <QPointF>

class QPainter;

enum class MasteryMark { None, Cross, HalfRing, Tick };

MasteryMark markOf(Mastery mastery);

// The colour of what is drawn on a fill, numbers and marks: dark on the light fills, white on the dark.
QColor inkOn(const QColor& fill);

// Draws the mark into the square of the given side around the centre.
void paintMark(QPainter& painter, MasteryMark mark, QPointF centre, double side, const QColor& ink);
