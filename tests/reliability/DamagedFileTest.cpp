// SPDX-License-Identifier: GPL-3.0-or-later
// Files damaged before the game starts (options, high scores, learning history): cut short at
// any byte, as a program writing them in place leaves them when it dies, or kept at their length
// with the end turned to zero bytes, as a power loss can leave them. A start reads what is still
// whole, keeps the defaults for the rest, and the next save writes a whole, valid file.
#include "SavedFiles.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

using namespace reliability;

namespace {

enum class Damage { Cut, ZeroedEnd };

const char* describe(Damage damage)
{
    return damage == Damage::Cut ? "cut at byte " : "zero bytes from byte ";
}

std::string damaged(const std::string& whole, std::size_t cut, Damage damage)
{
    std::string bytes = whole.substr(0, cut);
    if (damage == Damage::ZeroedEnd)
        bytes.resize(whole.size(), '\0');
    return bytes;
}

// The lines of the layout that end, with their line feed, before the damage.
std::vector<std::string> wholeLinesBefore(
    const std::vector<std::string>& layout, const StoredSettings& inFile, std::size_t cut)
{
    std::vector<std::string> whole;
    std::size_t end = 0;
    for (const std::string& line : layout) {
        end += fileLine(line, inFile).size() + 1;
        if (end > cut)
            break;
        whole.push_back(line);
    }
    return whole;
}

// The settings of the given key lines, one by one, as a start reads them from the file.
void expectKeysRead(const Options& reader, const std::vector<std::string>& keyLines, const StoredSettings& saved)
{
    const StoredSettings read = reader.Stored;
    for (const std::string& line : keyLines) {
        if (isComment(line) || !keyField(line).read)
            continue;
        const KeyField& field = keyField(line);
        if (field.number)
            EXPECT_EQ(read.*field.number, saved.*field.number) << "setting " << line;
        else
            EXPECT_EQ(read.*field.flag, saved.*field.flag) << "setting " << line;
    }
}

} // namespace

TEST(DamagedFile, OptionsFileDamagedAtAnyByte)
{
    const std::vector<std::string>& layout = playerLayout();
    const StoredSettings inFile = secondSettings();
    const std::string whole = optionsText(layout, inFile);
    // What the player sets after the start; every value differs from both the file and the defaults.
    const StoredSettings changed{.GameType = 3, .Time = 1, .Level = 1, .StartCol = 5, .Highlight = true,
        .DBlock = true, .SoundBits = 6, .Debug = false, .LastPath = false, .Shade = false, .WinState = 1};

    // Saving is slow (it waits for the disk), so it is checked at the places that matter: the
    // start, and a byte before, at and after the end of every line.
    std::set<std::size_t> saveAt{0};
    std::size_t end = 0;
    for (const std::string& line : layout) {
        end += fileLine(line, inFile).size() + 1;
        for (const std::size_t cut : {end - 1, end, end + 1})
            saveAt.insert(std::min(cut, whole.size()));
    }

    TempDir dir;
    const std::string path = dir.path("options.cfg");
    for (const Damage damage : {Damage::Cut, Damage::ZeroedEnd}) {
        for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
            SCOPED_TRACE(testing::Message() << describe(damage) << cut << " of " << whole.size());
            writeBytes(path, damaged(whole, cut, damage));
            const std::vector<std::string> kept = wholeLinesBefore(layout, inFile, cut);

            Options options(path);
            ASSERT_EQ(options.Stored, settingsReadFrom(kept, inFile));
            std::vector<std::string> keptLines;
            for (const std::string& line : kept)
                keptLines.push_back(fileLine(line, inFile));
            ASSERT_EQ(options.Lines, keptLines) << "a cut line or zero bytes were taken for a line";
            if (saveAt.count(cut) == 0)
                continue;

            options.Stored = changed;
            ASSERT_TRUE(options.Save());
            const std::string saved = readBytes(path).value_or("<unreadable>");
            const std::string keptText = optionsText(kept, changed);
            EXPECT_EQ(saved.substr(0, keptText.size()), keptText) << "a line the file held whole is missing";
            EXPECT_TRUE(saved.empty() || saved.back() == '\n') << "the saved file ends in a cut line";
            EXPECT_EQ(saved.find('\0'), std::string::npos) << "zero bytes were written back";
            const Options reader(path);
            expectKeysRead(reader, kept, changed);
        }
    }
}

TEST(DamagedFile, HighScoreFileDamagedAtAnyByte)
{
    const Table original = secondTable();
    const std::string image = imageOf(original);
    const Entry newBest{nameField("Nach dem Absturz"), 9000};
    // The new result goes into the last category, which lies at the end of the file.
    const Slot best{1, 2, 2, 1};
    const auto inBestCategory = [&](const Slot& s) {
        return s.timeMode == best.timeMode && s.level == best.level && s.gameType == best.gameType;
    };

    // Saving is slow, so it is checked at the start, the middle, and a byte before, at and after
    // the ends of the first, middle and last records.
    std::set<std::size_t> saveAt{0, HighScoreFileSize / 2};
    for (const std::size_t k : {std::size_t{1}, std::size_t{2}, std::size_t{3}, RecordCount / 2 - 1, RecordCount / 2,
             RecordCount / 2 + 1, RecordCount - 2, RecordCount - 1, RecordCount})
        for (const std::size_t cut : {k * RecordSize - 1, k * RecordSize, k * RecordSize + 1})
            saveAt.insert(std::min(cut, HighScoreFileSize));

    TempDir dir;
    const std::string path = dir.path("hscore.hsl");
    for (const Damage damage : {Damage::Cut, Damage::ZeroedEnd}) {
        for (std::size_t cut = 0; cut <= HighScoreFileSize; ++cut) {
            SCOPED_TRACE(testing::Message() << describe(damage) << cut);
            const std::string bytes = damaged(image, cut, damage);
            writeBytes(path, bytes);

            HighScoreTable table(path);
            for (const Slot& s : allSlots()) {
                const std::size_t begin = recordOf(s) * RecordSize;
                const Entry& entry = at(table.Entries, s);
                if (begin + RecordSize <= cut)
                    ASSERT_EQ(entry, at(original, s)) << s << ": a whole record was not read";
                else if (damage == Damage::Cut)
                    ASSERT_EQ(entry, EmptyEntry) << s << ": a missing record did not keep the empty entry";
                else
                    ASSERT_EQ(entry.Name, bytes.substr(begin, 20)) << s << ": a damaged name was not kept raw";
            }
            if (saveAt.count(cut) == 0)
                continue;

            const Table loaded = table.Entries;
            ASSERT_EQ(findRank(table, newBest.Score, best.timeMode, best.level, best.gameType), 1);
            insert(table, 1, best.timeMode, best.level, best.gameType);
            table.At(1, best.timeMode, best.level, best.gameType).Name = newBest.Name;
            ASSERT_TRUE(table.Save());
            const std::string saved = readBytes(path).value_or("<unreadable>");
            ASSERT_EQ(saved.size(), HighScoreFileSize);
            for (const Slot& s : allSlots()) {
                if (inBestCategory(s))
                    continue;
                const std::size_t begin = recordOf(s) * RecordSize;
                const std::string record = saved.substr(begin, RecordSize);
                if (begin + RecordSize <= cut) {
                    EXPECT_EQ(record, image.substr(begin, RecordSize)) << s;
                } else if (damage == Damage::Cut) {
                    EXPECT_EQ(record, padded("----") + "0000") << s;
                } else if (begin >= cut) {
                    // A name of zero bytes ends at once: a blank name with no points.
                    EXPECT_EQ(record, std::string(20, ' ') + "0000") << s;
                } else {
                    const std::size_t nameBytes = std::min<std::size_t>(cut - begin, 19);
                    EXPECT_EQ(record.substr(0, 20), padded(image.substr(begin, nameBytes))) << s;
                }
            }

            HighScoreTable reader(path);
            EXPECT_EQ(reader.At(1, best.timeMode, best.level, best.gameType), newBest);
            for (int place = 2; place <= 9; ++place)
                EXPECT_EQ(reader.At(place, best.timeMode, best.level, best.gameType).Score,
                    at(loaded, {place - 1, best.timeMode, best.level, best.gameType}).Score)
                    << "place " << place;
            // What was saved is a valid file: read and saved again, it stays byte for byte the same.
            reader.FileName = dir.path("again.hsl");
            ASSERT_TRUE(reader.Save());
            EXPECT_EQ(readBytes(reader.FileName), saved);
        }
    }
}

TEST(DamagedFile, LearningHistoryDamagedAtAnyByte)
{
    const std::vector<CellRecord> records = historyAfter(3, 12);
    const std::string whole = historyText(records);
    // Where each line ends, after its line feed: the version line, the header, then the records.
    std::vector<std::size_t> lineEnds{whole.find('\n') + 1, HistoryHead.size()};
    for (const CellRecord& record : records)
        lineEnds.push_back(lineEnds.back() + historyLine(record).size());
    ASSERT_EQ(lineEnds.back(), whole.size());

    // Saving is slow, so it is checked at the start and a byte before, at and after every line's end.
    std::set<std::size_t> saveAt{0};
    for (const std::size_t end : lineEnds)
        for (const std::size_t cut : {end - 1, end, end + 1})
            saveAt.insert(std::min(cut, whole.size()));

    // A new cell: its first right answer under the model.
    const CellRecord newAnswer = cellRecord("Planet", 3, "Saturn <astro:6>", 1, 1, 1,
        QDateTime(QDate(2024, 6, 1), QTime(12, 0, 0)), toFourDecimals(Fsrs().first(Grade::Good)), "r");
    TempDir dir;
    const std::string path = dir.path("lernstand.tsv");
    for (const Damage damage : {Damage::Cut, Damage::ZeroedEnd}) {
        for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
            SCOPED_TRACE(testing::Message() << describe(damage) << cut << " of " << whole.size());
            writeBytes(path, damaged(whole, cut, damage));
            // The records whose lines end before the damage; what follows them, a cut line or
            // the zero bytes, is one line that does not read.
            std::vector<CellRecord> kept;
            for (std::size_t r = 0; r < records.size() && lineEnds[r + 2] <= cut; ++r)
                kept.push_back(records[r]);
            const bool atLineEnd = cut == 0 || std::find(lineEnds.begin(), lineEnds.end(), cut) != lineEnds.end();
            const bool damagedRest = cut < whole.size() && (damage == Damage::ZeroedEnd || !atLineEnd);

            LearningHistory history(path);
            const LearningHistory::LoadReport report = history.load();
            ASSERT_TRUE(report.found);
            ASSERT_FALSE(report.foreign) << "a damaged file of ours was taken for someone else's";
            ASSERT_EQ(report.skippedLines, damagedRest ? 1 : 0);
            ASSERT_EQ(history.records(), kept) << "a cut line or zero bytes were taken for a record";
            if (saveAt.count(cut) == 0)
                continue;

            history.recordAnswer(newAnswer.key, true, newAnswer.lastAsked);
            ASSERT_TRUE(history.save());
            kept.push_back(newAnswer);
            EXPECT_EQ(readBytes(path), historyText(kept)) << "the save did not write a whole, valid file";
            LearningHistory reader(path);
            EXPECT_EQ(reader.load().skippedLines, 0);
            EXPECT_EQ(reader.records(), kept);
        }
    }
}
