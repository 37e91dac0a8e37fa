// SPDX-License-Identifier: GPL-3.0-or-later
// What the "Lernstand" window shows, read from the knowledge base and the learning history without
// any widget: the standing of one cell, and per column how many of its cells are known.
#pragma once

#include "Element.h"
#include "LearningHistory.h"

#include <QDateTime>
#include <QString>

#include <optional>

#include <vector>

class KnowledgeBase;

// The rows the game asks: one per element of the tree.
constexpr int StandingRows = Element::Count;

struct CellStanding {
    // False when the column has no value in this row.
    bool filled = false;
    Mastery mastery = Mastery::NeverAsked;
    // The cell's text, trimmed; empty for an empty cell and for a cell that is only a picture.
    QString text;
    int asked = 0;
    int right = 0;
    // The memory model's view at the time asked for: the stability in days (0 for none), the
    // predicted recall (nothing without a state), when the cell falls due (invalid without a
    // state) and whether that is before the end of the local day.
    double stability = 0;
    std::optional<double> recall;
    QDateTime due;
    bool dueToday = false;
};

// The cell of column 1.. and row 1..32 at now; outside the table it is empty.
CellStanding cellStanding(const KnowledgeBase& base, const LearningHistory& history, int column, int row,
                          const QDateTime& now);

struct ColumnTally {
    int column = 0;
    QString title;
    int filled = 0;
    int known = 0;
    // Cells that fall due before the end of today (local time), those overdue among them.
    int due = 0;
    // Cells that fall due after today and within the next 7 days.
    int dueThisWeek = 0;
    // When the next cell falls due after today; invalid when none has a schedule.
    QDateTime nextDue;
};

// One tally per column of the base, in column order, as it stands at now.
std::vector<ColumnTally> columnTallies(const KnowledgeBase& base, const LearningHistory& history,
                                       const QDateTime& now = QDateTime::currentDateTime());

// The column's title as the window shows it.
QString columnTitle(const KnowledgeBase& base, int column);
