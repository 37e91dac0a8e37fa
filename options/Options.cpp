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
};

// Save's order: when a line holds several keys, the last one here decides what it receives.
// A missing file starts with these keys, in this order.
constexpr std::array<Setting, 12> kSettings{{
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
}};

// Files written before the review existed have no line for it; the review is on without one.
constexpr std::string_view kReviewKey = "review";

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
    for (const Setting& setting : kSettings)
        Lines.push_back(paddedKeyField(std::string(setting.key)));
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
    // Turning the review off must survive the next start even in a file without its line.
    if (!Stored.Review && !holdsKey(kReviewKey) && Lines.size() < kSettingLines) {
        Lines.push_back(paddedKeyField(std::string(kReviewKey)));
        LineCount = static_cast<int>(Lines.size());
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
