// SPDX-License-Identifier: GPL-3.0-or-later
// The player's settings and the options file that keeps them from one run to the next.
// The file is a template: saving rewrites the values of the key lines it holds and adds none, but
// for the line of a later setting (the review, the drill's columns and new cells per day) changed
// from its default in a file written before that setting existed.
#pragma once

#include "SaveResult.h"
#include "Settings.h"

#include <string>
#include <string_view>
#include <vector>

class Options {
public:
    // Sets the defaults and reads the file; the path is relative to the working directory.
    explicit Options(std::string path = "Daten/options.cfg");

    // 0 when the file was read into Lines, -1 when it could not be opened (Lines stay as they were).
    // Only the constructor reads the settings' numbers from the lines.
    int Load();

    // Rewrites the key lines with the current settings and replaces the file in one step. When
    // that fails, the old file stays whole and the new lines stay in memory.
    SaveResult Save();

    // The lines that hold settings: at most the file's first 80, without line breaks.
    std::vector<std::string> Lines;
    // Always the number of entries in Lines.
    int LineCount = 0;

    // The settings that the numbers below stand for, each number outside its range replaced by
    // the setting's default.
    Settings settings() const { return settingsFrom(Stored); }
    // Takes the numbers of the settings; the next Save writes them.
    void setSettings(const Settings& settings) { Stored = storedFrom(settings); }

    // The numbers of the key lines as read, in whatever range the file held them, so that a save
    // writes back what it found until the settings are set.
    StoredSettings Stored;

    // Lines past the 80th: never read for a setting, written back exactly as found.
    std::vector<std::string> ExtraLines;

private:
    void readSettings();
    bool holdsKey(std::string_view key) const;

    std::string path_;
};
