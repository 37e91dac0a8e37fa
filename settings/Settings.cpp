#include "Settings.h"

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
    };
}
