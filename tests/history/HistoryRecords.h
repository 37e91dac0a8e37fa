// Records of the learning history for tests, and readable failures.
#pragma once

#include "LearningHistory.h"

#include <QDateTime>

#include <ostream>
#include <string>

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
        << (record.lastAsked.isValid() ? record.lastAsked.toString(Qt::ISODate).toStdString() : "never");
}

inline void PrintTo(Mastery mastery, std::ostream* os)
{
    constexpr const char* names[] = {"NeverAsked", "Weak", "Learning", "Known"};
    *os << names[static_cast<int>(mastery)];
}

// A local time to the second, as the file holds it.
inline QDateTime localTime(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

inline CellRecord cellRecord(std::string column, int row, std::string cell, int asked = 0, int right = 0,
    int streak = 0, QDateTime lastAsked = {})
{
    CellRecord record;
    record.key = {std::move(column), row, std::move(cell)};
    record.asked = asked;
    record.right = right;
    record.streak = streak;
    record.lastAsked = std::move(lastAsked);
    return record;
}
