// The play controller: starting a game, moving to the next question, the game clock, and the
// synchronisation of menu, clock and options with the settings.
#include "FormMain.h"

#include "Game.h"
#include "KabbDBase.h"
#include "Options.h"
#include "PaintBox.h"
#include "SimpleTree.h"
#include "Sound.h"
#include "TranspDraw.h"

#include "DrillQuestions.h"

#include <QAction>
#include <QDateTime>
#include <QListWidget>
#include <QProgressBar>
#include <QTimer>

namespace {

// No signal blocker here: the radio groups learn of a new mark through the item's changed()
// signal, and the handlers listen to triggered(), which setChecked never emits.
void setMark(QAction* action, bool checked)
{
    action->setChecked(checked);
}

// A range of 0..0 turns a progress bar into a busy indicator; one question still shows a bar.
void setBarRange(QProgressBar* bar, int maximum)
{
    bar->setRange(0, std::max(1, maximum));
}

} // namespace

void TFormMain::FormButton1_dwn()
{
    startGame(nullptr);
}

// A drill asks the given questions of the current game type, without clock and high scores.
void TFormMain::startGame(const std::vector<Game::Question>* drill)
{
    if (isShutDown())
        return;
    intro_->stop();
    Drilling = drill != nullptr;
    ShowPoints(0);
    HoverItem = 0;
    CurCol = 1;
    CurRow = 1;
    pSound->PlayStart();
    pTree->ResetStates();
    pTree->DrawTree();
    answers_->startGame();
    ReviewPending = false;
    pGame->SetPoints(0);
    ShowResult("", "", "");
    ShowPoints(0);
    if (!Drilling && pGame->GetLevel() != Level::Tutorial) {
        if (HighScoreDialog* highScores = dialogs_.HighScore.get()) {
            highScores->SetCategory(pGame->GetGameType(), pGame->GetLevel(), pGame->GetTimeMode());
            highScores->EnterResult(0, 0);
        }
    }
    const int questionTotal = Drilling ? pGame->TakeQuestions(*drill) : pGame->MakeQuestionList();
    if (questionTotal <= 0) {
        // Nothing to ask (an empty start column, or no knowledge base): no game starts.
        pGame->SetRunning(0);
        ShowWanted("Kein Spiel:", "Diese Spalte hat keine Fragen.", "");
        return;
    }
    pGame->SetRunning(1);
    setBarRange(ProgressBarL, questionTotal - 1);
    ProgressBarL->setValue(pGame->NextQuestion(CurCol, CurRow));
    SyncSettings();
    if (pGame->GetGameType() == GameType::FindProperty) {
        DrawPropertyTable();
        pTree->SetElementState(CurRow, SimpleTree::MarkedAsked);
        if (Drilling)
            showDrillHeader();
    } else {
        showQuestion();
        // The table area shows its plain background in the tree game.
        clearTableArea();
    }
}

void TFormMain::showQuestion()
{
    // The drill's caption names the drill instead of the task, in no more room.
    const std::string ask = Drilling ? DrillHeading + ": " : "W\xE4hle Pfad f\xFCr ";
    ShowWanted(ask + pDBase->GetColumnTitle(CurCol) + ":", pDBase->GetCellText(CurCol, CurRow),
               pDBase->GetCellMarkup(CurCol, CurRow));
}

// The table drill's question box names the drill and the column of the table.
void TFormMain::showDrillHeader()
{
    ShowWanted(DrillHeading, pDBase->GetColumnTitle(CurCol), "");
}

// The next question: a new column unmarks the tree (and relists the table); then the table game
// marks the asked element blue, the tree game shows the property in the question box.
void TFormMain::presentNextQuestion(bool tableGame, bool columnChanged)
{
    if (columnChanged && tableGame)
        DrawPropertyTable();
    if (columnChanged) {
        pTree->ResetStates();
        pTree->DrawTree();
    }
    if (tableGame) {
        pTree->SetElementState(CurRow, SimpleTree::MarkedAsked);
        if (Drilling && columnChanged)
            showDrillHeader();
    } else {
        showQuestion();
    }
}

void TFormMain::AdvanceQuestion(bool tableGame)
{
    if (isShutDown())
        return;
    const int previousColumn = CurCol;
    int column = 0;
    int row = 0;
    const int left = pGame->NextQuestion(column, row);
    if (left >= 0) {
        CurCol = column;
        CurRow = row;
    }
    ProgressBarL->setValue(std::max(left, ProgressBarL->minimum()));
    if (left >= 0) {
        presentNextQuestion(tableGame, CurCol != previousColumn);
        return;
    }
    pSound->PlayEnd();
    pGame->SetRunning(0);
    if (Drilling) {
        Drilling = false;
        offerReview();
    } else if (pGame->GetLevel() != Level::Tutorial) {
        if (tableGame)
            Timer1->stop();
        endGameWithResult(pGame->SecondsLeft);
    } else {
        offerReview();
    }
}

// The high-score dialog takes the result; when it is open already (opened from the menu during a
// timed game), the result only fills it in.
void TFormMain::endGameWithResult(int secondsLeft)
{
    HighScoreDialog* highScores = dialogs_.HighScore.get();
    if (!highScores) {
        offerReview();
        return;
    }
    highScores->EnterResult(pGame->GetPoints(), secondsLeft);
    if (highScores->IsShown()) {
        ReviewPending = true;
        return;
    }
    highScores->ShowModal();
    offerReview();
}

void TFormMain::Timer1Timer()
{
    if (isShutDown())
        return;
    // A drill runs without a clock, whatever the time setting.
    if (!pGame->IsRunning() || Drilling) {
        Timer1->stop();
        TutorSeconds = 0;
        return;
    }
    pSound->PlayClockTick();
    if (pGame->GetLevel() == Level::Tutorial) {
        ++TutorSeconds;
        ShowPoints(TutorSeconds);
        return;
    }
    --pGame->SecondsLeft;
    ProgressBarR->setValue(std::max(pGame->SecondsLeft, ProgressBarR->minimum()));
    if (pGame->SecondsLeft >= 0)
        return;
    pGame->SetRunning(0);
    ShowWanted("Time:", "Zeit ist um!", "");
    Timer1->stop();
    pSound->PlayEnd();
    endGameWithResult(0);
}

void TFormMain::SyncSettings()
{
    if (isShutDown())
        return;
    const bool tableGame = pGame->GetGameType() == GameType::FindProperty;
    setMark(tableGame ? MenueComplete : MenueRandom, true);
    PBWantedT1->setEnabled(tableGame);
    MenueFlashSephonMouseMove->setEnabled(true);

    const TimeMode timeMode = pGame->GetTimeMode();
    if (Drilling && pGame->IsRunning()) {
        ProgressBarR->hide();
        Timer1->stop();
    } else if (timeMode != TimeMode::NoLimit) {
        setMark(timeMode == TimeMode::Generous ? MenueTimeMedium : MenueTimerHard, true);
        Timer1->start();
        setBarRange(ProgressBarR, pGame->SecondsLeft);
        ProgressBarR->setValue(pGame->SecondsLeft);
        ProgressBarR->show();
    } else {
        setMark(MenueNoLimit, true);
        ProgressBarR->hide();
        Timer1->stop();
    }
    const Level level = pGame->GetLevel();
    if (level == Level::Tutorial && !(Drilling && pGame->IsRunning())) {
        Timer1->start();
        ProgressBarR->hide();
    }
    QAction* levelMark = level == Level::Tutorial ? MenueTutorial
        : level == Level::Medium                  ? MenueMedium
        : level == Level::Hard                    ? MenueHigh
                                                  : MenueLow;
    setMark(levelMark, true);

    const int startColumn = pGame->GetStartColumn();
    if (startColumn >= 1 && startColumn <= 16)
        setMark(MenueColumns[startColumn - 1], true);

    setMark(MenueSound_system, !pSound->SystemOff);
    setMark(MenueSound_hit, !pSound->HitOff);
    setMark(MenueSound_miss, !pSound->MissOff);
    setMark(MenueLastPath, LastPathOn);
    setMark(MenueFlashSephonMouseMove, HighlightOn);
    setMark(Shade1, ShadeOn);
    setMark(MenueReview, ReviewOn);
    setMark(MenueBlockAmbig, pTree->BlockAmbiguity);
    MenueLastPath->setEnabled(HighlightOn);
    LBDebug->setVisible(DebugMode == 1);

    // The debug switch and the window state stay as they were read.
    Settings saved = pOptions->settings();
    saved.level = level;
    saved.gameType = pGame->GetGameType();
    saved.timeMode = pGame->GetTimeMode();
    saved.startColumn = startColumn;
    saved.soundBits = pSound->Bits();
    saved.highlight = HighlightOn;
    saved.blockAmbiguity = pTree->BlockAmbiguity;
    saved.lastPath = LastPathOn;
    saved.shade = ShadeOn;
    saved.review = ReviewOn;
    pOptions->setSettings(saved);
    std::string whyNot;
    if (pOptions->Save(&whyNot) < 0)
        optionsSaveNotice_.report(whyNot);
}

// "Schwächen üben": a game of the due, the often missed and the new cells; with none of them the
// question box says so and no game starts.
void TFormMain::MenueDrillClick()
{
    if (isShutDown())
        return;
    const std::vector<Game::Question> questions =
        drillQuestions(*pDBase, answers_->history(), QDateTime::currentDateTime());
    if (questions.empty()) {
        ShowWanted("Nichts zu \xFC" "ben:", "Alles gelernt \x96 morgen wieder.", "");
        return;
    }
    startGame(&questions);
}
