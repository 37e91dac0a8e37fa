// SPDX-License-Identifier: GPL-3.0-or-later
// The best results of every game setting, kept in memory and in the high-score file.
// Logic only: the dialog asks for a rank, inserts, sets the player's name and saves.
#pragma once

#include "SaveResult.h"
#include "Settings.h"

#include <array>
#include <cstddef>
#include <string>

class HighScoreTable {
public:
    static constexpr int Places = 9;
    static constexpr int TimeModes = 3;
    static constexpr int Levels = 3;
    static constexpr int GameTypes = 2;

    // The file is a run of fixed records with no separators; a record never grows past its width,
    // so every record stays at its offset.
    static constexpr std::size_t NameWidth = 20;
    static constexpr std::size_t ScoreWidth = 4;
    static constexpr std::size_t RecordSize = NameWidth + ScoreWidth;
    static constexpr std::size_t RecordCount = std::size_t{Places} * TimeModes * Levels * GameTypes;
    static constexpr std::size_t FileSize = RecordCount * RecordSize;

    // The place that no score earns: FindRank answers it when the score does not make the table.
    static constexpr int NoPlace = Places + 1;

    struct Entry {
        // Windows-1252 bytes, never decoded here: 20 bytes when read from the file, 21 blanks
        // right after Insert, whatever the dialog sets when the player confirms a name.
        std::string Name;
        int Score = 0;

        bool operator==(const Entry&) const = default;
    };

    template <typename T, std::size_t N>
    using Row = std::array<T, N>;
    // Place outermost, game type innermost; the place index is place - 1.
    using Table = Row<Row<Row<Row<Entry, GameTypes>, Levels>, TimeModes>, Places>;

    explicit HighScoreTable(std::string fileName = "Daten/hscore.hsl");

    // Fills the table from the file; a missing or short file leaves the empty-table values
    // ("----", 0) where it has no whole record.
    void Load();

    // Writes the whole table, replacing the file in one step; a failed write leaves the old file
    // and the table as they were.
    SaveResult Save() const;

    // The place 1..9 that the score earns in the category, or NoPlace. A score equal to a stored
    // one ranks below it. Always remembers the score for Insert.
    int FindRank(int score, TimeMode timeMode, Level level, GameType gameType);

    // Puts PendingScore at the place with a blank name; the entries from there on move down one
    // place and the ninth is dropped. Does nothing for a place or category outside the table.
    void Insert(int place, TimeMode timeMode, Level level, GameType gameType);

    // The entry at place 1..9 of the category; throws std::out_of_range outside the table.
    Entry& At(int place, TimeMode timeMode, Level level, GameType gameType);
    const Entry& At(int place, TimeMode timeMode, Level level, GameType gameType) const;
    // The same by the numbers the file keeps: time mode 0..2, level 0..2, game type 0..1.
    Entry& At(int place, int timeMode, int level, int gameType);
    const Entry& At(int place, int timeMode, int level, int gameType) const;

    // Where an entry lies in the file, counting records from 0. Reading and writing both go
    // through here, so the file order is written down once.
    static constexpr int RecordNumber(int place, int timeMode, int level, int gameType)
    {
        return ((gameType * Levels + level) * TimeModes + timeMode) * Places + (place - 1);
    }

    // Whether the table has places for the category: the tutorial's results have none.
    static constexpr bool IsCategory(TimeMode timeMode, Level level, GameType gameType)
    {
        return isIndex(storedNumber(timeMode), TimeModes) && isIndex(storedNumber(level), Levels)
            && isIndex(storedNumber(gameType), GameTypes);
    }

    std::string FileName;
    int PendingScore = 0;
    Table Entries;

private:
    static constexpr bool isIndex(int number, int count) { return number >= 0 && number < count; }
};
