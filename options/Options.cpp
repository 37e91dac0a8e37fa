// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and rewriting the options file; Settings.h turns its numbers into settings.
#include "Options.h"

#include "Conversions.h"
#include "TextFile.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

namespace {

constexpr std::size_t kKeyWidth = 20;
constexpr std::size_t kSettingLines = 80;
constexpr std::size_t kMaxValueChars = 9;
constexpr int kLowestValue = -1;
constexpr int kHighestValue = 20;

struct Setting {
    std::string_view key;
    int StoredSettings::*number;
    bool StoredSettings::*flag;
    // The debug list is a developer's tool: it must never come back by itself at the next start.
    bool read;
    // A new file starts with the keys of the game's own template; later settings get their line
    // only once they leave their default.
    bool inTemplate = true;
};

// Save's order: when a line holds several keys, the last one here decides what it receives.
// A missing file starts with the keys of the template, in this order.
constexpr std::array<Setting, 15> kSettings{{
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
    {"review", nullptr, &StoredSettings::Review, true},
    {"drillall", nullptr, &StoredSettings::DrillAll, true, false},
    {"newperday", &StoredSettings::NewPerDay, nullptr, true, false},
    {"language", &StoredSettings::Language, nullptr, true, false},
}};

// Files written before these settings existed have no line for them, and mean the default.
struct LaterKey {
    std::string_view key;
    // Whether the setting differs from its default, so that the line must be added.
    bool (*changed)(const StoredSettings&);
};
constexpr std::array<LaterKey, 4> kLaterKeys{{
    {"review", [](const StoredSettings& s) { return !s.Review; }},
    {"drillall", [](const StoredSettings& s) { return s.DrillAll; }},
    {"newperday", [](const StoredSettings& s) { return s.NewPerDay != DefaultNewCellsPerDay; }},
    {"language", [](const StoredSettings& s) { return s.Language != 0; }},
}};

bool isComment(const std::string& line)
{
    return !line.empty() && line.front() == '#';
}

std::string paddedKeyField(const std::string& line)
{
    std::string field = line.substr(0, kKeyWidth);
    field.resize(kKeyWidth, ' ');
    return field;
}

} // namespace

Options::Options(std::string path)
    : path_(std::move(path))
{
    if (Load() == 0) {
        readSettings();
        return;
    }
    // Without a file there would be no key lines to update and every save would write an empty
    // file; starting from the full template lets the first save leave settings the next start reads.
    Lines.clear();
    for (const Setting& setting : kSettings) {
        if (setting.inTemplate)
            Lines.push_back(paddedKeyField(std::string(setting.key)));
    }
    LineCount = static_cast<int>(Lines.size());
    ExtraLines.clear();
}

int Options::Load()
{
    std::optional<std::vector<std::string>> read = readTextLines(path_);
    if (!read)
        return -1;

    std::vector<std::string>& all = *read;
    const std::size_t kept = std::min(all.size(), kSettingLines);
    ExtraLines.assign(std::make_move_iterator(all.begin() + static_cast<std::ptrdiff_t>(kept)),
        std::make_move_iterator(all.end()));
    all.resize(kept);
    Lines = std::move(all);
    LineCount = static_cast<int>(Lines.size());
    return 0;
}

bool Options::holdsKey(std::string_view key) const
{
    return std::any_of(Lines.begin(), Lines.end(), [key](const std::string& line) {
        return !isComment(line) && paddedKeyField(line).find(key) != std::string::npos;
    });
}

void Options::readSettings()
{
    for (const std::string& line : Lines) {
        if (isComment(line))
            continue;
        const std::string valueText = line.size() > kKeyWidth ? line.substr(kKeyWidth) : std::string();
        const std::optional<int> parsed = parseInt(valueText);
        if (!parsed || *parsed < kLowestValue || *parsed > kHighestValue)
            continue;
        const int value = *parsed;
        for (const Setting& setting : kSettings) {
            if (!setting.read || line.find(setting.key) == std::string::npos)
                continue;
            if (setting.number)
                Stored.*setting.number = value;
            else
                Stored.*setting.flag = value != 0;
        }
    }
}

SaveResult Options::Save()
{
    // A setting changed from its default must survive the next start even in a file written
    // before the setting existed, without its line.
    for (const LaterKey& later : kLaterKeys) {
        if (later.changed(Stored) && !holdsKey(later.key) && Lines.size() < kSettingLines) {
            Lines.push_back(paddedKeyField(std::string(later.key)));
            LineCount = static_cast<int>(Lines.size());
        }
    }
    for (std::string& line : Lines) {
        if (isComment(line))
            continue;
        std::string keyField = paddedKeyField(line);
        const Setting* match = nullptr;
        for (const Setting& setting : kSettings) {
            if (keyField.find(setting.key) != std::string::npos)
                match = &setting;
        }
        if (!match)
            continue;
        const int value = match->number ? Stored.*match->number : (Stored.*match->flag ? 1 : 0);
        line = std::move(keyField) + IntToStr(value).substr(0, kMaxValueChars);
    }

    std::string data;
    for (const std::vector<std::string>* part : {&Lines, &ExtraLines}) {
        for (const std::string& line : *part) {
            data += line;
            // Reading takes one carriage return before a line feed as part of the break, so a
            // line that ends in one needs another to come back unchanged.
            data += line.ends_with('\r') ? "\r\n" : "\n";
        }
    }
    return saveFileAtomically(path_, data);
}
