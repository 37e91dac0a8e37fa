// SPDX-License-Identifier: GPL-3.0-or-later
// Records of the learning history for tests, and readable failures.
#pragma once

#include "LearningHistory.h"

#include <QDateTime>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

inline void PrintTo(const CellKey& key, std::ostream* os)
{
    *os << "{\"";
    for (const char c : key.column + "\", " + std::to_string(key.row) + ", \"" + key.cell) {
        if (c == '\t' || c == '\r' || c == '\n' || c == '\0')
            *os << "\\x" << "0123456789abcdef"[(c >> 4) & 0xf] << "0123456789abcdef"[c & 0xf];
        else
            *os << c;
    }
    *os << "\"}";
}

inline void PrintTo(const CellRecord& record, std::ostream* os)
{
    PrintTo(record.key, os);
    *os << " asked " << record.asked << ", right " << record.right << ", streak " << record.streak << ", last "
        << (record.lastAsked.isValid() ? record.lastAsked.toString(Qt::ISODate).toStdString() : "never")
        << ", stability " << record.memory.stability << ", difficulty " << record.memory.difficulty << ", recent \""
        << record.recent << '"';
}

inline void PrintTo(const MemoryState& state, std::ostream* os)
{
    *os << "{stability " << state.stability << ", difficulty " << state.difficulty << "}";
}

inline void PrintTo(Mastery mastery, std::ostream* os)
{
    constexpr const char* names[] = {"NeverAsked", "Weak", "Learning", "Known"};
    *os << names[static_cast<int>(mastery)];
}

// A header line of the columns before Letzte Antworten (ending in Schwierigkeit), with it, as a
// save writes the header.
inline std::string withRecentColumn(const std::string& header)
{
    return header.substr(0, header.size() - 1) + "\tLetzte Antworten\n";
}

// A line of a file without the column Letzte Antworten as a save writes it: the latest results
// unknown, the field empty.
inline std::string withRecentUnknown(const std::string& line)
{
    return line.substr(0, line.size() - 1) + "\t\n";
}

// A local time to the second; history_test runs in Berlin's zone (BerlinTime.cpp).
inline QDateTime localTime(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

// The state as the file keeps it, with four decimals.
inline MemoryState toFourDecimals(const MemoryState& state)
{
    return {std::round(state.stability * 1e4) / 1e4, std::round(state.difficulty * 1e4) / 1e4};
}

inline CellRecord cellRecord(std::string column, int row, std::string cell, int asked = 0, int right = 0,
    int streak = 0, QDateTime lastAsked = {}, MemoryState memory = {}, std::string recent = {})
{
    CellRecord record;
    record.key = {std::move(column), row, std::move(cell)};
    record.asked = asked;
    record.right = right;
    record.streak = streak;
    record.lastAsked = std::move(lastAsked);
    record.memory = memory;
    record.recent = std::move(recent);
    return record;
}

// The record's counts, key and time alone, for tests of what the memory state and the latest
// results have no part in.
inline CellRecord withoutMemory(CellRecord record)
{
    record.memory = {};
    record.recent.clear();
    return record;
}

inline std::vector<CellRecord> withoutMemory(std::vector<CellRecord> records)
{
    for (CellRecord& record : records)
        record = withoutMemory(std::move(record));
    return records;
}
