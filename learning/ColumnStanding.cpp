// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColumnStanding.h"

#include "Cp1252.h"
#include "KnowledgeBase.h"

CellStanding cellStanding(const KnowledgeBase& base, const LearningHistory& history, int column, int row,
                          const QDateTime& now)
{
    CellStanding standing;
    // The game's own test for a filled cell: a picture cell without text counts as well.
    standing.filled = base.GetCell(column, row) != KnowledgeBase::NoValue;
    if (!standing.filled)
        return standing;
    standing.text = cp1252ToUnicode(base.GetCellText(column, row)).trimmed();
    const CellRecord* record = history.find(cellKeyOf(base, column, row));
    standing.mastery = masteryOf(record, now);
    if (record) {
        standing.asked = record->asked;
        standing.right = record->right;
        standing.stability = record->memory.stability;
        standing.recall = recallOf(*record, now);
        standing.due = dueAt(*record, now);
        standing.dueToday = standing.due.isValid() && standing.due < endOfDay(now);
    }
    return standing;
}

std::vector<ColumnTally> columnTallies(const KnowledgeBase& base, const LearningHistory& history, const QDateTime& now)
{
    const QDateTime weekEnd = endOfDay(now).addDays(7);
    std::vector<ColumnTally> tallies;
    for (int column = 1; column <= base.ColumnCount; ++column) {
        ColumnTally tally{column, columnTitle(base, column), 0, 0, 0, 0, {}};
        for (int row = 1; row <= StandingRows; ++row) {
            const CellStanding s = cellStanding(base, history, column, row, now);
            if (!s.filled)
                continue;
            ++tally.filled;
            tally.known += s.mastery == Mastery::Known ? 1 : 0;
            if (!s.due.isValid())
                continue;
            if (s.dueToday) {
                ++tally.due;
                continue;
            }
            tally.dueThisWeek += s.due < weekEnd ? 1 : 0;
            if (!tally.nextDue.isValid() || s.due < tally.nextDue)
                tally.nextDue = s.due.toLocalTime();
        }
        tallies.push_back(tally);
    }
    return tallies;
}

QString columnTitle(const KnowledgeBase& base, int column)
{
    return cp1252ToUnicode(base.GetColumnTitle(column)).trimmed();
}
