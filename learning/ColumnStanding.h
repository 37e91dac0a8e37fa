// What the "Lernstand" window shows, read from the knowledge base and the learning history without
// any widget: the standing of one cell, and per column how many of its cells are known.
#pragma once

#include "Element.h"
#include "LearningHistory.h"

#include <QDateTime>
#include <QString>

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
};

// The cell of column 1.. and row 1..32; outside the table it is empty.
CellStanding cellStanding(const KnowledgeBase& base, const LearningHistory& history, int column, int row);

struct ColumnTally {
    int column = 0;
    QString title;
    int filled = 0;
    int known = 0;
    // Cells whose predicted recall has fallen below the scheduler's target retention by now.
    int due = 0;
    // When the next of the others falls due; invalid when none has a schedule.
    QDateTime nextDue;
};

// One tally per column of the base, in column order, as it stands at now.
std::vector<ColumnTally> columnTallies(const KnowledgeBase& base, const LearningHistory& history,
                                       const QDateTime& now = QDateTime::currentDateTime());

// The column's title as the window shows it.
QString columnTitle(const KnowledgeBase& base, int column);
