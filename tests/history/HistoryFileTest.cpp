// SPDX-License-Identifier: GPL-3.0-or-later
// The learning history's file: what a save writes, what parse and load read back, and how they
// treat the files that spreadsheets, later versions and accidents leave.
#include "HistoryRecords.h"
#include "LearningHistory.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::string VersionLine = "# Quillmere Lernstand, Version 2\n";
const std::string HeaderLine =
    "Spalte\tZeile\tZelle\tGefragt\tRichtig\tSerie\tZuletzt\tUTC-Versatz\tStabilit\u00e4t\tSchwierigkeit\n";

const std::string WrittenHeaderLine = withRecentColumn(HeaderLine);

// Two records and their lines, written out here on their own; Kether has no memory state yet.
const std::string SaturnLine =
    "Planet\t3\tSaturn <astro:6>\t5\t4\t2\t2024-03-05 14:07:09\t+01:00\t12.5000\t6.1234\n";
const std::string KetherLine = "Sephira\t1\tKether\t1\t0\t0\t2023-12-31 23:59:59\t+01:00\t\t\n";

CellRecord saturn()
{
    return cellRecord("Planet", 3, "Saturn <astro:6>", 5, 4, 2, localTime(2024, 3, 5, 14, 7, 9), {12.5, 6.1234});
}

CellRecord kether()
{
    return cellRecord("Sephira", 1, "Kether", 1, 0, 0, localTime(2023, 12, 31, 23, 59, 59));
}

struct Read {
    LearningHistory::LoadReport report;
    std::vector<CellRecord> records;
};

// The time the tests read files at: after every answer they hold.
const QDateTime ReadAt = localTime(2026, 12, 16, 13, 5, 9);

Read parsed(const std::string& text)
{
    LearningHistory history("unused");
    const LearningHistory::LoadReport report = history.parse(text, ReadAt);
    return {report, history.records()};
}

// A file's text with CR LF line ends.
std::string withCrLf(const std::string& text)
{
    std::string crlf;
    for (const char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return crlf;
}

// Files of ours that hold Saturn and Kether, whatever their version, layout or line ends.
struct FileCase {
    const char* what;
    std::string text;
};

void expectBothRecordsIn(const std::vector<FileCase>& cases)
{
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Read read = parsed(c.text);
        EXPECT_TRUE(read.report.found);
        EXPECT_FALSE(read.report.foreign);
        EXPECT_EQ(read.report.skippedLines, 0);
        EXPECT_EQ(read.records, (std::vector<CellRecord>{saturn(), kether()}));
    }
}

} // namespace

TEST(HistoryFile, SaveWritesTheVersionLineTheHeaderAndOneLinePerRecordInOrder)
{
    LearningHistory history("unused");
    const QDateTime morning = localTime(2024, 3, 5, 9, 5, 1);
    const QDateTime evening = localTime(2024, 3, 5, 21, 30, 0);
    history.recordAnswer({"Planet", 3, "Saturn <astro:6>"}, false, morning);
    history.recordAnswer({"Gottesname (hebr\u00e4isch)", 1, "\u05d0\u05d4\u05d9\u05d4 <heb:1>"}, true, morning);
    history.recordAnswer({"Planet", 3, "Saturn <astro:6>"}, true, evening);
    history.recordAnswer({"Spalte\tmit Tab", 32, "Zeile 1\nZeile 2\r\\t kein Tab\\"}, true, QDateTime());

    // The states, worked out by hand from the model's formulas: a first miss gives (w0, w4), a first
    // right answer (w2, w4 - e^(2 w5) + 1); Saturn's right answer 44699 s after its miss takes
    // that to 1.47641 and 7.17664.
    EXPECT_EQ(history.serialized(),
        VersionLine + WrittenHeaderLine
            + "Planet\t3\tSaturn <astro:6>\t2\t1\t1\t2024-03-05 21:30:00\t+01:00\t1.4764\t7.1766\tfr:2\n"
              "Gottesname (hebr\u00e4isch)\t1\t\u05d0\u05d4\u05d9\u05d4 <heb:1>\t1\t1\t1\t2024-03-05 09:05:01\t"
              "+01:00\t3.1730\t5.2824\tr:1\n"
              "Spalte\\tmit Tab\t32\tZeile 1\\nZeile 2\\r\\\\t kein Tab\\\\\t1\t1\t1\t\t\t3.1730\t5.2824\tr:1\n");
}

TEST(HistoryFile, WhatIsWrittenReadsBackToTheSameRecords)
{
    const std::vector<CellKey> keys{
        {"Planet", 3, "Saturn <astro:6>"},
        {"Farbe (K\u00f6nigsskala)", 10, "Zitronengelb, Oliv, Rotbraun und Schwarz"},
        {"Gottesname", 1, "\u05d0\u05d4\u05d9\u05d4 <heb:1>"},
        {"Tab\there", 2, "\t"},
        {"", 4, ""},
        {"\\", 5, "\\\\t\\n\\r\\"},
        {"\r\n", 6, "line\r\nbreak\n"},
        {"Euro", 7, "\u20ac \U0001D11E"},
        {"# Spalte", 8, "Zeile"},
        {"Spalte", 9, "a /<b> <pic:1>"},
    };
    LearningHistory history("unused");
    QDateTime when = localTime(2024, 2, 29, 23, 59, 50);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        for (std::size_t n = 0; n <= i; ++n) {
            when = when.addSecs(1);
            history.recordAnswer(keys[i], (i + n) % 3 != 0, when);
        }
    }
    history.recordAnswer({"Nie", 32, "zu einer Zeit"}, false, QDateTime());

    const std::string text = history.serialized();
    LearningHistory reader("unused");
    const LearningHistory::LoadReport report = reader.parse(text);
    EXPECT_TRUE(report.found);
    EXPECT_FALSE(report.foreign);
    EXPECT_EQ(report.skippedLines, 0);
    EXPECT_EQ(reader.records(), history.records());
    EXPECT_EQ(reader.serialized(), text);
    for (const CellKey& key : keys) {
        const CellRecord* record = reader.find(key);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(*record, *history.find(key));
    }
}

TEST(HistoryFile, ReadsTheColumnsByTheirHeaderNames)
{
    expectBothRecordsIn({
        {"as written", VersionLine + HeaderLine + SaturnLine + KetherLine},
        {"reordered by a spreadsheet",
            "Schwierigkeit\tZuletzt\tSerie\tZelle\tRichtig\tZeile\tStabilit\u00e4t\tGefragt\tSpalte\n"
            "6.1234\t2024-03-05 14:07:09\t2\tSaturn <astro:6>\t4\t3\t12.5000\t5\tPlanet\n"
            "\t2023-12-31 23:59:59\t0\tKether\t0\t1\t\t1\tSephira\n"},
        {"with columns of a later version",
            "# Quillmere Lernstand, Version 3\n"
            "Spalte\tZeile\tF\u00e4llig\tZelle\tGefragt\tRichtig\tSerie\tZuletzt\tStabilit\u00e4t\tSchwierigkeit\t"
            "Notiz\n"
            "Planet\t3\t2024-04-01\tSaturn <astro:6>\t5\t4\t2\t2024-03-05 14:07:09\t12.5000\t6.1234\tschwer\n"
            "Sephira\t1\t\tKether\t1\t0\t0\t2023-12-31 23:59:59\t\t\t\n"},
        {"with leading zeros and fewer decimals", VersionLine + HeaderLine
                + "Planet\t03\tSaturn <astro:6>\t005\t4\t02\t2024-03-05 14:07:09\t+01:00\t012.5\t6.12340\n"
                + KetherLine},
        {"with the time in another offset", VersionLine + HeaderLine
                + "Planet\t3\tSaturn <astro:6>\t5\t4\t2\t2024-03-05 08:07:09\t-05:00\t12.5000\t6.1234\n"
                + "Sephira\t1\tKether\t1\t0\t0\t2024-01-01 04:29:59\t+05:30\t\t\n"},
    });
}

TEST(HistoryFile, TheVersionLineIsOptional)
{
    expectBothRecordsIn({
        {"without version line", HeaderLine + SaturnLine + KetherLine},
        {"with a higher version", "# Quillmere Lernstand, Version 3\n" + HeaderLine + SaturnLine + KetherLine},
        {"with comments before the header",
            VersionLine + "# von Hand bearbeitet\n\n" + HeaderLine + SaturnLine + KetherLine},
        {"with a byte-order mark", "\xEF\xBB\xBF" + VersionLine + HeaderLine + SaturnLine + KetherLine},
        {"with a byte-order mark and no version line", "\xEF\xBB\xBF" + HeaderLine + SaturnLine + KetherLine},
    });
}

TEST(HistoryFile, ReadsCrLfLineEndsAndIgnoresEmptyLines)
{
    const std::string file = VersionLine + HeaderLine + SaturnLine + KetherLine;
    expectBothRecordsIn({
        {"CR LF", withCrLf(file)},
        {"CR LF with a byte-order mark", "\xEF\xBB\xBF" + withCrLf(file)},
        {"CR LF and LF mixed", VersionLine + withCrLf(HeaderLine) + SaturnLine + withCrLf(KetherLine)},
        {"empty lines", "\n" + VersionLine + "\n" + HeaderLine + "\n\n" + SaturnLine + "\r\n" + KetherLine + "\n"},
        {"empty spreadsheet rows", VersionLine + HeaderLine + "\t\t\t\t\t\t\n" + SaturnLine + "\t\t\r\n" + KetherLine},
    });
}

// Each damage costs its line and nothing else, and is counted.
TEST(HistoryFile, LinesThatDoNotReadAreSkippedAndCounted)
{
    const std::vector<FileCase> damages{
        {"a field too few", "Planet\t4\tJupiter\t1\t1\t1\t\t\t\n"},
        {"a field too many", "Planet\t4\tJupiter\t1\t1\t1\t\t\t\t\t\n"},
        {"no tabs", "Planet 4 Jupiter 1 1 1\n"},
        {"row 0", "Planet\t0\tJupiter\t1\t1\t1\t\t\t\t\n"},
        {"row 33", "Planet\t33\tJupiter\t1\t1\t1\t\t\t\t\n"},
        {"negative row", "Planet\t-4\tJupiter\t1\t1\t1\t\t\t\t\n"},
        {"row with a sign", "Planet\t+4\tJupiter\t1\t1\t1\t\t\t\t\n"},
        {"row not a number", "Planet\tvier\tJupiter\t1\t1\t1\t\t\t\t\n"},
        {"row with a fraction", "Planet\t4.0\tJupiter\t1\t1\t1\t\t\t\t\n"},
        {"row with a blank", "Planet\t 4\tJupiter\t1\t1\t1\t\t\t\t\n"},
        {"empty row", "Planet\t\tJupiter\t1\t1\t1\t\t\t\t\n"},
        {"negative asked", "Planet\t4\tJupiter\t-1\t0\t0\t\t\t\t\n"},
        {"asked not a number", "Planet\t4\tJupiter\tx\t0\t0\t\t\t\t\n"},
        {"empty asked", "Planet\t4\tJupiter\t\t0\t0\t\t\t\t\n"},
        {"asked past an int", "Planet\t4\tJupiter\t2147483648\t0\t0\t\t\t\t\n"},
        {"right with a blank", "Planet\t4\tJupiter\t2\t1 \t0\t\t\t\t\n"},
        {"negative streak", "Planet\t4\tJupiter\t2\t1\t-1\t\t\t\t\n"},
        {"right more than asked", "Planet\t4\tJupiter\t2\t3\t0\t\t\t\t\n"},
        {"streak more than right", "Planet\t4\tJupiter\t5\t2\t3\t\t\t\t\n"},
        {"month 13", "Planet\t4\tJupiter\t1\t1\t1\t2024-13-01 10:00:00\t\t\t\n"},
        {"30 February", "Planet\t4\tJupiter\t1\t1\t1\t2024-02-30 10:00:00\t\t\t\n"},
        {"hour 24", "Planet\t4\tJupiter\t1\t1\t1\t2024-03-05 24:00:00\t\t\t\n"},
        {"year 0", "Planet\t4\tJupiter\t1\t1\t1\t0000-01-01 10:00:00\t\t\t\n"},
        {"ISO date with T", "Planet\t4\tJupiter\t1\t1\t1\t2024-03-05T14:07:09\t\t\t\n"},
        {"date without leading zeros", "Planet\t4\tJupiter\t1\t1\t1\t2024-3-5 14:07:09\t\t\t\n"},
        {"German date", "Planet\t4\tJupiter\t1\t1\t1\t05.03.2024 14:07:09\t\t\t\n"},
        {"date without seconds", "Planet\t4\tJupiter\t1\t1\t1\t2024-03-05 14:07\t\t\t\n"},
        {"date followed by a blank", "Planet\t4\tJupiter\t1\t1\t1\t2024-03-05 14:07:09 \t\t\t\n"},
        {"Windows-1252 column", "Planeten\xFC\t4\tJupiter\t1\t1\t1\t\t\t\t\n"},
        {"cut UTF-8 sequence in the cell", "Planet\t4\tJupiter \xC3\t1\t1\t1\t\t\t\t\n"},
        {"overlong UTF-8", "Planet\t4\tJupiter \xC0\xAF\t1\t1\t1\t\t\t\t\n"},
        {"UTF-16 surrogate in UTF-8", "Planet\t4\tJupiter \xED\xA0\x80\t1\t1\t1\t\t\t\t\n"},
        {"code point past Unicode", "Planet\t4\tJupiter \xF4\x90\x80\x80\t1\t1\t1\t\t\t\t\n"},
        {"unknown escape", "Planet\t4\tJupiter\\x\t1\t1\t1\t\t\t\t\n"},
        {"backslash at the end of a field", "Planet\\\t4\tJupiter\t1\t1\t1\t\t\t\t\n"},
        {"bare carriage return", "Planet\t4\tJupi\rter\t1\t1\t1\t\t\t\t\n"},
        {"time and offset in one field", "Planet\t4\tJupiter\t1\t1\t1\t2024-03-05 14:07:09+01:00\t\t\t\n"},
        {"offset without a time", "Planet\t4\tJupiter\t1\t1\t1\t\t+01:00\t\t\n"},
        {"offset without a sign", "Planet\t4\tJupiter\t1\t1\t1\t2024-03-05 14:07:09\t01:00\t\t\n"},
        {"offset without its colon", "Planet\t4\tJupiter\t1\t1\t1\t2024-03-05 14:07:09\t+0100\t\t\n"},
        {"offset in hours only", "Planet\t4\tJupiter\t1\t1\t1\t2024-03-05 14:07:09\t+01\t\t\n"},
        {"offset Z", "Planet\t4\tJupiter\t1\t1\t1\t2024-03-05 14:07:09\tZ\t\t\n"},
        {"offset of a day", "Planet\t4\tJupiter\t1\t1\t1\t2024-03-05 14:07:09\t+24:00\t\t\n"},
        {"offset minute 60", "Planet\t4\tJupiter\t1\t1\t1\t2024-03-05 14:07:09\t-01:60\t\t\n"},
        {"offset followed by a blank", "Planet\t4\tJupiter\t1\t1\t1\t2024-03-05 14:07:09\t+01:00 \t\t\n"},
        {"two carriage returns at the end", "Planet\t4\tJupiter\t1\t1\t1\t\t\t\t\r\r\n"},
    };
    std::string all = VersionLine + HeaderLine + SaturnLine;
    for (const FileCase& damage : damages) {
        SCOPED_TRACE(damage.what);
        const Read read = parsed(VersionLine + HeaderLine + SaturnLine + damage.text + KetherLine);
        EXPECT_FALSE(read.report.foreign);
        EXPECT_EQ(read.report.skippedLines, 1);
        EXPECT_EQ(read.records, (std::vector<CellRecord>{saturn(), kether()}));
        all += damage.text;
    }
    // All of them in one file: each is counted.
    const Read read = parsed(all + KetherLine);
    EXPECT_EQ(read.report.skippedLines, static_cast<int>(damages.size()));
    EXPECT_EQ(read.records, (std::vector<CellRecord>{saturn(), kether()}));
}

// Columns the file holds besides ours (a later version's, or a spreadsheet user's) are written back
// after ours, each record's fields as they were; a cell first asked now has them empty.
TEST(HistoryFile, ColumnsOfALaterVersionAreWrittenBackAsTheyWere)
{
    const std::string file =
        "# Quillmere Lernstand, Version 2\n"
        "Spalte\tZeile\tF\u00e4llig\tZelle\tGefragt\tRichtig\tSerie\tZuletzt\tUTC-Versatz\tStabilit\u00e4t\t"
        "Schwierigkeit\tNotiz\n"
        "Planet\t3\t2024-04-01\tSaturn <astro:6>\t5\t4\t2\t2024-03-05 14:07:09\t+01:00\t12.5000\t6.1234\t"
        "schwer \\t wie \u05e9\n"
        "Sephira\t1\t\tKether\t1\t0\t0\t2023-12-31 23:59:59\t+01:00\t\t\t\n"
        "Sephira\t2\t\tChokmah\t1\t1\t1\t\t\t\t\tkaputt \xC3\n"
        "Sephira\t3\t\tBinah\t1\t1\t1\t\t\t\t\tkaputt \r!\n";
    LearningHistory history("unused");
    const LearningHistory::LoadReport report = history.parse(file, ReadAt);
    // A field that could not be written back as it is costs its line, as one of ours would.
    EXPECT_EQ(report.skippedLines, 2);
    EXPECT_EQ(history.records(), (std::vector<CellRecord>{saturn(), kether()}));

    const QDateTime may = localTime(2024, 5, 6, 7, 8, 9);
    history.recordAnswer(kether().key, true, may);
    history.recordAnswer({"Planet", 4, "Jupiter"}, false, may);
    const std::string written = history.serialized();
    EXPECT_EQ(written,
        VersionLine + WrittenHeaderLine.substr(0, WrittenHeaderLine.size() - 1) + "\tF\u00e4llig\tNotiz\n"
            + SaturnLine.substr(0, SaturnLine.size() - 1) + "\t\t2024-04-01\tschwer \\t wie \u05e9\n"
            // Kether's first answer came before the file kept the latest results: one of two known.
            + "Sephira\t1\tKether\t2\t1\t1\t2024-05-06 07:08:09\t+02:00\t3.1730\t5.2824\tr:2\t\t\n"
              "Planet\t4\tJupiter\t1\t0\t0\t2024-05-06 07:08:09\t+02:00\t0.4026\t7.1949\tf:1\t\t\n");

    LearningHistory again("unused");
    const LearningHistory::LoadReport reread = again.parse(written, ReadAt);
    EXPECT_FALSE(reread.needsBackup());
    EXPECT_EQ(again.records(), history.records());
    EXPECT_EQ(again.serialized(), written);
}

// An answer taken back puts its cell back as it was before: replaced, or gone when it was never
// asked before; the other cells keep their places and their fields of the later columns.
TEST(HistoryFile, ACellPutBackKeepsTheOtherCellsAndTheirLaterColumns)
{
    const std::string file =
        "# Quillmere Lernstand, Version 2\n"
        "Spalte\tZeile\tZelle\tGefragt\tRichtig\tSerie\tZuletzt\tUTC-Versatz\tStabilit\u00e4t\tSchwierigkeit\tNotiz\n"
        "Planet\t3\tSaturn <astro:6>\t5\t4\t2\t2024-03-05 14:07:09\t+01:00\t12.5000\t6.1234\tzu Saturn\n"
        "Sephira\t1\tKether\t1\t0\t0\t2023-12-31 23:59:59\t+01:00\t\t\tzu Kether\n";
    LearningHistory history("unused");
    ASSERT_FALSE(history.parse(file, ReadAt).needsBackup());
    const CellKey jupiter{"Planet", 4, "Jupiter"};
    const QDateTime may = localTime(2024, 5, 6, 7, 8, 9);

    // Saturn first gone (its answer taken back), then back as it was before.
    const CellRecord saturnBefore = saturn();
    history.restoreCell(saturnBefore.key, std::nullopt);
    EXPECT_EQ(history.find(saturnBefore.key), nullptr);
    ASSERT_NE(history.find(kether().key), nullptr);
    EXPECT_EQ(*history.find(kether().key), kether());
    history.recordAnswer(jupiter, false, may);
    ASSERT_NE(history.find(jupiter), nullptr);
    history.restoreCell(saturnBefore.key, saturnBefore);
    // Kether answered and put back as it was: its own field stays.
    history.recordAnswer(kether().key, false, may);
    history.restoreCell(kether().key, kether());
    // A cell that is not held stays away.
    history.restoreCell({"Planet", 5, "Mars"}, std::nullopt);
    history.restoreCell(jupiter, std::nullopt);

    EXPECT_EQ(history.records(), (std::vector<CellRecord>{kether(), saturnBefore}));
    const auto withNote = [](const std::string& line, const std::string& note) {
        const std::string written = withRecentUnknown(line);
        return written.substr(0, written.size() - 1) + "\t" + note + "\n";
    };
    EXPECT_EQ(history.serialized(), VersionLine + WrittenHeaderLine.substr(0, WrittenHeaderLine.size() - 1) + "\tNotiz\n"
                                        + withNote(KetherLine, "zu Kether")
                                        + withNote(SaturnLine, ""));
}

// Comments before the header are the file's own lines: they are kept. The version line is written
// anew.
TEST(HistoryFile, CommentsBeforeTheHeaderAreKept)
{
    const std::string comments = "# von Hand bearbeitet\n#\n# K\u00f6nigsskala\tfehlt noch\n";
    LearningHistory history("unused");
    const LearningHistory::LoadReport report =
        history.parse("# Quillmere Lernstand, Version 1\n" + comments + "\n" + HeaderLine + SaturnLine, ReadAt);
    EXPECT_EQ(report.skippedLines, 0);
    EXPECT_FALSE(report.needsBackup());
    EXPECT_EQ(history.serialized(), VersionLine + comments + WrittenHeaderLine + withRecentUnknown(SaturnLine));

    // One that could not be written back as it is costs its line.
    const Read damaged = parsed(VersionLine + "# Windows \xFC\n# Wagen\rR\u00fcckkehr\n" + HeaderLine + SaturnLine);
    EXPECT_EQ(damaged.report.skippedLines, 2);
    EXPECT_EQ(damaged.records, std::vector<CellRecord>{saturn()});
}

TEST(HistoryFile, TheFirstLineOfACellWins)
{
    const Read read = parsed(VersionLine + HeaderLine + SaturnLine + KetherLine
        + "Planet\t3\tSaturn <astro:6>\t9\t9\t9\t2025-01-01 00:00:00\t+01:00\t1.0000\t1.0000\n"
          "Planet\t03\tSaturn <astro:6>\t1\t0\t0\t\t\t\t\n"
          "Planet\t3\tSaturn <astro:7>\t1\t0\t0\t\t\t\t\n");
    EXPECT_EQ(read.report.skippedLines, 2);
    EXPECT_EQ(read.records,
        (std::vector<CellRecord>{saturn(), kether(), cellRecord("Planet", 3, "Saturn <astro:7>", 1, 0, 0)}));
}

TEST(HistoryFile, MissingCountColumnsReadAsZeroAndAMissingTimeAsNever)
{
    struct Case {
        const char* header;
        const char* line;
        CellRecord expected;
    };
    const std::vector<Case> cases{
        {"Spalte\tZeile\tZelle", "Planet\t3\tSaturn", cellRecord("Planet", 3, "Saturn")},
        {"Zelle\tSpalte\tZeile", "Saturn\tPlanet\t3", cellRecord("Planet", 3, "Saturn")},
        {"Spalte\tZeile\tZelle\tGefragt\tRichtig\tSerie", "Planet\t3\tSaturn\t5\t4\t2",
            cellRecord("Planet", 3, "Saturn", 5, 4, 2)},
        {"Spalte\tZeile\tZelle\tGefragt\tRichtig\tZuletzt", "Planet\t3\tSaturn\t5\t4\t2024-03-05 14:07:09",
            cellRecord("Planet", 3, "Saturn", 5, 4, 0, localTime(2024, 3, 5, 14, 7, 9))},
        {"Spalte\tZeile\tZelle\tGefragt", "Planet\t3\tSaturn\t5", cellRecord("Planet", 3, "Saturn", 5)},
        {"Spalte\tZeile\tZelle\tZuletzt", "Planet\t3\tSaturn\t2024-03-05 14:07:09",
            cellRecord("Planet", 3, "Saturn", 0, 0, 0, localTime(2024, 3, 5, 14, 7, 9))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        const Read read = parsed(VersionLine + c.header + "\n" + c.line + "\n");
        EXPECT_FALSE(read.report.foreign);
        EXPECT_EQ(read.report.skippedLines, 0);
        EXPECT_EQ(read.records, std::vector<CellRecord>{c.expected});
    }
}

// Without a header of ours nothing is taken, however much of the file would read.
TEST(HistoryFile, AFileWithoutOurHeaderIsForeign)
{
    const std::string records = SaturnLine + KetherLine;
    const std::vector<FileCase> cases{
        {"no Spalte", VersionLine + "Zeile\tZelle\tGefragt\tRichtig\tSerie\tZuletzt\n" + records},
        {"no Zeile", VersionLine + "Spalte\tZelle\tGefragt\tRichtig\tSerie\tZuletzt\n" + records},
        {"no Zelle", VersionLine + "Spalte\tZeile\tGefragt\tRichtig\tSerie\tZuletzt\n" + records},
        {"names in lower case", "spalte\tzeile\tzelle\tgefragt\trichtig\tserie\tzuletzt\n" + records},
        {"a name twice", "Spalte\tZeile\tZelle\tGefragt\tRichtig\tSerie\tZelle\n" + records},
        {"records before the header", VersionLine + records + HeaderLine},
        {"no header at all", VersionLine + records},
        {"blanks for tabs", "Spalte Zeile Zelle Gefragt Richtig Serie Zuletzt\n" + records},
        {"an options file", "level               1\ngametype            0\n"},
        {"binary data", std::string("\x00\x01\x02\xFF\n\x89PNG\r\n", 11)},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Read read = parsed(c.text);
        EXPECT_TRUE(read.report.found);
        EXPECT_TRUE(read.report.foreign);
        EXPECT_EQ(read.report.skippedLines, 0);
        EXPECT_TRUE(read.records.empty());
    }
}

// A file that ends before its header holds nothing, but it is ours or empty, not foreign.
TEST(HistoryFile, AFileEndingBeforeItsHeaderIsNotForeign)
{
    struct Case {
        const char* what;
        std::string text;
        int skipped;
    };
    const std::vector<Case> cases{
        {"empty", "", 0},
        {"empty lines", "\n\r\n\n", 0},
        {"a byte-order mark", "\xEF\xBB\xBF", 0},
        {"the version line", VersionLine, 0},
        {"the version line cut", "# Quillmere Lern", 1},
        {"the header cut", VersionLine + "Spalte\tZeile\tZe", 1},
        {"the header without its line feed", VersionLine + "Spalte\tZeile\tZelle\tGefragt\tRichtig\tSerie\tZuletzt", 1},
        {"the header and no records", VersionLine + HeaderLine, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Read read = parsed(c.text);
        EXPECT_TRUE(read.report.found);
        EXPECT_FALSE(read.report.foreign);
        EXPECT_EQ(read.report.skippedLines, c.skipped);
        EXPECT_TRUE(read.records.empty());
    }
}

// Characters after the last line feed were cut short: they may hold a shortened count or time.
TEST(HistoryFile, ALastLineWithoutLineFeedIsSkipped)
{
    const std::string whole = VersionLine + HeaderLine + SaturnLine + KetherLine;
    const Read read = parsed(whole.substr(0, whole.size() - 1));
    EXPECT_EQ(read.report.skippedLines, 1);
    EXPECT_EQ(read.records, std::vector<CellRecord>{saturn()});
}

TEST(HistoryFile, ParseReplacesTheRecords)
{
    LearningHistory history("unused");
    history.recordAnswer({"Planet", 4, "Jupiter"}, true, localTime(2024, 1, 1, 0, 0, 0));
    history.parse(VersionLine + HeaderLine + SaturnLine);
    EXPECT_EQ(history.records(), std::vector<CellRecord>{saturn()});
    EXPECT_EQ(history.find({"Planet", 4, "Jupiter"}), nullptr);
    history.parse("fremd\n");
    EXPECT_TRUE(history.records().empty());
    EXPECT_EQ(history.find(saturn().key), nullptr);
}

// A line is kept when it is no longer than the cap both as read and as a save writes it back,
// so whatever a start keeps, the next start reads again.
TEST(HistoryFile, LinesLongerThanTheCapAreSkipped)
{
    const std::size_t cap = LearningHistory::MaxLineBytes;
    // "K\t1\t" + cell + "\t1\t1\t1\t\t\t\t\t" is the cell and 15 more bytes.
    const auto fullLine = [](std::size_t length) {
        return "K\t1\t" + std::string(length - 15, 'x') + "\t1\t1\t1\t\t\t\t\t\n";
    };
    // Three columns only: a save adds "\t0\t0\t0\t\t\t\t\t", 11 bytes.
    const auto shortLine = [](std::size_t length) { return "K\t1\t" + std::string(length - 4, 'x') + "\n"; };
    const std::string shortHeader = "Spalte\tZeile\tZelle\n";
    struct Case {
        const char* what;
        std::string text;
        std::size_t kept;
    };
    const std::vector<Case> cases{
        {"at the cap", WrittenHeaderLine + fullLine(cap), 1},
        {"a byte over the cap", WrittenHeaderLine + fullLine(cap + 1), 0},
        {"far over the cap", WrittenHeaderLine + fullLine(10 * cap), 0},
        {"at the cap as written", shortHeader + shortLine(cap - 11), 1},
        {"under the cap as read, over it as written", shortHeader + shortLine(cap - 10), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LearningHistory history("unused");
        // The line after the long one is read as usual.
        const bool full = c.text.starts_with(WrittenHeaderLine);
        const LearningHistory::LoadReport report =
            history.parse(c.text + (full ? withRecentUnknown(KetherLine) : "Sephira\t1\tKether\n"));
        EXPECT_EQ(report.skippedLines, c.kept == 1 ? 0 : 1);
        ASSERT_EQ(history.records().size(), c.kept + 1);
        EXPECT_EQ(history.records().back(), full ? kether() : cellRecord("Sephira", 1, "Kether"));
        LearningHistory again("unused");
        EXPECT_EQ(again.parse(history.serialized()).skippedLines, 0);
        EXPECT_EQ(again.records(), history.records());
    }
}

TEST(HistoryFile, RecordsPastTheCapAreSkipped)
{
    std::string text = HeaderLine;
    const std::size_t lines = LearningHistory::MaxRecords + 3;
    for (std::size_t i = 0; i < lines; ++i)
        text += "Spalte " + std::to_string(i) + "\t1\tZelle\t1\t1\t1\t\t\t\t\n";
    LearningHistory history("unused");
    EXPECT_EQ(history.parse(text).skippedLines, 3);
    ASSERT_EQ(history.records().size(), LearningHistory::MaxRecords);
    EXPECT_EQ(history.records().back().key.column, "Spalte " + std::to_string(LearningHistory::MaxRecords - 1));
    LearningHistory again("unused");
    EXPECT_EQ(again.parse(history.serialized()).skippedLines, 0);
    EXPECT_EQ(again.records(), history.records());
}

TEST(HistoryFile, RecordsPastTheCapOnKeptBytesAreSkipped)
{
    // Lines of 32 KiB, as written, with their line feed.
    const std::size_t lineBytes = 32 * 1024;
    const std::size_t fitting = LearningHistory::MaxKeptBytes / lineBytes;
    std::string text = WrittenHeaderLine;
    for (std::size_t i = 0; i < fitting + 2; ++i) {
        const std::string column = std::to_string(100000 + i);
        text += column + "\t1\t" + std::string(lineBytes - 21, 'z') + "\t1\t1\t1\t\t\t\t\t\n";
    }
    LearningHistory history("unused");
    EXPECT_EQ(history.parse(text).skippedLines, 2);
    ASSERT_EQ(history.records().size(), fitting);
    const std::string written = history.serialized();
    EXPECT_EQ(written.size(), VersionLine.size() + WrittenHeaderLine.size() + fitting * lineBytes);
    LearningHistory again("unused");
    EXPECT_EQ(again.parse(written).skippedLines, 0);
    EXPECT_EQ(again.records(), history.records());
}

TEST(HistoryLoad, ReadsTheFileOnItsPath)
{
    TempDir dir;
    const std::string file = VersionLine + HeaderLine + SaturnLine + "kaputt\n" + KetherLine;
    LearningHistory history(dir.write("lernstand.tsv", withCrLf(file)));
    history.recordAnswer({"Planet", 4, "Jupiter"}, true, localTime(2024, 1, 1, 0, 0, 0));
    const LearningHistory::LoadReport report = history.load();
    EXPECT_TRUE(report.found);
    EXPECT_FALSE(report.foreign);
    EXPECT_EQ(report.skippedLines, 1);
    EXPECT_EQ(history.records(), (std::vector<CellRecord>{saturn(), kether()}));
    EXPECT_EQ(history.find({"Planet", 4, "Jupiter"}), nullptr);
}

TEST(HistoryLoad, NoFileToReadLeavesTheHistoryEmpty)
{
    TempDir dir;
    std::filesystem::create_directory(dir.path("Ordner"));
    for (const std::string& path : {dir.path("fehlt.tsv"), dir.path("Ordner"), dir.path("fehlt/lernstand.tsv")}) {
        SCOPED_TRACE(path);
        LearningHistory history(path);
        history.parse(VersionLine + HeaderLine + SaturnLine);
        const LearningHistory::LoadReport report = history.load();
        EXPECT_FALSE(report.found);
        EXPECT_FALSE(report.foreign);
        EXPECT_EQ(report.skippedLines, 0);
        EXPECT_TRUE(history.records().empty());
        EXPECT_EQ(history.find(saturn().key), nullptr);
    }
}

TEST(HistorySave, WritesWhatLoadReadsBack)
{
    TempDir dir;
    LearningHistory history(dir.path("lernstand.tsv"));
    EXPECT_EQ(history.path(), dir.path("lernstand.tsv"));
    history.parse(VersionLine + HeaderLine + SaturnLine + KetherLine);
    history.recordAnswer({"Planet", 4, "Jupiter"}, false, localTime(2024, 5, 6, 7, 8, 9));
    const SaveResult saved = history.save();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved.whyNot(), "");
    EXPECT_EQ(dir.read("lernstand.tsv"),
        VersionLine + WrittenHeaderLine + withRecentUnknown(SaturnLine) + withRecentUnknown(KetherLine)
            + "Planet\t4\tJupiter\t1\t0\t0\t2024-05-06 07:08:09\t+02:00\t0.4026\t7.1949\tf:1\n");

    LearningHistory reader(dir.path("lernstand.tsv"));
    const LearningHistory::LoadReport report = reader.load();
    EXPECT_TRUE(report.found);
    EXPECT_EQ(report.skippedLines, 0);
    EXPECT_EQ(reader.records(), history.records());
}

TEST(HistorySave, AFailedSaveSaysWhyAndKeepsTheRecords)
{
    TempDir dir;
    std::filesystem::create_directory(dir.path("Ordner"));
    struct Case {
        std::string path;
        std::string reason;
    };
    const std::vector<Case> cases{
        {dir.path("fehlt/lernstand.tsv"), "Der Ordner fehlt"},
        {dir.path("Ordner"), "Ist ein Verzeichnis"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LearningHistory history(c.path);
        history.parse(VersionLine + HeaderLine + SaturnLine);
        history.recordAnswer(kether().key, false, kether().lastAsked);
        const SaveResult saved = history.save();
        EXPECT_FALSE(saved);
        EXPECT_FALSE(history.save());
        EXPECT_EQ(saved.whyNot(), c.path + ": " + c.reason);
        // Kether's answer was its first under the model.
        CellRecord answered = kether();
        answered.memory = toFourDecimals(Fsrs().first(Grade::Again));
        answered.recent = "f";
        EXPECT_EQ(history.records(), (std::vector<CellRecord>{saturn(), answered}));
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path("fehlt")));
}

// A file written before the history kept memory states reads whole, without a state, and is
// written back in the new layout with the state fields empty.
TEST(HistoryFile, AVersionOneFileReadsWithoutMemoryState)
{
    const std::string versionOne = "# Quillmere Lernstand, Version 1\n"
                                   "Spalte\tZeile\tZelle\tGefragt\tRichtig\tSerie\tZuletzt\n"
                                   "Planet\t3\tSaturn <astro:6>\t5\t4\t2\t2024-03-05 14:07:09\n"
                                   "Sephira\t1\tKether\t1\t0\t0\t2023-12-31 23:59:59\n";
    LearningHistory history("unused");
    const LearningHistory::LoadReport report = history.parse(versionOne);
    EXPECT_FALSE(report.foreign);
    EXPECT_EQ(report.skippedLines, 0);
    CellRecord saturnWithoutState = saturn();
    saturnWithoutState.memory = {};
    EXPECT_EQ(history.records(), (std::vector<CellRecord>{saturnWithoutState, kether()}));
    EXPECT_EQ(history.serialized(),
        VersionLine + WrittenHeaderLine
            + "Planet\t3\tSaturn <astro:6>\t5\t4\t2\t2024-03-05 14:07:09\t+01:00\t\t\t\n"
            + withRecentUnknown(KetherLine));
}

// A spreadsheet that dropped one of the two state columns leaves no state, but costs no line.
TEST(HistoryFile, AFileWithOneStateColumnOnlyReadsWithoutMemoryState)
{
    const std::vector<FileCase> cases{
        {"no Schwierigkeit",
            "Spalte\tZeile\tZelle\tGefragt\tRichtig\tSerie\tZuletzt\tStabilit\u00e4t\n"
            "Planet\t3\tSaturn <astro:6>\t5\t4\t2\t2024-03-05 14:07:09\t12.5000\n"
            "Sephira\t1\tKether\t1\t0\t0\t2023-12-31 23:59:59\tkaputt\n"},
        {"no Stabilit\u00e4t",
            "Spalte\tZeile\tZelle\tGefragt\tRichtig\tSerie\tZuletzt\tSchwierigkeit\n"
            "Planet\t3\tSaturn <astro:6>\t5\t4\t2\t2024-03-05 14:07:09\t6.1234\n"
            "Sephira\t1\tKether\t1\t0\t0\t2023-12-31 23:59:59\t\n"},
    };
    CellRecord saturnWithoutState = saturn();
    saturnWithoutState.memory = {};
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Read read = parsed(c.text);
        EXPECT_EQ(read.report.skippedLines, 0);
        EXPECT_EQ(read.records, (std::vector<CellRecord>{saturnWithoutState, kether()}));
    }
}

// What a state field may hold: a plain decimal number in its range. Anything else costs the line.
TEST(HistoryFile, DamagedStateFieldsCostTheLine)
{
    struct Case {
        const char* what;
        std::string stability;
        std::string difficulty;
    };
    const std::vector<Case> cases{
        {"stability without difficulty", "3.1730", ""},
        {"difficulty without stability", "", "5.2824"},
        {"negative stability", "-3.1730", "5.2824"},
        {"stability with a plus sign", "+3.1730", "5.2824"},
        {"stability with an exponent", "3.173e1", "5.2824"},
        {"stability in hexadecimal", "0x1p3", "5.2824"},
        {"decimal comma", "3,1730", "5.2824"},
        {"two points", "3.17.30", "5.2824"},
        {"no digit before the point", ".5", "5.2824"},
        {"no digit after the point", "3.", "5.2824"},
        {"a lone point", ".", "5.2824"},
        {"leading blank", " 3.1730", "5.2824"},
        {"trailing blank", "3.1730", "5.2824 "},
        {"a word", "drei", "5.2824"},
        {"infinity", "inf", "5.2824"},
        {"not a number", "nan", "5.2824"},
        {"zero stability", "0", "5.2824"},
        {"zero stability with decimals", "0.0000", "5.2824"},
        {"stability below the file's decimals", "0.00004", "5.2824"},
        {"stability past a million", "1000000.0001", "5.2824"},
        {"stability past a double", "1" + std::string(400, '0'), "5.2824"},
        {"difficulty below 1", "3.1730", "0.9999"},
        {"difficulty zero", "3.1730", "0"},
        {"difficulty above 10", "3.1730", "10.0001"},
        {"negative difficulty", "3.1730", "-5.2824"},
        {"difficulty with a sign", "3.1730", "+5.2824"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string jupiter =
            "Planet\t4\tJupiter\t1\t1\t1\t2024-03-05 14:07:09\t+01:00\t" + c.stability + "\t" + c.difficulty + "\n";
        const Read read = parsed(VersionLine + HeaderLine + SaturnLine + jupiter + KetherLine);
        EXPECT_EQ(read.report.skippedLines, 1);
        EXPECT_EQ(read.records, (std::vector<CellRecord>{saturn(), kether()}));
    }
}

// The state fields as a hand or a spreadsheet may write them read as their value rounded to the
// file's four decimals, at the ends of the ranges too.
TEST(HistoryFile, StateFieldsReadToFourDecimals)
{
    struct Case {
        std::string stability;
        std::string difficulty;
        MemoryState memory;
    };
    const std::vector<Case> cases{
        {"3.1730", "5.2824", {3.173, 5.2824}},
        {"3.173", "5.28240000", {3.173, 5.2824}},
        {"12", "7", {12, 7}},
        {"0007.50", "01.0", {7.5, 1}},
        {"2.71828", "3.14159", {2.7183, 3.1416}},
        {"2.718249", "3.141649", {2.7182, 3.1416}},
        {"0.0001", "1", {0.0001, 1}},
        {"1000000", "10", {1000000, 10}},
        {"1000000.0000", "10.0000", {1000000, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stability + " " + c.difficulty);
        const Read read = parsed(VersionLine + HeaderLine + "Planet\t4\tJupiter\t1\t1\t1\t2024-03-05 14:07:09\t+01:00\t"
            + c.stability + "\t" + c.difficulty + "\n");
        EXPECT_EQ(read.report.skippedLines, 0);
        ASSERT_EQ(read.records.size(), 1u);
        EXPECT_EQ(read.records[0].memory, c.memory);
    }
}

// Answers over days and years give states of many sizes; all of them, and the largest one the
// file holds, read back equal and are written again byte for byte.
TEST(HistoryFile, MemoryStatesReadBackToTheSameRecords)
{
    LearningHistory history("unused");
    const std::string jupiter = "Planet\t4\tJupiter\t9\t9\t9\t2024-01-01 00:00:00\t\t1000000\t1\n";
    ASSERT_EQ(history.parse(VersionLine + HeaderLine + jupiter).skippedLines, 0);
    const QDateTime start = localTime(2024, 1, 1, 0, 0, 0);
    // Jupiter's right answer ten years on would raise its stability past what the file holds; its
    // difficulty reverts from 1 towards that of Easy: 0.0046 * 3.22450 + 0.9954 * 1.
    history.recordAnswer({"Planet", 4, "Jupiter"}, true, start.addDays(3652));
    EXPECT_EQ(history.find({"Planet", 4, "Jupiter"})->memory, (MemoryState{LearningHistory::MaxStability, 1.0102}));
    const std::vector<int> spans{0, 1, 7, 1, 30, 100, 365, 3, 1000};
    for (int cell = 0; cell < 12; ++cell) {
        const CellKey key{"Sephira", cell % 10 + 1, "Zelle " + std::to_string(cell)};
        QDateTime when = start.addSecs(cell * 4099);
        for (std::size_t i = 0; i < spans.size(); ++i) {
            when = when.addDays(spans[i]).addSecs(cell * 611 + static_cast<int>(i) * 37);
            history.recordAnswer(key, (cell + static_cast<int>(i)) % 4 != 0, when);
        }
    }
    const std::string text = history.serialized();
    LearningHistory reader("unused");
    // Read after the last answer, which lies years ahead.
    EXPECT_EQ(reader.parse(text, start.addYears(20)).skippedLines, 0);
    EXPECT_EQ(reader.records(), history.records());
    EXPECT_EQ(reader.serialized(), text);
}

// The latest results: a save writes them with the count of askings they end at, and they read back.
TEST(HistoryFile, TheLatestResultsReadBackAsWritten)
{
    LearningHistory history("unused");
    QDateTime when = localTime(2026, 12, 15, 9, 0, 0);
    for (const bool right : {false, false, true, true, false, true, true}) {
        history.recordAnswer(kether().key, right, when);
        when = when.addSecs(3600);
    }
    ASSERT_EQ(history.records().size(), 1u);
    // Seven answers: the first two dropped out.
    EXPECT_EQ(history.records()[0].recent, "rrfrr");
    const std::string written = history.serialized();
    EXPECT_NE(written.find("\trrfrr:7\n"), std::string::npos);
    const Read read = parsed(written);
    EXPECT_EQ(read.report.skippedLines, 0);
    EXPECT_EQ(read.records, history.records());
    EXPECT_TRUE(knowsRecentResults(read.records[0]));
}

// What the field Letzte Antworten reads as: the results; unknown when the file has no such column,
// when the field is empty or when its count is not the line's (an older version answered since,
// keeping the field as it was); a damaged field costs the line like any other.
TEST(HistoryFile, TheLatestResultsFieldReadsOrCostsTheLine)
{
    const std::string header = withRecentColumn(HeaderLine);
    // Saturn: asked 5, right 4, streak 2.
    const std::string saturnStart = SaturnLine.substr(0, SaturnLine.size() - 1) + "\t";
    struct Case {
        const char* what;
        std::string file;
        bool read;
        std::string recent;
    };
    const std::vector<Case> cases{
        {"a file without the column", HeaderLine + SaturnLine, true, ""},
        {"an empty field", header + saturnStart + "\n", true, ""},
        {"all five", header + saturnStart + "rrfrr:5\n", true, "rrfrr"},
        {"the last two only, answered before the file kept them", header + saturnStart + "rr:5\n", true, "rr"},
        {"ending at another count: left behind by an older version", header + saturnStart + "rfrrr:4\n", true, ""},
        {"more wrong answers than the counts hold", header + saturnStart + "ffrr:5\n", false, ""},
        {"more right answers than the counts hold", header + saturnStart + "rrrrr:5\n", false, ""},
        {"six results", header + saturnStart + "rrfrrr:5\n", false, ""},
        {"no count", header + saturnStart + "rrfrr\n", false, ""},
        {"another letter", header + saturnStart + "rr+rr:5\n", false, ""},
        {"a count only", header + saturnStart + ":5\n", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Read read = parsed(c.file);
        EXPECT_EQ(read.report.skippedLines, c.read ? 0 : 1);
        ASSERT_EQ(read.records.size(), c.read ? 1u : 0u);
        if (c.read) {
            EXPECT_EQ(read.records[0].recent, c.recent);
            CellRecord expected = saturn();
            expected.recent = c.recent;
            EXPECT_EQ(read.records[0], expected);
        }
    }
}
