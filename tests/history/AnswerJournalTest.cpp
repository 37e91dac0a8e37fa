// SPDX-License-Identifier: GPL-3.0-or-later
// The answer journal: what an append writes, what reading takes back after crashes, damage and
// later versions, where an append fails, and how a replay rebuilds the learning history.
#include "AnswerJournal.h"
#include "FileSizeLimit.h"
#include "HistoryRecords.h"
#include "ReadOnlyFolder.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <filesystem>
#include <string>
#include <vector>

// Readable failures; gtest finds them beside the types, so they stand outside the unnamed
// namespace.
void PrintTo(const JournalAnswer& answer, std::ostream* os)
{
    *os << answer.when.toString(Qt::ISODate).toStdString() << " ";
    PrintTo(answer.key, os);
    *os << " chose " << answer.chosen << (answer.right ? " right" : " wrong") << ", game type "
        << static_cast<int>(answer.gameType) << ", mode " << static_cast<int>(answer.mode) << ", "
        << answer.milliseconds << " ms";
}

void PrintTo(const JournalSlip& slip, std::ostream* os)
{
    *os << "slip of " << slip.answered.toString(Qt::ISODate).toStdString() << " ";
    PrintTo(slip.key, os);
    *os << ", marked " << slip.marked.toString(Qt::ISODate).toStdString();
}

namespace {

const std::string FirstLines =
    "# Quillmere Antworten, Version 1\n"
    "Art\tZeit\tSpalte\tZeile\tZelle\tGew\u00e4hlt\tErgebnis\tMillisekunden\tSpielart\tModus\n";

// A time with its offset from UTC, to the second.
QDateTime at(int year, int month, int day, int hour, int minute, int second, int offsetMinutes)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::OffsetFromUTC, offsetMinutes * 60);
}

QDateTime utc(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

const CellKey Saturn{"Planet", 3, "Saturn <astro:6>"};
const CellKey Gimel{"Name", 13, "Gimel"};

// Two entries and their lines, written out here on their own.
JournalAnswer saturnMissed()
{
    return {at(2026, 12, 16, 13, 5, 9, 60), Saturn, 4, false, GameType::FindPath, AnswerMode::Easy, 2350};
}
const std::string SaturnMissedLine =
    "Antwort\t2026-12-16T13:05:09+01:00\tPlanet\t3\tSaturn <astro:6>\t4\tfalsch\t2350\tEigenschaft-->Pfad\tleicht\n";

JournalAnswer gimelRight()
{
    return {at(2026, 12, 16, 13, 5, 31, 60), Gimel, 13, true, GameType::FindProperty, AnswerMode::Drill, 910};
}
const std::string GimelRightLine =
    "Antwort\t2026-12-16T13:05:31+01:00\tName\t13\tGimel\t13\trichtig\t910\tPfad-->Eigenschaft\tDrill\n";

struct Read {
    AnswerJournal::ReadReport report;
    std::vector<JournalEntry> entries;
};

Read parsed(const std::string& text)
{
    Read read;
    read.report =
        AnswerJournal::parse(text, [&read](JournalEntry&& entry) { read.entries.push_back(std::move(entry)); });
    return read;
}

Read readFrom(const AnswerJournal& journal)
{
    Read read;
    read.report = journal.read([&read](JournalEntry&& entry) { read.entries.push_back(std::move(entry)); });
    return read;
}

// The offsets of the entries' times, which == on times leaves aside.
std::vector<int> offsetsOf(const std::vector<JournalEntry>& entries)
{
    std::vector<int> offsets;
    for (const JournalEntry& entry : entries) {
        if (const auto* answer = std::get_if<JournalAnswer>(&entry)) {
            offsets.push_back(answer->when.offsetFromUtc());
        } else {
            const auto& slip = std::get<JournalSlip>(entry);
            offsets.push_back(slip.answered.offsetFromUtc());
            offsets.push_back(slip.marked.offsetFromUtc());
        }
    }
    return offsets;
}

// The history that the answers give when passed to it one by one.
LearningHistory historyOf(const std::vector<JournalAnswer>& answers)
{
    LearningHistory history("unused");
    for (const JournalAnswer& answer : answers)
        history.recordAnswer(answer.key, answer.right, answer.when);
    return history;
}

std::string textOf(const std::vector<JournalAnswer>& answers)
{
    std::string text = FirstLines;
    for (const JournalAnswer& answer : answers)
        text += AnswerJournal::lineOf(answer) + "\n";
    return text;
}

std::string withCrLf(const std::string& text)
{
    std::string crlf;
    for (const char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return crlf;
}

struct FileCase {
    const char* what;
    std::string text;
};

} // namespace

TEST(AnswerJournal, AppendWritesTheFirstLinesThenOneLinePerEntry)
{
    TempDir dir;
    const AnswerJournal journal(dir.path("antworten.tsv"));
    EXPECT_EQ(journal.path(), dir.path("antworten.tsv"));
    const JournalAnswer odd{at(2027, 1, 2, 3, 4, 5, -330), {"Spalte\tmit Tab", 32, "Zeile 1\nZeile 2\r\\t kein Tab\\"},
        1, true, GameType::FindPath, AnswerMode::Hard, 0};
    const JournalSlip slip{saturnMissed().when, Saturn, at(2026, 12, 16, 13, 6, 0, 60)};
    const JournalAnswer hebrew{utc(2026, 12, 16, 12, 7, 0),
        {"Gottesname (hebr\u00e4isch)", 1, "\u05d0\u05d4\u05d9\u05d4 <heb:1>"}, 10, false, GameType::FindProperty,
        AnswerMode::Tutorial, 61000};
    for (const JournalEntry& entry : std::vector<JournalEntry>{saturnMissed(), odd, slip, hebrew}) {
        const SaveResult appended = std::visit([&](const auto& e) { return journal.append(e); }, entry);
        ASSERT_TRUE(appended);
        EXPECT_EQ(appended.whyNot(), "");
    }
    EXPECT_EQ(dir.read("antworten.tsv"),
        FirstLines + SaturnMissedLine
            + "Antwort\t2027-01-02T03:04:05-05:30\tSpalte\\tmit Tab\t32\tZeile 1\\nZeile 2\\r\\\\t kein Tab\\\\"
              "\t1\trichtig\t0\tEigenschaft-->Pfad\tschwer\n"
              "Versehen\t2026-12-16T13:05:09+01:00\tPlanet\t3\tSaturn <astro:6>\t2026-12-16T13:06:00+01:00\n"
              "Antwort\t2026-12-16T12:07:00+00:00\tGottesname (hebr\u00e4isch)\t1\t\u05d0\u05d4\u05d9\u05d4 <heb:1>"
              "\t10\tfalsch\t61000\tPfad-->Eigenschaft\tLernmodus\n");
}

TEST(AnswerJournal, WhatIsAppendedReadsBackWithEveryFieldAndOffset)
{
    const std::vector<JournalEntry> entries{
        saturnMissed(),
        gimelRight(),
        JournalAnswer{at(2026, 3, 29, 1, 59, 59, 60), {"Farbe (K\u00f6nigsskala)", 10, "Zitronengelb, Oliv"}, 32, true,
            GameType::FindPath, AnswerMode::Medium, 2147483647},
        JournalAnswer{
            at(2026, 3, 29, 3, 0, 0, 120), {"", 1, ""}, 1, false, GameType::FindProperty, AnswerMode::Hard, 0},
        JournalAnswer{at(1999, 12, 31, 23, 59, 59, -600), {"\\", 5, "\\\\t\\n\\r\\"}, 7, true, GameType::FindPath,
            AnswerMode::Tutorial, 1},
        JournalAnswer{at(9999, 12, 31, 23, 59, 59, 14 * 60), {"Euro", 7, "\u20ac \U0001D11E"}, 8, false,
            GameType::FindProperty, AnswerMode::Drill, 123456},
        JournalAnswer{
            at(1, 1, 1, 0, 0, 0, -14 * 60), {"# Spalte", 8, "Art"}, 2, true, GameType::FindPath, AnswerMode::Easy, 5},
        JournalSlip{at(2026, 12, 16, 13, 5, 9, 60), Saturn, at(2026, 12, 17, 8, 0, 0, 60)},
        JournalSlip{utc(2026, 6, 1, 0, 0, 0), {"Tab\there", 2, "\t"}, at(2026, 6, 1, 4, 30, 0, 270)},
    };
    TempDir dir;
    const AnswerJournal journal(dir.path("antworten.tsv"));
    for (const JournalEntry& entry : entries)
        ASSERT_TRUE(std::visit([&](const auto& e) { return journal.append(e); }, entry));

    const Read read = readFrom(journal);
    EXPECT_TRUE(read.report.found);
    EXPECT_EQ(read.report.skippedLines, 0);
    EXPECT_FALSE(read.report.cutLastLine);
    EXPECT_FALSE(read.report.incomplete);
    EXPECT_EQ(read.entries, entries);
    EXPECT_EQ(offsetsOf(read.entries), offsetsOf(entries));
}

// A time in local time, or in a zone, is written with the offset it has at that moment, and
// milliseconds are dropped; what reads back is the same moment to the second, at the same offset.
TEST(AnswerJournal, TimesAreWrittenWithTheirOffsetToTheSecond)
{
    struct Case {
        const char* what;
        QDateTime when;
        std::string text;  // empty: not known here
    };
    std::vector<Case> cases{
        {"UTC", utc(2026, 7, 10, 6, 0, 0), "2026-07-10T06:00:00+00:00"},
        {"an offset of half an hour", at(2026, 7, 10, 6, 0, 0, -9 * 60 - 30), "2026-07-10T06:00:00-09:30"},
        {"milliseconds", QDateTime(QDate(2026, 7, 10), QTime(6, 0, 0, 999), Qt::OffsetFromUTC, 3600),
            "2026-07-10T06:00:00+01:00"},
        {"local time in summer", QDateTime(QDate(2026, 7, 1), QTime(9, 30, 15, 999)), ""},
        {"local time in winter", QDateTime(QDate(2026, 1, 1), QTime(9, 30, 15)), ""},
    };
    // The zone's rules come from the system; without them these cases are left out.
    if (QTimeZone::isTimeZoneIdAvailable("Europe/Berlin")) {
        const QTimeZone berlin("Europe/Berlin");
        cases.push_back(
            {"Berlin in winter", QDateTime(QDate(2026, 1, 10), QTime(8, 0, 0), berlin), "2026-01-10T08:00:00+01:00"});
        cases.push_back(
            {"Berlin in summer", QDateTime(QDate(2026, 7, 10), QTime(8, 0, 0), berlin), "2026-07-10T08:00:00+02:00"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JournalAnswer answer = saturnMissed();
        answer.when = c.when;
        const std::string line = AnswerJournal::lineOf(answer);
        ASSERT_TRUE(line.starts_with("Antwort\t"));
        if (!c.text.empty()) {
            EXPECT_EQ(line.substr(8, 25), c.text);
        }
        const Read read = parsed(FirstLines + line + "\n");
        ASSERT_EQ(read.entries.size(), 1u);
        const QDateTime back = std::get<JournalAnswer>(read.entries[0]).when;
        EXPECT_EQ(back.toSecsSinceEpoch(), c.when.toSecsSinceEpoch());
        EXPECT_EQ(back.offsetFromUtc(), c.when.offsetFromUtc());
    }
}

// How a time field reads: its offset exactly, a time without offset as local time, and
// anything else costs the line.
TEST(AnswerJournal, TimesReadWithTheirOffset)
{
    struct Case {
        std::string text;
        QDateTime expected;  // invalid: the line is damaged
    };
    const std::vector<Case> cases{
        {"2026-12-16T13:05:09+01:00", utc(2026, 12, 16, 12, 5, 9)},
        {"2026-12-16T13:05:09+02:00", utc(2026, 12, 16, 11, 5, 9)},
        {"2026-12-16T13:05:09-05:30", utc(2026, 12, 16, 18, 35, 9)},
        {"2026-12-16T13:05:09+00:00", utc(2026, 12, 16, 13, 5, 9)},
        {"2026-12-16T13:05:09-00:00", utc(2026, 12, 16, 13, 5, 9)},
        {"2026-12-16T13:05:09Z", utc(2026, 12, 16, 13, 5, 9)},
        {"2026-12-16T13:05:09+14:00", utc(2026, 12, 15, 23, 5, 9)},
        {"2026-12-16T13:05:09-14:00", utc(2026, 12, 17, 3, 5, 9)},
        {"2026-12-16T13:05:09", localTime(2026, 12, 16, 13, 5, 9)},
        {"2026-12-16 13:05:09", localTime(2026, 12, 16, 13, 5, 9)},
        {"2026-12-16 13:05:09+01:00", utc(2026, 12, 16, 12, 5, 9)},
        {"2026-12-16T13:05:09+1:00", {}},
        {"2026-12-16T13:05:09+0100", {}},
        {"2026-12-16T13:05:09+01", {}},
        {"2026-12-16T13:05:09 +01:00", {}},
        {"2026-12-16T13:05:09+01:00 ", {}},
        {"2026-12-16T13:05:09+14:01", {}},
        {"2026-12-16T13:05:09+01:60", {}},
        {"2026-12-16T13:05:09z", {}},
        {"2026-12-16T13:05:09.250+01:00", {}},
        {"2026-12-16T13:05+01:00", {}},
        {"2026-02-30T13:05:09+01:00", {}},
        {"2026-12-16T24:00:00+01:00", {}},
        {"0000-12-16T13:05:09+01:00", {}},
        {"2026-12-16t13:05:09+01:00", {}},
        {"16.12.2026 13:05:09", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Read read = parsed(FirstLines + GimelRightLine + "Antwort\t" + c.text
            + "\tPlanet\t3\tSaturn\t3\trichtig\t5\tEigenschaft-->Pfad\tmittel\n");
        EXPECT_EQ(read.report.skippedLines, c.expected.isValid() ? 0 : 1);
        ASSERT_EQ(read.entries.size(), c.expected.isValid() ? 2u : 1u);
        EXPECT_EQ(read.entries[0], JournalEntry(gimelRight()));
        if (c.expected.isValid()) {
            EXPECT_EQ(std::get<JournalAnswer>(read.entries[1]).when, c.expected);
        }
    }
}

// Files of ours that hold the same two answers, whatever a spreadsheet or a later version made
// of them.
TEST(AnswerJournal, ReadsWhatLaterVersionsAndSpreadsheetsLeave)
{
    const std::string file = FirstLines + SaturnMissedLine + GimelRightLine;
    const std::vector<FileCase> cases{
        {"as written", file},
        {"CR LF", withCrLf(file)},
        {"a byte-order mark", "\xEF\xBB\xBF" + withCrLf(file)},
        {"no first lines", SaturnMissedLine + GimelRightLine},
        {"the first lines twice, as two files put together", file + FirstLines},
        {"comments and empty lines",
            "\n" + FirstLines + "# von Hand\n\n" + SaturnMissedLine + "\t\t\t\r\n" + GimelRightLine},
        {"columns of a later version",
            "# Quillmere Antworten, Version 2\n"
            "Art\tZeit\tSpalte\tZeile\tZelle\tGew\u00e4hlt\tErgebnis\tMillisekunden\tSpielart\tModus\tHinweis\tRunde\n"
                + SaturnMissedLine.substr(0, SaturnMissedLine.size() - 1) + "\tja\t7\n"
                + GimelRightLine.substr(0, GimelRightLine.size() - 1) + "\t\t\n"},
        {"a slip of a later version",
            file + "Versehen\t2026-12-01T10:00:00+01:00\tPlanet\t3\tSaturn\t2026-12-01T10:01:00+01:00\tGrund\\x\n"},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Read read = parsed(c.text);
        EXPECT_TRUE(read.report.found);
        EXPECT_EQ(read.report.skippedLines, 0);
        EXPECT_FALSE(read.report.cutLastLine);
        const bool slip = c.text.find("Versehen") != std::string::npos;
        ASSERT_EQ(read.entries.size(), slip ? 3u : 2u);
        EXPECT_EQ(read.entries[0], JournalEntry(saturnMissed()));
        EXPECT_EQ(read.entries[1], JournalEntry(gimelRight()));
    }
}

// Each damage costs its line and nothing else, and is counted.
TEST(AnswerJournal, DamagedLinesAreSkippedAndCounted)
{
    // Jupiter's line, whole but for the field given.
    const auto jupiterWith = [](std::size_t field, const std::string& text) {
        std::vector<std::string> fields{"Antwort", "2026-12-16T13:05:20+01:00", "Planet", "4", "Jupiter", "5",
            "richtig", "700", "Eigenschaft-->Pfad", "leicht"};
        fields[field] = text;
        std::string line;
        for (const std::string& f : fields)
            line += (line.empty() ? "" : "\t") + f;
        return line + "\n";
    };
    constexpr std::size_t Kind = 0, Time = 1, Column = 2, Row = 3, Cell = 4, Chosen = 5, Result = 6, Milliseconds = 7,
                          GameTypeField = 8, Mode = 9;
    const std::vector<FileCase> damages{
        {"a field too few",
            "Antwort\t2026-12-16T13:05:20+01:00\tPlanet\t4\tJupiter\t5\trichtig\t700\tEigenschaft-->Pfad\n"},
        {"empty mode", jupiterWith(Mode, "")},
        {"unknown mode", jupiterWith(Mode, "Pr\u00fcfung")},
        {"mode cut short", jupiterWith(Mode, "Lernmod")},
        {"mode in lower case", jupiterWith(Mode, "drill")},
        {"level as a number", jupiterWith(Mode, "1")},
        {"unknown game type", jupiterWith(GameTypeField, "Pfad")},
        {"unknown result", jupiterWith(Result, "ja")},
        {"result in capitals", jupiterWith(Result, "Richtig")},
        {"negative milliseconds", jupiterWith(Milliseconds, "-7")},
        {"milliseconds past an int", jupiterWith(Milliseconds, "2147483648")},
        {"empty milliseconds", jupiterWith(Milliseconds, "")},
        {"row 0", jupiterWith(Row, "0")},
        {"row 33", jupiterWith(Row, "33")},
        {"row with a sign", jupiterWith(Row, "+4")},
        {"chosen 0", jupiterWith(Chosen, "0")},
        {"chosen 33", jupiterWith(Chosen, "33")},
        {"no time", jupiterWith(Time, "")},
        {"Windows-1252 column", jupiterWith(Column, "Planeten\xFC")},
        {"unknown escape", jupiterWith(Cell, "Jupiter\\x")},
        {"bare carriage return", jupiterWith(Cell, "Jupi\rter")},
        {"unknown kind", jupiterWith(Kind, "Notiz")},
        {"kind in lower case", jupiterWith(Kind, "antwort")},
        {"no tabs", "Antwort 2026-12-16T13:05:20+01:00 Planet 4 Jupiter 5 richtig 700 Eigenschaft-->Pfad leicht\n"},
        {"a slip a field too few", "Versehen\t2026-12-16T13:05:09+01:00\tPlanet\t3\tSaturn <astro:6>\n"},
        {"a slip without its mark", "Versehen\t2026-12-16T13:05:09+01:00\tPlanet\t3\tSaturn <astro:6>\t\n"},
        {"a slip with a broken time",
            "Versehen\t2026-12-16T13:05:9+01:00\tPlanet\t3\tSaturn <astro:6>\t2026-12-16T13:06:00+01:00\n"},
        {"a slip of row 33",
            "Versehen\t2026-12-16T13:05:09+01:00\tPlanet\t33\tSaturn <astro:6>\t2026-12-16T13:06:00+01:00\n"},
        {"zero bytes", std::string(40, '\0') + "\n"},
    };
    // Jupiter's line as it stands reads.
    ASSERT_EQ(parsed(jupiterWith(Kind, "Antwort")).entries.size(), 1u);
    std::string all = FirstLines + SaturnMissedLine;
    for (const FileCase& damage : damages) {
        SCOPED_TRACE(damage.what);
        const Read read = parsed(FirstLines + SaturnMissedLine + damage.text + GimelRightLine);
        EXPECT_EQ(read.report.skippedLines, 1);
        EXPECT_FALSE(read.report.cutLastLine);
        EXPECT_EQ(read.entries, (std::vector<JournalEntry>{saturnMissed(), gimelRight()}));
        all += damage.text;
    }
    const Read read = parsed(all + GimelRightLine);
    EXPECT_EQ(read.report.skippedLines, static_cast<int>(damages.size()));
    EXPECT_EQ(read.entries, (std::vector<JournalEntry>{saturnMissed(), gimelRight()}));
}

// A crash while appending leaves the last line cut short: reading skips it and keeps every line
// before it, and the next append starts on a line of its own, so the cut line never takes the
// new one with it.
TEST(AnswerJournal, ALineCutShortIsSkippedAndTheNextAppendStartsAFreshLine)
{
    const JournalAnswer jupiter{
        at(2026, 12, 16, 13, 6, 2, 60), {"Planet", 4, "Jupiter"}, 4, true, GameType::FindPath, AnswerMode::Easy, 1200};
    struct Case {
        const char* what;
        std::size_t kept;  // bytes of Gimel's line that the crash left
        // The cut line read after a line feed was put behind it: only a line that lost no more
        // than its line feed is whole.
        bool wholeAfterAppend;
    };
    const std::size_t length = GimelRightLine.size();
    const std::vector<Case> cases{
        {"one byte", 1, false},
        {"inside the kind", 4, false},
        {"after the kind's tab", 8, false},
        {"inside the time", 20, false},
        {"inside the offset", 31, false},
        {"inside the cell", 46, false},
        {"inside the milliseconds", GimelRightLine.find("910") + 2, false},
        {"inside the game type", GimelRightLine.find("Eigenschaft") + 3, false},
        {"after the last tab", length - 6, false},
        {"inside the mode", length - 3, false},
        {"all but the line feed", length - 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string cut = FirstLines + SaturnMissedLine + GimelRightLine.substr(0, c.kept);
        const AnswerJournal journal(dir.write("antworten.tsv", cut));

        const Read before = readFrom(journal);
        EXPECT_TRUE(before.report.cutLastLine);
        EXPECT_EQ(before.report.skippedLines, 0);
        EXPECT_EQ(before.entries, std::vector<JournalEntry>{saturnMissed()});

        const SaveResult appended = journal.append(jupiter);
        ASSERT_TRUE(appended) << appended.whyNot();
        const std::string jupiterLine = AnswerJournal::lineOf(jupiter) + "\n";
        EXPECT_EQ(dir.read("antworten.tsv"), cut + "\n" + jupiterLine);
        const Read after = readFrom(journal);
        EXPECT_FALSE(after.report.cutLastLine);
        EXPECT_EQ(after.report.skippedLines, c.wholeAfterAppend ? 0 : 1);
        EXPECT_EQ(after.entries,
            c.wholeAfterAppend ? (std::vector<JournalEntry>{saturnMissed(), gimelRight(), jupiter})
                               : (std::vector<JournalEntry>{saturnMissed(), jupiter}));

        // The file ends in a line feed again: the next append adds none.
        ASSERT_TRUE(journal.append(gimelRight()));
        EXPECT_EQ(dir.read("antworten.tsv"), cut + "\n" + jupiterLine + GimelRightLine);
    }
}

// A crash while the file was created leaves the start of its first lines; the next append
// writes the rest of them before its line.
TEST(AnswerJournal, AnAppendCompletesFirstLinesCutShort)
{
    for (const std::size_t kept :
        {std::size_t(0), std::size_t(1), std::size_t(12), std::size_t(33), FirstLines.size() - 1}) {
        SCOPED_TRACE(kept);
        TempDir dir;
        const AnswerJournal journal(dir.write("antworten.tsv", FirstLines.substr(0, kept)));
        EXPECT_EQ(readFrom(journal).report.cutLastLine, kept != 0 && kept != 33);
        ASSERT_TRUE(journal.append(saturnMissed()));
        EXPECT_EQ(dir.read("antworten.tsv"), FirstLines + SaturnMissedLine);
    }
    // A short file that is not the start of ours is left as it is.
    TempDir dir;
    const AnswerJournal journal(dir.write("antworten.tsv", "Notiz"));
    ASSERT_TRUE(journal.append(saturnMissed()));
    EXPECT_EQ(dir.read("antworten.tsv"), "Notiz\n" + SaturnMissedLine);
    const Read read = readFrom(journal);
    EXPECT_EQ(read.report.skippedLines, 1);
    EXPECT_EQ(read.entries, std::vector<JournalEntry>{saturnMissed()});
}

// A line is read when it is no longer than the cap, as a piece of the file or across the pieces
// the file is read in; the line after a long one is read as usual.
TEST(AnswerJournal, LinesLongerThanTheCapAreSkipped)
{
    const std::size_t cap = AnswerJournal::MaxLineBytes;
    const auto lineWithCell = [](const std::string& cell) {
        return "Antwort\t2026-12-16T13:05:09+01:00\tPlanet\t3\t" + cell
            + "\t4\tfalsch\t2350\tEigenschaft-->Pfad\tleicht";
    };
    // The line without its line feed, of the given length.
    const auto lineOfLength = [&lineWithCell](std::size_t length) {
        return lineWithCell(std::string(length - lineWithCell("").size(), 'x'));
    };
    struct Case {
        const char* what;
        std::string line;
        bool kept;
    };
    const std::vector<Case> cases{
        {"at the cap", lineOfLength(cap) + "\n", true},
        {"at the cap with CR LF", lineOfLength(cap) + "\r\n", true},
        {"a byte over the cap", lineOfLength(cap + 1) + "\n", false},
        {"far over the cap", lineOfLength(6 * cap) + "\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A megabyte before the line puts it across the pieces the file is read in.
        for (const std::string& before : {std::string(), std::string(1 << 20, '\n')}) {
            const std::string text = FirstLines + before + c.line + GimelRightLine;
            TempDir dir;
            for (const Read& read : {parsed(text), readFrom(AnswerJournal(dir.write("antworten.tsv", text)))}) {
                EXPECT_EQ(read.report.skippedLines, c.kept ? 0 : 1);
                ASSERT_EQ(read.entries.size(), c.kept ? 2u : 1u);
                EXPECT_EQ(read.entries.back(), JournalEntry(gimelRight()));
            }
        }
    }
    // What would be skipped is not written.
    JournalAnswer tooLong = saturnMissed();
    tooLong.key.cell = std::string(cap, 'x');
    EXPECT_EQ(AnswerJournal::lineOf(tooLong), "");
    TempDir dir;
    const SaveResult appended = AnswerJournal(dir.path("antworten.tsv")).append(tooLong);
    EXPECT_FALSE(appended);
    EXPECT_EQ(appended.whyNot(), dir.path("antworten.tsv") + ": Ung\xFCltiger Eintrag");
}

// An entry that would not read back is refused, and nothing is written.
TEST(AnswerJournal, EntriesThatWouldNotReadBackAreRefused)
{
    const auto answerWith = [](auto change) {
        JournalAnswer answer = saturnMissed();
        change(answer);
        return JournalEntry(answer);
    };
    const auto slipWith = [](auto change) {
        JournalSlip slip{saturnMissed().when, Saturn, at(2026, 12, 16, 13, 6, 0, 60)};
        change(slip);
        return JournalEntry(slip);
    };
    const std::vector<std::pair<const char*, JournalEntry>> cases{
        {"no time", answerWith([](JournalAnswer& a) { a.when = QDateTime(); })},
        {"a time past the four-digit years", answerWith([](JournalAnswer& a) { a.when = utc(10000, 1, 1, 0, 0, 0); })},
        {"row 0", answerWith([](JournalAnswer& a) { a.key.row = 0; })},
        {"row 33", answerWith([](JournalAnswer& a) { a.key.row = 33; })},
        {"chosen 0", answerWith([](JournalAnswer& a) { a.chosen = 0; })},
        {"chosen 33", answerWith([](JournalAnswer& a) { a.chosen = 33; })},
        {"negative milliseconds", answerWith([](JournalAnswer& a) { a.milliseconds = -1; })},
        {"a cell that is no UTF-8", answerWith([](JournalAnswer& a) { a.key.cell = "Saturn \xFC"; })},
        {"a column that is no UTF-8", answerWith([](JournalAnswer& a) { a.key.column = "\xC3"; })},
        {"a mode the journal does not know", answerWith([](JournalAnswer& a) { a.mode = static_cast<AnswerMode>(9); })},
        {"a game type the journal does not know",
            answerWith([](JournalAnswer& a) { a.gameType = static_cast<GameType>(2); })},
        {"a slip without the answer's time", slipWith([](JournalSlip& s) { s.answered = QDateTime(); })},
        {"a slip without its mark", slipWith([](JournalSlip& s) { s.marked = QDateTime(); })},
        {"a slip of row 33", slipWith([](JournalSlip& s) { s.key.row = 33; })},
    };
    for (const auto& [what, entry] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(AnswerJournal::lineOf(entry), "");
        TempDir dir;
        const AnswerJournal journal(dir.path("antworten.tsv"));
        const SaveResult appended = std::visit([&](const auto& e) { return journal.append(e); }, entry);
        EXPECT_FALSE(appended);
        EXPECT_EQ(appended.whyNot(), journal.path() + ": Ung\xFCltiger Eintrag");
        EXPECT_FALSE(std::filesystem::exists(journal.path()));
    }
}

TEST(AnswerJournal, NoFileToReadIsNotFound)
{
    TempDir dir;
    std::filesystem::create_directory(dir.path("Ordner"));
    for (const std::string& path : {dir.path("fehlt.tsv"), dir.path("Ordner"), dir.path("fehlt/antworten.tsv")}) {
        SCOPED_TRACE(path);
        const Read read = readFrom(AnswerJournal(path));
        EXPECT_FALSE(read.report.found);
        EXPECT_TRUE(read.entries.empty());
        LearningHistory history("unused");
        EXPECT_EQ(AnswerJournal(path).replayInto(history).counted, 0);
        EXPECT_TRUE(history.records().empty());
    }
}

// Where no line can be written the append says why, the game goes on, and the file stays as it
// was; once the cause is gone the next append writes, on a line of its own.
TEST(AnswerJournal, AFailedAppendSaysWhy)
{
    TempDir dir;
    std::filesystem::create_directory(dir.path("Ordner"));
    struct Case {
        std::string path;
        std::string reason;
    };
    const std::vector<Case> cases{
        {dir.path("fehlt/antworten.tsv"), "Der Ordner fehlt"},
        {dir.path("Ordner"), "Ist ein Verzeichnis"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const AnswerJournal journal(c.path);
        const SaveResult appended = journal.append(saturnMissed());
        EXPECT_FALSE(appended);
        EXPECT_EQ(appended.whyNot(), c.path + ": " + c.reason);
        EXPECT_FALSE(journal.append(JournalSlip{saturnMissed().when, Saturn, saturnMissed().when}));
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path("fehlt")));
    EXPECT_TRUE(std::filesystem::is_empty(dir.path("Ordner")));
}

// A full disk: no room at all, or room for part of the line, which is then cut short like a
// crash would cut it.
TEST(AnswerJournal, AFullDiskFailsTheAppendAndCostsNoOtherLine)
{
    for (const std::size_t room : {std::size_t(0), std::size_t(1), std::size_t(30), GimelRightLine.size() - 2}) {
        SCOPED_TRACE(room);
        TempDir dir;
        const std::string old = FirstLines + SaturnMissedLine;
        const AnswerJournal journal(dir.write("antworten.tsv", old));
        {
            FileSizeLimit limit(old.size() + room);
            ASSERT_TRUE(limit.ok());
            const SaveResult appended = journal.append(gimelRight());
            EXPECT_FALSE(appended);
            EXPECT_EQ(appended.whyNot(), journal.path() + ": Die Datei ist zu gro\xDF");
        }
        EXPECT_EQ(dir.read("antworten.tsv"), old + GimelRightLine.substr(0, room));
        const JournalAnswer jupiter{at(2026, 12, 16, 13, 6, 2, 60), {"Planet", 4, "Jupiter"}, 4, true,
            GameType::FindPath, AnswerMode::Easy, 1200};
        ASSERT_TRUE(journal.append(jupiter));
        const Read read = readFrom(journal);
        EXPECT_EQ(read.report.skippedLines, room == 0 ? 0 : 1);
        EXPECT_EQ(read.entries, (std::vector<JournalEntry>{saturnMissed(), jupiter}));
    }
}

namespace {

class ReadOnlyJournalFolder : public testing::TestWithParam<ReadOnlyMethod> { };

} // namespace

// No journal can be made in a read-only folder: the append fails with the file system's reason
// and creates nothing, and the first append after the folder is writable again makes the file.
// A journal already there is appended to in place where the file itself can still be written;
// a read-only mount refuses that too and leaves the file as it was.
TEST_P(ReadOnlyJournalFolder, AppendsFailWithTheReasonUntilTheFolderCanBeWritten)
{
    TempDir dir;
    const std::string daten = dir.path("Daten");
    std::filesystem::create_directory(daten);
    const std::string old = FirstLines + SaturnMissedLine;
    const AnswerJournal existing(dir.write("Daten/antworten.tsv", old));
    const AnswerJournal missing(daten + "/neu.tsv");
    {
        ReadOnlyFolder readOnly(GetParam(), daten);
        if (!readOnly.active())
            GTEST_SKIP() << describe(GetParam()) << " is not possible here: " << readOnly.failure();
        for (int attempt = 0; attempt < 2; ++attempt) {
            const SaveResult appended = missing.append(saturnMissed());
            EXPECT_FALSE(appended);
            EXPECT_EQ(appended.whyNot(), missing.path() + ": " + reasonFor(GetParam()));
        }
        const bool inPlace = GetParam() != ReadOnlyMethod::ReadOnlyBindMount;
        const SaveResult appended = existing.append(gimelRight());
        EXPECT_EQ(appended.ok(), inPlace);
        if (!inPlace) {
            EXPECT_EQ(appended.whyNot(), existing.path() + ": " + reasonFor(GetParam()));
        }
        EXPECT_EQ(readFrom(existing).entries,
            inPlace ? (std::vector<JournalEntry>{saturnMissed(), gimelRight()})
                    : std::vector<JournalEntry>{saturnMissed()});
        ASSERT_TRUE(readOnly.release());
    }
    EXPECT_FALSE(std::filesystem::exists(missing.path()));
    ASSERT_TRUE(missing.append(saturnMissed()));
    EXPECT_EQ(dir.read("Daten/neu.tsv"), FirstLines + SaturnMissedLine);
}

INSTANTIATE_TEST_SUITE_P(Methods, ReadOnlyJournalFolder,
    testing::Values(ReadOnlyMethod::ImmutableFolder, ReadOnlyMethod::ReadOnlyBindMount, ReadOnlyMethod::OrdinaryUser),
    [](const testing::TestParamInfo<ReadOnlyMethod>& method) { return std::string(shortName(method.param)); });

// ---------------------------------------------------------------------------------------------
// Replaying into the learning history

TEST(AnswerJournalReplay, TheModeOfEachLevelAndWhichModesAreGraded)
{
    struct Case {
        Level level;
        AnswerMode mode;
        bool graded;
    };
    const std::vector<Case> cases{
        {Level::Easy, AnswerMode::Easy, true},
        {Level::Medium, AnswerMode::Medium, true},
        {Level::Hard, AnswerMode::Hard, true},
        {Level::Tutorial, AnswerMode::Tutorial, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        EXPECT_EQ(answerModeOf(c.level), c.mode);
        EXPECT_EQ(isGraded(c.mode), c.graded);
    }
    EXPECT_TRUE(isGraded(AnswerMode::Drill));
}

// The answers in the tutorial move no count and no memory state, and their time is not the
// cell's last answer: the days to the next graded answer count from the graded one before.
TEST(AnswerJournalReplay, AnswersInTheTutorialLeaveTheHistoryAsItWas)
{
    const auto answer = [](const CellKey& key, int day, bool right, AnswerMode mode) {
        return JournalAnswer{at(2026, 12, day, 18, 0, 0, 60), key, key.row, right, GameType::FindPath, mode, 800};
    };
    const std::vector<JournalAnswer> graded{
        answer(Saturn, 1, false, AnswerMode::Easy),
        answer(Gimel, 1, true, AnswerMode::Drill),
        answer(Saturn, 4, true, AnswerMode::Medium),
        answer(Saturn, 9, true, AnswerMode::Hard),
    };
    const std::vector<JournalAnswer> tutorial{
        answer(Saturn, 2, true, AnswerMode::Tutorial),
        answer(Saturn, 3, false, AnswerMode::Tutorial),
        answer(Gimel, 5, false, AnswerMode::Tutorial),
        answer({"Sephira", 1, "Kether"}, 5, true, AnswerMode::Tutorial),
    };
    const std::vector<JournalAnswer> mixed{
        graded[0], graded[1], tutorial[0], tutorial[1], graded[2], tutorial[2], tutorial[3], graded[3]};

    LearningHistory history("unused");
    const AnswerJournal::ReplayReport report = AnswerJournal::replay(textOf(mixed), history);
    EXPECT_EQ(report.counted, 4);
    EXPECT_EQ(report.ungraded, 4);
    EXPECT_EQ(report.slips, 0);
    EXPECT_EQ(history.records(), historyOf(graded).records());
    EXPECT_EQ(history.find({"Sephira", 1, "Kether"}), nullptr);
    // Counting the tutorial would have given other figures.
    EXPECT_NE(history.records(), historyOf(mixed).records());
}

// A slip takes its answer out of the replay, wherever in the file it stands; it names the
// answer by its moment and its cell, so another moment or another cell keeps its answer.
TEST(AnswerJournalReplay, AnswersMarkedAsSlipsDoNotCount)
{
    const QDateTime t1 = at(2026, 12, 16, 13, 5, 9, 60);
    const QDateTime t2 = at(2026, 12, 18, 9, 0, 0, 60);
    const QDateTime t3 = at(2026, 12, 25, 20, 15, 0, 60);
    const QDateTime marked = at(2026, 12, 25, 20, 16, 0, 60);
    const auto answer = [](const QDateTime& when, bool right) {
        return JournalAnswer{when, Saturn, right ? 3 : 5, right, GameType::FindPath, AnswerMode::Easy, 1500};
    };
    // Saturn missed, right, missed again; and Gimel missed at the same moment as Saturn's first.
    const std::vector<JournalAnswer> answers{answer(t1, false), answer(t2, true), answer(t3, false),
        JournalAnswer{t1, Gimel, 12, false, GameType::FindProperty, AnswerMode::Drill, 700}};
    struct Case {
        const char* what;
        std::vector<JournalSlip> slips;
        bool slipsFirst;
        std::vector<std::size_t> counted;  // of answers
    };
    const std::vector<Case> cases{
        {"no slip", {}, false, {0, 1, 2, 3}},
        {"Saturn's first miss", {{t1, Saturn, marked}}, false, {1, 2, 3}},
        {"the last miss", {{t3, Saturn, marked}}, false, {0, 1, 3}},
        {"both misses", {{t1, Saturn, marked}, {t3, Saturn, marked}}, false, {1, 3}},
        {"Gimel's miss", {{t1, Gimel, marked}}, false, {0, 1, 2}},
        {"the slip before its answer", {{t3, Saturn, marked}}, true, {0, 1, 3}},
        {"the same moment at another offset", {{t1.toOffsetFromUtc(-3 * 3600), Saturn, marked}}, false, {1, 2, 3}},
        {"the moment in UTC", {{t1.toUTC(), Saturn, marked}}, false, {1, 2, 3}},
        {"a second later", {{t1.addSecs(1), Saturn, marked}}, false, {0, 1, 2, 3}},
        {"another row", {{t1, {"Planet", 4, "Saturn <astro:6>"}, marked}}, false, {0, 1, 2, 3}},
        {"another cell", {{t1, {"Planet", 3, "Saturn"}, marked}}, false, {0, 1, 2, 3}},
        {"the same slip twice", {{t1, Saturn, marked}, {t1, Saturn, marked.addSecs(5)}}, false, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string slipLines;
        for (const JournalSlip& slip : c.slips)
            slipLines += AnswerJournal::lineOf(slip) + "\n";
        const std::string answerText = textOf(answers).substr(FirstLines.size());
        const std::string text = FirstLines + (c.slipsFirst ? slipLines + answerText : answerText + slipLines);

        std::vector<JournalAnswer> expected;
        for (const std::size_t i : c.counted)
            expected.push_back(answers[i]);
        TempDir dir;
        const AnswerJournal journal(dir.write("antworten.tsv", text));
        LearningHistory fromBytes("unused");
        LearningHistory fromFile("unused");
        for (const AnswerJournal::ReplayReport& report :
            {AnswerJournal::replay(text, fromBytes), journal.replayInto(fromFile)}) {
            EXPECT_EQ(report.read.skippedLines, 0);
            EXPECT_EQ(report.counted, static_cast<int>(c.counted.size()));
            EXPECT_EQ(report.slips, static_cast<int>(answers.size() - c.counted.size()));
        }
        EXPECT_EQ(fromBytes.records(), historyOf(expected).records());
        EXPECT_EQ(fromFile.records(), fromBytes.records());
    }
}

// Answers written an hour apart in offset, across the change to summer time: they read as the
// moments they were, in order, and the memory states count the real days between them.
TEST(AnswerJournalReplay, OffsetsGiveTheRealMomentsAndDays)
{
    // The first at 23:30 in winter time, the second at 23:30 in summer time the next day: 23
    // hours later, not 24. The third, from a machine still on winter time, comes 40 minutes
    // after the second though its clock reads earlier.
    const std::string text = FirstLines
        + "Antwort\t2026-03-28T23:30:00+01:00\tPlanet\t3\tSaturn <astro:6>\t5\tfalsch\t900\t"
          "Eigenschaft-->Pfad\tleicht\n"
          "Antwort\t2026-03-29T23:30:00+02:00\tPlanet\t3\tSaturn <astro:6>\t3\trichtig\t900\t"
          "Eigenschaft-->Pfad\tleicht\n"
          "Antwort\t2026-03-29T23:10:00+01:00\tPlanet\t3\tSaturn <astro:6>\t3\trichtig\t900\t"
          "Eigenschaft-->Pfad\tleicht\n";
    const std::vector<QDateTime> moments{
        utc(2026, 3, 28, 22, 30, 0), utc(2026, 3, 29, 21, 30, 0), utc(2026, 3, 29, 22, 10, 0)};

    const Read read = parsed(text);
    ASSERT_EQ(read.entries.size(), 3u);
    std::vector<QDateTime> times;
    for (const JournalEntry& entry : read.entries)
        times.push_back(std::get<JournalAnswer>(entry).when);
    EXPECT_EQ(times, moments);
    EXPECT_LT(times[1], times[2]);
    EXPECT_EQ(times[0].secsTo(times[1]), 23 * 3600);

    LearningHistory history("unused");
    AnswerJournal::replay(text, history);
    LearningHistory expected("unused");
    expected.recordAnswer(Saturn, false, moments[0]);
    expected.recordAnswer(Saturn, true, moments[1]);
    expected.recordAnswer(Saturn, true, moments[2]);
    EXPECT_EQ(history.records(), expected.records());
    ASSERT_NE(history.find(Saturn), nullptr);
    EXPECT_EQ(history.find(Saturn)->lastAsked, moments[2]);
    EXPECT_DOUBLE_EQ(daysSinceLastAnswer(*history.find(Saturn), utc(2026, 3, 30, 22, 10, 0)), 1.0);

    // Clocks read without their offsets would have put 24 hours between the first two answers
    // and the third before the second, and given other states.
    LearningHistory wallClock("unused");
    wallClock.recordAnswer(Saturn, false, utc(2026, 3, 28, 23, 30, 0));
    wallClock.recordAnswer(Saturn, true, utc(2026, 3, 29, 23, 30, 0));
    wallClock.recordAnswer(Saturn, true, utc(2026, 3, 29, 23, 10, 0));
    EXPECT_NE(wallClock.find(Saturn)->memory, history.find(Saturn)->memory);
}

// A replay reads like read: damaged and cut lines are counted and cost nothing else.
TEST(AnswerJournalReplay, DamagedLinesCostOnlyThemselves)
{
    const std::string text = FirstLines + SaturnMissedLine + "kaputt\n" + GimelRightLine + "Antwort\t2026-12-1";
    LearningHistory history("unused");
    const AnswerJournal::ReplayReport report = AnswerJournal::replay(text, history);
    EXPECT_TRUE(report.read.found);
    EXPECT_EQ(report.read.skippedLines, 1);
    EXPECT_TRUE(report.read.cutLastLine);
    EXPECT_EQ(report.counted, 2);
    EXPECT_EQ(history.records(), historyOf({saturnMissed(), gimelRight()}).records());
}
