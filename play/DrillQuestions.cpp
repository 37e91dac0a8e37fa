// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrillQuestions.h"

#include "AnswerJournal.h"
#include "Cp1252.h"
#include "DrillOrder.h"
#include "KnowledgeBase.h"
#include "LearningHistory.h"
#include "RandomSource.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>
#include <variant>

namespace {

constexpr double SecondsPerDay = 86400.0;

// What the scheduler knows of the cell.
DrillCandidate candidateOf(const CellRecord* record, const QDateTime& now)
{
    DrillCandidate candidate;
    if (!record)
        return candidate;
    candidate.asked = record->asked > 0;
    candidate.timesAsked = record->asked;
    candidate.timesRight = record->right;
    candidate.memory = record->memory;
    candidate.daysSinceLast = daysSinceLastAnswer(*record, now);
    candidate.lastTimeKnown = record->lastAsked.isValid();
    if (knowsRecentResults(*record)) {
        candidate.recentAsked = static_cast<int>(record->recent.size());
        candidate.recentRight = static_cast<int>(std::count(record->recent.begin(), record->recent.end(), 'r'));
    }
    return candidate;
}

// Calls visit(column, row, record) for every cell of the knowledge base that questions come from;
// record is nullptr for a cell never asked. History lines whose cell is gone are not visited: they
// are left out of the drill and kept in the file.
template <typename Visit>
void forEachCell(const KnowledgeBase& base, const LearningHistory& history, const DrillScope& scope, Visit visit)
{
    const int columns = std::min(base.ColumnCount, Game::GameColumns);
    for (int column = 1; column <= columns; ++column) {
        if (scope.onlyColumn != 0 && column != scope.onlyColumn)
            continue;
        for (int row = 1; row <= Game::GameRows; ++row) {
            if (base.GetCell(column, row) != KnowledgeBase::NoValue)
                visit(column, row, history.find(cellKeyOf(base, column, row)));
        }
    }
}

} // namespace

std::vector<Game::Question> drillCells(const KnowledgeBase& base, const LearningHistory& history,
                                       const QDateTime& now, int startColumn, std::size_t limit,
                                       const DrillScope& scope)
{
    std::vector<Game::Question> cells;
    std::vector<DrillCandidate> candidates;
    forEachCell(base, history, scope, [&](int column, int row, const CellRecord* record) {
        DrillCandidate candidate = candidateOf(record, now);
        candidate.id = static_cast<int>(cells.size());
        candidate.inStartColumn = column == startColumn;
        cells.push_back({column, row});
        candidates.push_back(candidate);
    });
    std::vector<Game::Question> questions;
    for (const int id : drillOrder(candidates, Fsrs(), limit, scope.maxNew))
        questions.push_back(cells[static_cast<std::size_t>(id)]);
    return questions;
}

std::vector<Game::Question> drillQuestions(const KnowledgeBase& base, const LearningHistory& history,
                                           const QDateTime& now, int startColumn, RandomSource& random,
                                           std::size_t limit, const DrillScope& scope)
{
    std::vector<Game::Question> questions = drillCells(base, history, now, startColumn, limit, scope);
    // Fisher-Yates.
    for (std::size_t i = questions.size(); i > 1; --i) {
        const auto j = static_cast<std::size_t>(random.Next()) % i;
        std::swap(questions[i - 1], questions[j]);
    }
    return questions;
}

std::optional<QDateTime> nextDrillTime(const KnowledgeBase& base, const LearningHistory& history, const QDateTime& now,
                                       const DrillScope& scope)
{
    const Fsrs fsrs;
    std::optional<QDateTime> next;
    forEachCell(base, history, scope, [&](int, int, const CellRecord* record) {
        if (!record)
            return;
        const std::optional<double> days = daysUntilDrilled(candidateOf(record, now), fsrs);
        if (!days)
            return;
        // The tolerance keeps the ten-minute rest at 600 s where the product rounds above it.
        const auto seconds = static_cast<qint64>(std::ceil(*days * SecondsPerDay - 1e-6));
        const QDateTime at = lastAnswerAsOf(*record, now).addSecs(seconds);
        if (!next || at < *next)
            next = at;
    });
    if (!next)
        return next;
    // Shown as the clock of now shows it.
    return now.timeSpec() == Qt::OffsetFromUTC ? next->toOffsetFromUtc(now.offsetFromUtc()) : next->toLocalTime();
}

std::string nothingToDrillText(const std::optional<QDateTime>& next, const QDateTime& now)
{
    if (!next)
        return unicodeToCp1252(
            QCoreApplication::translate("DrillQuestions", "Nichts fällig, keine Wiederholung geplant."));
    QDateTime shown = *next;
    if (shown.time().second() != 0 || shown.time().msec() != 0)
        shown = shown.addSecs(60 - shown.time().second()).addMSecs(-shown.time().msec());
    const QString when = shown.date() == now.date()
        ? QCoreApplication::translate("DrillQuestions", "heute %1").arg(shown.toString(QStringLiteral("HH:mm")))
        : shown.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    // Two lines ("||"): with a date the sentence is wider than the question box.
    return unicodeToCp1252(
        QCoreApplication::translate("DrillQuestions", "Nichts fällig.||Nächste Wiederholung: %1").arg(when));
}

int cellsFirstAnsweredToday(const AnswerJournal& journal, const QDateTime& now)
{
    const QDate today = now.toLocalTime().date();
    std::unordered_set<std::string> seen;
    int firstToday = 0;
    journal.read([&](JournalEntry&& entry) {
        const auto* answer = std::get_if<JournalAnswer>(&entry);
        if (!answer || !isGraded(answer->mode))
            return;
        const std::string cell = answer->key.column + '\t' + std::to_string(answer->key.row) + '\t' + answer->key.cell;
        if (seen.insert(cell).second && answer->when.toLocalTime().date() == today)
            ++firstToday;
    });
    return firstToday;
}

DrillScope drillScopeOf(const Settings& settings, int newToday)
{
    return {settings.drillAllColumns ? 0 : settings.startColumn,
            static_cast<std::size_t>(std::max(0, settings.newCellsPerDay - newToday))};
}
