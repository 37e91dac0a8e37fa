// The high-score dialog: the three time-limit columns of one game type and level, the final score
// of a finished game (points plus the time bonus) and the name entry when the score earns a place.
// It owns the program's one high-score table.
#pragma once

#include "HighScoreDialog.h"
#include "SaveFailureNotice.h"
#include "handleHighScore.h"

#include <QDialog>

#include <array>
#include <memory>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

class TFHighScore : public QDialog, public HighScoreDialog {
    Q_OBJECT

public:
    // The table is read here, once. The program builds the dialog when it is first needed: when
    // a game that keeps scores first starts, or when the menu "HighScores" opens it.
    explicit TFHighScore(const std::string& fileName = "Daten/hscore.hsl", QWidget* parent = nullptr);
    ~TFHighScore() override;

    // The setting types are written ::GameType and so on in this class: the members of the same
    // names hide them.

    // Sets the headings and fills the three columns of the category. A place still waiting for
    // its name is given up: it belongs to the previous category.
    void SetCategory(::GameType gameType, ::Level level, ::TimeMode timeMode) override;
    // Shows the points and the bonus, ranks the total and offers the name entry when it earns a
    // place. Called with 0 and 0 to reset the score lines.
    void EnterResult(int points, int secondsLeft) override;
    // Modal; returns when closed. While already shown it returns at once: the caller's
    // EnterResult has filled in the open dialog.
    void ShowModal() override;
    bool IsShown() const override;
    // Releases the table; later calls do nothing, and so do SetCategory, EnterResult and "OK".
    void FormDestroy() override;

    // The client area of the design.
    static constexpr int ClientWidth = 792;
    static constexpr int ClientHeight = 493;
    // The total that earns the time bonus, by level.
    static int BonusThreshold(::Level level);

    // Where the notice goes that the table could not be saved (a message box by default).
    void setSaveNotice(SaveFailureNotice::Show show) { saveNotice_.setShow(std::move(show)); }

    // The table as it stands, for a look at it; null after FormDestroy.
    const handleHighScore* table() const { return Table.get(); }

    // Background, headings and column titles.
    QLabel* Image1 = nullptr;
    QLabel* Label52 = nullptr;
    QLabel* LLevel = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    // The place numbers "1." to "9." (Label38, Label39, Label40, Label5, Label6, Label7, Label21,
    // Label22, Label23 of the design, in that order).
    std::array<QLabel*, handleHighScore::Places> PlaceLabels{};
    // Names and scores: [time mode][place - 1]; HS11 is HS[0][0], P39 is P[2][8].
    std::array<std::array<QLabel*, handleHighScore::Places>, handleHighScore::TimeModes> HS{};
    std::array<std::array<QLabel*, handleHighScore::Places>, handleHighScore::TimeModes> P{};
    // The score lines of the finished game.
    QLabel* Label47 = nullptr;
    QLabel* CurScore = nullptr;
    QLabel* Label50 = nullptr;
    QLabel* TimeLeft = nullptr;
    // The name entry.
    QLabel* LGiveName = nullptr;
    QLineEdit* EGiveName = nullptr;
    QPushButton* Button3 = nullptr; // "OK"
    QPushButton* Button2 = nullptr; // "Schließen"

private:
    void FillColumn(::TimeMode timeMode);
    void Button3Click();
    // Shows or hides the name entry; the default button follows it, so Enter always does the
    // one thing that is left to do.
    void OfferName(bool offered);
    bool PlacePending() const;

    ::GameType GameType = ::GameType::FindPath;
    ::Level Level = ::Level::Easy;
    ::TimeMode TimeMode = ::TimeMode::NoLimit;
    int Points = 0;
    int Bonus = 0;
    int Total = 0;
    int NewPlace = handleHighScore::NoPlace;
    std::unique_ptr<handleHighScore> Table;
    SaveFailureNotice saveNotice_;
};
