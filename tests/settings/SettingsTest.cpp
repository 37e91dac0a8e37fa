// SPDX-License-Identifier: GPL-3.0-or-later
// The typed settings and the numbers the files keep for them: which number stands for which
// setting, and how numbers outside a setting's range fall back to its default.
#include "Settings.h"
#include "SettingsPrinting.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

void PrintTo(const Settings& s, std::ostream* os)
{
    *os << "{";
    PrintTo(s.gameType, os);
    *os << ", ";
    PrintTo(s.level, os);
    *os << ", ";
    PrintTo(s.timeMode, os);
    *os << ", startColumn " << s.startColumn << ", soundBits " << s.soundBits << ", highlight " << s.highlight
        << ", blockAmbiguity " << s.blockAmbiguity << ", debug " << s.debug << ", lastPath " << s.lastPath
        << ", shade " << s.shade << ", ";
    PrintTo(s.windowState, os);
    *os << "}";
}

namespace {

// The options and high-score files hold these numbers; a change here would misread every file.
TEST(Settings, EachSettingHasTheNumberTheFilesKeep)
{
    EXPECT_EQ(storedNumber(GameType::FindPath), 0);
    EXPECT_EQ(storedNumber(GameType::FindProperty), 1);
    EXPECT_EQ(storedNumber(Level::Tutorial), -1);
    EXPECT_EQ(storedNumber(Level::Easy), 0);
    EXPECT_EQ(storedNumber(Level::Medium), 1);
    EXPECT_EQ(storedNumber(Level::Hard), 2);
    EXPECT_EQ(storedNumber(TimeMode::NoLimit), 0);
    EXPECT_EQ(storedNumber(TimeMode::Generous), 1);
    EXPECT_EQ(storedNumber(TimeMode::Tight), 2);
    EXPECT_EQ(storedNumber(WindowState::Normal), 0);
    EXPECT_EQ(storedNumber(WindowState::Minimised), 1);
    EXPECT_EQ(storedNumber(WindowState::Maximised), 2);
}

// A start without a file and a file of default numbers mean the same settings.
TEST(Settings, TheDefaultsAgree)
{
    EXPECT_EQ(settingsFrom(StoredSettings{}), Settings{});
    EXPECT_EQ(storedFrom(Settings{}), StoredSettings{});
}

// Numbers read from a file, and the settings they give: each number outside its setting's range
// gives that setting's default and leaves the others alone.
TEST(Settings, NumbersOutsideTheirRangeGiveTheDefault)
{
    struct Case {
        std::string what;
        StoredSettings stored;
        Settings expected;
    };
    const std::vector<Case> cases = {
        {"game type 1", {.GameType = 1}, {.gameType = GameType::FindProperty}},
        {"game type 2", {.GameType = 2}, {}},
        {"game type -1", {.GameType = -1}, {}},
        {"level -1", {.Level = -1}, {.level = Level::Tutorial}},
        {"level 2", {.Level = 2}, {.level = Level::Hard}},
        {"level 3", {.Level = 3}, {}},
        {"level -2", {.Level = -2}, {}},
        {"time 2", {.Time = 2}, {.timeMode = TimeMode::Tight}},
        {"time 3", {.Time = 3}, {}},
        {"time -1", {.Time = -1}, {}},
        {"start column 17", {.StartCol = 17}, {.startColumn = 17}},
        {"start column 18", {.StartCol = 18}, {}},
        {"start column 0", {.StartCol = 0}, {}},
        {"window state 2", {.WinState = 2}, {.windowState = WindowState::Maximised}},
        {"window state 1", {.WinState = 1}, {.windowState = WindowState::Minimised}},
        {"window state 3", {.WinState = 3}, {}},
        {"window state -1", {.WinState = -1}, {}},
        {"extreme numbers", {.GameType = INT_MIN, .Time = INT_MAX, .Level = INT_MAX, .StartCol = INT_MIN}, {}},
        // Every number switches the sounds somehow: the sound bits are taken as they are.
        {"sound bits -1", {.SoundBits = -1}, {.soundBits = -1}},
        {"sound bits 20", {.SoundBits = 20}, {.soundBits = 20}},
        {"switches", {.Highlight = false, .DBlock = false, .Debug = true, .LastPath = true, .Shade = true},
            {.highlight = false, .blockAmbiguity = false, .debug = true, .lastPath = true, .shade = true}},
        {"one bad number among good ones", {.GameType = 1, .Time = 9, .Level = 1, .StartCol = 5, .WinState = 2},
            {.gameType = GameType::FindProperty, .level = Level::Medium, .startColumn = 5,
                .windowState = WindowState::Maximised}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(settingsFrom(c.stored), c.expected);
    }
}

// Whatever the window sets comes back unchanged from the numbers saved for it.
TEST(Settings, EverySettingSurvivesItsNumbers)
{
    for (const GameType gameType : {GameType::FindPath, GameType::FindProperty})
        for (const Level level : {Level::Tutorial, Level::Easy, Level::Medium, Level::Hard})
            for (const TimeMode timeMode : {TimeMode::NoLimit, TimeMode::Generous, TimeMode::Tight})
                for (const int startColumn : {1, 9, 17}) {
                    const Settings s{.gameType = gameType, .level = level, .timeMode = timeMode,
                        .startColumn = startColumn, .soundBits = 5, .highlight = false, .blockAmbiguity = false,
                        .debug = true, .lastPath = true, .shade = true, .windowState = WindowState::Maximised};
                    SCOPED_TRACE(testing::PrintToString(s));
                    EXPECT_EQ(settingsFrom(storedFrom(s)), s);
                }
}

// Every number the options file may hold switches each of the three sounds; the game writes the
// switches back as 0..7.
TEST(Settings, SoundBitsSwitchEachSound)
{
    struct Case {
        int bits;
        bool system, hit, miss;
        int plain;
    };
    const Case cases[] = {
        {7, true, true, true, 7},    {0, false, false, false, 0}, {5, true, false, true, 5},
        {6, true, true, false, 6},   {3, false, true, true, 3},   {2, false, true, false, 2},
        {1, false, false, true, 1},  {-1, false, false, false, 0}, {8, true, true, true, 7},
        {13, true, true, true, 7},   {20, true, true, true, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(soundOn(c.bits, SoundSwitch::System), c.system) << c.bits;
        EXPECT_EQ(soundOn(c.bits, SoundSwitch::Hit), c.hit) << c.bits;
        EXPECT_EQ(soundOn(c.bits, SoundSwitch::Miss), c.miss) << c.bits;
        EXPECT_EQ(plainSoundBits(c.bits), c.plain) << c.bits;
    }
}

// A menu switch turns one sound over and leaves the others as the number switched them, written
// back as 0..7 whatever the file held; the two "Gesamten Sound" items set all three.
TEST(Settings, OneSoundSwitchesOverAndAllSoundsSwitchTogether)
{
    struct Case {
        int bits;
        SoundSwitch which;
        int flipped;
    };
    const Case cases[] = {
        {7, SoundSwitch::Hit, 5},     {5, SoundSwitch::Hit, 7},     {7, SoundSwitch::System, 3},
        {0, SoundSwitch::Miss, 1},    {13, SoundSwitch::Miss, 6},   {-1, SoundSwitch::System, 4},
        {20, SoundSwitch::System, 3}, {2, SoundSwitch::Miss, 3},
    };
    for (const Case& c : cases) {
        const int flipped = flippedSoundBits(c.bits, c.which);
        EXPECT_EQ(flipped, c.flipped) << c.bits << " " << storedNumber(c.which);
        EXPECT_NE(soundOn(flipped, c.which), soundOn(c.bits, c.which)) << c.bits;
    }
    for (const SoundSwitch which : {SoundSwitch::System, SoundSwitch::Hit, SoundSwitch::Miss}) {
        EXPECT_TRUE(soundOn(allSoundBits(true), which));
        EXPECT_FALSE(soundOn(allSoundBits(false), which));
    }
    EXPECT_EQ(allSoundBits(true), 7);
    EXPECT_EQ(allSoundBits(false), 0);
}

} // namespace
