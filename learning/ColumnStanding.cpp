#include "ColumnStanding.h"

#include "Cp1252.h"
#include "Fsrs.h"
#include "KnowledgeBase.h"

CellStanding cellStanding(const KnowledgeBase& base, const LearningHistory& history, int column, int row)
{
    CellStanding standing;
    // The game's own test for a filled cell: a picture cell without text counts as well.
    standing.filled = base.GetCell(column, row) != KnowledgeBase::NoValue;
    if (!standing.filled)
        return standing;
    standing.text = cp1252ToUnicode(base.GetCellText(column, row)).trimmed();
    const CellRecord* record = history.find(cellKeyOf(base, column, row));
    standing.mastery = masteryOf(record);
    if (record) {
        standing.asked = record->asked;
        standing.right = record->right;
    }
    return standing;
}

namespace {

constexpr double SecondsPerDay = 86400.0;

// The cell's schedule counted in: due now, or the time it falls due, in local time for display. A
// last answer after now (a clock set forward and back) counts from now, as the scheduler counts.
void countSchedule(ColumnTally& tally, const CellRecord& record, const QDateTime& now)
{
    if (record.memory.stability <= 0 || !record.lastAsked.isValid())
        return;
    const Fsrs fsrs;
    if (fsrs.retrievability(record.memory, daysSinceLastAnswer(record, now)) < Fsrs::TargetRetention) {
        ++tally.due;
        return;
    }
    const QDateTime dueAt = lastAnswerAsOf(record, now)
                                .addSecs(static_cast<qint64>(fsrs.intervalDays(record.memory.stability) * SecondsPerDay))
                                .toLocalTime();
    if (!tally.nextDue.isValid() || dueAt < tally.nextDue)
        tally.nextDue = dueAt;
}

} // namespace

std::vector<ColumnTally> columnTallies(const KnowledgeBase& base, const LearningHistory& history, const QDateTime& now)
{
    std::vector<ColumnTally> tallies;
    for (int column = 1; column <= base.ColumnCount; ++column) {
        ColumnTally tally{column, columnTitle(base, column), 0, 0, 0, {}};
        for (int row = 1; row <= StandingRows; ++row) {
            const CellStanding standing = cellStanding(base, history, column, row);
            tally.filled += standing.filled ? 1 : 0;
            tally.known += standing.filled && standing.mastery == Mastery::Known ? 1 : 0;
            if (!standing.filled)
                continue;
            if (const CellRecord* record = history.find(cellKeyOf(base, column, row)))
                countSchedule(tally, *record, now);
        }
        tallies.push_back(tally);
    }
    return tallies;
}

QString columnTitle(const KnowledgeBase& base, int column)
{
    return cp1252ToUnicode(base.GetColumnTitle(column)).trimmed();
}
