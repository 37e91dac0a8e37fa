// SPDX-License-Identifier: GPL-3.0-or-later
// The times of the learning history: written with their offset from UTC, so that neither a change
// of the time zone nor the repeated autumn hour moves an answer; files written before offsets
// were read as local time, as they always did; and a last answer after now counts as now.
#include "HistoryRecords.h"
#include "LearningHistory.h"
#include "LocalZone.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

const std::string VersionLine = "# Quillmere Lernstand, Version 2\n";
const std::string HeaderLine =
    "Spalte\tZeile\tZelle\tGefragt\tRichtig\tSerie\tZuletzt\tUTC-Versatz\tStabilit\u00e4t\tSchwierigkeit\n";
const CellKey Saturn{"Planet", 3, "Saturn <astro:6>"};

QDateTime utc(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

// The fields Zuletzt and UTC-Versatz of the history's first line, with the tab between them.
std::string timeFieldsOf(const LearningHistory& history)
{
    const std::string text = history.serialized();
    const std::string_view records = std::string_view(text).substr(VersionLine.size() + HeaderLine.size());
    std::size_t at = 0;
    for (int field = 0; field < 6; ++field)
        at = records.find('\t', at) + 1;
    const std::size_t end = records.find('\t', records.find('\t', at) + 1);
    return std::string(records.substr(at, end - at));
}

} // namespace

// Each answer's time is written at the offset local time had then, and reads back to the same
// instant at the same offset.
TEST(HistoryTime, TimesAreWrittenWithTheirOffsetAndReadBack)
{
    struct Case {
        const char* what;
        QDateTime when;
        std::string written;
    };
    const std::vector<Case> cases{
        {"winter", utc(2026, 12, 16, 12, 5, 9), "2026-12-16 13:05:09\t+01:00"},
        {"summer", utc(2026, 7, 1, 22, 30, 0), "2026-07-02 00:30:00\t+02:00"},
        {"the last second before summer time", utc(2026, 3, 29, 0, 59, 59), "2026-03-29 01:59:59\t+01:00"},
        {"the first second of summer time", utc(2026, 3, 29, 1, 0, 0), "2026-03-29 03:00:00\t+02:00"},
        {"the autumn hour, first time", utc(2026, 10, 25, 0, 30, 0), "2026-10-25 02:30:00\t+02:00"},
        {"the autumn hour, again", utc(2026, 10, 25, 1, 30, 0), "2026-10-25 02:30:00\t+01:00"},
        {"New Year in UTC", utc(2026, 12, 31, 23, 59, 59), "2027-01-01 00:59:59\t+01:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LearningHistory history("unused");
        history.recordAnswer(Saturn, true, c.when);
        EXPECT_EQ(timeFieldsOf(history), c.written);
        LearningHistory reader("unused");
        ASSERT_EQ(reader.parse(history.serialized(), c.when.addDays(1)).skippedLines, 0);
        ASSERT_EQ(reader.records().size(), 1u);
        EXPECT_EQ(reader.records()[0].lastAsked, c.when);
        EXPECT_EQ(reader.records()[0].lastAsked.offsetFromUtc(), history.records()[0].lastAsked.offsetFromUtc());
        EXPECT_EQ(reader.serialized(), history.serialized());
    }
}

// Two answers in the autumn hour that the clock shows twice lie an hour apart, in memory and in
// the file.
TEST(HistoryTime, TheRepeatedAutumnHourMovesNothing)
{
    const QDateTime first = utc(2026, 10, 25, 0, 40, 0);
    const QDateTime again = first.addSecs(3600);
    ASSERT_EQ(first.toLocalTime().time(), again.toLocalTime().time());
    LearningHistory history("unused");
    history.recordAnswer(Saturn, true, first);
    const MemoryState afterFirst = history.find(Saturn)->memory;
    history.recordAnswer(Saturn, true, again);
    EXPECT_EQ(history.find(Saturn)->lastAsked, again);
    EXPECT_EQ(timeFieldsOf(history), "2026-10-25 02:40:00\t+01:00");
    // The second answer came an hour after the first, not none.
    EXPECT_EQ(history.find(Saturn)->memory, toFourDecimals(Fsrs().next(afterFirst, 1.0 / 24, Grade::Good)));

    LearningHistory reader("unused");
    reader.parse(history.serialized(), again.addDays(1));
    EXPECT_DOUBLE_EQ(daysSinceLastAnswer(*reader.find(Saturn), first.addDays(1)), 1 - 1.0 / 24);
}

// A file written before the history kept offsets holds local times: they read as local time, at
// whatever offset that has here, and are written back with it.
TEST(HistoryTime, AnOldLocalTimeReadsAsLocalTime)
{
    struct Case {
        const char* what;
        std::string file;
        QDateTime expected;
        std::string written;
    };
    const std::string versionOne =
        "# Quillmere Lernstand, Version 1\nSpalte\tZeile\tZelle\tGefragt\tRichtig\tSerie\tZuletzt\n";
    const std::string versionTwo =
        "# Quillmere Lernstand, Version 2\n"
        "Spalte\tZeile\tZelle\tGefragt\tRichtig\tSerie\tZuletzt\tStabilit\u00e4t\tSchwierigkeit\n";
    const std::vector<Case> cases{
        {"version 1 in winter", versionOne + "Planet\t3\tSaturn <astro:6>\t5\t4\t2\t2024-03-05 14:07:09\n",
            localTime(2024, 3, 5, 14, 7, 9), "2024-03-05 14:07:09\t+01:00"},
        {"version 2 in summer", versionTwo + "Planet\t3\tSaturn <astro:6>\t5\t4\t2\t2024-07-05 14:07:09\t\t\n",
            localTime(2024, 7, 5, 14, 7, 9), "2024-07-05 14:07:09\t+02:00"},
        {"an empty offset",
            VersionLine + HeaderLine + "Planet\t3\tSaturn <astro:6>\t5\t4\t2\t2024-07-05 14:07:09\t\t\t\n",
            localTime(2024, 7, 5, 14, 7, 9), "2024-07-05 14:07:09\t+02:00"},
        // The hour summer time skips was never written here; the zone must have changed since.
        {"in the skipped spring hour", versionOne + "Planet\t3\tSaturn <astro:6>\t5\t4\t2\t2024-03-31 02:30:00\n",
            utc(2024, 3, 31, 1, 30, 0), "2024-03-31 02:30:00\t+01:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LearningHistory history("unused");
        const LearningHistory::LoadReport report = history.parse(c.file, localTime(2026, 12, 16, 13, 5, 9));
        EXPECT_EQ(report.skippedLines, 0);
        EXPECT_FALSE(report.needsBackup());
        ASSERT_EQ(history.records().size(), 1u);
        EXPECT_EQ(history.records()[0].lastAsked, c.expected);
        EXPECT_EQ(timeFieldsOf(history), c.written);
    }
}

// A player who moves to another zone, or changes it while the game runs, finds every answer where
// it was: the times read the same, are written back byte for byte, and count the same days.
TEST(HistoryTime, AChangeOfTimeZoneMovesNothing)
{
    // Instants, which a local time would not be once the zone changes.
    const QDateTime winter = utc(2026, 1, 10, 22, 30, 0);
    const QDateTime summer = utc(2026, 7, 9, 22, 15, 0);
    const QDateTime later = utc(2026, 12, 16, 12, 5, 9);
    LearningHistory history("unused");
    history.recordAnswer(Saturn, true, winter);
    history.recordAnswer({"Sephira", 1, "Kether"}, false, summer);
    const std::string berlin = history.serialized();
    ASSERT_EQ(timeFieldsOf(history), "2026-01-10 23:30:00\t+01:00");
    const double daysInBerlin = daysSinceLastAnswer(*history.find(Saturn), later);

    const LocalZone newYork(NewYorkZone);
    // The session goes on in New York.
    EXPECT_EQ(history.serialized(), berlin);
    EXPECT_EQ(history.find(Saturn)->lastAsked, winter);
    // The next start, in New York.
    LearningHistory moved("unused");
    ASSERT_EQ(moved.parse(berlin, later).skippedLines, 0);
    EXPECT_EQ(moved.records(), history.records());
    EXPECT_EQ(moved.serialized(), berlin);
    EXPECT_EQ(daysSinceLastAnswer(*moved.find(Saturn), later), daysInBerlin);
    // An answer given there is written in New York's time.
    moved.recordAnswer(Saturn, true, utc(2026, 12, 16, 12, 5, 9));
    EXPECT_EQ(timeFieldsOf(moved), "2026-12-16 07:05:09\t-05:00");
}

// A clock set far forward for an answer and back again leaves that answer in the future: it
// counts as given now, when the file is read and when the days since it are counted, so the cell
// falls due as if it had been answered now.
TEST(HistoryTime, ALastAnswerInTheFutureCountsAsNow)
{
    const QDateTime now = localTime(2026, 12, 16, 13, 5, 9);
    struct Case {
        const char* what;
        std::string time;
        QDateTime expected;
        int future;
    };
    const std::vector<Case> cases{
        {"years ahead", "2031-05-01 10:00:00\t+02:00", now, 1},
        {"a second ahead", "2026-12-16 13:05:10\t+01:00", now, 1},
        {"ahead in another offset's words", "2026-12-16 07:05:10\t-05:00", now, 1},
        {"now", "2026-12-16 13:05:09\t+01:00", now, 0},
        {"a second before", "2026-12-16 13:05:08\t+01:00", now.addSecs(-1), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LearningHistory history("unused");
        const LearningHistory::LoadReport report = history.parse(
            VersionLine + HeaderLine + "Planet\t3\tSaturn <astro:6>\t5\t4\t2\t" + c.time + "\t12.5000\t6.1234\n", now);
        EXPECT_EQ(report.skippedLines, 0);
        EXPECT_EQ(report.futureTimes, c.future);
        // Nothing of the line is lost: no backup is asked for.
        EXPECT_FALSE(report.needsBackup());
        ASSERT_EQ(history.records().size(), 1u);
        EXPECT_EQ(history.records()[0].lastAsked, c.expected);
    }

    // Held in memory while the clock goes back: the days and the due date count from now.
    const CellRecord ahead = cellRecord("Planet", 3, "Saturn", 5, 4, 2, now.addYears(5), {12.5, 6.1234});
    EXPECT_EQ(lastAnswerAsOf(ahead, now), now);
    EXPECT_EQ(daysSinceLastAnswer(ahead, now), 0.0);
    const CellRecord before = cellRecord("Planet", 3, "Saturn", 5, 4, 2, now.addDays(-3), {12.5, 6.1234});
    EXPECT_EQ(lastAnswerAsOf(before, now), now.addDays(-3));
    EXPECT_EQ(daysSinceLastAnswer(before, now), 3.0);
    EXPECT_FALSE(lastAnswerAsOf(CellRecord(), now).isValid());

    // The next answer finds no time passed since the one ahead.
    LearningHistory history("unused");
    history.parse(VersionLine + HeaderLine + "Planet\t3\tSaturn <astro:6>\t5\t4\t2\t2031-05-01 10:00:00\t+02:00\t"
                                            "12.5000\t6.1234\n",
        now.addYears(10));
    history.recordAnswer(Saturn, true, now);
    EXPECT_EQ(history.find(Saturn)->memory, toFourDecimals(Fsrs().next({12.5, 6.1234}, 0, Grade::Good)));
    EXPECT_EQ(history.find(Saturn)->lastAsked, now);
}
