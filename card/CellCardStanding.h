// SPDX-License-Identifier: GPL-3.0-or-later
// How well the player knows one cell, as the element card writes it: the standing in the words of
// the "Lernstand" legend, the counts and the day the cell falls due.
#pragma once

#include "LearningHistory.h"

#include <QDateTime>
#include <QString>

struct CellCardStanding {
    Mastery mastery = Mastery::NeverAsked;
    int asked = 0;
    int right = 0;
    // The predicted recall has fallen below the scheduler's target retention by now.
    bool dueNow = false;
    // When the cell falls due, in local time, while it is not due yet; invalid when it has no
    // schedule (never asked, or asked only before the history kept memory states) or is due now.
    QDateTime dueAt;
};

// The cell's standing at now; a missing record (nullptr) is never asked. The one place the card
// asks the history how well a cell is known.
CellCardStanding standingOf(const CellRecord* record, const QDateTime& now);

// "nie gefragt", "schwach", "im Lernen" or "gewusst".
QString standingWord(const CellCardStanding& standing);
// "3× gefragt, 2× richtig"; empty for a cell never asked.
QString countsText(const CellCardStanding& standing);
// "fällig heute", "fällig am 21.12.2026"; empty without a schedule.
QString dueText(const CellCardStanding& standing, const QDateTime& now);
