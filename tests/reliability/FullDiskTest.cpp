// SPDX-License-Identifier: GPL-3.0-or-later
// A full disk during a save of the options, the high scores or the learning history, at several
// sizes: from a disk that takes no byte at all to one that takes all but the last byte. The save
// reports the failure, the old file stays as it was, the game keeps what the player did, and the
// next save on a disk with room writes it out. One table of the three files (SaveTarget,
// SavedFiles.h), each with what the player did to it.
#include "SavedFiles.h"

#include "FileSizeLimit.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace reliability;

namespace {

std::string folderOf(const std::string& path)
{
    return std::filesystem::path(path).parent_path().string();
}

// The lines of a text without their line feeds.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// A high-score table as the player leaves it: the old file's table with two new results, one
// at the top of a category and one further down another, both with confirmed names.
void playRound(HighScoreTable& table)
{
    ASSERT_EQ(findRank(table, 9500, 1, 2, 0), 1);
    insert(table, 1, 1, 2, 0);
    table.At(1, 1, 2, 0).Name = nameField("Neue Bestleistung");
    const int fifth = table.At(5, 0, 0, 1).Score;
    ASSERT_EQ(findRank(table, fifth + 1, 0, 0, 1), 5);
    insert(table, 5, 0, 0, 1);
    table.At(5, 0, 0, 1).Name = nameField("Mittelfeld");
}

// The high scores: the old file's table, and the table after a round of play (version 2).
SaveTarget highScoreTarget(const TempDir& dir)
{
    const Table old = firstTable();
    const std::string path = dir.write("hscore.hsl", imageOf(old));
    // The same round played on a table of its own tells what the player's table must hold.
    auto played = std::make_shared<HighScoreTable>(path);
    playRound(*played);
    auto table = std::make_shared<HighScoreTable>(path);
    return {folderOf(path), "hscore.hsl", {imageOf(old), imageOf(played->Entries)},
        [table](int version) {
            ASSERT_EQ(version, 2);
            playRound(*table);
        },
        [table] { return table->Save(); },
        [path, old, played](int version) {
            const HighScoreTable reader(path);
            EXPECT_TRUE(reader.Entries == (version == 1 ? old : played->Entries))
                << "the file does not read as the table of version " << version;
        },
        [table, old, played](int version) {
            ASSERT_TRUE(table->Entries == (version == 1 ? old : played->Entries))
                << "the table in memory is not version " << version << ": it lost a result";
        }};
}

// The options: a player's file of the first settings, then the second settings (version 2).
SaveTarget optionsTarget(const TempDir& dir)
{
    const std::array<std::string, 2> texts{
        optionsText(playerLayout(), firstSettings()), optionsText(playerLayout(), secondSettings())};
    const std::string path = dir.write("options.cfg", texts[0]);
    auto options = std::make_shared<Options>(path);
    return {folderOf(path), "options.cfg", texts,
        [options](int version) {
            ASSERT_EQ(version, 2);
            options->Stored = secondSettings();
        },
        [options] { return options->Save(); },
        [path](int version) {
            const Options reader(path);
            EXPECT_EQ(reader.Stored, settingsReadFrom(playerLayout(), version == 1 ? firstSettings() : secondSettings()));
        },
        [options, texts](int version) {
            if (version == 1) {
                ASSERT_EQ(options->Stored, settingsReadFrom(playerLayout(), firstSettings()));
                return;
            }
            EXPECT_EQ(options->Stored, secondSettings()) << "the settings in memory changed";
            // The lines were updated for the save and stay so, ready for the next one.
            EXPECT_EQ(options->Lines, linesOf(texts[1]));
        }};
}

// The learning history: 300 cells, then one more answer (version 2).
SaveTarget historyTarget(const TempDir& dir)
{
    const std::string path = dir.write("lernstand.tsv", historyText(firstHistory()));
    const QDateTime now(QDate(2024, 6, 1), QTime(12, 0, 0));
    const CellKey answered{"Planet", 3, "Saturn <astro:6>"};
    LearningHistory twin(path);
    twin.load();
    twin.recordAnswer(answered, true, now);
    const std::vector<CellRecord> played = twin.records();
    auto history = std::make_shared<LearningHistory>(path);
    history->load();
    return {folderOf(path), "lernstand.tsv", {historyText(firstHistory()), historyText(played)},
        [history, answered, now](int version) {
            ASSERT_EQ(version, 2);
            history->recordAnswer(answered, true, now);
        },
        [history] { return history->save(); },
        [path, played](int version) {
            LearningHistory reader(path);
            EXPECT_TRUE(reader.load().found);
            EXPECT_EQ(reader.records(), version == 1 ? firstHistory() : played);
        },
        [history, played](int version) {
            ASSERT_EQ(history->records(), version == 1 ? firstHistory() : played)
                << "the history in memory is not version " << version << ": an answer was lost";
        }};
}

struct FullDiskCase {
    const char* kind;
    // Writes version 1 into the folder and reads it into the object.
    SaveTarget (*target)(const TempDir& dir);
};

void PrintTo(const FullDiskCase& c, std::ostream* os)
{
    *os << c.kind;
}

// The room a full disk leaves: from no byte at all, through a few bytes, half the new file and
// the old file's size, to all of the new file but its last byte; every one too little for it.
std::vector<rlim_t> tooLittleRoom(const SaveTarget& target)
{
    const rlim_t needed = target.versions[1].size();
    std::vector<rlim_t> rooms;
    for (const rlim_t room : {rlim_t{0}, rlim_t{1}, rlim_t{5}, rlim_t{40}, rlim_t{100}, needed / 2,
             rlim_t{target.versions[0].size()}, needed - 1}) {
        if (room < needed)
            rooms.push_back(room);
    }
    std::sort(rooms.begin(), rooms.end());
    rooms.erase(std::unique(rooms.begin(), rooms.end()), rooms.end());
    return rooms;
}

std::string fileKind(const testing::TestParamInfo<FullDiskCase>& c)
{
    return c.param.kind;
}

class FullDisk : public testing::TestWithParam<FullDiskCase> {};

// The save reports the failure with its reason, the old file stays as it was and nothing is left
// beside it, the object keeps what the player did, and the next save with room writes it out.
TEST_P(FullDisk, SaveFailsWithoutLosingWhatThePlayerDid)
{
    std::vector<rlim_t> rooms;
    {
        const TempDir sizes;
        rooms = tooLittleRoom(GetParam().target(sizes));
    }
    ASSERT_GE(rooms.size(), 5u);
    for (const rlim_t room : rooms) {
        SCOPED_TRACE(testing::Message() << "room for " << room << " bytes");
        const TempDir dir;
        const SaveTarget target = GetParam().target(dir);
        if (HasFatalFailure())
            return;
        const std::string path = target.path();
        ASSERT_NE(target.versions[0], target.versions[1]);
        ASSERT_EQ(readBytes(path), target.versions[0]);
        target.expectHolds(1);
        target.put(2);
        if (HasFatalFailure())
            return;

        {
            const FileSizeLimit fullDisk(room);
            ASSERT_TRUE(fullDisk.ok());
            const SaveResult saved = target.save();
            EXPECT_FALSE(saved);
            EXPECT_EQ(saved.whyNot(), path + ": Die Datei ist zu gro\xDF");
            // The player may try again on the same full disk; that changes nothing either.
            EXPECT_FALSE(target.save());
        }
        EXPECT_EQ(readBytes(path), target.versions[0]) << "the old file was damaged";
        target.expectHolds(2);
        EXPECT_EQ(namesIn(target.folder), std::vector<std::string>{target.fileName});
        target.expectReadsAs(1);

        ASSERT_TRUE(target.save());
        EXPECT_EQ(readBytes(path), target.versions[1]) << "what was kept in memory did not reach the file";
        EXPECT_EQ(namesIn(target.folder), std::vector<std::string>{target.fileName});
        target.expectReadsAs(2);
    }
}

// Room for exactly the file is enough: the sizes above fail for want of room and nothing else.
TEST_P(FullDisk, SaveFitsIntoExactlyItsSize)
{
    const TempDir dir;
    const SaveTarget target = GetParam().target(dir);
    target.put(2);
    if (HasFatalFailure())
        return;
    {
        const FileSizeLimit fullDisk(target.versions[1].size());
        ASSERT_TRUE(fullDisk.ok());
        EXPECT_TRUE(target.save());
    }
    EXPECT_EQ(readBytes(target.path()), target.versions[1]);
}

INSTANTIATE_TEST_SUITE_P(SavedFiles, FullDisk,
    testing::Values(FullDiskCase{"HighScores", highScoreTarget}, FullDiskCase{"Options", optionsTarget},
        FullDiskCase{"LearningHistory", historyTarget}),
    fileKind);

} // namespace
