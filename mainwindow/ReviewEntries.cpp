// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReviewEntries.h"

#include "Cp1252.h"
#include "Element.h"
#include "ElementLabel.h"
#include "KnowledgeBase.h"
#include "LearningHistory.h"

namespace {

// A cell's text as a line of the list: a two-line cell ("||") keeps its two lines.
QString cellText(const KnowledgeBase& base, int column, int row)
{
    const std::string text = base.GetCellText(column, row);
    if (text == KnowledgeBase::NoValue)
        return {};
    return cp1252ToUnicode(text).replace(QStringLiteral("||"), QStringLiteral("\n")).trimmed();
}

ReviewCell propertyCell(const KnowledgeBase& base, int column, int row, const CellPictures& pictures)
{
    const std::string markup = base.GetCellMarkup(column, row);
    return {cellText(base, column, row), markup == KnowledgeBase::NoValue ? QPixmap() : pictures(markup)};
}

// The element first, then its property in the asked column, unless that is the element's name.
ReviewCell elementWithProperty(const KnowledgeBase& base, int column, int row, const CellPictures& pictures)
{
    ReviewCell cell = propertyCell(base, column, row, pictures);
    const QString element = elementLabel(base, row);
    const bool nameOnly = cell.text.isEmpty() || cell.text.simplified() == cellText(base, 1, row).simplified();
    cell.text = nameOnly ? element : element + QLatin1Char('\n') + cell.text;
    return cell;
}

} // namespace

std::vector<ReviewEntry> reviewEntries(const KnowledgeBase& base, const std::vector<AnswerLog::Miss>& misses,
                                       const CellPictures& pictures, const ConfusionCounts& confusedBefore)
{
    std::vector<ReviewEntry> entries;
    for (const AnswerLog::Miss& miss : misses) {
        ReviewEntry entry;
        entry.column = cp1252ToUnicode(base.GetColumnTitle(miss.column));
        // The tree game asks with the property, the table game with the marked element.
        entry.asked = miss.gameType == GameType::FindPath ? propertyCell(base, miss.column, miss.askedRow, pictures)
                                                          : ReviewCell{elementLabel(base, miss.askedRow), {}};
        entry.chosen = elementWithProperty(base, miss.column, miss.chosenRow, pictures);
        entry.right = elementWithProperty(base, miss.column, miss.askedRow, pictures);
        entry.rightElement = miss.askedRow;
        entry.confusedBefore =
            confusedBefore.count(cellKeyOf(base, miss.column, miss.askedRow).column, miss.askedRow, miss.chosenRow);
        entries.push_back(std::move(entry));
    }
    return entries;
}

ConfusionCounts confusionsBefore(const KnowledgeBase& base, ConfusionCounts journal,
                                 const std::vector<AnswerLog::Miss>& misses,
                                 const std::function<bool(std::size_t miss)>& graded)
{
    for (std::size_t miss = 0; miss < misses.size(); ++miss) {
        if (graded(miss)) {
            const AnswerLog::Miss& m = misses[miss];
            journal.takeAway(cellKeyOf(base, m.column, m.askedRow).column, m.askedRow, m.chosenRow);
        }
    }
    return journal;
}
