// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the high-score file, and the ranking rules of the table.
#include "HighScoreTable.h"

#include "TextFile.h"

#include <algorithm>
#include <fstream>
#include <string_view>
#include <utility>

namespace {

// The settings' numbers are the table's indices: no limit, easy and the path game come first.
static_assert(storedNumber(TimeMode::NoLimit) == 0);
static_assert(storedNumber(TimeMode::Tight) == HighScoreTable::TimeModes - 1);
static_assert(storedNumber(Level::Easy) == 0);
static_assert(storedNumber(Level::Hard) == HighScoreTable::Levels - 1);
static_assert(storedNumber(GameType::FindPath) == 0);
static_assert(storedNumber(GameType::FindProperty) == HighScoreTable::GameTypes - 1);

static_assert(HighScoreTable::RecordNumber(1, 0, 0, 0) == 0);
static_assert(HighScoreTable::RecordNumber(HighScoreTable::Places, HighScoreTable::TimeModes - 1,
                  HighScoreTable::Levels - 1, HighScoreTable::GameTypes - 1)
    == static_cast<int>(HighScoreTable::RecordCount) - 1);

// The widest values that still fit the four-character score field.
constexpr int HighestScore = 9999;
constexpr int LowestScore = -999;

constexpr std::size_t InsertedNameLength = 21;

HighScoreTable::Entry emptyEntry()
{
    return {"----", 0};
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The field's leading number after any blanks; a field without digits reads as 0, so a damaged
// record costs its score and nothing more. Four characters cannot overflow.
int parseScore(std::string_view field)
{
    std::size_t i = 0;
    while (i < field.size() && isSpace(field[i]))
        ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) {
        negative = field[i] == '-';
        ++i;
    }
    int value = 0;
    for (; i < field.size() && isDigit(field[i]); ++i)
        value = value * 10 + (field[i] - '0');
    return negative ? -value : value;
}

// Exactly four characters, zero-padded, so the records that follow keep their offsets.
std::string formatScore(int score)
{
    const int clamped = std::clamp(score, LowestScore, HighestScore);
    std::string digits = std::to_string(clamped < 0 ? -clamped : clamped);
    const std::size_t width = clamped < 0 ? HighScoreTable::ScoreWidth - 1 : HighScoreTable::ScoreWidth;
    digits.insert(0, width - digits.size(), '0');
    return clamped < 0 ? "-" + digits : digits;
}

// The name as the file keeps it: it ends at a NUL byte, as a C string would, and is cut after 19
// bytes so the field always ends in a blank.
std::string formatName(const std::string& name)
{
    std::string_view text(name);
    text = text.substr(0, std::min(text.find('\0'), HighScoreTable::NameWidth - 1));
    std::string field(text);
    field.resize(HighScoreTable::NameWidth, ' ');
    return field;
}

} // namespace

HighScoreTable::HighScoreTable(std::string fileName)
    : FileName(std::move(fileName))
{
    Load();
    PendingScore = 0;
}

void HighScoreTable::Load()
{
    for (auto& timeModes : Entries)
        for (auto& levels : timeModes)
            for (auto& gameTypes : levels)
                gameTypes.fill(emptyEntry());

    std::ifstream in(FileName, std::ios::binary);
    if (!in)
        return;
    std::string data(FileSize, '\0');
    in.read(data.data(), static_cast<std::streamsize>(data.size()));
    data.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));

    for (int gameType = 0; gameType < GameTypes; ++gameType)
        for (int level = 0; level < Levels; ++level)
            for (int timeMode = 0; timeMode < TimeModes; ++timeMode)
                for (int place = 1; place <= Places; ++place) {
                    const std::size_t offset =
                        static_cast<std::size_t>(RecordNumber(place, timeMode, level, gameType)) * RecordSize;
                    // A partial last record would mix old and missing bytes; it keeps the
                    // empty-table values like the records after it.
                    if (offset + RecordSize > data.size())
                        continue;
                    const std::string_view record = std::string_view(data).substr(offset, RecordSize);
                    Entry& entry = At(place, timeMode, level, gameType);
                    entry.Name = std::string(record.substr(0, NameWidth));
                    entry.Score = parseScore(record.substr(NameWidth, ScoreWidth));
                }
}

SaveResult HighScoreTable::Save() const
{
    std::string data(FileSize, ' ');
    for (int gameType = 0; gameType < GameTypes; ++gameType)
        for (int level = 0; level < Levels; ++level)
            for (int timeMode = 0; timeMode < TimeModes; ++timeMode)
                for (int place = 1; place <= Places; ++place) {
                    const Entry& entry = At(place, timeMode, level, gameType);
                    const std::string record = formatName(entry.Name) + formatScore(entry.Score);
                    const std::size_t offset =
                        static_cast<std::size_t>(RecordNumber(place, timeMode, level, gameType)) * RecordSize;
                    data.replace(offset, RecordSize, record);
                }
    return saveFileAtomically(FileName, data);
}

int HighScoreTable::FindRank(int score, TimeMode timeMode, Level level, GameType gameType)
{
    PendingScore = score;
    // A tutorial game earns no place rather than index past the table.
    if (!IsCategory(timeMode, level, gameType))
        return NoPlace;
    for (int place = 1; place <= Places; ++place)
        if (score > At(place, timeMode, level, gameType).Score)
            return place;
    return NoPlace;
}

void HighScoreTable::Insert(int place, TimeMode timeMode, Level level, GameType gameType)
{
    if (place < 1 || place > Places || !IsCategory(timeMode, level, gameType))
        return;
    for (int p = Places - 1; p >= place; --p)
        At(p + 1, timeMode, level, gameType) = At(p, timeMode, level, gameType);
    // Blank until the player confirms a name; Save cuts it to the field like any other name.
    At(place, timeMode, level, gameType) = {std::string(InsertedNameLength, ' '), PendingScore};
}

HighScoreTable::Entry& HighScoreTable::At(int place, TimeMode timeMode, Level level, GameType gameType)
{
    return At(place, storedNumber(timeMode), storedNumber(level), storedNumber(gameType));
}

const HighScoreTable::Entry& HighScoreTable::At(
    int place, TimeMode timeMode, Level level, GameType gameType) const
{
    return At(place, storedNumber(timeMode), storedNumber(level), storedNumber(gameType));
}

HighScoreTable::Entry& HighScoreTable::At(int place, int timeMode, int level, int gameType)
{
    return Entries.at(static_cast<std::size_t>(place) - 1)
        .at(static_cast<std::size_t>(timeMode))
        .at(static_cast<std::size_t>(level))
        .at(static_cast<std::size_t>(gameType));
}

const HighScoreTable::Entry& HighScoreTable::At(int place, int timeMode, int level, int gameType) const
{
    return Entries.at(static_cast<std::size_t>(place) - 1)
        .at(static_cast<std::size_t>(timeMode))
        .at(static_cast<std::size_t>(level))
        .at(static_cast<std::size_t>(gameType));
}
