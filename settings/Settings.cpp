// SPDX-License-Identifier: GPL-3.0-or-later
#include "Settings.h"

#include <initializer_list>

namespace {

// The setting that the number stands for, or the fallback when no setting from first to last has it.
template <typename Setting>
Setting settingOr(int stored, Setting first, Setting last, Setting fallback)
{
    if (stored < storedNumber(first) || stored > storedNumber(last))
        return fallback;
    return static_cast<Setting>(stored);
}

} // namespace

Settings settingsFrom(const StoredSettings& stored)
{
    const Settings defaults;
    const bool columnKnown = stored.StartCol >= FirstStartColumn && stored.StartCol <= LastStartColumn;
    return {
        .gameType = settingOr(stored.GameType, GameType::FindPath, GameType::FindProperty, defaults.gameType),
        .level = settingOr(stored.Level, Level::Tutorial, Level::Hard, defaults.level),
        .timeMode = settingOr(stored.Time, TimeMode::NoLimit, TimeMode::Tight, defaults.timeMode),
        .startColumn = columnKnown ? stored.StartCol : defaults.startColumn,
        .soundBits = stored.SoundBits,
        .highlight = stored.Highlight,
        .blockAmbiguity = stored.DBlock,
        .debug = stored.Debug,
        .lastPath = stored.LastPath,
        .shade = stored.Shade,
        .windowState =
            settingOr(stored.WinState, WindowState::Normal, WindowState::Maximised, defaults.windowState),
        .review = stored.Review,
        .drillAllColumns = stored.DrillAll,
        .newCellsPerDay = stored.NewPerDay >= 0 && stored.NewPerDay <= MostNewCellsPerDay ? stored.NewPerDay
                                                                                      : defaults.newCellsPerDay,
        .language = settingOr(stored.Language, Language::System, Language::English, defaults.language),
    };
}

StoredSettings storedFrom(const Settings& settings)
{
    return {
        .GameType = storedNumber(settings.gameType),
        .Time = storedNumber(settings.timeMode),
        .Level = storedNumber(settings.level),
        .StartCol = settings.startColumn,
        .Highlight = settings.highlight,
        .DBlock = settings.blockAmbiguity,
        .SoundBits = settings.soundBits,
        .Debug = settings.debug,
        .LastPath = settings.lastPath,
        .Shade = settings.shade,
        .WinState = storedNumber(settings.windowState),
        .Review = settings.review,
        .DrillAll = settings.drillAllColumns,
        .NewPerDay = settings.newCellsPerDay,
        .Language = storedNumber(settings.language),
    };
}

bool soundOn(int soundBits, SoundSwitch which)
{
    const bool system = soundBits >= 4;
    const int rest = system ? soundBits - 4 : soundBits;
    const bool hit = rest >= 2;
    const int last = hit ? rest - 2 : rest;
    switch (which) {
    case SoundSwitch::System:
        return system;
    case SoundSwitch::Hit:
        return hit;
    case SoundSwitch::Miss:
        return last > 0;
    }
    return false;
}

int plainSoundBits(int soundBits)
{
    int bits = 0;
    for (const SoundSwitch which : {SoundSwitch::System, SoundSwitch::Hit, SoundSwitch::Miss})
        bits += soundOn(soundBits, which) ? storedNumber(which) : 0;
    return bits;
}

int flippedSoundBits(int soundBits, SoundSwitch which)
{
    return plainSoundBits(soundBits) ^ storedNumber(which);
}

int allSoundBits(bool on)
{
    return on ? storedNumber(SoundSwitch::System) | storedNumber(SoundSwitch::Hit) | storedNumber(SoundSwitch::Miss)
              : 0;
}
