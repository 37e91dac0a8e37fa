// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of the "Verlauf" from small journals made by hand.
#include "StatisticsFixture.h"

#include "Fsrs.h"
#include "HistoryRecords.h"
#include "StatisticsPlots.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace {

using Entries = std::vector<JournalEntry>;

// The days with answers, by their index among the past days (29 is today): right and wrong.
using DayTallies = std::map<int, std::pair<int, int>>;

// Boils the per-day list down to the days that have answers, keyed by position. A day that should
// be empty but is not shows up as an extra key, so comparing two maps also checks the silent days.
// In May 2024 the index is the day of the month plus 9: 19 May is 28, 20 May is 29.
DayTallies talliesOf(const Statistics& figures)
{
    DayTallies tallies;
    for (std::size_t day = 0; day < figures.answersPerDay.size(); ++day) {
        const DayAnswers& answers = figures.answersPerDay[day];
        if (answers.total() > 0)
            tallies[static_cast<int>(day)] = {answers.right, answers.wrong};
    }
    return tallies;
}

// With no entries the figures keep their full shape: each list has its usual length and holds
// zeros. The columns and the cell count come from the knowledge base, not from the journal, so
// they are filled in even here.
TEST(Statistics, AnEmptyJournalGivesThePastAndComingDaysWithNothingInThem)
{
    const StatisticsFixture f;
    const Statistics figures = f.compute({});

    EXPECT_EQ(figures.today, QDate(2024, 5, 20));
    EXPECT_EQ(figures.gradedAnswers, 0);
    // Today and the 29 days before it. The size is asserted, not just expected, because front()
    // and back() on an empty vector would be undefined.
    ASSERT_EQ(figures.answersPerDay.size(), 30u);
    EXPECT_EQ(figures.answersPerDay.front().day, QDate(2024, 4, 21));
    EXPECT_EQ(figures.answersPerDay.back().day, QDate(2024, 5, 20));
    EXPECT_TRUE(talliesOf(figures).empty());
    EXPECT_EQ(figures.knownPerDay, std::vector<int>(30, 0));
    // 32 cells of "Name" plus 10 of "Farbe"; rows without a value in a column are not counted.
    EXPECT_EQ(figures.cells, 42);
    ASSERT_EQ(figures.columns.size(), 2u);
    EXPECT_EQ(figures.columns[0].title, QStringLiteral("Name"));
    EXPECT_EQ(figures.columns[1].title, QStringLiteral("Farbe"));
    // The forecast starts with today itself, so 14 days from 20 May end on 2 June.
    ASSERT_EQ(figures.forecast.size(), 14u);
    EXPECT_EQ(figures.forecast.front().day, QDate(2024, 5, 20));
    EXPECT_EQ(figures.forecast.back().day, QDate(2024, 6, 2));
    for (const DueDay& day : figures.forecast)
        EXPECT_EQ(day.cells, 0);
}

// Each case compares two figures that can differ: the number of graded answers over the whole
// journal, and the tallies of the thirty past days alone.
TEST(Statistics, AnswersCountOnTheirLocalDayWhenGradedAndNotTakenBack)
{
    using F = StatisticsFixture;
    struct Case {
        const char* name;
        // A function rather than a ready list, because the cell keys are looked up in the
        // knowledge base of the fixture, which is made afresh for each case.
        std::function<Entries(const F&)> entries;
        int graded;
        DayTallies days;
    };
    const std::vector<Case> cases = {
        {"one right answer today",
            [](const F& f) { return Entries{F::answer(f.cell(1, 1), true, F::may(20, 9))}; }, 1, {{29, {1, 0}}}},
        {"one day of answers, every graded mode",
            [](const F& f) {
                return Entries{F::answer(f.cell(1, 1), true, F::may(20, 9)),
                    F::answer(f.cell(1, 2), false, F::may(20, 9, 1), AnswerMode::Medium),
                    F::answer(f.cell(2, 3), true, F::may(20, 9, 2), AnswerMode::Hard),
                    F::answer(f.cell(1, 2), false, F::may(20, 9, 3), AnswerMode::Drill)};
            },
            4, {{29, {2, 2}}}},
        {"tutorial answers are left out",
            [](const F& f) {
                return Entries{F::answer(f.cell(1, 1), true, F::may(20, 9), AnswerMode::Tutorial),
                    F::answer(f.cell(1, 2), false, F::may(20, 10))};
            },
            1, {{29, {0, 1}}}},
        {"a slip takes its answer back, wherever it stands",
            [](const F& f) {
                // The slip stands before the answer it takes back, so slips have to be gathered
                // before answers are counted. The last slip matches no answer at all and must
                // change nothing. What remains is the right answer of 19 May, index 28.
                const JournalAnswer missed = F::answer(f.cell(1, 1), false, F::may(19, 9));
                return Entries{F::slip(missed), missed, F::answer(f.cell(1, 1), true, F::may(19, 10)),
                    F::slip(F::answer(f.cell(1, 5), false, F::may(18, 9)))};
            },
            1, {{28, {1, 0}}}},
        {"a slip of another cell or second takes nothing back",
            [](const F& f) {
                // A slip is matched by cell and time together. The first one here has the right
                // time but row 2, the second the right cell but 09:00:01 instead of 09:00:00, so
                // the miss stays counted.
                const JournalAnswer missed = F::answer(f.cell(1, 1), false, F::may(19, 9));
                return Entries{missed, F::slip(F::answer(f.cell(1, 2), false, F::may(19, 9))),
                    F::slip(F::answer(f.cell(1, 1), false, F::may(19, 9, 0, 1)))};
            },
            1, {{28, {0, 1}}}},
        {"the local day ends at midnight",
            [](const F& f) {
                // One second apart, yet on two days: 23:59:59 belongs to index 28 and 00:00:00
                // already to index 29.
                return Entries{F::answer(f.cell(1, 1), true, F::may(19, 23, 59, 59)),
                    F::answer(f.cell(1, 2), true, F::may(20, 0, 0, 0))};
            },
            2, {{28, {1, 0}}, {29, {1, 0}}}},
        {"a time written in UTC counts on its local day",
            [](const F& f) {
                // 22:30 UTC is 00:30 the next day in Berlin's summer.
                const QDateTime utc(QDate(2024, 5, 18), QTime(22, 30), Qt::OffsetFromUTC, 0);
                return Entries{F::answer(f.cell(1, 1), false, utc)};
            },
            1, {{28, {0, 1}}}},
        {"the thirty days start 29 days before today",
            [](const F& f) {
                // 21 April is index 0. The answer one minute before that day began falls out of
                // the tallies but still counts as graded, hence 2 graded answers and only one in
                // the map.
                return Entries{F::answer(f.cell(1, 1), true, QDateTime(QDate(2024, 4, 21), QTime(0, 0, 5))),
                    F::answer(f.cell(1, 1), true, QDateTime(QDate(2024, 4, 20), QTime(23, 59)))};
            },
            2, {{0, {1, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StatisticsFixture f;
        // The fixture's learning history stays empty, so the tallies checked here can come only
        // from the entries.
        const Statistics figures = f.compute(c.entries(f));
        EXPECT_EQ(figures.gradedAnswers, c.graded);
        EXPECT_EQ(talliesOf(figures), c.days);
    }
}

// After a first right answer the cell's stability is Fsrs::DefaultWeights[2] (3.173) days: its
// predicted recall stays at 90 % or more that long, and the cell is due after it.
constexpr double FirstStability = Fsrs::DefaultWeights[2];

// Whether an answer was due is judged from the memory state that the earlier entries of the same
// cell built up. A cell's first answer has no such state and never counts as due, which is why the
// expected count is at most 1 although two answers are given.
TEST(Statistics, OnlyAnswersGivenWhileTheCellWasDueCountForRetention)
{
    using F = StatisticsFixture;
    struct Case {
        const char* name;
        double gapDays;      // from the cell's first answer to the next
        bool right;          // the next answer
        bool slipBetween;    // a right answer a day after the first, taken back
        int due;
        int dueRight;
    };
    const std::vector<Case> cases = {
        {"an hour later recall is high: not due", 1.0 / 24, true, false, 0, 0},
        {"just before the stability has passed: not due", FirstStability - 0.2, true, false, 0, 0},
        {"just after it: due, right", FirstStability + 0.3, true, false, 1, 1},
        {"long after it: due, wrong", 10, false, false, 1, 0},
        // Counted, the answer a day after the first would have raised the stability far enough
        // that the next is not due; taken back, it moves nothing.
        {"a slip between moves no state", FirstStability + 0.3, true, true, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StatisticsFixture f;
        const QDateTime first = F::may(10, 12);
        Entries entries{F::answer(f.cell(1, 7), true, first)};
        if (c.slipBetween) {
            const JournalAnswer slipped = F::answer(f.cell(1, 7), true, first.addDays(1));
            entries.push_back(slipped);
            entries.push_back(F::slip(slipped));
        }
        // The gap is turned into whole seconds, as days alone would be too coarse: 3.173 + 0.3
        // days is about 300067 s, which puts the answer at 23:21 on 13 May. The longest gap, 10
        // days, ends on 20 May at 12:00, still before the fixture's now.
        entries.push_back(F::answer(f.cell(1, 7), c.right, first.addSecs(static_cast<qint64>(c.gapDays * 86400))));
        const Statistics figures = f.compute(entries);
        EXPECT_EQ(figures.columns[0].dueAnswers, c.due);
        EXPECT_EQ(figures.columns[0].dueRight, c.dueRight);
        EXPECT_EQ(figures.columns[1].dueAnswers, 0);
    }
}

TEST(Statistics, TheSlipBetweenWouldHaveMadeTheNextAnswerNotDue)
{
    // The counterpart of the slip case above, so that it shows the slip's part.
    const StatisticsFixture f;
    const QDateTime first = StatisticsFixture::may(10, 12);
    // The third answer comes 3.473 days after the first but only 2.473 days after the second. That
    // is less than even the first stability of 3.173 days, so recall is still above 90 % and the
    // answer is not due.
    const Statistics figures = f.compute({StatisticsFixture::answer(f.cell(1, 7), true, first),
        StatisticsFixture::answer(f.cell(1, 7), true, first.addDays(1)),
        StatisticsFixture::answer(f.cell(1, 7), true, first.addSecs(static_cast<qint64>((FirstStability + 0.3) * 86400)))});
    EXPECT_EQ(figures.columns[0].dueAnswers, 0);
}

// The gap from 1 to 14 May is 13 days, far beyond the first stability of 3.173, so each second
// answer is due. Only those in a cell of the base and within the past days enter a column's
// retention.
TEST(Statistics, RetentionIsPerColumnOfTheBaseWithinThePastDays)
{
    using F = StatisticsFixture;
    const StatisticsFixture f;
    // Row 5 of "Name" exists in the base, but with another content. The content is part of the
    // key, so this stands for a cell that was edited after it had been answered.
    const CellKey edited{"Name", 5, "alter Inhalt"};
    const Statistics figures = f.compute({
        // Due on 14 May in each column.
        F::answer(f.cell(1, 1), true, F::may(1, 9)), F::answer(f.cell(1, 1), true, F::may(14, 9)),
        F::answer(f.cell(1, 2), true, F::may(1, 9)), F::answer(f.cell(1, 2), false, F::may(14, 9)),
        F::answer(f.cell(2, 2), true, F::may(1, 9)), F::answer(f.cell(2, 2), false, F::may(14, 9)),
        // Due, but in a cell the base no longer holds.
        F::answer(edited, true, F::may(1, 9)), F::answer(edited, true, F::may(14, 9)),
        // Due before the past days began.
        F::answer(f.cell(2, 3), true, QDateTime(QDate(2024, 4, 1), QTime(9, 0))),
        F::answer(f.cell(2, 3), true, QDateTime(QDate(2024, 4, 19), QTime(9, 0))),
    });
    EXPECT_EQ(figures.columns[0].dueAnswers, 2);
    EXPECT_EQ(figures.columns[0].dueRight, 1);
    EXPECT_DOUBLE_EQ(figures.columns[0].retention(), 0.5);
    EXPECT_EQ(figures.columns[1].dueAnswers, 1);
    EXPECT_EQ(figures.columns[1].dueRight, 0);
    // All ten answers are graded, including those of the edited cell and of early April: the
    // limits on retention do not apply to this count.
    EXPECT_EQ(figures.gradedAnswers, 10);
}

// Past days are judged at their end, today at the present moment. An answer on 10 May at 12:00 is
// 2.5 days old when 12 May ends and 3.5 days old when 13 May ends; the stability of 3.173 days
// lies between the two.
TEST(Statistics, ACellIsKnownOnADayWhileItsRecallAtTheDaysEndIsHigh)
{
    using F = StatisticsFixture;
    const StatisticsFixture f;
    const Statistics figures = f.compute({
        // Known at the end of 10, 11 and 12 May (2.5 days later), not at the end of 13 May.
        F::answer(f.cell(1, 1), true, F::may(10, 12)),
        // Known at the end of 19 May and now (30 hours later).
        F::answer(f.cell(2, 1), true, F::may(19, 12)),
        // Known now, half an hour after the answer.
        F::answer(f.cell(1, 4), true, F::may(20, 17, 30)),
        // Never known: a tutorial answer, and a cell the base no longer holds.
        F::answer(f.cell(1, 3), true, F::may(15, 12), AnswerMode::Tutorial),
        F::answer({"Name", 5, "alter Inhalt"}, true, F::may(15, 12)),
    });
    std::vector<int> known(30, 0);
    std::vector<int> name(30, 0);
    std::vector<int> colour(30, 0);
    // Indices 19 to 21 are 10 to 12 May.
    for (const int day : {19, 20, 21})
        known[day] = name[day] = 1;
    // Index 28 is 19 May, when only the "Farbe" cell is known. Today it is still known, 1.25 days
    // after its answer, and the "Name" cell answered at 17:30 joins it, which makes 2 in total.
    known[28] = colour[28] = colour[29] = 1;
    known[29] = 2;
    name[29] = 1;
    EXPECT_EQ(figures.knownPerDay, known);
    EXPECT_EQ(figures.columns[0].known, name);
    EXPECT_EQ(figures.columns[1].known, colour);
}

// The forecast is drawn from the learning history, not from the journal: the entries passed in are
// empty. A cell falls due its stability in days after its last answer, and anything overdue is put
// on today.
TEST(Statistics, TheForecastCountsCellsByTheLocalDayTheyFallDue)
{
    StatisticsFixture f;
    // An ASSERT inside a lambda leaves only the lambda. A record that is refused marks the test as
    // failed, but the remaining cells are still added.
    const auto add = [&f](const CellKey& key, const QDateTime& last, double stability) {
        CellRecord record;
        record.key = key;
        record.asked = 1;
        record.right = 1;
        record.lastAsked = last;
        record.memory = {stability, 5};
        ASSERT_TRUE(f.history.addMissing(record));
    };
    using F = StatisticsFixture;
    add(f.cell(1, 1), F::may(10, 12), 3);      // due on 13 May: overdue, today
    add(f.cell(1, 2), F::may(19, 22), 1);      // 20 May 22:00: today
    add(f.cell(2, 3), F::may(19, 22), 1.5);    // 21 May 10:00
    // 13.4 days after 20 May 12:00 is 2 June 21:36, so the whole local day counts, not just 14
    // times 24 hours from now.
    add(f.cell(1, 4), F::may(20, 12), 13.4);   // 2 June, the last day ahead
    add(f.cell(1, 5), F::may(20, 12), 14.5);   // 4 June: beyond
    add(f.cell(1, 6), F::may(20, 12), 0);      // no state: no schedule
    add({"Name", 5, "alter Inhalt"}, F::may(19, 22), 1);  // not in the base
    // A last answer after now (a clock set back) counts from now: 20 May 20:24.
    add(f.cell(1, 8), F::may(20, 23), 0.1);

    const Statistics figures = f.compute({});
    std::map<QDate, int> due;
    for (const DueDay& day : figures.forecast) {
        if (day.cells > 0)
            due[day.day] = day.cells;
    }
    // Today's three are the overdue cell, the one due at 22:00 and the one whose last answer lies
    // after now. Counted from its own 23:00, that last one would fall due on 21 May at 01:24 and
    // shift both numbers.
    const std::map<QDate, int> expected{{QDate(2024, 5, 20), 3}, {QDate(2024, 5, 21), 1}, {QDate(2024, 6, 2), 1}};
    EXPECT_EQ(due, expected);
}

// The entries go through a real file and back, with a tutorial answer, a slip and times out of
// order among them, and must give the same figures as the list in memory.
TEST(Statistics, TheJournalsFileGivesWhatItsEntriesGive)
{
    using F = StatisticsFixture;
    const StatisticsFixture f;
    const JournalAnswer slipped = F::answer(f.cell(1, 2), false, F::may(19, 9, 30));
    const Entries entries{F::answer(f.cell(1, 1), true, F::may(1, 9)), F::answer(f.cell(1, 1), false, F::may(14, 9)),
        slipped, F::answer(f.cell(2, 2), true, F::may(19, 9), AnswerMode::Tutorial),
        F::answer(f.cell(2, 2), true, F::may(20, 9)), F::slip(slipped)};
    const AnswerJournal journal(f.dir.path("antworten.tsv"));
    for (const JournalEntry& entry : entries)
        ASSERT_TRUE(std::visit([&journal](const auto& e) { return journal.append(e).ok(); }, entry));

    const Statistics fromFile = computeStatistics(journal, f.history, f.base, f.now);
    const Statistics fromEntries = f.compute(entries);
    // Of five answers the slipped one and the tutorial one drop out. The one due answer is that of
    // 14 May, 13 days after the cell's first.
    EXPECT_EQ(fromFile.gradedAnswers, 3);
    EXPECT_EQ(talliesOf(fromFile), talliesOf(fromEntries));
    EXPECT_EQ(fromFile.knownPerDay, fromEntries.knownPerDay);
    EXPECT_EQ(fromFile.columns[0].dueAnswers, 1);

    // A journal whose file does not exist counts as an empty one.
    const Statistics missing = computeStatistics(AnswerJournal(f.dir.path("fehlt.tsv")), f.history, f.base, f.now);
    EXPECT_EQ(missing.gradedAnswers, 0);
}

TEST(StatisticsText, EachPlotSaysItsFiguresOrWhyItHasNone)
{
    using F = StatisticsFixture;
    StatisticsFixture f;
    const Statistics none = f.compute({});
    for (const StatisticsPlot plot : AllStatisticsPlots)
        EXPECT_TRUE(descriptionOf(plot, none).startsWith(QStringLiteral("Noch keine Antworten"))) << captionOf(plot).toStdString();

    // One day: nothing was due yet.
    const Statistics oneDay = f.compute({F::answer(f.cell(1, 1), true, F::may(20, 9)),
        F::answer(f.cell(1, 2), false, F::may(20, 1))});
    EXPECT_TRUE(descriptionOf(StatisticsPlot::AnswersPerDay, oneDay).contains(QStringLiteral("heute: 1 richtig, 1 falsch")));
    EXPECT_EQ(descriptionOf(StatisticsPlot::RetentionPerColumn, oneDay), emptyTextOf(StatisticsPlot::RetentionPerColumn, oneDay));
    EXPECT_FALSE(emptyTextOf(StatisticsPlot::RetentionPerColumn, oneDay).isEmpty());
    EXPECT_TRUE(descriptionOf(StatisticsPlot::KnownCells, oneDay).contains(QStringLiteral("von 42 Zellen. heute: 1.")));

    const Statistics due = f.compute({F::answer(f.cell(1, 1), true, F::may(1, 9)),
        F::answer(f.cell(1, 1), true, F::may(14, 9)), F::answer(f.cell(1, 2), true, F::may(1, 9)),
        F::answer(f.cell(1, 2), false, F::may(14, 9))});
    // The first answers of 1 May were not due and are left out, so the text speaks of 2 questions,
    // not 4.
    EXPECT_TRUE(descriptionOf(StatisticsPlot::RetentionPerColumn, due).contains(QStringLiteral("Name: 1 von 2 Fragen richtig (50 %)")));
    EXPECT_TRUE(descriptionOf(StatisticsPlot::AnswersPerDay, due).contains(QStringLiteral("14.05.: 1 richtig, 1 falsch")));

    CellRecord record;
    record.key = f.cell(1, 1);
    record.lastAsked = F::may(19, 22);
    record.memory = {1.5, 5};
    f.history.addMissing(record);
    // 1.5 days after 19 May 22:00 is 21 May 10:00. The journal is still empty here: a record in
    // the history is enough for the forecast to have something to say.
    EXPECT_TRUE(descriptionOf(StatisticsPlot::Forecast, f.compute({})).contains(QStringLiteral("21.05.: 1")));
}

} // namespace
