// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score table: its ranking rules, and the file it lives in byte for byte.
#include "HighScoreTable.h"

#include "FileSizeLimit.h"
#include "HighScoreByNumbers.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <ostream>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using Entry = HighScoreTable::Entry;

// Readable failures: names may hold blanks, NUL bytes and Windows-1252 bytes.
void PrintTo(const Entry& entry, std::ostream* os)
{
    *os << "{" << testing::PrintToString(entry.Name) << ", " << entry.Score << "}";
}

namespace {

// One past the ninth place: findRank answers it when a score earns nothing, and insert ignores it
// like any other place outside 1 to 9.
constexpr int NoPlace = 10;
// Twenty bytes of name followed by four characters of score, with no separator or line end between
// records.
constexpr std::size_t RecordSize = 24;
// 162 is 2 game types * 3 levels * 3 time modes * 9 places, which makes 3888 bytes.
constexpr std::size_t FileSize = 162 * RecordSize;
constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();

// The fields stand in the argument order of At and RecordNumber. Places count from 1, the other
// three from 0.
struct Slot {
    int place;
    int timeMode;
    int level;
    int gameType;
};

// Lets a Slot go into SCOPED_TRACE messages and failure output, so that a failed check inside a
// loop over the table names the entry it concerns.
std::ostream& operator<<(std::ostream& os, const Slot& s)
{
    return os << "place " << s.place << ", time mode " << s.timeMode << ", level " << s.level
              << ", game type " << s.gameType;
}

// Every entry of the table, in file order.
std::vector<Slot> allSlots()
{
    // The innermost loop runs fastest in the file, so the position of a slot in this vector equals
    // its record number; changing the nesting would break that order.
    std::vector<Slot> slots;
    for (int gameType = 0; gameType < 2; ++gameType)
        for (int level = 0; level < 3; ++level)
            for (int timeMode = 0; timeMode < 3; ++timeMode)
                for (int place = 1; place <= 9; ++place)
                    slots.push_back({place, timeMode, level, gameType});
    return slots;
}

// The file order written out on its own, so a slip in the class cannot hide behind itself.
std::size_t recordOf(const Slot& s)
{
    // Each factor is the number of records one step skips: 9 places, 3 * 9 = 27 per level, 3 * 27
    // = 81 per game type. Place 5, time mode 2, level 1, game type 0 gives 27 + 18 + 5 - 1 = 49.
    return static_cast<std::size_t>(81 * s.gameType + 27 * s.level + 9 * s.timeMode + s.place - 1);
}

// Returns a reference into the table, so tests can assign through it as well as read.
Entry& at(HighScoreTable& table, const Slot& s)
{
    return table.At(s.place, s.timeMode, s.level, s.gameType);
}

// Besides filling up with blanks this also cuts: text longer than the width loses its end.
std::string padded(std::string text, std::size_t width = 20)
{
    text.resize(width, ' ');
    return text;
}

// The value must lie in 0..9999. With more than four characters the unsigned subtraction would
// wrap and ask for a huge string. The callers pass record numbers, at most 161.
std::string zeroPadded(int value)
{
    std::string digits = std::to_string(value);
    return std::string(4 - digits.size(), '0') + digits;
}

// A file whose record k is named "record k" and holds k points.
std::string numberedImage()
{
    // Name and score both carry the record number, so an entry loaded from the wrong offset shows
    // up in either half.
    std::string image;
    for (int k = 0; k < 162; ++k)
        image += padded("record " + std::to_string(k)) + zeroPadded(k);
    return image;
}

// The name is expected with its trailing blanks, because loading keeps all twenty bytes of the
// field instead of trimming them.
Entry numberedEntry(const Slot& s)
{
    const auto k = static_cast<int>(recordOf(s));
    return {padded("record " + std::to_string(k)), k};
}

// The name has no padding here, while "----" read from a file comes back twenty characters long.
// Comparing with this entry therefore also tells an entry that was never loaded from one that was.
const Entry EmptyEntry{"----", 0};

// Places 1..9 of one category named "P1".."P9" with 900, 800, ... 100 points.
void fillCategory(HighScoreTable& table, int timeMode, int level, int gameType)
{
    // The steps of 100 leave room between neighbours, so a test can aim a score at one chosen
    // place, such as 650 for place 4.
    for (int place = 1; place <= 9; ++place)
        table.At(place, timeMode, level, gameType) = {"P" + std::to_string(place), (10 - place) * 100};
}

// ---------------------------------------------------------------------------------------------
// Construction and the empty table

TEST(HighScoreTable, MissingFileGivesEmptyTableAndIsNotCreated)
{
    TempDir dir;
    const std::string path = dir.path("Daten/hscore.hsl");
    HighScoreTable table(path);

    EXPECT_EQ(table.FileName, path);
    EXPECT_EQ(table.PendingScore, 0);
    for (const Slot& s : allSlots()) {
        SCOPED_TRACE(testing::Message() << s);
        EXPECT_EQ(at(table, s), EmptyEntry);
        // Nothing is greater than the empty table's 0 except a real result.
        EXPECT_EQ(findRank(table, 0, s.timeMode, s.level, s.gameType), NoPlace);
        // A negative score must not pass for a result either: -3 is below the stored 0.
        EXPECT_EQ(findRank(table, -3, s.timeMode, s.level, s.gameType), NoPlace);
        EXPECT_EQ(findRank(table, 1, s.timeMode, s.level, s.gameType), 1);
    }
    // Checked after all the ranking calls, so it covers them as well as the constructor. The
    // parent folder must not appear either.
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(dir.path("Daten")));
}

TEST(HighScoreTable, DefaultFileIsInDatenUnderTheWorkingDirectory)
{
    TempDir dir;
    std::filesystem::create_directories(dir.path("Daten"));
    dir.write("Daten/hscore.hsl", numberedImage());

    const std::filesystem::path before = std::filesystem::current_path();
    // The default file name is relative, so the working directory has to be changed before the
    // table is constructed, as the constructor loads the file. It is put back at once, so the
    // later tests do not run inside the temporary folder.
    std::filesystem::current_path(dir.path(""));
    HighScoreTable table;
    std::filesystem::current_path(before);

    EXPECT_EQ(table.FileName, "Daten/hscore.hsl");
    EXPECT_EQ(table.PendingScore, 0);
    // The first and the last record together show that the whole file was read, not just its
    // beginning.
    EXPECT_EQ(table.At(1, 0, 0, 0), (Entry{padded("record 0"), 0}));
    EXPECT_EQ(table.At(9, 2, 2, 1), (Entry{padded("record 161"), 161}));
}

TEST(HighScoreTable, AtRefusesPlacesAndCategoriesOutsideTheTable)
{
    TempDir dir;
    HighScoreTable table(dir.path("hscore.hsl"));
    // Each row breaks a single index, first by one step beyond either end of its range, then with
    // extreme integers, where arithmetic done before the range check could overflow.
    const std::vector<Slot> outside = {
        {0, 0, 0, 0}, {10, 0, 0, 0}, {1, -1, 0, 0}, {1, 3, 0, 0}, {1, 0, -1, 0},
        {1, 0, 3, 0}, {1, 0, 0, -1}, {1, 0, 0, 2}, {IntMin, 0, 0, 0}, {1, IntMax, 0, 0},
    };
    for (const Slot& s : outside) {
        SCOPED_TRACE(testing::Message() << s);
        EXPECT_THROW(at(table, s), std::out_of_range);
        // The const overload of At is a separate function, so its range check needs a test of its
        // own.
        const HighScoreTable& constTable = table;
        EXPECT_THROW(constTable.At(s.place, s.timeMode, s.level, s.gameType), std::out_of_range);
    }
}

// ---------------------------------------------------------------------------------------------
// The order of the records in the file

TEST(HighScoreFile, RecordNumberFollowsGameTypeLevelTimeModePlace)
{
    struct Case {
        Slot slot;
        int record;
    };
    // The numbers are written as literals so that they depend on neither RecordNumber nor
    // recordOf. Place 3, time mode 1, level 2, game type 1 is 81 + 54 + 9 + 2 = 146.
    const std::vector<Case> cases = {
        {{1, 0, 0, 0}, 0},   // the first record: easy, unlimited, path asked, best place
        {{1, 1, 0, 0}, 9},   // the 10th: the next time mode
        {{1, 0, 1, 0}, 27},  // the 28th: the next level
        {{9, 0, 0, 0}, 8},   {{1, 0, 0, 1}, 81}, {{5, 2, 1, 0}, 49},
        {{3, 1, 2, 1}, 146}, {{9, 2, 2, 1}, 161},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slot);
        EXPECT_EQ(HighScoreTable::RecordNumber(c.slot.place, c.slot.timeMode, c.slot.level, c.slot.gameType),
            c.record);
    }

    // 162 different numbers with 0 as the smallest and 161 as the largest leave no gap, so the
    // mapping fills the file exactly.
    std::set<int> seen;
    for (const Slot& s : allSlots())
        seen.insert(HighScoreTable::RecordNumber(s.place, s.timeMode, s.level, s.gameType));
    EXPECT_EQ(seen.size(), 162u) << "two entries share a record";
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 161);
}

TEST(HighScoreFile, SaveWritesEveryEntryAtItsRecord)
{
    TempDir dir;
    HighScoreTable table(dir.path("hscore.hsl"));
    // The longest result, such as "g1 l2 t2 p9", has 11 characters and so stays clear of the cut
    // that saving makes after 19.
    auto nameOf = [](const Slot& s) {
        return "g" + std::to_string(s.gameType) + " l" + std::to_string(s.level) + " t"
            + std::to_string(s.timeMode) + " p" + std::to_string(s.place);
    };
    // Four digits each and all different, so a misplaced score shows as well as a misplaced name.
    auto scoreOf = [](const Slot& s) {
        // The parts cannot collide: place, time mode and level add at most 9 + 20 + 60 = 89, less
        // than the 100 of a game type. The range is 1001 to 1189, so std::to_string already gives
        // the four characters of the field.
        return 1000 + 100 * s.gameType + 30 * s.level + 10 * s.timeMode + s.place;
    };
    for (const Slot& s : allSlots())
        at(table, s) = {nameOf(s), scoreOf(s)};

    ASSERT_TRUE(table.Save());
    const std::string file = dir.read("hscore.hsl");
    ASSERT_EQ(file.size(), FileSize);
    for (const Slot& s : allSlots()) {
        SCOPED_TRACE(testing::Message() << s);
        // The offset comes from recordOf and not from the class, so an error in RecordNumber
        // cannot cancel itself out here.
        EXPECT_EQ(file.substr(recordOf(s) * RecordSize, RecordSize), padded(nameOf(s)) + std::to_string(scoreOf(s)));
    }

    // The three records the file layout is usually explained by.
    EXPECT_EQ(file.substr(0 * RecordSize, 20), padded("g0 l0 t0 p1"));
    EXPECT_EQ(file.substr(9 * RecordSize, 20), padded("g0 l0 t1 p1"));
    EXPECT_EQ(file.substr(27 * RecordSize, 20), padded("g0 l1 t0 p1"));
}

TEST(HighScoreFile, LoadPutsEveryRecordIntoItsEntry)
{
    TempDir dir;
    HighScoreTable table(dir.write("hscore.hsl", numberedImage()));
    for (const Slot& s : allSlots()) {
        SCOPED_TRACE(testing::Message() << s);
        EXPECT_EQ(at(table, s), numberedEntry(s));
    }
    // Three fixed points with literal numbers, independent of the recordOf formula that the loop
    // above relies on.
    EXPECT_EQ(table.At(1, 0, 0, 0), (Entry{padded("record 0"), 0}));
    EXPECT_EQ(table.At(1, 1, 0, 0), (Entry{padded("record 9"), 9}));
    EXPECT_EQ(table.At(1, 0, 1, 0), (Entry{padded("record 27"), 27}));
}

// ---------------------------------------------------------------------------------------------
// Ranking and inserting

TEST(HighScoreRank, ScoreMustBeatTheStoredOneToTakeItsPlace)
{
    TempDir dir;
    HighScoreTable table(dir.path("hscore.hsl"));
    fillCategory(table, 1, 2, 1);

    struct Case {
        int score;
        int place;
    };
    // The category holds 900 down to 100. 850 lies between 900 and 800 and takes place 2. 500 only
    // equals the fifth entry, so it ranks sixth, as does 499, which still beats the 400 there.
    const std::vector<Case> cases = {
        {901, 1},   {IntMax, 1},  {900, 2}, // equal to the best ranks below it
        {850, 2},   {500, 6},     {499, 6}, {101, 9}, // beats only the ninth
        {100, NoPlace}, // equal to the ninth
        {99, NoPlace},  {0, NoPlace}, {-5, NoPlace}, {IntMin, NoPlace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "score " << c.score);
        EXPECT_EQ(findRank(table, c.score, 1, 2, 1), c.place);
        // findRank remembers the score even when it earns no place; insert later takes the score
        // from PendingScore.
        EXPECT_EQ(table.PendingScore, c.score);
    }

    // The neighbouring categories still hold the empty table.
    EXPECT_EQ(findRank(table, 150, 1, 2, 0), 1);
    EXPECT_EQ(findRank(table, 150, 0, 2, 1), 1);
    EXPECT_EQ(findRank(table, 150, 1, 1, 1), 1);
}

TEST(HighScoreRank, CategoryOutsideTheTableEarnsNoPlaceAndInsertsNothing)
{
    TempDir dir;
    HighScoreTable table(dir.write("hscore.hsl", numberedImage()));
    // A full copy, so the comparison below also catches a write that lands in some other category.
    const HighScoreTable::Table before = table.Entries;
    struct Category {
        int timeMode;
        int level;
        int gameType;
    };
    const std::vector<Category> outside = {
        {-1, 0, 0}, {3, 0, 0}, {0, -1, 0}, {0, 3, 0},      {0, 0, -1},
        {0, 0, 2},  {2, 2, 2}, {IntMin, 1, 1}, {1, IntMax, 1}, {1, 1, IntMin},
    };
    for (const Category& c : outside) {
        SCOPED_TRACE(testing::Message() << "time mode " << c.timeMode << ", level " << c.level
                                        << ", game type " << c.gameType);
        EXPECT_EQ(findRank(table, 5000, c.timeMode, c.level, c.gameType), NoPlace);
        EXPECT_EQ(table.PendingScore, 5000);
        // insert is called in spite of the missing rank. The pending 5000 is higher than any score
        // in the table, so a stray write could not go unnoticed.
        for (int place = 1; place <= 9; ++place)
            insert(table, place, c.timeMode, c.level, c.gameType);
        EXPECT_TRUE(table.Entries == before);
    }
}

TEST(HighScoreInsert, InsertAtEachPlaceMovesTheRestDownAndDropsTheNinth)
{
    for (int place = 1; place <= 9; ++place) {
        SCOPED_TRACE(testing::Message() << "place " << place);
        TempDir dir;
        HighScoreTable table(dir.write("hscore.hsl", numberedImage()));
        fillCategory(table, 2, 0, 1);
        // Taken before the insertion and then edited by hand below, so it describes the whole
        // table as it should look afterwards.
        HighScoreTable::Table expected = table.Entries;

        // Halfway between two neighbours: place 4 gets 650, below the 700 of place 3 and above the
        // 600 it pushes down.
        const int score = (10 - place) * 100 + 50;
        // This call has to come before insert, which has no score parameter and stores the pending
        // score that findRank leaves behind.
        ASSERT_EQ(findRank(table, score, 2, 0, 1), place);
        insert(table, place, 2, 0, 1);

        for (int p = 1; p <= 9; ++p) {
            // Entries is indexed by place - 1, time mode, level and game type, with the place
            // outermost; in the file the place is the index that varies fastest.
            Entry& want = expected.at(static_cast<std::size_t>(p - 1)).at(2).at(0).at(1);
            // A new entry gets a name of 21 blanks, one more than the file field holds. From there
            // on each place takes over its upper neighbour: p = 5 expects "P4" with (11 - 5) * 100
            // = 600, and the old "P9" disappears.
            if (p == place)
                want = {std::string(21, ' '), score};
            else if (p > place)
                want = {"P" + std::to_string(p - 1), (11 - p) * 100};
        }
        for (const Slot& s : allSlots()) {
            SCOPED_TRACE(testing::Message() << s);
            EXPECT_EQ(at(table, s), expected.at(static_cast<std::size_t>(s.place - 1))
                                        .at(static_cast<std::size_t>(s.timeMode))
                                        .at(static_cast<std::size_t>(s.level))
                                        .at(static_cast<std::size_t>(s.gameType)));
        }
    }
}

TEST(HighScoreInsert, PlaceOutsideOneToNineInsertsNothing)
{
    TempDir dir;
    HighScoreTable table(dir.write("hscore.hsl", numberedImage()));
    fillCategory(table, 0, 1, 0);
    const HighScoreTable::Table before = table.Entries;
    // Leaves a pending score of 5000 that would take first place, so insert has something to store
    // and only the bad place can stop it.
    ASSERT_EQ(findRank(table, 5000, 0, 1, 0), 1);
    for (int place : {0, 10, -1, 11, IntMin, IntMax}) {
        SCOPED_TRACE(testing::Message() << "place " << place);
        insert(table, place, 0, 1, 0);
        EXPECT_TRUE(table.Entries == before);
    }
}

TEST(HighScoreInsert, NewBestOnTheEmptyTableReachesTheFileWithABlankName)
{
    TempDir dir;
    HighScoreTable table(dir.path("hscore.hsl"));
    ASSERT_EQ(findRank(table, 37, 0, 0, 0), 1);
    insert(table, 1, 0, 0, 0);
    EXPECT_EQ(table.At(1, 0, 0, 0), (Entry{std::string(21, ' '), 37}));
    // Both the entry just below and the last one still look empty, since the entries moved down
    // were themselves empty.
    EXPECT_EQ(table.At(2, 0, 0, 0), EmptyEntry);
    EXPECT_EQ(table.At(9, 0, 0, 0), EmptyEntry);

    ASSERT_TRUE(table.Save());
    const std::string file = dir.read("hscore.hsl");
    // Of the 21 blanks in memory only 20 reach the file, so the score still begins at byte 20.
    EXPECT_EQ(file.substr(0, RecordSize), std::string(20, ' ') + "0037");
    EXPECT_EQ(file.substr(RecordSize, RecordSize), padded("----") + "0000");
}

// ---------------------------------------------------------------------------------------------
// Names and scores in the file

TEST(HighScoreNames, TwentyCharacterNameIsKeptInMemoryAndSavedAsNineteen)
{
    TempDir dir;
    HighScoreTable table(dir.path("hscore.hsl"));
    // Exactly as long as the name field. Saving writes at most 19 characters of a name and leaves
    // the twentieth byte blank, so the "T" is lost in the file.
    const std::string name = "ABCDEFGHIJKLMNOPQRST";
    ASSERT_EQ(name.size(), 20u);
    table.At(1, 0, 0, 0) = {name, 50};
    EXPECT_EQ(table.At(1, 0, 0, 0).Name, name);

    ASSERT_TRUE(table.Save());
    // The cut applies to the written bytes only; the entry in memory keeps its full name until the
    // next Load replaces it.
    EXPECT_EQ(table.At(1, 0, 0, 0).Name, name);
    EXPECT_EQ(dir.read("hscore.hsl").substr(0, RecordSize), "ABCDEFGHIJKLMNOPQRS 0050");

    table.Load();
    EXPECT_EQ(table.At(1, 0, 0, 0), (Entry{"ABCDEFGHIJKLMNOPQRS ", 50}));
}

TEST(HighScoreNames, NameFieldAsWrittenAndReadBack)
{
    using namespace std::string_literals;
    // The second member is both what the file must hold and what the name becomes after Load,
    // since blanks are not trimmed on reading.
    struct Case {
        std::string name;
        std::string field;
    };
    // The s suffix matters for names with an embedded NUL: without it the string would be built
    // from a char pointer and end at the NUL before the table ever saw it.
    const std::vector<Case> cases = {
        {"", std::string(20, ' ')},
        {"Ada", padded("Ada")},
        {"----", padded("----")},
        {"ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKLMNOPQRS "},
        {"ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRS "},
        {std::string(21, ' '), std::string(20, ' ')},
        {"  lead and trail  ", "  lead and trail    "},
        {"Jo\0hn"s, padded("Jo")}, // a NUL ends the name, as in a C string
        {"\0abc"s, std::string(20, ' ')},
        {"J\xFC" "rgen \x80\x9F\xFF", padded("J\xFC" "rgen \x80\x9F\xFF")}, // Windows-1252 bytes pass untouched
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "name " << testing::PrintToString(c.name));
        TempDir dir;
        HighScoreTable table(dir.path("hscore.hsl"));
        table.At(4, 1, 2, 0) = {c.name, 3};
        ASSERT_TRUE(table.Save());
        const std::string file = dir.read("hscore.hsl");
        ASSERT_EQ(file.size(), FileSize);
        // Place 4, time mode 1, level 2, game type 0 is record 54 + 9 + 3 = 66, at byte 1584. A
        // record in the middle also shows that its predecessors kept their length.
        const std::size_t offset = recordOf({4, 1, 2, 0}) * RecordSize;
        EXPECT_EQ(file.substr(offset, RecordSize), c.field + "0003");

        table.Load();
        EXPECT_EQ(table.At(4, 1, 2, 0), (Entry{c.field, 3}));
    }
}

TEST(HighScoreNames, SaveAndLoadGiveTwentyCharacterNamesAndAStableFile)
{
    TempDir dir;
    HighScoreTable table(dir.path("first.hsl"));
    fillCategory(table, 1, 1, 1);
    table.At(2, 0, 2, 0).Name = "ABCDEFGHIJKLMNOPQRSTU";
    // 650 falls between "P3" with 700 and "P4" with 600, so the new entry goes in at 4 and "P4"
    // moves to 5, as the reloaded table must show.
    ASSERT_EQ(findRank(table, 650, 1, 1, 1), 4);
    insert(table, 4, 1, 1, 1);
    ASSERT_EQ(findRank(table, 1, 0, 0, 1), 1);
    insert(table, 1, 0, 0, 1);

    ASSERT_TRUE(table.Save());
    const std::string first = dir.read("first.hsl");
    // Saving again over an existing file must replace it and not append to it.
    ASSERT_TRUE(table.Save());
    EXPECT_EQ(dir.read("first.hsl"), first) << "saving the same table twice changed the file";

    HighScoreTable reloaded(dir.path("first.hsl"));
    for (const Slot& s : allSlots()) {
        SCOPED_TRACE(testing::Message() << s);
        EXPECT_EQ(at(reloaded, s).Name.size(), 20u);
        // Only the scores are compared with the original table. Its names may be unpadded, 21
        // characters long or cut by saving, so they differ from the reloaded ones.
        EXPECT_EQ(at(reloaded, s).Score, at(table, s).Score);
    }
    EXPECT_EQ(reloaded.At(4, 1, 1, 1), (Entry{std::string(20, ' '), 650}));
    EXPECT_EQ(reloaded.At(5, 1, 1, 1), (Entry{padded("P4"), 600}));

    // Changing FileName redirects the next Save without touching the loaded entries.
    reloaded.FileName = dir.path("second.hsl");
    ASSERT_TRUE(reloaded.Save());
    EXPECT_EQ(dir.read("second.hsl"), first) << "a loaded table saved again differs from its file";
    HighScoreTable again(dir.path("second.hsl"));
    EXPECT_TRUE(again.Entries == reloaded.Entries);
}

TEST(HighScoreScores, WrittenScoreAlwaysFillsFourCharacters)
{
    struct Case {
        int score;
        std::string field;
        int readBack;
    };
    // The field has room for -999 to 9999, because a minus sign uses up one of the four
    // characters. Scores beyond are held at the nearer end: 10000 is written as "9999" and -1000
    // as "-999".
    const std::vector<Case> cases = {
        {0, "0000", 0},           {7, "0007", 7},         {42, "0042", 42},
        {999, "0999", 999},       {9999, "9999", 9999},   {10000, "9999", 9999},
        {12345, "9999", 9999},    {IntMax, "9999", 9999}, {-1, "-001", -1},
        {-42, "-042", -42},       {-999, "-999", -999},   {-1000, "-999", -999},
        {IntMin, "-999", -999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "score " << c.score);
        TempDir dir;
        HighScoreTable table(dir.path("hscore.hsl"));
        table.At(1, 0, 0, 0) = {"first", c.score};
        // A neighbour right behind the tested score: a field that came out longer or shorter than
        // four characters would shift this record.
        table.At(2, 0, 0, 0) = {"second", 1};
        ASSERT_TRUE(table.Save());
        const std::string file = dir.read("hscore.hsl");
        ASSERT_EQ(file.size(), FileSize);
        EXPECT_EQ(file.substr(0, RecordSize), padded("first") + c.field);
        EXPECT_EQ(file.substr(RecordSize, RecordSize), padded("second") + "0001");

        table.Load();
        EXPECT_EQ(table.At(1, 0, 0, 0).Score, c.readBack);
        EXPECT_EQ(table.At(2, 0, 0, 0), (Entry{padded("second"), 1}));
    }
}

TEST(HighScoreScores, ScoreFieldReadsItsLeadingNumber)
{
    using namespace std::string_literals;
    struct Case {
        std::string field;
        int score;
    };
    // Leading white space and one sign are accepted, then digits up to the first other character:
    // "1-23" gives 1 and " 4 2" gives 4. Without a digit the score is 0. Literals such as "\0"
    // "123" are split because the escape would otherwise swallow the digits that follow.
    const std::vector<Case> cases = {
        {"0042", 42},  {"  42", 42}, {"   7", 7},   {"+012", 12},        {"-005", -5},
        {"-999", -999}, {"9999", 9999}, {"12ab", 12}, {"1-23", 1},      {" 4 2", 4},
        {"\t\r\n5", 5}, {"abcd", 0},   {"x123", 0},  {"    ", 0},        {"-abc", 0},
        {"+   ", 0},   {"--12", 0},   {"\0\0\0\0"s, 0}, {"\0"s "123", 0}, {"\xFF\x80" "12", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "field " << testing::PrintToString(c.field));
        ASSERT_EQ(c.field.size(), 4u);
        // Names that start with digits: a reader running past the score field would take them.
        std::string image;
        for (int k = 0; k < 162; ++k)
            image += padded("77 name") + c.field;
        TempDir dir;
        HighScoreTable table(dir.write("hscore.hsl", image));
        for (const Slot& s : allSlots()) {
            SCOPED_TRACE(testing::Message() << s);
            EXPECT_EQ(at(table, s), (Entry{padded("77 name"), c.score}));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Damaged files

TEST(HighScoreBadFile, ShortFileFillsOnlyItsWholeRecords)
{
    struct Case {
        std::size_t bytes;
        std::size_t wholeRecords;
    };
    // The second number is the byte count divided by 24, rounded down. 5 * 24 + 10 = 130 bytes
    // hold five whole records, and a file one byte short of full size loses its last record
    // entirely.
    const std::vector<Case> cases = {
        {0, 0}, {10, 0}, {23, 0}, {24, 1}, {5 * RecordSize + 10, 5}, {81 * RecordSize, 81}, {FileSize - 1, 161},
    };
    const std::string image = numberedImage();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bytes << " bytes");
        TempDir dir;
        // Loaded in full first: a reload must not keep what the shorter file no longer has.
        HighScoreTable table(dir.write("hscore.hsl", image));
        // Overwrites the file the table was loaded from, so the Load below meets the shortened
        // version under the same name.
        dir.write("hscore.hsl", image.substr(0, c.bytes));
        table.Load();
        for (const Slot& s : allSlots()) {
            SCOPED_TRACE(testing::Message() << s);
            EXPECT_EQ(at(table, s), recordOf(s) < c.wholeRecords ? numberedEntry(s) : EmptyEntry);
        }
    }
}

TEST(HighScoreBadFile, LongFileIsReadUpToItsTableAndSavedBackToSize)
{
    TempDir dir;
    const std::string image = numberedImage();
    std::string big = image;
    // The rest looks like more records, which must not shift or overwrite the table.
    while (big.size() < 1024 * 1024)
        big += padded("intruder") + "9999";
    // The loop adds whole records and overshoots the limit by 8 bytes, so this cut also leaves a
    // broken record at the very end.
    big.resize(1024 * 1024);
    HighScoreTable table(dir.write("hscore.hsl", big));
    for (const Slot& s : allSlots()) {
        SCOPED_TRACE(testing::Message() << s);
        EXPECT_EQ(at(table, s), numberedEntry(s));
    }
    ASSERT_TRUE(table.Save());
    EXPECT_EQ(dir.read("hscore.hsl"), image);
}

TEST(HighScoreBadFile, BinaryGarbageLoadsAsRawNamesAndSavesToAStableFile)
{
    // Fixed seeds make a failure repeatable, which truly random input would not.
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> byte(0, 255);
        std::string garbage(FileSize, '\0');
        // Every seventh byte is a NUL. As 7 and 24 have no common factor, the NULs wander through
        // the records and reach every position of both the name and the score.
        for (std::size_t i = 0; i < garbage.size(); ++i)
            garbage[i] = i % 7 == 0 ? '\0' : static_cast<char>(byte(random));

        TempDir dir;
        HighScoreTable table(dir.write("garbage.hsl", garbage));
        for (const Slot& s : allSlots()) {
            SCOPED_TRACE(testing::Message() << s);
            const Entry& entry = at(table, s);
            // Loading keeps the twenty bytes as they are, NULs included. A name is cut at its NUL
            // only when it is written.
            EXPECT_EQ(entry.Name, garbage.substr(recordOf(s) * RecordSize, 20));
            // The bounds are what four characters can express, so any loaded score fits back into
            // its field.
            EXPECT_GE(entry.Score, -999);
            EXPECT_LE(entry.Score, 9999);
        }
        // Nothing the reader keeps can break the writer: the file it writes keeps its shape and
        // reads back into the same file.
        const HighScoreTable::Table loaded = table.Entries;
        table.FileName = dir.path("first.hsl");
        ASSERT_TRUE(table.Save());
        EXPECT_TRUE(table.Entries == loaded);
        const std::string first = dir.read("first.hsl");
        ASSERT_EQ(first.size(), FileSize);
        // The names were cut at their NULs in the first save, so from here on another round trip
        // must change nothing more.
        HighScoreTable reloaded(dir.path("first.hsl"));
        reloaded.FileName = dir.path("second.hsl");
        ASSERT_TRUE(reloaded.Save());
        EXPECT_EQ(dir.read("second.hsl"), first);
        // Names are left out on purpose: those in the first table still hold the raw bytes, the
        // reloaded ones the cut and padded form.
        for (const Slot& s : allSlots())
            EXPECT_EQ(at(reloaded, s).Score, at(table, s).Score) << s;
    }
}

TEST(HighScoreBadFile, FolderInPlaceOfTheFileGivesTheEmptyTable)
{
    TempDir dir;
    // The path exists but cannot be read as a file, and the constructor has to cope with that
    // without throwing.
    std::filesystem::create_directories(dir.path("hscore.hsl"));
    HighScoreTable table(dir.path("hscore.hsl"));
    for (const Slot& s : allSlots())
        EXPECT_EQ(at(table, s), EmptyEntry) << s;
}

// ---------------------------------------------------------------------------------------------
// Failed saves

TEST(HighScoreSave, UnwritablePathReportsFailureAndKeepsTheTable)
{
    struct Case {
        const char* what;
        std::string file;
    };
    const std::vector<Case> cases = {
        {"parent folder missing", "missing/Daten/hscore.hsl"},
        {"parent is a regular file", "plain/hscore.hsl"},
        {"a folder in place of the file", "folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        // The obstacles for all the cases are set up in every round; the file name alone decides
        // which one is met.
        dir.write("plain", "not a folder");
        std::filesystem::create_directories(dir.path("folder"));

        HighScoreTable table(dir.path(c.file));
        ASSERT_EQ(findRank(table, 120, 2, 1, 0), 1);
        insert(table, 1, 2, 1, 0);
        // The name is set after insert, because insert stores a blank one. The entry exists only
        // in memory, so a failing Save that reset or reloaded the table would lose it.
        table.At(1, 2, 1, 0).Name = "Grete";
        const HighScoreTable::Table before = table.Entries;

        EXPECT_FALSE(table.Save());
        EXPECT_TRUE(table.Entries == before);
        EXPECT_EQ(table.At(1, 2, 1, 0), (Entry{"Grete", 120}));
        // Save must not create missing parent folders, and the checks below make sure it neither
        // replaces what is in the way nor leaves a partial file inside the folder.
        EXPECT_FALSE(std::filesystem::exists(dir.path("missing")));
        EXPECT_EQ(dir.read("plain"), "not a folder");
        EXPECT_TRUE(std::filesystem::is_directory(dir.path("folder")));
        EXPECT_TRUE(std::filesystem::is_empty(dir.path("folder")));
    }
}

TEST(HighScoreSave, WriteThatFailsHalfwayLeavesTheOldFileWhole)
{
    TempDir dir;
    const std::string image = numberedImage();
    HighScoreTable table(dir.write("hscore.hsl", image));
    // The first place holds 0 points in the numbered image, so 400 beats it. The table now differs
    // from the file, and a partial write would show.
    ASSERT_EQ(findRank(table, 400, 0, 0, 0), 1);
    insert(table, 1, 0, 0, 0);
    table.At(1, 0, 0, 0).Name = "Konstantin";
    const HighScoreTable::Table before = table.Entries;

    {
        // Smaller than the table, so the write stops partway, as on a full disk.
        const FileSizeLimit limit(1000);
        // If the limit could not be set, Save would simply succeed and the test would say nothing
        // about a failed write, so it stops here.
        ASSERT_TRUE(limit.ok());
        EXPECT_FALSE(table.Save());
    }
    // Read after the block has ended and the limit is gone. The 1000 bytes allowed would cover
    // only 41 of the 162 records, so a direct overwrite would have destroyed the old contents.
    EXPECT_EQ(dir.read("hscore.hsl"), image);
    EXPECT_TRUE(table.Entries == before);
    // Nothing but the saved file may remain, not even the half-written copy.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& item : std::filesystem::directory_iterator(dir.path("")))
        ++files;
    EXPECT_EQ(files, 1u);

    // Without the limit the same table is written, so the failure above was the write itself.
    ASSERT_TRUE(table.Save());
    EXPECT_EQ(dir.read("hscore.hsl").substr(0, RecordSize), padded("Konstantin") + "0400");
}

} // namespace
