// SPDX-License-Identifier: GPL-3.0-or-later
// Ranking and inserting in the high-score table by the numbers the file is ordered by (time mode,
// level, game type), as the tests name their categories, those outside the table among them.
#pragma once

#include "HighScoreTable.h"

inline int findRank(HighScoreTable& table, int score, int timeMode, int level, int gameType)
{
    return table.FindRank(score, static_cast<TimeMode>(timeMode), static_cast<Level>(level),
        static_cast<GameType>(gameType));
}

inline void insert(HighScoreTable& table, int place, int timeMode, int level, int gameType)
{
    table.Insert(place, static_cast<TimeMode>(timeMode), static_cast<Level>(level),
        static_cast<GameType>(gameType));
}
