// SPDX-License-Identifier: GPL-3.0-or-later
// The update rule of one evaluated answer and the mastery that follows from a record.
#include "HistoryRecords.h"
#include "LearningHistory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

const CellKey Saturn{"Planet", 3, "Saturn <astro:6>"};

struct AnswersCase {
    // 'r' a right answer, 'w' a wrong one, in the order given.
    std::string answers;
    int asked;
    int right;
    int streak;
    Mastery mastery;
};

} // namespace

TEST(RecordAnswer, CountsAndStreakFollowTheAnswers)
{
    const std::vector<AnswersCase> cases{
        // Seen the moment after the last answer: a right one is fresh in mind, a wrong one weak.
        {"r", 1, 1, 1, Mastery::Known},
        {"w", 1, 0, 0, Mastery::Weak},
        {"rr", 2, 2, 2, Mastery::Known},
        {"rrr", 3, 3, 3, Mastery::Known},
        {"rrrrr", 5, 5, 5, Mastery::Known},
        {"rrrw", 4, 3, 0, Mastery::Weak},
        {"rrrwr", 5, 4, 1, Mastery::Known},
        {"rrrwrr", 6, 5, 2, Mastery::Known},
        {"wwwrrr", 6, 3, 3, Mastery::Known},
        {"rwrwr", 5, 3, 1, Mastery::Known},
        {"ww", 2, 0, 0, Mastery::Weak},
    };
    for (const AnswersCase& c : cases) {
        SCOPED_TRACE("answers " + c.answers);
        LearningHistory history("unused");
        QDateTime when = localTime(2024, 3, 5, 14, 7, 0);
        for (const char answer : c.answers) {
            when = when.addSecs(9);
            history.recordAnswer(Saturn, answer == 'r', when);
        }
        ASSERT_EQ(history.records().size(), 1u);
        EXPECT_EQ(withoutMemory(history.records()[0]),
            cellRecord(Saturn.column, Saturn.row, Saturn.cell, c.asked, c.right, c.streak, when));
        EXPECT_EQ(masteryOf(history.find(Saturn), when), c.mastery);
    }
}

TEST(RecordAnswer, KeepsTheLastFiveResults)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"r", "r"}, {"w", "f"}, {"rrw", "rrf"}, {"rrwrw", "rrfrf"}, {"wrrrrr", "rrrrr"}, {"rrrrrrrww", "rrrff"},
    };
    for (const auto& [answers, recent] : cases) {
        SCOPED_TRACE("answers " + answers);
        LearningHistory history("unused");
        QDateTime when = localTime(2024, 3, 5, 14, 7, 0);
        for (const char answer : answers) {
            when = when.addSecs(9);
            history.recordAnswer(Saturn, answer == 'r', when);
        }
        EXPECT_EQ(history.find(Saturn)->recent, recent);
        EXPECT_TRUE(knowsRecentResults(*history.find(Saturn)));
    }
}

// A record from a file without memory state: the streak decides.
TEST(RecordAnswer, WithoutMemoryStateMasteryComesFromTheStreak)
{
    struct Case {
        int asked;
        int right;
        int streak;
        Mastery mastery;
    };
    const std::vector<Case> cases{
        {0, 0, 0, Mastery::NeverAsked},
        {1, 0, 0, Mastery::Weak},
        {9, 8, 0, Mastery::Weak},
        {1, 1, 1, Mastery::Learning},
        {7, 5, KnownStreak - 1, Mastery::Learning},
        {7, 5, KnownStreak, Mastery::Known},
        {40, 40, 40, Mastery::Known},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "asked " << c.asked << ", right " << c.right << ", streak " << c.streak);
        const CellRecord record = cellRecord("Planet", 3, "Saturn", c.asked, c.right, c.streak);
        EXPECT_EQ(masteryOf(&record, localTime(2024, 3, 6, 9, 0, 0)), c.mastery);
    }
    EXPECT_EQ(masteryOf(nullptr, localTime(2024, 3, 6, 9, 0, 0)), Mastery::NeverAsked);
}

// With a memory state the model decides: known while the predicted recall is at least the target
// of 0.9, learning down to 0.7, weak below, and weak after a miss whatever the recall. Times are
// taken from the model's own intervals, so the cases sit on either side of its thresholds.
TEST(RecordAnswer, MasteryFollowsThePredictedRecall)
{
    const Fsrs model;
    const MemoryState state{10.0, 5.0};
    const QDateTime answered = localTime(2024, 3, 5, 14, 0, 0);
    const auto after = [&](double days) { return answered.addSecs(static_cast<qint64>(days * 86400)); };
    struct Case {
        const char* name;
        std::string recent;
        QDateTime now;
        Mastery mastery;
    };
    const std::vector<Case> cases{
        {"just answered", "rr", answered, Mastery::Known},
        {"just before due", "rr", after(model.intervalDays(10.0) - 0.01), Mastery::Known},
        {"just after due", "rr", after(model.intervalDays(10.0) + 0.01), Mastery::Learning},
        {"recall 0.75", "rr", after(model.intervalDays(10.0, 0.75)), Mastery::Learning},
        {"recall 0.65", "rr", after(model.intervalDays(10.0, 0.65)), Mastery::Weak},
        {"missed last time", "rf", answered, Mastery::Weak},
        {"a clock set back", "rr", answered.addDays(-3), Mastery::Known},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CellRecord record = cellRecord("Planet", 3, "Saturn", 2, 1, c.recent.back() == 'r' ? 1 : 0, answered, state);
        record.recent = c.recent;
        EXPECT_EQ(masteryOf(&record, c.now), c.mastery);
        const std::optional<double> recall = recallOf(record, c.now);
        ASSERT_TRUE(recall.has_value());
        EXPECT_EQ(dueAt(record, c.now) <= c.now, *recall < Fsrs::TargetRetention + 1e-6) << *recall;
    }
    CellRecord stateless = cellRecord("Planet", 3, "Saturn", 2, 2, 2, answered);
    EXPECT_FALSE(recallOf(stateless, answered).has_value());
    EXPECT_FALSE(dueAt(stateless, answered).isValid());
}

// Due today means before the end of the local day.
TEST(RecordAnswer, TheDayEndsAtLocalMidnight)
{
    EXPECT_EQ(endOfDay(localTime(2024, 3, 5, 0, 0, 0)), localTime(2024, 3, 6, 0, 0, 0));
    EXPECT_EQ(endOfDay(localTime(2024, 3, 5, 23, 59, 59)), localTime(2024, 3, 6, 0, 0, 0));
    // The night the clocks go forward in Berlin still ends at midnight.
    EXPECT_EQ(endOfDay(localTime(2024, 3, 31, 12, 0, 0)), localTime(2024, 4, 1, 0, 0, 0));
}

TEST(RecordAnswer, NewCellsAreAppendedInTheOrderFirstAsked)
{
    LearningHistory history("unused");
    const CellKey kether{"Sephira", 1, "Kether"};
    const CellKey chokmah{"Sephira", 2, "Chokmah"};
    const QDateTime first = localTime(2024, 1, 2, 8, 0, 0);
    const QDateTime second = localTime(2024, 1, 2, 8, 0, 30);
    history.recordAnswer(chokmah, true, first);
    history.recordAnswer(Saturn, false, first);
    history.recordAnswer(kether, true, first);
    history.recordAnswer(chokmah, false, second);

    const std::vector<CellRecord> expected{
        cellRecord("Sephira", 2, "Chokmah", 2, 1, 0, second),
        cellRecord("Planet", 3, "Saturn <astro:6>", 1, 0, 0, first),
        cellRecord("Sephira", 1, "Kether", 1, 1, 1, first),
    };
    EXPECT_EQ(withoutMemory(history.records()), expected);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(history.find(expected[i].key), &history.records()[i]);
    EXPECT_EQ(history.find({"Sephira", 3, "Binah"}), nullptr);
}

// Column, row and cell together name a cell: keys that share any two parts, or whose text could
// be split differently between column and cell, are different cells.
TEST(RecordAnswer, KeysDifferingInAnyPartAreDifferentCells)
{
    const std::vector<CellKey> keys{
        {"Planet", 3, "Saturn"},
        {"Planet", 4, "Saturn"},
        {"Planet", 3, "Saturn <astro:6>"},
        {"Planeten", 3, "Saturn"},
        {"ab", 1, "c"},
        {"a", 1, "bc"},
        {"a1", 2, "x"},
        {"a", 12, "x"},
        {"a\t1", 2, "x"},
        {"a", 1, "\t2\tx"},
        {std::string("a\0b", 3), 1, "x"},
        {"a", 1, std::string("b\0x", 3)},
        {"", 1, ""},
    };
    LearningHistory history("unused");
    const QDateTime when = localTime(2024, 6, 1, 12, 0, 0);
    for (std::size_t i = 0; i < keys.size(); ++i)
        for (std::size_t n = 0; n <= i; ++n)
            history.recordAnswer(keys[i], true, when);

    ASSERT_EQ(history.records().size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const CellRecord* record = history.find(keys[i]);
        ASSERT_NE(record, nullptr) << i;
        EXPECT_EQ(record->key, keys[i]);
        EXPECT_EQ(record->asked, static_cast<int>(i) + 1) << "another key's answers landed in cell " << i;
    }
}

// The time is kept to the second, at the offset from UTC that local time had at the answer,
// whatever form it was given in.
TEST(RecordAnswer, KeepsTheTimeToTheSecondAtTheLocalOffset)
{
    struct Case {
        const char* what;
        QDateTime when;
        QDateTime kept;
        int offset;
    };
    const QDateTime winter = localTime(2024, 3, 5, 14, 7, 9);
    const QDateTime summer = localTime(2024, 7, 5, 14, 7, 9);
    const std::vector<Case> cases{
        {"local time in winter", winter.addMSecs(999), winter, 3600},
        {"local time in summer", summer.addMSecs(1), summer, 7200},
        {"in UTC", summer.toUTC(), summer, 7200},
        {"at another offset", summer.toOffsetFromUtc(-4 * 3600), summer, 7200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LearningHistory history("unused");
        history.recordAnswer(Saturn, true, c.when);
        ASSERT_EQ(history.records().size(), 1u);
        const QDateTime& kept = history.records()[0].lastAsked;
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(kept.timeSpec(), Qt::OffsetFromUTC);
        EXPECT_EQ(kept.offsetFromUtc(), c.offset);
        EXPECT_EQ(kept.time(), c.kept.time());
    }
}

// Counts read from a file may already be as large as an int goes: they stay there, the record
// stays consistent, and every step reads back as it was written. The latest results are tied to
// the count of askings, so once that count stops they become unknown: a wrong answer after as
// many right ones as asked would otherwise be written as a line that no longer reads.
TEST(RecordAnswer, CountsStopAtTheLargestNumber)
{
    const std::string header = "Spalte\tZeile\tZelle\tGefragt\tRichtig\tSerie\tZuletzt\tLetzte Antworten\n";
    const std::string cap = "2147483647";
    struct Step {
        bool right;
        CellRecord after;
    };
    struct Case {
        const char* what;
        std::string line;
        std::vector<Step> steps;
    };
    const QDateTime when = localTime(2024, 3, 5, 14, 7, 9);
    const auto saturn = [&when](int asked, int right, int streak, std::string recent) {
        return cellRecord(Saturn.column, Saturn.row, Saturn.cell, asked, right, streak, when, {}, std::move(recent));
    };
    const std::vector<Case> cases{
        {"every count at the cap, results unknown",
            "Planet\t3\tSaturn <astro:6>\t" + cap + "\t" + cap + "\t" + cap + "\t\t\n",
            {{true, saturn(INT_MAX, INT_MAX, INT_MAX, "")}, {false, saturn(INT_MAX, INT_MAX, 0, "")}}},
        // The fuzzer's finding: "f" after five right answers would claim a wrong answer that the
        // counts (asked = right) have no room for.
        {"every count at the cap, five right results known",
            "Planet\t3\tSaturn <astro:6>\t" + cap + "\t" + cap + "\t" + cap + "\t\trrrrr:" + cap + "\n",
            {{false, saturn(INT_MAX, INT_MAX, 0, "")}, {true, saturn(INT_MAX, INT_MAX, 1, "")}}},
        {"asked at the cap, right below it",
            "Planet\t3\tSaturn <astro:6>\t" + cap + "\t2147483646\t0\t\tf:" + cap + "\n",
            {{true, saturn(INT_MAX, INT_MAX, 1, "")}, {false, saturn(INT_MAX, INT_MAX, 0, "")}}},
        {"asked one below the cap: the answer that reaches it is still kept",
            "Planet\t3\tSaturn <astro:6>\t2147483646\t2147483645\t0\t\tf:2147483646\n",
            {{true, saturn(INT_MAX, 2147483646, 1, "fr")}, {false, saturn(INT_MAX, 2147483646, 0, "")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LearningHistory history("unused");
        ASSERT_EQ(history.parse(header + c.line).skippedLines, 0);
        for (const Step& step : c.steps) {
            history.recordAnswer(Saturn, step.right, when);
            CellRecord record = history.records()[0];
            record.memory = {};
            EXPECT_EQ(record, step.after);
            const std::string written = history.serialized();
            LearningHistory again("unused");
            const LearningHistory::LoadReport report = again.parse(written, when.addDays(1));
            EXPECT_FALSE(report.needsBackup());
            EXPECT_EQ(again.records(), history.records());
            EXPECT_EQ(again.serialized(), written);
        }
    }
}

// The state after a run of answers is the model's own chain of reviews, each rounded to the
// file's four decimals, with the days between the answers as the seconds between them.
TEST(RecordAnswer, MemoryStateFollowsTheModelFromAnswerToAnswer)
{
    struct Answer {
        bool right;
        int atSecond;  // after the first answer's time
    };
    struct Case {
        const char* what;
        std::vector<Answer> answers;
    };
    constexpr int Day = 86400;
    const std::vector<Case> cases{
        {"one right answer", {{true, 0}}},
        {"one wrong answer", {{false, 0}}},
        {"right a day, then a week apart", {{true, 0}, {true, Day}, {true, 8 * Day}}},
        {"a miss after a good run", {{true, 0}, {true, 3 * Day}, {true, 20 * Day}, {false, 60 * Day}}},
        {"wrong, then right three days later", {{false, 0}, {true, 3 * Day}, {true, 4 * Day + 3600}}},
        {"twice within a minute", {{true, 0}, {true, 59}}},
        {"half a year without play", {{true, 0}, {true, 2 * Day}, {false, 185 * Day}, {true, 186 * Day}}},
        {"a clock set back counts as no time", {{true, Day}, {true, 0}, {false, 2 * Day}}},
    };
    const Fsrs fsrs;
    const QDateTime start = localTime(2024, 1, 10, 18, 30, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LearningHistory history("unused");
        MemoryState expected;
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            const Answer& answer = c.answers[i];
            history.recordAnswer(Saturn, answer.right, start.addSecs(answer.atSecond));
            const Grade grade = answer.right ? Grade::Good : Grade::Again;
            if (i == 0) {
                expected = toFourDecimals(fsrs.first(grade));
            } else {
                const double days = std::max(answer.atSecond - c.answers[i - 1].atSecond, 0) / 86400.0;
                expected = toFourDecimals(fsrs.next(expected, days, grade));
            }
            ASSERT_EQ(history.find(Saturn)->memory, expected) << "after answer " << i + 1;
        }
    }
}

// A cell without a state (read from an older file, or never answered at a known time) takes its
// next answer as its first review, whatever its counts say.
TEST(RecordAnswer, WithoutStateOrTimeTheNextAnswerStartsTheState)
{
    struct Case {
        const char* what;
        std::string file;
    };
    const std::string header =
        "Spalte\tZeile\tZelle\tGefragt\tRichtig\tSerie\tZuletzt\tStabilit\u00e4t\tSchwierigkeit\n";
    const std::vector<Case> cases{
        {"a line of a version 1 file",
            "# Quillmere Lernstand, Version 1\nSpalte\tZeile\tZelle\tGefragt\tRichtig\tSerie\tZuletzt\n"
            "Planet\t3\tSaturn <astro:6>\t5\t4\t2\t2024-03-01 10:00:00\n"},
        {"empty state fields", header + "Planet\t3\tSaturn <astro:6>\t5\t4\t2\t2024-03-01 10:00:00\t\t\n"},
        {"a state without the time of its answer",
            header + "Planet\t3\tSaturn <astro:6>\t5\t4\t2\t\t40.0000\t2.0000\n"},
    };
    const Fsrs fsrs;
    const QDateTime when = localTime(2024, 3, 5, 14, 7, 9);
    for (const Case& c : cases) {
        for (const bool right : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.what << (right ? ", right" : ", wrong"));
            LearningHistory history("unused");
            ASSERT_EQ(history.parse(c.file).skippedLines, 0);
            history.recordAnswer(Saturn, right, when);
            CellRecord expected = cellRecord(Saturn.column, Saturn.row, Saturn.cell, 6, right ? 5 : 4,
                right ? 3 : 0, when, toFourDecimals(fsrs.first(right ? Grade::Good : Grade::Again)));
            // The five answers before were not kept.
            expected.recent = right ? "r" : "f";
            EXPECT_EQ(*history.find(Saturn), expected);
            EXPECT_FALSE(knowsRecentResults(*history.find(Saturn)));
        }
    }
    // An answer at no known time leaves the next one without the days between them.
    LearningHistory history("unused");
    history.recordAnswer(Saturn, true, QDateTime());
    history.recordAnswer(Saturn, false, when);
    EXPECT_EQ(history.find(Saturn)->memory, toFourDecimals(fsrs.first(Grade::Again)));
}
