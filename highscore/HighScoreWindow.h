// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score dialog: the three time-limit columns of one game type and level, the final score
// of a finished game (points plus the time bonus) and the name entry when the score earns a place.
// It owns the program's one high-score table.
#pragma once

#include "HighScoreDialog.h"
#include "HighScoreTable.h"
#include "SaveFailureNotice.h"

#include <QDialog>

#include <array>
#include <memory>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

class HighScoreWindow : public QDialog, public HighScoreDialog {
    Q_OBJECT

public:
    // The table is read here, once. The program builds the dialog when it is first needed: when
    // a game that keeps scores first starts, or when the menu "HighScores" opens it.
    explicit HighScoreWindow(const std::string& fileName = "Daten/hscore.hsl", QWidget* parent = nullptr);
    ~HighScoreWindow() override;

    // Sets the headings and fills the three columns of the category. A place still waiting for
    // its name is given up: it belongs to the previous category.
    void SetCategory(GameType gameType, Level level, TimeMode timeMode) override;
    // Shows the points and the bonus, ranks the total and offers the name entry when it earns a
    // place. Called with 0 and 0 to reset the score lines.
    void EnterResult(int points, int secondsLeft) override;
    // Modal; returns when closed. While already shown it returns at once: the caller's
    // EnterResult has filled in the open dialog.
    void ShowModal() override;
    bool IsShown() const override;
    // Releases the table; later calls do nothing, and so do SetCategory, EnterResult and "OK".
    void releaseTable() override;

    // The client area of the design.
    static constexpr int ClientWidth = 792;
    static constexpr int ClientHeight = 493;
    // The total that earns the time bonus, by level.
    static int BonusThreshold(Level level);

    // Where the notice goes that the table could not be saved (a message box by default).
    void setSaveNotice(SaveFailureNotice::Show show) { saveNotice_.setShow(std::move(show)); }

    // The table as it stands, for a look at it; null after releaseTable.
    const HighScoreTable* table() const { return table_.get(); }

    // Background, headings and column titles.
    QLabel* background = nullptr;
    QLabel* gameTypeHeading = nullptr;
    QLabel* levelHeading = nullptr;
    QLabel* noLimitTitle = nullptr;
    QLabel* mediumLimitTitle = nullptr;
    QLabel* hardLimitTitle = nullptr;
    // The place numbers "1." to "9.".
    std::array<QLabel*, HighScoreTable::Places> placeNumbers{};
    // Names and scores: [time mode][place - 1].
    std::array<std::array<QLabel*, HighScoreTable::Places>, HighScoreTable::TimeModes> names{};
    std::array<std::array<QLabel*, HighScoreTable::Places>, HighScoreTable::TimeModes> scores{};
    // The score lines of the finished game.
    QLabel* pointsCaption = nullptr;
    QLabel* pointsValue = nullptr;
    QLabel* bonusCaption = nullptr;
    QLabel* bonusValue = nullptr;
    // The name entry.
    QLabel* nameCaption = nullptr;
    QLineEdit* nameEdit = nullptr;
    QPushButton* okButton = nullptr; // "OK"
    QPushButton* closeButton = nullptr; // "Schließen"

private:
    void FillColumn(TimeMode timeMode);
    void enterName();
    // Shows or hides the name entry; the default button follows it, so Enter always does the
    // one thing that is left to do.
    void OfferName(bool offered);
    bool PlacePending() const;

    GameType gameType_ = GameType::FindPath;
    Level level_ = Level::Easy;
    TimeMode timeMode_ = TimeMode::NoLimit;
    int points_ = 0;
    int bonus_ = 0;
    int total_ = 0;
    int newPlace_ = HighScoreTable::NoPlace;
    std::unique_ptr<HighScoreTable> table_;
    SaveFailureNotice saveNotice_;
};
