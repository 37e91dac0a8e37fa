// SPDX-License-Identifier: GPL-3.0-or-later
// The files the game saves, built byte for byte from what they hold, independently of the code
// that writes them, plus what the tests need to look at a folder after a save went wrong.
#pragma once

#include "HighScoreByNumbers.h"
#include "HighScoreTable.h"
#include "HistoryRecords.h"
#include "LearningHistory.h"
#include "Options.h"
#include "OptionsSettings.h"
#include "SaveResult.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

// Readable failures: names may hold blanks and zero bytes.
inline void PrintTo(const HighScoreTable::Entry& entry, std::ostream* os)
{
    *os << "{";
    for (const char c : entry.Name) {
        if (c >= ' ' && c <= '~')
            *os << c;
        else
            *os << "\\x" << "0123456789abcdef"[(c >> 4) & 0xf] << "0123456789abcdef"[c & 0xf];
    }
    *os << ", " << entry.Score << "}";
}

namespace reliability {

// ---------------------------------------------------------------------------------------------
// Files and folders

// The file's bytes, or nothing when it cannot be opened.
inline std::optional<std::string> readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A new file in place of any old one (a truncated file would make ext4 push the new bytes to
// the disk at once, which makes loops of writes slow).
inline void writeBytes(const std::string& path, const std::string& bytes)
{
    std::filesystem::remove(path);
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

// The names in a folder, sorted.
inline std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A save replaces a file through a temporary file beside it, named after the file with a dot
// and six letters or digits. A save killed between writing that file and renaming it over the
// old one leaves it behind; nothing else may appear.
inline bool isSaveLeftover(const std::string& name, const std::string& fileName)
{
    if (name.size() != fileName.size() + 7 || name.compare(0, fileName.size(), fileName) != 0
        || name[fileName.size()] != '.')
        return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(fileName.size()) + 1, name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

// ---------------------------------------------------------------------------------------------
// One kind of saved file and the game object that writes it, for the tests that make its saves
// fail: the file's folder and name, two versions of its bytes, and what the tests do with the
// object. Each test builds its own, with the parts it uses.

struct SaveTarget {
    std::string folder;
    std::string fileName;
    // The bytes of version 1 and version 2.
    std::array<std::string, 2> versions;
    // Puts version 1 or 2 into the object, as the player's doing would.
    std::function<void(int version)> put;
    // Saves what the object holds: 1 when saved, -1 when not, with the reason in whyNot when given.
    std::function<SaveResult()> save;
    // Checks that a new object reading the file holds the content of version 1 or 2.
    std::function<void(int version)> expectReadsAs;
    // Checks that the object in memory holds version 1 as it was read or version 2 as put.
    std::function<void(int version)> expectHolds{};

    std::string path() const { return folder + "/" + fileName; }
};

// ---------------------------------------------------------------------------------------------
// The options file

// A key of the options file and the setting behind it; the debug switch is written but never read.
struct KeyField {
    const char* key;
    int StoredSettings::*number;
    bool StoredSettings::*flag;
    bool read;
};

inline const std::array<KeyField, 11>& keyFields()
{
    static const std::array<KeyField, 11> fields{{
        {"level", &StoredSettings::Level, nullptr, true},
        {"gametype", &StoredSettings::GameType, nullptr, true},
        {"sound", &StoredSettings::SoundBits, nullptr, true},
        {"highlight", nullptr, &StoredSettings::Highlight, true},
        {"dblock", nullptr, &StoredSettings::DBlock, true},
        {"startcol", &StoredSettings::StartCol, nullptr, true},
        {"time", &StoredSettings::Time, nullptr, true},
        {"debug", nullptr, &StoredSettings::Debug, false},
        {"LastPath", nullptr, &StoredSettings::LastPath, true},
        {"shade", nullptr, &StoredSettings::Shade, true},
        {"winstate", &StoredSettings::WinState, nullptr, true},
    }};
    return fields;
}

inline const KeyField& keyField(const std::string& key)
{
    for (const KeyField& field : keyFields())
        if (key == field.key)
            return field;
    throw std::invalid_argument("no setting is called " + key);
}

// A key in its blank-padded 20-character field and the value behind it, as a save writes it.
inline std::string keyLine(const std::string& key, const std::string& value)
{
    std::string line = key;
    line.resize(20, ' ');
    return line + value;
}

inline std::string valueText(const StoredSettings& s, const std::string& key)
{
    const KeyField& field = keyField(key);
    return field.number ? std::to_string(s.*field.number) : (s.*field.flag ? "1" : "0");
}

// An options file as a player keeps it: comments (starting with '#') between the key lines,
// every key once; in the list a key line is just its key.
inline const std::vector<std::string>& playerLayout()
{
    static const std::vector<std::string> layout{
        "# Quillmere - Einstellungen",
        "level",
        "gametype",
        "sound",
        "# Anzeige",
        "highlight",
        "dblock",
        "startcol",
        "time",
        "# nur zum Testen",
        "debug",
        "LastPath",
        "shade",
        "winstate",
        "# Ende",
    };
    return layout;
}

inline bool isComment(const std::string& layoutLine)
{
    return !layoutLine.empty() && layoutLine.front() == '#';
}

// One line of the file, without its line break, holding the given settings.
inline std::string fileLine(const std::string& layoutLine, const StoredSettings& s)
{
    return isComment(layoutLine) ? layoutLine : keyLine(layoutLine, valueText(s, layoutLine));
}

// The whole file a save writes for the layout's lines and the settings.
inline std::string optionsText(const std::vector<std::string>& layout, const StoredSettings& s)
{
    std::string text;
    for (const std::string& line : layout)
        text += fileLine(line, s) + "\n";
    return text;
}

// What a start reads from a file holding the given key lines with the values of `file`: each
// key takes its value, the debug switch stays off and every other setting keeps its default.
inline StoredSettings settingsReadFrom(const std::vector<std::string>& layout, const StoredSettings& file)
{
    StoredSettings read;
    for (const std::string& line : layout) {
        if (isComment(line))
            continue;
        const KeyField& field = keyField(line);
        if (!field.read)
            continue;
        if (field.number)
            read.*field.number = file.*field.number;
        else
            read.*field.flag = file.*field.flag;
    }
    return read;
}

// Two sets of settings that differ in every key, from the first line to the last, and differ
// in length, so neither a cut nor a mix of their files can pass for one of them.
inline StoredSettings firstSettings()
{
    return {.GameType = 0, .Time = 0, .Level = 0, .StartCol = 1, .Highlight = true, .DBlock = true,
        .SoundBits = 7, .Debug = false, .LastPath = false, .Shade = false, .WinState = 0};
}

inline StoredSettings secondSettings()
{
    return {.GameType = 1, .Time = 2, .Level = 2, .StartCol = 17, .Highlight = false, .DBlock = false,
        .SoundBits = 3, .Debug = true, .LastPath = true, .Shade = true, .WinState = -1};
}

// ---------------------------------------------------------------------------------------------
// The high-score file

using Entry = HighScoreTable::Entry;
using Table = HighScoreTable::Table;

constexpr std::size_t RecordSize = 24;
constexpr std::size_t RecordCount = 162;
constexpr std::size_t HighScoreFileSize = RecordCount * RecordSize;

inline const Entry EmptyEntry{"----", 0};

struct Slot {
    int place;
    int timeMode;
    int level;
    int gameType;
};

inline std::ostream& operator<<(std::ostream& os, const Slot& s)
{
    return os << "place " << s.place << ", time mode " << s.timeMode << ", level " << s.level
              << ", game type " << s.gameType;
}

// Every entry of the table, in file order.
inline std::vector<Slot> allSlots()
{
    std::vector<Slot> slots;
    for (int gameType = 0; gameType < 2; ++gameType)
        for (int level = 0; level < 3; ++level)
            for (int timeMode = 0; timeMode < 3; ++timeMode)
                for (int place = 1; place <= 9; ++place)
                    slots.push_back({place, timeMode, level, gameType});
    return slots;
}

// Where the entry lies in the file, written out here on its own.
inline std::size_t recordOf(const Slot& s)
{
    return static_cast<std::size_t>(81 * s.gameType + 27 * s.level + 9 * s.timeMode + s.place - 1);
}

inline Entry& at(Table& table, const Slot& s)
{
    return table.at(static_cast<std::size_t>(s.place - 1))
        .at(static_cast<std::size_t>(s.timeMode))
        .at(static_cast<std::size_t>(s.level))
        .at(static_cast<std::size_t>(s.gameType));
}

inline const Entry& at(const Table& table, const Slot& s)
{
    return table.at(static_cast<std::size_t>(s.place - 1))
        .at(static_cast<std::size_t>(s.timeMode))
        .at(static_cast<std::size_t>(s.level))
        .at(static_cast<std::size_t>(s.gameType));
}

inline std::string padded(std::string text, std::size_t width = 20)
{
    text.resize(width, ' ');
    return text;
}

// The name as the file holds it: up to 19 characters and blanks to 20, so it reads back as is.
inline std::string nameField(const std::string& text)
{
    if (text.size() > 19)
        throw std::invalid_argument("a saved name keeps at most 19 characters");
    return padded(text);
}

inline std::string scoreField(int score)
{
    if (score < 0 || score > 9999)
        throw std::invalid_argument("only scores of 0..9999 are written as four digits here");
    const std::string digits = std::to_string(score);
    return std::string(4 - digits.size(), '0') + digits;
}

// The bytes of the high-score file for a table whose names are 20-character fields and whose
// scores lie in 0..9999.
inline std::string imageOf(const Table& table)
{
    std::string image(HighScoreFileSize, '?');
    for (const Slot& s : allSlots()) {
        const Entry& entry = at(table, s);
        if (entry.Name.size() != 20)
            throw std::invalid_argument("names here are 20-character fields");
        image.replace(recordOf(s) * RecordSize, RecordSize, entry.Name + scoreField(entry.Score));
    }
    return image;
}

// A full table whose every entry names the player and the record, with scores that differ
// between the two players at every record.
inline Table tableOf(const std::string& player, int firstScore, int step)
{
    Table table;
    for (const Slot& s : allSlots()) {
        const int k = static_cast<int>(recordOf(s));
        at(table, s) = {nameField(player + " " + std::to_string(k)), firstScore + step * k};
    }
    return table;
}

inline Table firstTable()
{
    return tableOf("Anna", 9000, -7);
}

inline Table secondTable()
{
    return tableOf("Bertram", 10, 3);
}

// ---------------------------------------------------------------------------------------------
// The learning history's file

inline const std::string HistoryHead =
    "# Quillmere Lernstand, Version 2\n"
    "Spalte\tZeile\tZelle\tGefragt\tRichtig\tSerie\tZuletzt\tUTC-Versatz\tStabilit\u00e4t\tSchwierigkeit\t"
    "Letzte Antworten\n";

// The line of a record whose texts hold nothing that needs an escape; the state with four
// decimals, both fields empty without one; the latest results with the count they end at
// ("rfr:3"), empty when none are kept.
inline std::string historyLine(const CellRecord& r)
{
    // The time at its offset from UTC, and the offset "+hh:mm".
    const int offset = r.lastAsked.offsetFromUtc();
    const std::string time = r.lastAsked.isValid()
        ? r.lastAsked.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss\t")).toStdString() + (offset < 0 ? "-" : "+")
            + QTime(0, 0).addSecs(std::abs(offset)).toString(QStringLiteral("HH:mm")).toStdString()
        : "\t";
    const auto decimal = [&r](double value) {
        return r.memory.stability > 0 ? QString::number(value, 'f', 4).toStdString() : std::string();
    };
    return r.key.column + "\t" + std::to_string(r.key.row) + "\t" + r.key.cell + "\t" + std::to_string(r.asked)
        + "\t" + std::to_string(r.right) + "\t" + std::to_string(r.streak) + "\t" + time + "\t"
        + decimal(r.memory.stability) + "\t" + decimal(r.memory.difficulty) + "\t"
        + (r.recent.empty() ? std::string() : r.recent + ":" + std::to_string(r.asked)) + "\n";
}

inline std::string historyText(const std::vector<CellRecord>& records)
{
    std::string text = HistoryHead;
    for (const CellRecord& record : records)
        text += historyLine(record);
    return text;
}

// The records after `rounds` rounds over the first `cells` cells; each round asks every cell once
// or more. Two different rounds differ in every record, and more cells make a longer file. Every
// third cell was asked before the history kept memory states and has none.
inline std::vector<CellRecord> historyAfter(int rounds, int cells)
{
    const std::array<const char*, 4> columns{"Sephira", "Planet", "Farbe (K\u00f6nigsskala)", "Gottesname"};
    const QDateTime start(QDate(2024, 3, 5), QTime(10, 0, 0));
    std::vector<CellRecord> records;
    for (int i = 0; i < cells; ++i) {
        const int asked = rounds * (1 + i % 3);
        const int right = asked - i % 2;
        const MemoryState memory =
            i % 3 == 0 ? MemoryState{} : MemoryState{(1000 * rounds + 37 * i) / 100.0, 1 + (7 * i) % 9 + rounds / 4.0};
        records.push_back(cellRecord(columns[static_cast<std::size_t>(i % 4)], i % 32 + 1,
            "Wert " + std::to_string(i) + " <astro:" + std::to_string(i % 12) + ">", asked, right,
            i % 5 == 0 ? 0 : right, start.addSecs(3600 * rounds + i), memory));
    }
    return records;
}

inline std::vector<CellRecord> firstHistory()
{
    return historyAfter(1, 300);
}

inline std::vector<CellRecord> secondHistory()
{
    return historyAfter(2, 320);
}

} // namespace reliability
