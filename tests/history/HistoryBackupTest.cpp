// SPDX-License-Identifier: GPL-3.0-or-later
// The learning history is never saved over lines it could not take without a copy of the file
// first: load() copies a file the next save would cut to lernstand.tsv.bak, keeps that copy until
// a newer problem, and when it cannot make one leaves the file alone. The player's notice says
// what was found and where the copy is.
#include "HistoryRecords.h"
#include "LearningHistory.h"
#include "ReadOnlyFolder.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Problem = LearningHistory::Problem;

// The parts of a file in the current version, joined to CleanFile below. Constants in one source
// file are initialised from top to bottom, so the parts must stay above whatever joins them.
const std::string VersionLine = "# Quillmere Lernstand, Version 2\n";
// Ten columns. A save adds one more, which withRecentColumn() supplies where a test spells out the
// result, so even CleanFile does not come back byte for byte; other tests compare with
// serialized() instead.
const std::string HeaderLine =
    "Spalte\tZeile\tZelle\tGefragt\tRichtig\tSerie\tZuletzt\tUTC-Versatz\tStabilit\u00e4t\tSchwierigkeit\n";
// Asked 5 times, right 4 times, a series of 2, and both state values filled in.
const std::string SaturnLine =
    "Planet\t3\tSaturn <astro:6>\t5\t4\t2\t2024-03-05 14:07:09\t+01:00\t12.5000\t6.1234\n";
// A record without stability and difficulty. The two tabs after the offset must stay, or the line
// would have fewer than the header's ten fields.
const std::string KetherLine = "Sephira\t1\tKether\t1\t0\t0\t2023-12-31 23:59:59\t+01:00\t\t\n";
const std::string CleanFile = VersionLine + HeaderLine + SaturnLine + KetherLine;

// A spreadsheet's copy: Windows-1252, CR LF; an umlaut, an en dash (0x96) and a byte Windows
// leaves undefined (0x81) in the cells.
const std::string Windows1252File = "# Quillmere Lernstand, Version 2\r\n"
                                    "Spalte\tZeile\tZelle\tGefragt\tRichtig\tSerie\tZuletzt\tUTC-Versatz\t"
                                    "Stabilit\xE4t\tSchwierigkeit\r\n"
                                    "Farbe (K\xF6nigsskala)\t10\tZitronengelb \x96 Oliv\t3\t2\t1\t"
                                    "2024-03-05 14:07:09\t+01:00\t2.5000\t5.0000\r\n"
                                    "Sephira\t1\tKether \x81\t1\t0\t0\t\t\t\t\r\n";

// A fixed reading time instead of the clock: later than the answers of 2023 and 2024 in the files,
// earlier than the one of 2031 that has to count as lying in the future.
const QDateTime ReadAt = localTime(2026, 12, 16, 13, 5, 9);

std::string withCrLf(const std::string& text)
{
    std::string crlf;
    for (const char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return crlf;
}

// Sorted, because a directory iterator promises no order. Comparing the whole list also catches
// files a test did not think of, such as a leftover from writing, which a mere check for the copy
// would miss.
std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// One way a file can lose something in a save: a name for the trace, the file's exact bytes and
// the problem load() must report for them.
struct Cause {
    const char* what;
    std::string file;
    Problem problem;
};

const std::vector<Cause>& backupCauses()
{
    // The file cut short lacks just its final newline, and that alone makes its last line count as
    // damaged. In the file with a cell twice, the repeated line is the damage, though it reads
    // well by itself. The version 99999999999 is past the largest 32-bit int, 2147483647, and must
    // still count as newer rather than as foreign or damaged. The last file has Stabilität without
    // Schwierigkeit.
    static const std::vector<Cause> causes{
        {"a damaged line", VersionLine + HeaderLine + SaturnLine + "kaputt\n" + KetherLine, Problem::DamagedLines},
        {"a last line cut short", CleanFile.substr(0, CleanFile.size() - 1), Problem::DamagedLines},
        {"a cell twice", CleanFile + SaturnLine, Problem::DamagedLines},
        {"a foreign file", "level               1\ngametype            0\n", Problem::Foreign},
        {"a newer version", "# Quillmere Lernstand, Version 3\n" + HeaderLine + SaturnLine + KetherLine,
            Problem::NewerVersion},
        {"a version past an int", "# Quillmere Lernstand, Version 99999999999\n" + HeaderLine + SaturnLine,
            Problem::NewerVersion},
        {"a header in Windows-1252", Windows1252File, Problem::Windows1252},
        {"one state column only",
            "Spalte\tZeile\tZelle\tGefragt\tRichtig\tSerie\tZuletzt\tStabilit\u00e4t\n"
            "Planet\t3\tSaturn <astro:6>\t5\t4\t2\t2024-03-05 14:07:09\t12.5000\n",
            Problem::LoneStateColumn},
    };
    return causes;
}

// A local socket where the file should be: it is there, but cannot be opened as a file.
bool makeSocket(const std::string& path)
{
    // bind() below creates the entry in the file system; the socket never listens or connects.
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path is a fixed array that must hold the terminating null as well. With 108 bytes, as on
    // Linux, a path of 107 characters fits and one of 108 is refused.
    if (path.size() >= sizeof(address.sun_path)) {
        close(fd);
        return false;
    }
    // One byte more than the path's length, to take the terminating null along.
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    // Closing the descriptor does not remove the bound name, so the socket stays in the folder for
    // the test.
    close(fd);
    return bound;
}

} // namespace

// Each thing a save would lose gets a copy of the file as it was, and the report names it.
TEST(HistoryBackup, EachCauseCopiesTheFileAsItWasBeforeTheSave)
{
    for (const Cause& c : backupCauses()) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        LearningHistory history(dir.write("lernstand.tsv", c.file));
        const LearningHistory::LoadReport report = history.load(ReadAt);
        EXPECT_EQ(report.problem(), c.problem);
        // The copy is made within load(), before any save, so the report can already name it.
        EXPECT_TRUE(report.needsBackup());
        EXPECT_EQ(report.path, dir.path("lernstand.tsv"));
        EXPECT_EQ(report.backupPath, dir.path("lernstand.tsv.bak"));
        EXPECT_EQ(report.backupFailure, "");
        EXPECT_EQ(dir.read("lernstand.tsv.bak"), c.file);
        // Loading copies the file and does not move it: until a save succeeds, the original is
        // still in its place.
        EXPECT_EQ(dir.read("lernstand.tsv"), c.file) << "reading changed the file";
        EXPECT_TRUE(problemNotice(report).contains(QString::fromStdString(dir.path("lernstand.tsv.bak"))));

        // With the copy made, saving is allowed. The new answer makes the saved content differ
        // from what was loaded, so the checks below can tell the new file from the old copy.
        EXPECT_FALSE(history.savingWithheld());
        history.recordAnswer({"Planet", 4, "Jupiter"}, true, ReadAt);
        ASSERT_TRUE(history.save());
        EXPECT_EQ(dir.read("lernstand.tsv"), history.serialized());
        // The save touches the history file alone; the copy still holds the bytes from before it.
        EXPECT_EQ(dir.read("lernstand.tsv.bak"), c.file);
    }
}

// A file a save writes back whole, whatever its age or layout, gets no copy.
TEST(HistoryBackup, AFileTheSaveTakesWholeGetsNoCopy)
{
    // Each of these differs from what a save would write, yet loses nothing by it. In the file of
    // a later version, unknown columns stand before and after the known ones, so columns have to
    // be found by title and not by position; substr() drops each line's newline so that a last
    // field can follow. The empty file counts as found, but has nothing to lose.
    const std::vector<std::pair<const char*, std::string>> files{
        {"as written", CleanFile},
        {"with CR LF and a byte-order mark", "\xEF\xBB\xBF" + withCrLf(CleanFile)},
        {"version 1", "# Quillmere Lernstand, Version 1\nSpalte\tZeile\tZelle\tGefragt\tRichtig\tSerie\tZuletzt\n"
                      "Planet\t3\tSaturn <astro:6>\t5\t4\t2\t2024-03-05 14:07:09\n"},
        {"version 2 before offsets",
            "# Quillmere Lernstand, Version 2\n"
            "Spalte\tZeile\tZelle\tGefragt\tRichtig\tSerie\tZuletzt\tStabilit\u00e4t\tSchwierigkeit\n"
            "Planet\t3\tSaturn <astro:6>\t5\t4\t2\t2024-03-05 14:07:09\t12.5000\t6.1234\n"},
        {"columns of a later version", VersionLine + "Notiz\t" + HeaderLine.substr(0, HeaderLine.size() - 1)
                + "\tF\u00e4llig\nschwer\t" + SaturnLine.substr(0, SaturnLine.size() - 1) + "\t2024-04-01\n"},
        {"comments", VersionLine + "# von Hand bearbeitet\n" + HeaderLine + SaturnLine},
        {"no version line", HeaderLine + KetherLine},
        {"empty", ""},
        {"a last answer in the future", VersionLine + HeaderLine
                + "Planet\t3\tSaturn <astro:6>\t5\t4\t2\t2031-05-01 10:00:00\t+02:00\t12.5000\t6.1234\n"},
    };
    for (const auto& [what, file] : files) {
        SCOPED_TRACE(what);
        TempDir dir;
        LearningHistory history(dir.write("lernstand.tsv", file));
        const LearningHistory::LoadReport report = history.load(ReadAt);
        EXPECT_TRUE(report.found);
        EXPECT_EQ(report.problem(), Problem::None);
        EXPECT_FALSE(report.needsBackup());
        EXPECT_EQ(report.backupPath, "");
        EXPECT_EQ(problemNotice(report), QString());
        // Listed before the save, so this speaks for load() alone: it leaves neither a copy nor
        // anything else beside the file.
        EXPECT_EQ(namesIn(dir.path("")), std::vector<std::string>{"lernstand.tsv"});
        EXPECT_TRUE(history.save());
    }
}

// The copy stays until a newer problem: a clean start after the save leaves it, the next damage
// replaces it.
TEST(HistoryBackup, OnlyANewerProblemReplacesTheCopy)
{
    TempDir dir;
    const std::string damaged = VersionLine + HeaderLine + SaturnLine + "kaputt\n" + KetherLine;
    const std::string path = dir.write("lernstand.tsv", damaged);
    {
        // Each LearningHistory in this test stands for one start of the program. This one finds
        // the damage, makes the copy and saves, which drops the damaged line from the file.
        LearningHistory history(path);
        ASSERT_EQ(history.load(ReadAt).backupPath, path + ".bak");
        history.recordAnswer({"Planet", 4, "Jupiter"}, false, ReadAt);
        ASSERT_TRUE(history.save());
    }
    // Two clean starts, each with a save. Neither may touch the copy, which is by now the only
    // place that still holds the damaged line.
    for (int start = 0; start < 2; ++start) {
        LearningHistory history(path);
        const LearningHistory::LoadReport report = history.load(ReadAt);
        EXPECT_EQ(report.problem(), Problem::None);
        EXPECT_EQ(report.backupPath, "");
        ASSERT_TRUE(history.save());
        EXPECT_EQ(dir.read("lernstand.tsv.bak"), damaged);
    }

    // Tab-separated like a history, but with other columns, so it is foreign. Its content differs
    // from the first damaged file, which lets the last check tell that the copy was replaced.
    const std::string foreign = "Name\tPunkte\nAnna\t9000\n";
    dir.write("lernstand.tsv", foreign);
    LearningHistory history(path);
    const LearningHistory::LoadReport report = history.load(ReadAt);
    EXPECT_EQ(report.problem(), Problem::Foreign);
    EXPECT_EQ(report.backupPath, path + ".bak");
    EXPECT_EQ(dir.read("lernstand.tsv.bak"), foreign);
}

// A spreadsheet's Windows-1252 file loses nothing: every byte has its character, so every line
// reads, and the save writes the same cells in UTF-8.
TEST(HistoryBackup, AWindows1252FileReadsWhole)
{
    // parse() works on the bytes it is given, so the path is a mere placeholder and no file is
    // touched.
    LearningHistory history("unused");
    const LearningHistory::LoadReport report = history.parse(Windows1252File, ReadAt);
    EXPECT_TRUE(report.windows1252);
    EXPECT_EQ(report.skippedLines, 0);
    EXPECT_FALSE(report.loneStateColumn);
    // Byte 0xF6 becomes ö and 0x96 the en dash U+2013. The undefined 0x81 becomes the control
    // character U+0081 instead of making its line unreadable. Kether's empty fields give a record
    // without a time or state.
    EXPECT_EQ(history.records(),
        (std::vector<CellRecord>{cellRecord("Farbe (K\u00f6nigsskala)", 10, "Zitronengelb \u2013 Oliv", 3, 2, 1,
                                     localTime(2024, 3, 5, 14, 7, 9), {2.5, 5}),
            cellRecord("Sephira", 1, "Kether \u0081", 1, 0, 0)}));
    // Written back with plain newlines, in UTF-8, and with the added column left empty at the end
    // of both records.
    EXPECT_EQ(history.serialized(),
        VersionLine + withRecentColumn(HeaderLine)
            + "Farbe (K\u00f6nigsskala)\t10\tZitronengelb \u2013 Oliv\t3\t2\t1\t2024-03-05 14:07:09\t+01:00\t"
              "2.5000\t5.0000\t\n"
              "Sephira\t1\tKether \u0081\t1\t0\t0\t\t\t\t\t\n");

    // A file of ours in UTF-8 with a line in Windows-1252 is no spreadsheet's: that line is damaged,
    // the others keep their umlauts.
    LearningHistory mixed("unused");
    // Here the header is valid UTF-8, so a lone 0xF6 further down does not turn the whole file
    // into Windows-1252. If it did, the correct umlaut in row 11 would be read as two characters
    // and its key would change.
    const LearningHistory::LoadReport mixedReport = mixed.parse(
        VersionLine + HeaderLine + "Farbe (K\xF6nigsskala)\t10\tGelb\t1\t1\t1\t\t\t\t\n"
            + "Farbe (K\u00f6nigsskala)\t11\tBlau\t1\t1\t1\t\t\t\t\n",
        ReadAt);
    EXPECT_FALSE(mixedReport.windows1252);
    EXPECT_EQ(mixedReport.skippedLines, 1);
    EXPECT_EQ(mixed.records(), std::vector<CellRecord>{cellRecord("Farbe (K\u00f6nigsskala)", 11, "Blau", 1, 1, 1)});
}

// When the copy cannot be written, the file is not saved over for the rest of the session: the
// answers stay in memory, the file stays as it was. The next load tries again.
TEST(HistoryBackup, WithoutTheCopyTheFileIsNotSavedOver)
{
    TempDir dir;
    const std::string damaged = VersionLine + HeaderLine + SaturnLine + "kaputt\n" + KetherLine;
    const std::string path = dir.write("lernstand.tsv", damaged);
    // A folder where the copy should go, with something in it.
    std::filesystem::create_directories(dir.path("lernstand.tsv.bak/alt"));

    LearningHistory history(path);
    // The copy cannot take the place of a folder that is not empty, so load() reports why and
    // withholds saving.
    const LearningHistory::LoadReport report = history.load(ReadAt);
    EXPECT_EQ(report.problem(), Problem::DamagedLines);
    EXPECT_EQ(report.backupPath, "");
    EXPECT_EQ(report.backupFailure, "Ist ein Verzeichnis");
    EXPECT_TRUE(history.savingWithheld());
    // The readable records are loaded all the same: Saturn and Kether, without the damaged line
    // between them.
    EXPECT_EQ(history.records().size(), 2u);
    // Two rounds, because a refused save must not lift the block for the next one. Both answers go
    // to the same cell, so its count of 2 below shows that neither was lost in memory.
    for (const bool right : {true, false}) {
        history.recordAnswer({"Planet", 4, "Jupiter"}, right, ReadAt);
        const SaveResult saved = history.save();
        EXPECT_FALSE(saved);
        // The reason is in Windows-1252, where \xE4 is ä, and begins with the file's path.
        EXPECT_EQ(saved.whyNot(), path + ": Ohne Sicherungskopie bleibt die Datei unver\xE4ndert");
    }
    EXPECT_EQ(history.find({"Planet", 4, "Jupiter"})->asked, 2);
    EXPECT_EQ(dir.read("lernstand.tsv"), damaged);
    EXPECT_EQ(namesIn(dir.path("")), (std::vector<std::string>{"lernstand.tsv", "lernstand.tsv.bak"}));

    // With the obstacle gone, loading again in the same object makes the copy and lifts the block.
    // A save alone would not do so.
    std::filesystem::remove_all(dir.path("lernstand.tsv.bak"));
    const LearningHistory::LoadReport again = history.load(ReadAt);
    EXPECT_EQ(again.backupPath, path + ".bak");
    EXPECT_FALSE(history.savingWithheld());
    EXPECT_TRUE(history.save());
    EXPECT_EQ(dir.read("lernstand.tsv.bak"), damaged);
}

// A file there that cannot be read may hold a history: it is neither copied nor saved over.
TEST(HistoryBackup, AFileThatCannotBeReadIsNotSavedOver)
{
    TempDir dir;
    const std::string path = dir.path("lernstand.tsv");
    // A socket is refused by open() whoever runs the test, while a file without read permission
    // could still be read by root.
    ASSERT_TRUE(makeSocket(path)) << std::strerror(errno);
    LearningHistory history(path);
    const LearningHistory::LoadReport report = history.load(ReadAt);
    // An unreadable file is reported as not found, so found alone does not tell it from a missing
    // one; unreadable does. There are no bytes to copy, hence no need for a backup, yet saving is
    // withheld.
    EXPECT_FALSE(report.found);
    EXPECT_TRUE(report.unreadable);
    EXPECT_EQ(report.problem(), Problem::Unreadable);
    EXPECT_FALSE(report.needsBackup());
    EXPECT_TRUE(history.savingWithheld());
    history.recordAnswer({"Planet", 4, "Jupiter"}, true, ReadAt);
    EXPECT_FALSE(history.save());
    // A save that put a new file in its place would have left a regular file here.
    EXPECT_TRUE(std::filesystem::is_socket(path));
    EXPECT_EQ(namesIn(dir.path("")), std::vector<std::string>{"lernstand.tsv"});
}

// A file larger than is read holds more than its start: it cannot be copied without reading it
// all, so it stays as it is.
TEST(HistoryBackup, AFileTooLargeToReadIsNotSavedOver)
{
    TempDir dir;
    // The valid lines come first, then one long line of x up to a byte past the limit, then a
    // newline: MaxFileBytes + 2 bytes in all. The start that is read therefore still holds both
    // records.
    std::string file = CleanFile;
    file.resize(LearningHistory::MaxFileBytes + 1, 'x');
    file += '\n';
    const std::string path = dir.write("lernstand.tsv", file);
    LearningHistory history(path);
    const LearningHistory::LoadReport report = history.load(ReadAt);
    EXPECT_TRUE(report.tooLarge);
    EXPECT_EQ(report.problem(), Problem::TooLarge);
    EXPECT_EQ(report.backupFailure, "Die Datei ist zu gro\xDF");
    EXPECT_EQ(history.records().size(), 2u);
    EXPECT_TRUE(history.savingWithheld());
    // Saving here would replace the large file with the two records from its start.
    EXPECT_FALSE(history.save());
    EXPECT_EQ(namesIn(dir.path("")), std::vector<std::string>{"lernstand.tsv"});
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both large strings on failure.
    EXPECT_TRUE(dir.read("lernstand.tsv") == file) << "the file was changed";
}

namespace {

// Carries nothing but the parameter, the way in which the folder is made read-only.
class HistoryBackupReadOnly : public testing::TestWithParam<ReadOnlyMethod> {};

// GoogleTest puts this name into the test's own, so it has to be unique among the parameters and
// consist of letters, digits and underscores.
std::string methodName(const testing::TestParamInfo<ReadOnlyMethod>& info)
{
    return shortName(info.param);
}

} // namespace

// A damaged file in a read-only folder: no copy, nothing written, the records and answers kept
// in memory. Once the folder is writable, the next start copies the file and saves.
TEST_P(HistoryBackupReadOnly, NoCopyNoSave)
{
    TempDir dir;
    // A folder inside the temporary one, so that only it becomes read-only. The damaged file has
    // to be written before that happens.
    const std::string daten = dir.path("Daten");
    std::filesystem::create_directory(daten);
    const std::string path = daten + "/lernstand.tsv";
    const std::string damaged = VersionLine + HeaderLine + SaturnLine + "kaputt\n" + KetherLine;
    dir.write("Daten/lernstand.tsv", damaged);

    ReadOnlyFolder readOnly(GetParam(), daten);
    // Some of the methods depend on the machine and on the rights of whoever runs the tests. Where
    // one cannot be set up, the test is skipped and gives the reason, since a writable folder
    // would prove nothing.
    if (!readOnly.active())
        GTEST_SKIP() << describe(GetParam()) << " is not possible here: " << readOnly.failure();
    {
        LearningHistory history(path);
        const LearningHistory::LoadReport report = history.load(ReadAt);
        EXPECT_EQ(report.skippedLines, 1);
        EXPECT_EQ(report.backupPath, "");
        // Each method makes the system refuse in its own way, so the expected reason comes from
        // the parameter.
        EXPECT_EQ(report.backupFailure, reasonFor(GetParam()));
        EXPECT_TRUE(history.savingWithheld());
        EXPECT_EQ(history.records().size(), 2u);
        history.recordAnswer({"Planet", 4, "Jupiter"}, true, ReadAt);
        EXPECT_FALSE(history.save());
        // Two records loaded and one answered: the refused save takes nothing from memory.
        EXPECT_EQ(history.records().size(), 3u);
        // %1 is the path, used twice, and %2 the reason. Both go to a single arg() call, so a
        // percent sign in the path is not taken for a placeholder.
        EXPECT_EQ(problemNotice(report),
            QStringLiteral("Im Lernstand %1 war eine Zeile unlesbar. Eine Sicherungskopie in %1.bak konnte "
                           "nicht angelegt werden (%2). Damit nichts verloren geht, bleibt die Datei "
                           "unver\u00e4ndert, und der Lernstand wird bis zum n\u00e4chsten Start nicht gespeichert.")
                .arg(QString::fromStdString(path), QString::fromStdString(reasonFor(GetParam()))));
        // Once writable again, this session still leaves the file alone.
        ASSERT_TRUE(readOnly.release());
        // Withholding is decided in load() and kept by the object; save() does not try the folder
        // again.
        EXPECT_FALSE(history.save());
    }
    EXPECT_EQ(dir.read("Daten/lernstand.tsv"), damaged);
    EXPECT_EQ(namesIn(daten), std::vector<std::string>{"lernstand.tsv"});

    // A new object is the next start: its load() finds the same damage, can now make the copy, and
    // the save goes through.
    LearningHistory history(path);
    EXPECT_EQ(history.load(ReadAt).backupPath, path + ".bak");
    EXPECT_TRUE(history.save());
    EXPECT_EQ(dir.read("Daten/lernstand.tsv.bak"), damaged);
}

// One run for each method, so a skipped one does not hide the results of the others.
INSTANTIATE_TEST_SUITE_P(Methods, HistoryBackupReadOnly,
    testing::Values(ReadOnlyMethod::ImmutableFolder, ReadOnlyMethod::ReadOnlyBindMount, ReadOnlyMethod::OrdinaryUser),
    methodName);

// The notice speaks of the weightiest finding, of unreadable lines besides, and of the copy or why
// there is none.
TEST(HistoryNotice, SaysWhatWasFoundAndWhereTheCopyIs)
{
    // Builds a report of a file that was found and copied; each case then changes only what it is
    // about. No file is read, so the notice is tested on the report's fields alone.
    const auto report = [](auto change) {
        LearningHistory::LoadReport r;
        r.path = "Daten/lernstand.tsv";
        r.found = true;
        r.backupPath = "Daten/lernstand.tsv.bak";
        change(r);
        return r;
    };
    // The two endings a notice can have: the first when there is a copy, the second when saving is
    // withheld. They exclude each other.
    const QString copied = QStringLiteral(
        " Eine unver\u00e4nderte Kopie liegt in Daten/lernstand.tsv.bak; beim n\u00e4chsten Speichern wird der "
        "Lernstand neu geschrieben.");
    const QString leftAlone = QStringLiteral(
        " Damit nichts verloren geht, bleibt die Datei unver\u00e4ndert, und der Lernstand wird bis zum n\u00e4chsten "
        "Start nicht gespeichert.");
    struct Case {
        const char* what;
        LearningHistory::LoadReport report;
        QString notice;
    };
    // Future times alone give no notice. One unreadable line takes the singular, three take the
    // plural with the number. Where something weightier was found, the lines follow in a second
    // sentence that begins with "Außerdem".
    const std::vector<Case> cases{
        {"nothing found", report([](auto& r) { r.backupPath.clear(); }), QString()},
        {"no file", LearningHistory::LoadReport(), QString()},
        {"future times only", report([](auto& r) { r.backupPath.clear();
            r.futureTimes = 3; }), QString()},
        {"one damaged line", report([](auto& r) { r.skippedLines = 1; }),
            QStringLiteral("Im Lernstand Daten/lernstand.tsv war eine Zeile unlesbar.") + copied},
        {"three damaged lines", report([](auto& r) { r.skippedLines = 3; }),
            QStringLiteral("Im Lernstand Daten/lernstand.tsv waren 3 Zeilen unlesbar.") + copied},
        {"foreign", report([](auto& r) { r.foreign = true; }),
            QStringLiteral("Die Datei Daten/lernstand.tsv ist kein Lernstand von Quillmere.") + copied},
        {"newer with damaged lines", report([](auto& r) { r.newerVersion = true;
            r.skippedLines = 2; }),
            QStringLiteral("Der Lernstand Daten/lernstand.tsv stammt von einer neueren Version von Quillmere. "
                           "Au\u00dferdem waren 2 Zeilen unlesbar.")
                + copied},
        {"Windows-1252", report([](auto& r) { r.windows1252 = true; }),
            QStringLiteral("Der Lernstand Daten/lernstand.tsv wurde in Windows-1252 gespeichert, wie es eine "
                           "Tabellenkalkulation tut; er wird wieder in UTF-8 geschrieben.")
                + copied},
        {"one state column with a damaged line", report([](auto& r) { r.loneStateColumn = true;
            r.skippedLines = 1; }),
            QStringLiteral("Im Lernstand Daten/lernstand.tsv fehlt eine der Spalten Stabilit\u00e4t und "
                           "Schwierigkeit; die Werte der anderen werden nicht gelesen. Au\u00dferdem war eine Zeile "
                           "unlesbar.")
                + copied},
        {"no copy", report([](auto& r) { r.skippedLines = 1;
            r.backupPath.clear();
            r.backupFailure = "Keine Berechtigung"; }),
            QStringLiteral("Im Lernstand Daten/lernstand.tsv war eine Zeile unlesbar. Eine Sicherungskopie in "
                           "Daten/lernstand.tsv.bak konnte nicht angelegt werden (Keine Berechtigung).")
                + leftAlone},
        {"too large", report([](auto& r) { r.tooLarge = true;
            r.backupPath.clear();
            r.backupFailure = "Die Datei ist zu gro\xDF"; }),
            QStringLiteral("Die Datei Daten/lernstand.tsv ist zu gro\u00df f\u00fcr einen Lernstand; nur ihr Anfang "
                           "wurde gelesen. Eine Sicherungskopie in Daten/lernstand.tsv.bak konnte nicht angelegt "
                           "werden (Die Datei ist zu gro\u00df).")
                + leftAlone},
        {"unreadable", report([](auto& r) { r.found = false;
            r.unreadable = true;
            r.backupPath.clear(); }),
            QStringLiteral("Der Lernstand Daten/lernstand.tsv konnte nicht gelesen werden.") + leftAlone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(problemNotice(c.report), c.notice);
    }
}
