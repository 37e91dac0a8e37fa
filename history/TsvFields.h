// SPDX-License-Identifier: GPL-3.0-or-later
// The fields of the game's tab-separated UTF-8 files: one record a line, fields apart by tabs,
// and inside a field tab, line breaks and backslash written as \t, \n, \r and \\.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tsv {

// Where the first of the characters stands, or npos; find_first_of would look each character up
// in the set with a call of its own.
template <char... Characters>
std::size_t firstOf(std::string_view text)
{
    const auto at = std::find_if(text.begin(), text.end(), [](char c) { return ((c == Characters) || ...); });
    return at == text.end() ? std::string_view::npos : static_cast<std::size_t>(at - text.begin());
}

// The field with its tabs, line breaks and backslashes escaped.
void appendEscaped(std::string& out, std::string_view field);

// The field's text, or nothing when it is not what appendEscaped writes: invalid UTF-8, a bare
// carriage return or a backslash that starts no escape.
std::optional<std::string> unescaped(std::string_view field);

bool isValidUtf8(std::string_view text);

// The line's fields; fields receives them, so that one vector serves many lines.
void splitFields(std::string_view line, std::vector<std::string_view>& fields);

// A spreadsheet writes an empty row as an empty line or as nothing but tabs.
bool isBlank(std::string_view line);

// Digits only: no sign, no blanks, nothing past what an int holds.
std::optional<int> numberOf(std::string_view field);

// A wall time of the years 1..9999 with its offset from UTC, as the files write it: "yyyy-MM-dd",
// beforeTime, "HH:mm:ss", beforeOffset, "+hh:mm" (the offset's seconds are left out, its sign kept).
struct WallTime {
    int year, month, day, hour, minute, second;
    int offsetSeconds;
};
void appendWallTime(std::string& out, const WallTime& time, char beforeTime, std::string_view beforeOffset);

} // namespace tsv
