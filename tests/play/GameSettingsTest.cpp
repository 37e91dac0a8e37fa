// SPDX-License-Identifier: GPL-3.0-or-later
// The game's settings, scoring state and time budget.
#include "Game.h"
#include "SettingsPrinting.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace {

// Members are initialised in the order they are declared, and that order matters: db takes its
// path from dir, and game holds the address of db, so both must exist first. Nothing writes
// missing.odb into the folder, so these tests run without a table, and the clock always returns
// second 1.
struct EmptyGame {
    TempDir dir;
    KnowledgeBase db{nullptr, dir.path("missing.odb")};
    RandomSource random;
    Game game{&db, random, [] { return std::int64_t{1}; }};
};

TEST(GameSettings, FreshGameStartsWithTheDefaults)
{
    EmptyGame g;
    EXPECT_EQ(g.game.GetLevel(), Level::Easy);
    EXPECT_EQ(g.game.GetGameType(), GameType::FindPath);
    EXPECT_EQ(g.game.TimeMode, TimeMode::NoLimit);
    EXPECT_EQ(g.game.GetStartColumn(), 1);
    EXPECT_FALSE(g.game.IsRunning());
    EXPECT_EQ(g.game.GetPoints(), 0);
    EXPECT_EQ(g.game.QuestionIndex, 0);
    EXPECT_EQ(g.game.QuestionCount, 0);
    EXPECT_EQ(g.game.SecondsLeft, 0);
}

TEST(GameSettings, TimeBudgetTable)
{
    // Plain integers, cast at the setters, let the table also hold game types outside the enum,
    // such as 7.
    struct Case {
        int gameType, level, timeMode, seconds;
    };
    // Type 0 allows two seconds a question and mode 1 multiplies the total by 1.75, dropping
    // fractions: 93 questions give 186, and 325.5 becomes 325. Level -1 gets the same budget as
    // level 2.
    const Case cases[] = {
        {0, 0, 0, 64},   {0, 0, 2, 64},   {0, 0, 1, 112},
        {0, 1, 0, 186},  {0, 1, 2, 186},  {0, 1, 1, 325},
        {0, 2, 0, 312},  {0, -1, 2, 312}, {0, 2, 1, 546},  {0, -1, 1, 546},
        {1, 0, 0, 128},  {1, 0, 2, 128},  {1, 0, 1, 224},
        {1, 1, 0, 372},  {1, 1, 2, 372},  {1, 1, 1, 651},
        {1, 2, 0, 624},  {1, -1, 0, 624}, {1, 2, 1, 1092}, {1, -1, 1, 1092},
        // Any other game type counts four seconds a question.
        {7, 0, 0, 128},  {-1, 1, 1, 651},
    };
    for (const Case& c : cases) {
        EmptyGame g;
        g.game.SetGameType(static_cast<GameType>(c.gameType));
        g.game.SetLevel(static_cast<Level>(c.level));
        g.game.SetTimeMode(static_cast<TimeMode>(c.timeMode));
        EXPECT_EQ(g.game.GetTimeMode(), static_cast<TimeMode>(c.timeMode));
        EXPECT_EQ(g.game.TimeBudget(), c.seconds)
            << "type " << c.gameType << " level " << c.level << " mode " << c.timeMode;
    }
}

TEST(GameSettings, ChangingTheStartColumnStopsARunningGameEvenWhenUnchanged)
{
    EmptyGame g;
    g.game.SetRunning(true);
    // Column 1 is already the default, so this call changes no value and must still stop the game.
    g.game.SetStartColumn(1);
    EXPECT_FALSE(g.game.IsRunning());
    g.game.SetRunning(true);
    g.game.SetStartColumn(9);
    EXPECT_FALSE(g.game.IsRunning());
    EXPECT_EQ(g.game.GetStartColumn(), 9);
}

TEST(GameSettings, PointsCountRightAnswers)
{
    EmptyGame g;
    g.game.SetPoints(0);
    g.game.AddPoint();
    g.game.AddPoint();
    EXPECT_EQ(g.game.GetPoints(), 2);
    g.game.SetPoints(0);
    EXPECT_EQ(g.game.GetPoints(), 0);
}

} // namespace
