// SPDX-License-Identifier: GPL-3.0-or-later
// The game folder's "Daten" read-only, as on a write-protected installation: the game starts
// with the files it finds (options, high scores, learning history), every save reports failure
// without touching them, the settings, results and answers of the session stay in memory, and
// they are saved once the folder can be written.
//
// Permission bits stop no one running as root, so the folder is made read-only in three ways:
// by the file system (the immutable attribute), by a read-only mount, and by touching the files
// as an ordinary user without write permission. A way the machine does not allow is skipped with
// the reason, never passed.
#include "ReadOnlyFolder.h"
#include "SavedFiles.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using namespace reliability;

namespace {

class ReadOnlyDaten : public testing::TestWithParam<ReadOnlyMethod> {};

std::string methodName(const testing::TestParamInfo<ReadOnlyMethod>& info)
{
    return shortName(info.param);
}

// True when the file could be opened for writing in place (it is not changed).
bool writableInPlace(const std::string& path)
{
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0)
        return false;
    close(fd);
    return true;
}

} // namespace

TEST_P(ReadOnlyDaten, SavesFailAndTheSessionIsKeptUntilTheFolderCanBeWritten)
{
    TempDir dir;
    const std::string daten = dir.path("Daten");
    std::filesystem::create_directory(daten);
    const std::string optionsPath = daten + "/options.cfg";
    const std::string scoresPath = daten + "/hscore.hsl";
    const std::string oldOptions = optionsText(playerLayout(), firstSettings());
    const std::string oldScores = imageOf(firstTable());
    writeBytes(optionsPath, oldOptions);
    writeBytes(scoresPath, oldScores);
    const std::vector<std::string> files{"hscore.hsl", "options.cfg"};

    ReadOnlyFolder readOnly(GetParam(), daten);
    if (!readOnly.active())
        GTEST_SKIP() << describe(GetParam()) << " is not possible here: " << readOnly.failure();
    std::printf("[ method   ] Daten made read-only by %s\n", describe(GetParam()));
    std::fflush(stdout);
    RecordProperty("method", describe(GetParam()));
    if (GetParam() != ReadOnlyMethod::ReadOnlyBindMount) {
        // Only the folder is protected: the files could still be overwritten in place, which a
        // save must never do, since a failure halfway would leave a cut file.
        EXPECT_TRUE(writableInPlace(optionsPath));
        EXPECT_TRUE(writableInPlace(scoresPath));
    }

    Options options(optionsPath);
    EXPECT_EQ(options.Stored, settingsReadFrom(playerLayout(), firstSettings()));
    EXPECT_EQ(options.Load(), 0);
    options.Stored = secondSettings();
    const SaveResult optionsSaved = options.Save();
    EXPECT_FALSE(optionsSaved);
    EXPECT_EQ(optionsSaved.whyNot(), optionsPath + ": " + reasonFor(GetParam()));
    EXPECT_FALSE(options.Save());
    EXPECT_EQ(options.Stored, secondSettings()) << "the session's settings were lost";
    EXPECT_EQ(readBytes(optionsPath), oldOptions);
    {
        const Options reader(optionsPath);
        EXPECT_EQ(reader.Stored, settingsReadFrom(playerLayout(), firstSettings()));
    }

    HighScoreTable scores(scoresPath);
    EXPECT_TRUE(scores.Entries == firstTable());
    ASSERT_EQ(findRank(scores, 9500, 0, 1, 1), 1);
    insert(scores, 1, 0, 1, 1);
    scores.At(1, 0, 1, 1).Name = nameField("Schreibgeschuetzt");
    const Table played = scores.Entries;
    const SaveResult scoresSaved = scores.Save();
    EXPECT_FALSE(scoresSaved);
    EXPECT_EQ(scoresSaved.whyNot(), scoresPath + ": " + reasonFor(GetParam()));
    EXPECT_FALSE(scores.Save());
    EXPECT_TRUE(scores.Entries == played) << "the session's result was lost";
    EXPECT_EQ(readBytes(scoresPath), oldScores);
    {
        const HighScoreTable reader(scoresPath);
        EXPECT_TRUE(reader.Entries == firstTable());
    }
    EXPECT_EQ(namesIn(daten), files);

    // The folder can be written again: the next saves bring out what the session kept.
    ASSERT_TRUE(readOnly.release()) << "the folder could not be made writable again";
    EXPECT_TRUE(options.Save());
    EXPECT_EQ(readBytes(optionsPath), optionsText(playerLayout(), secondSettings()));
    EXPECT_TRUE(scores.Save());
    EXPECT_EQ(readBytes(scoresPath), imageOf(played));
    EXPECT_EQ(namesIn(daten), files);
    const Options optionsReader(optionsPath);
    EXPECT_EQ(optionsReader.Stored, settingsReadFrom(playerLayout(), secondSettings()));
    const HighScoreTable scoresReader(scoresPath);
    EXPECT_TRUE(scoresReader.Entries == played);
}

// A first start from a read-only folder without files: defaults, no file appears, and the
// session is kept in memory all the same.
TEST_P(ReadOnlyDaten, FirstStartWithoutFilesCreatesNothing)
{
    TempDir dir;
    const std::string daten = dir.path("Daten");
    std::filesystem::create_directory(daten);

    ReadOnlyFolder readOnly(GetParam(), daten);
    if (!readOnly.active())
        GTEST_SKIP() << describe(GetParam()) << " is not possible here: " << readOnly.failure();

    Options options(daten + "/options.cfg");
    EXPECT_EQ(options.Stored, StoredSettings{});
    options.Stored = secondSettings();
    EXPECT_FALSE(options.Save());
    EXPECT_EQ(options.Stored, secondSettings());

    HighScoreTable scores(daten + "/hscore.hsl");
    ASSERT_EQ(findRank(scores, 120, 2, 0, 1), 1);
    insert(scores, 1, 2, 0, 1);
    scores.At(1, 2, 0, 1).Name = nameField("Erster");
    const Table played = scores.Entries;
    EXPECT_FALSE(scores.Save());
    EXPECT_TRUE(scores.Entries == played);
    EXPECT_TRUE(namesIn(daten).empty());

    ASSERT_TRUE(readOnly.release());
    EXPECT_TRUE(options.Save());
    EXPECT_TRUE(scores.Save());
    const Options optionsReader(daten + "/options.cfg");
    // A start without a file saves every key; only the debug switch never comes back by itself.
    StoredSettings expected = secondSettings();
    expected.Debug = false;
    EXPECT_EQ(optionsReader.Stored, expected);
    const HighScoreTable scoresReader(daten + "/hscore.hsl");
    for (const Slot& s : allSlots()) {
        // The empty table's names come back as 20-character fields.
        Entry expectedEntry = at(played, s);
        expectedEntry.Name = padded(expectedEntry.Name);
        EXPECT_EQ(at(scoresReader.Entries, s), expectedEntry) << s;
    }
}

// The learning history, saved after every answer, fails each time without touching the old
// file; the answers stay in memory and reach the file once the folder can be written.
TEST_P(ReadOnlyDaten, LearningHistoryIsKeptUntilTheFolderCanBeWritten)
{
    TempDir dir;
    const std::string daten = dir.path("Daten");
    std::filesystem::create_directory(daten);
    const std::string path = daten + "/lernstand.tsv";
    const std::string old = historyText(firstHistory());
    writeBytes(path, old);

    ReadOnlyFolder readOnly(GetParam(), daten);
    if (!readOnly.active())
        GTEST_SKIP() << describe(GetParam()) << " is not possible here: " << readOnly.failure();

    LearningHistory history(path);
    const LearningHistory::LoadReport report = history.load();
    EXPECT_TRUE(report.found);
    EXPECT_EQ(report.skippedLines, 0);
    EXPECT_EQ(history.records(), firstHistory());

    const QDateTime now(QDate(2024, 6, 1), QTime(12, 0, 0));
    const CellKey asked = firstHistory()[7].key;
    const CellKey newCell{"Planet", 3, "Saturn <astro:6>"};
    for (const auto& [key, right] : {std::pair{asked, false}, std::pair{newCell, true}, std::pair{asked, true}}) {
        history.recordAnswer(key, right, now);
        const SaveResult saved = history.save();
        EXPECT_FALSE(saved);
        EXPECT_EQ(saved.whyNot(), path + ": " + reasonFor(GetParam()));
    }
    const std::vector<CellRecord> played = history.records();
    ASSERT_EQ(played.size(), firstHistory().size() + 1);
    const CellRecord before = firstHistory()[7];
    ASSERT_GT(before.memory.stability, 0);
    // Its miss reviews the state of the file, the right answer at the same time that of the miss.
    const Fsrs fsrs;
    const double days = static_cast<double>(before.lastAsked.secsTo(now)) / 86400.0;
    const MemoryState missed = toFourDecimals(fsrs.next(before.memory, days, Grade::Again));
    const MemoryState answered = toFourDecimals(fsrs.next(missed, 0, Grade::Good));
    ASSERT_NE(history.find(asked), nullptr);
    EXPECT_EQ(*history.find(asked),
        cellRecord(asked.column, asked.row, asked.cell, before.asked + 2, before.right + 1, 1, now, answered, "fr"))
        << "the session's answers were lost";
    EXPECT_EQ(readBytes(path), old);
    EXPECT_EQ(namesIn(daten), std::vector<std::string>{"lernstand.tsv"});
    {
        LearningHistory reader(path);
        reader.load();
        EXPECT_EQ(reader.records(), firstHistory());
    }

    ASSERT_TRUE(readOnly.release()) << "the folder could not be made writable again";
    EXPECT_TRUE(history.save());
    EXPECT_EQ(readBytes(path), historyText(played));
    EXPECT_EQ(namesIn(daten), std::vector<std::string>{"lernstand.tsv"});
    LearningHistory reader(path);
    reader.load();
    EXPECT_EQ(reader.records(), played);
}

// A first start without a history in a read-only folder: nothing to read, nothing created, and
// the answers are kept all the same.
TEST_P(ReadOnlyDaten, LearningHistoryOfAFirstStartCreatesNoFile)
{
    TempDir dir;
    const std::string daten = dir.path("Daten");
    std::filesystem::create_directory(daten);
    ReadOnlyFolder readOnly(GetParam(), daten);
    if (!readOnly.active())
        GTEST_SKIP() << describe(GetParam()) << " is not possible here: " << readOnly.failure();

    LearningHistory history(daten + "/lernstand.tsv");
    EXPECT_FALSE(history.load().found);
    const QDateTime now(QDate(2024, 6, 1), QTime(12, 0, 0));
    history.recordAnswer({"Planet", 3, "Saturn <astro:6>"}, true, now);
    EXPECT_FALSE(history.save());
    EXPECT_TRUE(namesIn(daten).empty());

    ASSERT_TRUE(readOnly.release());
    EXPECT_TRUE(history.save());
    EXPECT_EQ(readBytes(daten + "/lernstand.tsv"),
        historyText({cellRecord(
            "Planet", 3, "Saturn <astro:6>", 1, 1, 1, now, toFourDecimals(Fsrs().first(Grade::Good)), "r")}));
}

INSTANTIATE_TEST_SUITE_P(Methods, ReadOnlyDaten,
    testing::Values(ReadOnlyMethod::ImmutableFolder, ReadOnlyMethod::ReadOnlyBindMount, ReadOnlyMethod::OrdinaryUser),
    methodName);
