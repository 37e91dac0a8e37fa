// SPDX-License-Identifier: GPL-3.0-or-later
#include "Statistics.h"

#include "Cp1252.h"
#include "Fsrs.h"
#include "KnowledgeBase.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {

// The rows the game asks: the ten spheres and the twenty-two paths.
constexpr int AskedRows = 32;
constexpr double SecondsPerDay = 86400.0;

// The filled cells of the base that the game asks, each with its column (0..).
std::unordered_map<std::string, int> columnsOfCells(const KnowledgeBase& base)
{
    std::unordered_map<std::string, int> columns;
    for (int column = 1; column <= base.ColumnCount; ++column) {
        for (int row = 1; row <= AskedRows; ++row) {
            if (base.GetCell(column, row) != KnowledgeBase::NoValue)
                columns.emplace(cellKeyText(cellKeyOf(base, column, row)), column - 1);
        }
    }
    return columns;
}

// A cell's state after one of its answers.
struct StateAfter {
    qint64 seconds = 0;  // the answer's time
    MemoryState memory;
    bool right = false;
};

// The answers replayed into a history of their own, cell by cell in the order the history first
// saw them, with what each cell's state was after each answer.
class Replay {
public:
    Replay(Statistics& figures, const std::unordered_map<std::string, int>& columnOfCell, const QDateTime& now)
        : figures_(figures)
        , columnOfCell_(columnOfCell)
        , now_(now)
    {
        for (int day = 0; day <= Statistics::PastDays; ++day)
            dayStarts_.push_back(journalSeconds(figures.firstDay().addDays(day).startOfDay()));
    }

    void answer(const JournalAnswer& answer)
    {
        ++figures_.gradedAnswers;
        const CellRecord* before = history_.find(answer.key);
        const bool due = before && isDue(*before, answer.when);
        history_.recordAnswer(answer.key, answer.right, answer.when);
        const CellRecord* after = before ? before : history_.find(answer.key);
        const auto cell = static_cast<std::size_t>(after - history_.records().data());
        if (cell == states_.size()) {
            states_.emplace_back();
            const auto at = columnOfCell_.find(cellKeyText(answer.key));
            column_.push_back(at == columnOfCell_.end() ? -1 : at->second);
        }
        states_[cell].push_back({journalSeconds(after->lastAsked), after->memory, answer.right});

        // The local day by its bounds, found once: far quicker than a local time per answer.
        const qint64 seconds = journalSeconds(answer.when);
        const auto day = std::upper_bound(dayStarts_.begin(), dayStarts_.end(), seconds) - dayStarts_.begin() - 1;
        if (day < 0 || day >= Statistics::PastDays)
            return;
        DayAnswers& tally = figures_.answersPerDay[static_cast<std::size_t>(day)];
        (answer.right ? tally.right : tally.wrong) += 1;
        if (due && column_[cell] >= 0) {
            ColumnFigures& column = figures_.columns[static_cast<std::size_t>(column_[cell])];
            ++column.dueAnswers;
            column.dueRight += answer.right ? 1 : 0;
        }
    }

    // The cells of the base known at the end of each of the past days (today: now), by the rule
    // of masteryOf.
    void countKnown()
    {
        std::vector<qint64> dayEnds;
        for (int day = 0; day < Statistics::PastDays; ++day) {
            const QDateTime end = figures_.firstDay().addDays(day + 1).startOfDay();
            dayEnds.push_back(journalSeconds(std::min(end, now_)));
        }
        for (std::size_t cell = 0; cell < states_.size(); ++cell) {
            if (column_[cell] < 0)
                continue;
            ColumnFigures& column = figures_.columns[static_cast<std::size_t>(column_[cell])];
            const std::vector<StateAfter>& states = states_[cell];
            // The answers up to the day's end; a clock set back ends the run early.
            std::size_t answered = 0;
            for (std::size_t day = 0; day < dayEnds.size(); ++day) {
                while (answered < states.size() && states[answered].seconds <= dayEnds[day])
                    ++answered;
                if (answered == 0)
                    continue;
                const StateAfter& state = states[answered - 1];
                const double elapsed = static_cast<double>(dayEnds[day] - state.seconds) / SecondsPerDay;
                // As the Lernstand counts it: the last answer right, and the recall at the target.
                if (state.right && state.memory.stability > 0
                    && fsrs_.retrievability(state.memory, elapsed) >= Fsrs::TargetRetention) {
                    ++figures_.knownPerDay[day];
                    ++column.known[day];
                }
            }
        }
    }

private:
    // Due when the recall predicted at the moment of asking has fallen below the target; a cell
    // without a state (its first answer) is not.
    bool isDue(const CellRecord& record, const QDateTime& when) const
    {
        if (record.memory.stability <= 0 || !record.lastAsked.isValid())
            return false;
        return fsrs_.retrievability(record.memory, daysSinceLastAnswer(record, when)) < Fsrs::TargetRetention;
    }

    Statistics& figures_;
    const std::unordered_map<std::string, int>& columnOfCell_;
    QDateTime now_;
    const Fsrs fsrs_;
    LearningHistory history_{"unused"};
    // Per record of history_, in its order.
    std::vector<std::vector<StateAfter>> states_;
    std::vector<int> column_;
    // Where each of the past days starts, and the day after the last.
    std::vector<qint64> dayStarts_;
};

// Cells of the base with a schedule, by the day they fall due from now; overdue ones today.
void countForecast(Statistics& figures, const LearningHistory& history,
    const std::unordered_map<std::string, int>& columnOfCell, const QDateTime& now)
{
    const Fsrs fsrs;
    for (const CellRecord& record : history.records()) {
        if (record.memory.stability <= 0 || !record.lastAsked.isValid() || !columnOfCell.contains(cellKeyText(record.key)))
            continue;
        const double interval = fsrs.intervalDays(record.memory.stability) * SecondsPerDay;
        const QDateTime dueAt = lastAnswerAsOf(record, now).addSecs(static_cast<qint64>(std::min(interval, 1e12)));
        const qint64 day = std::max<qint64>(0, figures.today.daysTo(dueAt.toLocalTime().date()));
        if (day < Statistics::ForecastDays)
            ++figures.forecast[static_cast<std::size_t>(day)].cells;
    }
}

} // namespace

Statistics computeStatistics(const std::vector<JournalEntry>& entries, const LearningHistory& history,
    const KnowledgeBase& base, const QDateTime& now)
{
    Statistics figures;
    figures.today = now.toLocalTime().date();
    for (int day = 0; day < Statistics::PastDays; ++day)
        figures.answersPerDay.push_back({figures.firstDay().addDays(day), 0, 0});
    figures.knownPerDay.assign(Statistics::PastDays, 0);
    for (int column = 1; column <= base.ColumnCount; ++column) {
        ColumnFigures figuresOfColumn;
        figuresOfColumn.title = cp1252ToUnicode(base.GetColumnTitle(column)).trimmed();
        figuresOfColumn.known.assign(Statistics::PastDays, 0);
        figures.columns.push_back(std::move(figuresOfColumn));
    }
    for (int day = 0; day < Statistics::ForecastDays; ++day)
        figures.forecast.push_back({figures.today.addDays(day), 0});

    const std::unordered_map<std::string, int> columnOfCell = columnsOfCells(base);
    figures.cells = static_cast<int>(columnOfCell.size());

    // A slip may stand anywhere after its answer.
    std::unordered_set<std::string> slipped;
    for (const JournalEntry& entry : entries) {
        if (const auto* slip = std::get_if<JournalSlip>(&entry))
            slipped.insert(answerIdentity(slip->answered, slip->key));
    }
    Replay replay(figures, columnOfCell, now);
    for (const JournalEntry& entry : entries) {
        const auto* answer = std::get_if<JournalAnswer>(&entry);
        if (!answer || !isGraded(answer->mode) || !answer->when.isValid())
            continue;
        if (!slipped.empty() && slipped.contains(answerIdentity(answer->when, answer->key)))
            continue;
        replay.answer(*answer);
    }
    replay.countKnown();
    countForecast(figures, history, columnOfCell, now);
    return figures;
}

Statistics computeStatistics(const AnswerJournal& journal, const LearningHistory& history,
    const KnowledgeBase& base, const QDateTime& now)
{
    std::vector<JournalEntry> entries;
    journal.read([&entries](JournalEntry&& entry) { entries.push_back(std::move(entry)); });
    return computeStatistics(entries, history, base, now);
}
