// SPDX-License-Identifier: GPL-3.0-or-later
#include "CellCardStanding.h"

#include "MasteryTreeView.h"

#include <QCoreApplication>

CellCardStanding standingOf(const CellRecord* record, const QDateTime& now)
{
    CellCardStanding standing;
    standing.mastery = masteryOf(record, now);
    if (!record)
        return standing;
    standing.asked = record->asked;
    standing.right = record->right;
    const QDateTime due = dueAt(*record, now);
    standing.dueNow = due.isValid() && due <= now;
    if (due.isValid() && !standing.dueNow)
        standing.dueAt = due.toLocalTime();
    return standing;
}

QString standingWord(const CellCardStanding& standing)
{
    return MasteryTreeView::nameOf(standing.mastery);
}

QString countsText(const CellCardStanding& standing)
{
    if (standing.asked == 0)
        return {};
    return QCoreApplication::translate("CellCardStanding", "%1× gefragt, %2× richtig")
        .arg(standing.asked)
        .arg(standing.right);
}

QString dueText(const CellCardStanding& standing, const QDateTime& now)
{
    // A cell that falls due later today is due today for the player.
    if (standing.dueNow || (standing.dueAt.isValid() && standing.dueAt.date() <= now.toLocalTime().date()))
        return QCoreApplication::translate("CellCardStanding", "fällig heute");
    if (standing.dueAt.isValid())
        return QCoreApplication::translate("CellCardStanding", "fällig am %1")
            .arg(standing.dueAt.toString(QStringLiteral("dd.MM.yyyy")));
    return {};
}
