// A full disk during a save of the options, the high scores or the learning history, at several
// sizes: from a disk that takes no byte at all to one that takes all but the last byte. The save
// reports the failure, the old file stays as it was, the game keeps what the player did, and the
// next save on a disk with room writes it out.
#include "SavedFiles.h"

#include "FileSizeLimit.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <filesystem>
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
void playRound(handleHighScore& table)
{
    ASSERT_EQ(findRank(table, 9500, 1, 2, 0), 1);
    insert(table, 1, 1, 2, 0);
    table.At(1, 1, 2, 0).Name = nameField("Neue Bestleistung");
    const int fifth = table.At(5, 0, 0, 1).Score;
    ASSERT_EQ(findRank(table, fifth + 1, 0, 0, 1), 5);
    insert(table, 5, 0, 0, 1);
    table.At(5, 0, 0, 1).Name = nameField("Mittelfeld");
}

} // namespace

TEST(FullDisk, HighScoreSaveFailsWithoutLosingAResult)
{
    const Table old = firstTable();
    const std::string oldImage = imageOf(old);
    ASSERT_EQ(oldImage.size(), HighScoreFileSize);
    // From nothing at all to one byte short of the table.
    for (const rlim_t room : {rlim_t{0}, rlim_t{1}, rlim_t{100}, rlim_t{HighScoreFileSize - 1}}) {
        SCOPED_TRACE(testing::Message() << "room for " << room << " bytes");
        TempDir dir;
        const std::string path = dir.write("hscore.hsl", oldImage);
        handleHighScore table(path);
        ASSERT_TRUE(table.Entries == old);
        playRound(table);
        if (HasFatalFailure())
            return;
        const Table played = table.Entries;

        {
            const FileSizeLimit fullDisk(room);
            ASSERT_TRUE(fullDisk.ok());
            std::string whyNot;
            EXPECT_EQ(table.Save(&whyNot), -1);
            EXPECT_EQ(whyNot, path + ": Die Datei ist zu gro\xDF");
            // The player may try again on the same full disk; that changes nothing either.
            EXPECT_EQ(table.Save(), -1);
        }
        EXPECT_EQ(readBytes(path), oldImage) << "the old file was damaged";
        EXPECT_TRUE(table.Entries == played) << "the table in memory lost a result";
        EXPECT_EQ(namesIn(folderOf(path)), std::vector<std::string>{"hscore.hsl"});
        {
            const handleHighScore reader(path);
            EXPECT_TRUE(reader.Entries == old) << "the file no longer reads as the old table";
        }

        ASSERT_EQ(table.Save(), 1);
        EXPECT_EQ(readBytes(path), imageOf(played));
        EXPECT_EQ(namesIn(folderOf(path)), std::vector<std::string>{"hscore.hsl"});
        const handleHighScore reader(path);
        EXPECT_TRUE(reader.Entries == played) << "the results kept in memory did not reach the file";
    }
}

// Room for exactly the file is enough: the sizes above fail for want of room and nothing else.
TEST(FullDisk, HighScoreSaveFitsIntoExactlyItsSize)
{
    TempDir dir;
    const std::string path = dir.write("hscore.hsl", imageOf(firstTable()));
    handleHighScore table(path);
    playRound(table);
    if (HasFatalFailure())
        return;
    {
        const FileSizeLimit fullDisk(HighScoreFileSize);
        ASSERT_TRUE(fullDisk.ok());
        EXPECT_EQ(table.Save(), 1);
    }
    EXPECT_EQ(readBytes(path), imageOf(table.Entries));
}

TEST(FullDisk, OptionsSaveFailsWithoutLosingASetting)
{
    const std::string oldText = optionsText(playerLayout(), firstSettings());
    const std::string newText = optionsText(playerLayout(), secondSettings());
    ASSERT_GT(newText.size(), 10u);
    // Nothing, a few bytes, half the new file and all of it but its last byte.
    for (const rlim_t room : {rlim_t{0}, rlim_t{5}, rlim_t{newText.size() / 2}, rlim_t{newText.size() - 1}}) {
        SCOPED_TRACE(testing::Message() << "room for " << room << " bytes");
        TempDir dir;
        const std::string path = dir.write("options.cfg", oldText);
        Options options(path);
        ASSERT_EQ(options.Stored, settingsReadFrom(playerLayout(), firstSettings()));
        options.Stored = secondSettings();

        {
            const FileSizeLimit fullDisk(room);
            ASSERT_TRUE(fullDisk.ok());
            std::string whyNot;
            EXPECT_EQ(options.Save(&whyNot), -1);
            EXPECT_EQ(whyNot, path + ": Die Datei ist zu gro\xDF");
            EXPECT_EQ(options.Save(), -1);
        }
        EXPECT_EQ(readBytes(path), oldText) << "the old file was damaged";
        EXPECT_EQ(options.Stored, secondSettings()) << "the settings in memory changed";
        // The lines were updated for the save and stay so, ready for the next one.
        EXPECT_EQ(options.Lines, linesOf(newText));
        EXPECT_EQ(namesIn(folderOf(path)), std::vector<std::string>{"options.cfg"});
        {
            const Options reader(path);
            EXPECT_EQ(reader.Stored, settingsReadFrom(playerLayout(), firstSettings()));
        }

        ASSERT_EQ(options.Save(), 1);
        EXPECT_EQ(readBytes(path), newText);
        EXPECT_EQ(namesIn(folderOf(path)), std::vector<std::string>{"options.cfg"});
        const Options reader(path);
        EXPECT_EQ(reader.Stored, settingsReadFrom(playerLayout(), secondSettings()))
            << "the settings kept in memory did not reach the file";
    }
}

TEST(FullDisk, OptionsSaveFitsIntoExactlyItsSize)
{
    TempDir dir;
    const std::string path = dir.write("options.cfg", optionsText(playerLayout(), firstSettings()));
    Options options(path);
    options.Stored = secondSettings();
    const std::string newText = optionsText(playerLayout(), secondSettings());
    {
        const FileSizeLimit fullDisk(newText.size());
        ASSERT_TRUE(fullDisk.ok());
        EXPECT_EQ(options.Save(), 1);
    }
    EXPECT_EQ(readBytes(path), newText);
}

TEST(FullDisk, LearningHistorySaveFailsWithoutLosingAnAnswer)
{
    const std::string oldText = historyText(firstHistory());
    for (const rlim_t room : {rlim_t{0}, rlim_t{40}, rlim_t{oldText.size()}}) {
        SCOPED_TRACE(testing::Message() << "room for " << room << " bytes");
        TempDir dir;
        const std::string path = dir.write("lernstand.tsv", oldText);
        LearningHistory history(path);
        history.load();
        ASSERT_EQ(history.records(), firstHistory());
        const QDateTime now(QDate(2024, 6, 1), QTime(12, 0, 0));
        history.recordAnswer({"Planet", 3, "Saturn <astro:6>"}, true, now);
        const std::vector<CellRecord> played = history.records();

        {
            const FileSizeLimit fullDisk(room);
            ASSERT_TRUE(fullDisk.ok());
            std::string whyNot;
            EXPECT_FALSE(history.save(&whyNot));
            EXPECT_EQ(whyNot, path + ": Die Datei ist zu gro\xDF");
        }
        EXPECT_EQ(readBytes(path), oldText) << "the old file was damaged";
        EXPECT_EQ(history.records(), played) << "the answer in memory was lost";
        EXPECT_EQ(namesIn(folderOf(path)), std::vector<std::string>{"lernstand.tsv"});

        ASSERT_TRUE(history.save());
        EXPECT_EQ(readBytes(path), historyText(played));
    }
}
