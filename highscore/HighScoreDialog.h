// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window needs of the high-score dialog: prepare a category, enter a result,
// show it modally. HighScoreWindow is the real dialog; tests record the calls.
#pragma once

#include "Settings.h"

class HighScoreDialog {
public:
    virtual ~HighScoreDialog() = default;
    virtual void SetCategory(GameType gameType, Level level, TimeMode timeMode) = 0;
    virtual void EnterResult(int points, int secondsLeft) = 0;
    // Shows the dialog modally; returns when it is closed.
    virtual void ShowModal() = 0;
    // True while the dialog is shown: a second modal showing only updates it.
    virtual bool IsShown() const = 0;
    // Releases the high-score table; only the first call does anything.
    virtual void releaseTable() = 0;
};
