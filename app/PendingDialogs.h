// Stand-in for the high-score dialog until it has its window: it keeps what the game hands it.
#pragma once

#include "HighScoreDialog.h"

class RecordedHighScoreDialog final : public HighScoreDialog {
public:
    void SetCategory(int gameType, int level, int timeMode) override
    {
        GameType = gameType;
        Level = level;
        TimeMode = timeMode;
    }
    void EnterResult(int points, int secondsLeft) override
    {
        Points = points;
        SecondsLeft = secondsLeft;
    }
    void ShowModal() override { ++Showings; }
    bool IsShown() const override { return false; }
    void FormDestroy() override { ++Destroyed; }

    int GameType = 0;
    int Level = 0;
    int TimeMode = 0;
    int Points = 0;
    int SecondsLeft = 0;
    int Showings = 0;
    int Destroyed = 0;
};
