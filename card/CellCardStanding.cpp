#include "CellCardStanding.h"

#include "Fsrs.h"
#include "MasteryTreeView.h"

namespace {

constexpr double SecondsPerDay = 86400.0;

// As the "Lernstand" counts its cells due: the recall predicted by now against the target, and the
// interval from the last answer (one after now counts from now).
void schedule(CellCardStanding& standing, const CellRecord& record, const QDateTime& now)
{
    if (record.memory.stability <= 0 || !record.lastAsked.isValid())
        return;
    const Fsrs fsrs;
    if (fsrs.retrievability(record.memory, daysSinceLastAnswer(record, now)) < Fsrs::TargetRetention) {
        standing.dueNow = true;
        return;
    }
    standing.dueAt = lastAnswerAsOf(record, now)
                         .addSecs(static_cast<qint64>(fsrs.intervalDays(record.memory.stability) * SecondsPerDay))
                         .toLocalTime();
}

} // namespace

CellCardStanding standingOf(const CellRecord* record, const QDateTime& now)
{
    CellCardStanding standing;
    standing.mastery = masteryOf(record);
    if (!record)
        return standing;
    standing.asked = record->asked;
    standing.right = record->right;
    schedule(standing, *record, now);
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
    return QString::fromUtf8("%1× gefragt, %2× richtig").arg(standing.asked).arg(standing.right);
}

QString dueText(const CellCardStanding& standing, const QDateTime& now)
{
    // A cell that falls due later today is due today for the player.
    if (standing.dueNow || (standing.dueAt.isValid() && standing.dueAt.date() <= now.toLocalTime().date()))
        return QString::fromUtf8("fällig heute");
    if (standing.dueAt.isValid())
        return QString::fromUtf8("fällig am %1").arg(standing.dueAt.toString(QStringLiteral("dd.MM.yyyy")));
    return {};
}
