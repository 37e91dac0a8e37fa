#include "ColumnStanding.h"

#include "Cp1252.h"
#include "KabbDBase.h"

CellStanding cellStanding(const KabbDBase& base, const LearningHistory& history, int column, int row)
{
    CellStanding standing;
    // The game's own test for a filled cell: a picture cell without text counts as well.
    standing.filled = base.GetCell(column, row) != KabbDBase::NoValue;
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

std::vector<ColumnTally> columnTallies(const KabbDBase& base, const LearningHistory& history)
{
    std::vector<ColumnTally> tallies;
    for (int column = 1; column <= base.ColumnCount; ++column) {
        ColumnTally tally{column, columnTitle(base, column), 0, 0};
        for (int row = 1; row <= StandingRows; ++row) {
            const CellStanding standing = cellStanding(base, history, column, row);
            tally.filled += standing.filled ? 1 : 0;
            tally.known += standing.filled && standing.mastery == Mastery::Known ? 1 : 0;
        }
        tallies.push_back(tally);
    }
    return tallies;
}

QString columnTitle(const KabbDBase& base, int column)
{
    return cp1252ToUnicode(base.GetColumnTitle(column)).trimmed();
}
