// SPDX-License-Identifier: GPL-3.0-or-later
// The player's settings as typed values, and their conversion from and to the numbers that the
// options and high-score files keep. Every other part sees only the typed values.
#pragma once

#include <type_traits>

// Each enumerator's value is the number the files keep for it.
enum class GameType : int {
    FindPath = 0,      // "Eigenschaft-->Pfad": a property is shown, the player clicks its path
    FindProperty = 1,  // "Pfad-->Eigenschaft": a path is marked, the player clicks its property
};

enum class Level : int {
    Tutorial = -1,  // "Lernmodus": no points, no time limit, no high scores
    Easy = 0,       // "leicht": one column
    Medium = 1,     // "mittel": 93 questions
    Hard = 2,       // "schwer": 156 questions
};

enum class TimeMode : int {
    NoLimit = 0,   // "Ohne Grenze"
    Generous = 1,  // "genug Zeit"
    Tight = 2,     // "zu wenig"
};

// The language of the texts and of the knowledge base; a change takes effect at the next start.
enum class Language : int {
    System = 0,   // "wie das System": English for an English locale, German for any other
    German = 1,   // "Deutsch"
    English = 2,  // "English"
};

enum class WindowState : int {
    Normal = 0,
    Minimised = 1,
    Maximised = 2,
};

// The number the files keep for a setting; tables ordered like the files index by it.
template <typename Setting>
    requires std::is_enum_v<Setting>
constexpr int storedNumber(Setting setting)
{
    return static_cast<int>(setting);
}

// A game starts in one of the knowledge base's columns that questions are drawn from.
constexpr int FirstStartColumn = 1;
constexpr int LastStartColumn = 17;

// The drill's new cells per day: the default, and the most the options file keeps.
constexpr int DefaultNewCellsPerDay = 10;
constexpr int MostNewCellsPerDay = 20;

// Everything the options file keeps; the initialisers are the defaults.
struct Settings {
    GameType gameType = GameType::FindPath;
    Level level = Level::Easy;
    TimeMode timeMode = TimeMode::NoLimit;
    int startColumn = FirstStartColumn;
    // 4 = system sounds on, plus 2 = right-answer sound on, plus 1 = wrong-answer sounds on.
    int soundBits = 7;
    bool highlight = true;
    bool blockAmbiguity = true;
    bool debug = false;
    bool lastPath = false;
    bool shade = false;
    WindowState windowState = WindowState::Normal;
    // "Rückblick nach dem Spiel": the missed questions are shown after a game.
    bool review = true;
    // "Schwächen üben: alle Spalten": the drill asks from every column, not the start column only.
    bool drillAllColumns = false;
    // At most this many cells never asked before are brought into drills per day.
    int newCellsPerDay = DefaultNewCellsPerDay;
    Language language = Language::System;

    bool operator==(const Settings&) const = default;
};

// The same settings as the numbers of the options file's key lines, in whatever range a file
// holds them; the initialisers are the defaults.
struct StoredSettings {
    int GameType = 0;
    int Time = 0;
    int Level = 0;
    int StartCol = 1;
    bool Highlight = true;
    bool DBlock = true;
    int SoundBits = 7;
    bool Debug = false;
    bool LastPath = false;
    bool Shade = false;
    int WinState = 0;
    bool Review = true;
    bool DrillAll = false;
    int NewPerDay = DefaultNewCellsPerDay;
    int Language = 0;

    bool operator==(const StoredSettings&) const = default;
};

// The settings that the numbers stand for. A number outside its setting's range (a damaged file,
// or one written by hand) gives that setting's default; the sound bits are taken as they are,
// since every number switches the sounds somehow.
Settings settingsFrom(const StoredSettings& stored);

// The numbers that the options file keeps for the settings.
StoredSettings storedFrom(const Settings& settings);

// The three sound switches that Settings::soundBits holds.
enum class SoundSwitch : int {
    System = 4,
    Hit = 2,
    Miss = 1,
};

// Whether the bits switch that sound on. Any number switches every sound on or off: 4 or more
// turns the system sounds on, of the rest 2 or more the right-answer sound, and of what is left
// anything above 0 the wrong-answer sounds.
bool soundOn(int soundBits, SoundSwitch which);
// The same switches as 0..7, the form the game writes back.
int plainSoundBits(int soundBits);
// The bits with the one sound switched over, in the form the game writes back.
int flippedSoundBits(int soundBits, SoundSwitch which);
// Every sound on, or every sound off.
int allSoundBits(bool on);
