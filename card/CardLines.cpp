// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardLines.h"

#include "Cp1252.h"
#include "Element.h"
#include "KnowledgeBase.h"
#include "LearningHistory.h"

#include <optional>

namespace {

QString cellText(const KnowledgeBase& base, int column, int row)
{
    const std::string text = base.GetCellText(column, row);
    if (text == KnowledgeBase::NoValue)
        return {};
    QStringList lines = cp1252ToUnicode(text).split(QStringLiteral("||"));
    for (QString& line : lines)
        line = line.trimmed();
    lines.removeAll(QString());
    return lines.join(QLatin1Char('\n'));
}

QString titleOf(const KnowledgeBase& base, int column)
{
    return cp1252ToUnicode(base.GetColumnTitle(column)).trimmed();
}

} // namespace

std::vector<CardLine> cardLines(const KnowledgeBase& base, const LearningHistory& history, int element,
                                const CellPictures& pictures, const QDateTime& now)
{
    std::vector<CardLine> lines;
    if (!Element::isElement(element))
        return lines;
    for (int column = 1; column <= base.ColumnCount; ++column) {
        // The game's own test for a filled cell: a picture without text counts as well.
        if (base.GetCell(column, element) == KnowledgeBase::NoValue)
            continue;
        CardLine line;
        line.column = column;
        line.title = titleOf(base, column);
        line.text = cellText(base, column, element);
        const std::string markup = base.GetCellMarkup(column, element);
        // A cell without markup has none (an empty markup).
        if (pictures && !markup.empty() && markup != KnowledgeBase::NoValue)
            line.pictures = pictures(markup);
        line.standing = standingOf(history.find(cellKeyOf(base, column, element)), now);
        lines.push_back(std::move(line));
    }
    return lines;
}

