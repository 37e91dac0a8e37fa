// SPDX-License-Identifier: GPL-3.0-or-later
// The play controller: what the window shows when a game starts, moves to the next question, ticks
// or ends. The rules themselves are the session's (PlaySession); the window draws what it says.
#include "MainWindow.h"

#include "AccessibleItems.h"

#include "KnowledgeBase.h"
#include "Options.h"
#include "PaintBox.h"
#include "PlaySession.h"
#include "SimpleTree.h"
#include "Sound.h"

#include "Cp1252.h"
#include "DrillQuestions.h"
#include "PlayRules.h"

#include <QDateTime>
#include <QListWidget>
#include <QProgressBar>
#include <QTimer>

namespace {

// A translated caption with the column title in place of %1. The title is Windows-1252 as the
// knowledge base gives it and goes in as it is.
std::string captionWithTitle(const QString& caption, const std::string& title)
{
    std::string text = unicodeToCp1252(caption);
    const std::size_t at = text.find("%1");
    if (at != std::string::npos)
        text.replace(at, 2, title);
    return text;
}

// A range of 0..0 turns a progress bar into a busy indicator; one question still shows a bar.
void setBarRange(QProgressBar* bar, int maximum)
{
    bar->setRange(0, std::max(1, maximum));
}

void setBarValue(QProgressBar* bar, int value)
{
    bar->setValue(std::max(value, bar->minimum()));
}

} // namespace

std::string MainWindow::drillHeading()
{
    return unicodeToCp1252(tr("Schwächen üben"));
}

void MainWindow::startNewGame()
{
    startGame(nullptr);
}

// A drill asks the given questions of the current game type, without clock and high scores.
void MainWindow::startGame(const std::vector<Game::Question>* drill)
{
    if (isShutDown())
        return;
    intro_->stop();
    showPoints(0);
    treeHover_.lastElement = 0;
    tableHover_.line = 0;
    keys_.line = 0;
    sound_->PlayStart();
    tree_->ClearMarks();
    tree_->DrawTree();
    answers_->startGame();
    ReviewPending = false;
    showAnswerText("", "", "");
    const int questionTotal = drill ? session_->startDrill(*drill) : session_->start();
    if (session_->keepsScores()) {
        if (HighScoreDialog* highScores = dialogs_.HighScore.get()) {
            const Settings& s = session_->settings();
            highScores->SetCategory(s.gameType, s.level, s.timeMode);
            highScores->EnterResult(0, 0);
        }
    }
    if (questionTotal == 0) {
        // Nothing to ask (an empty start column, or no knowledge base): no game starts.
        showQuestionText(unicodeToCp1252(tr("Kein Spiel:")), unicodeToCp1252(tr("Diese Spalte hat keine Fragen.")),
                         "");
        return;
    }
    setBarRange(questionsBar_, questionTotal - 1);
    questionsBar_->setValue(session_->questionsLeft());
    syncSettings();
    treeItems_->listChanged();
    if (tableGame()) {
        drawPropertyTable();
        tree_->SetMark(session_->question().Row, TreeMark::Asked);
        if (session_->drilling())
            showDrillHeader();
    } else {
        showQuestion();
        // The table area shows its plain background in the tree game.
        clearTableArea();
    }
    answers_->questionShown();
    tellQuestion();
}

void MainWindow::showQuestion()
{
    const Game::Question q = session_->question();
    // The drill's caption names the drill instead of the task, in no more room.
    const QString ask = session_->drilling() ? tr("Schwächen üben: %1:") : tr("Wähle Pfad für %1:");
    const std::string caption = captionWithTitle(ask, knowledgeBase_->GetColumnTitle(q.Column));
    showText(questionPanel_, cellText(caption, q.Column, q.Row));
}

// The table drill's question box names the drill and the column of the table.
void MainWindow::showDrillHeader()
{
    showQuestionText(drillHeading(), knowledgeBase_->GetColumnTitle(session_->question().Column), "");
}

// After an answer: the next question, or the end of the game. A new column unmarks the tree (and
// relists the table); then the table game marks the asked element blue, the tree game shows the
// property in the question box.
void MainWindow::showNextQuestion(const PlaySession::Verdict& verdict)
{
    if (isShutDown())
        return;
    setBarValue(questionsBar_, session_->questionsLeft());
    if (verdict.end != GameEnd::None) {
        tellGameEnd(tr("Spiel zu Ende."));
        sound_->PlayEnd();
        followClock();
        endGameWithResult(session_->secondsLeft());
        return;
    }
    const bool table = tableGame();
    if (verdict.columnChanged && table)
        drawPropertyTable();
    if (verdict.columnChanged) {
        tree_->ClearMarks();
        tree_->DrawTree();
        treeItems_->listChanged();
    }
    if (table) {
        tree_->SetMark(session_->question().Row, TreeMark::Asked);
        if (session_->drilling() && verdict.columnChanged)
            showDrillHeader();
    } else {
        showQuestion();
    }
    answers_->questionShown();
    tellQuestion();
}

// The high-score dialog takes the result; when it is open already (opened from the menu during a
// timed game), the result only fills it in.
void MainWindow::endGameWithResult(int secondsLeft)
{
    HighScoreDialog* highScores = dialogs_.HighScore.get();
    const HighScoreEntry entry =
        highScores ? highScoreEntryAtEnd(session_->keepsScores(), highScores->IsShown()) : HighScoreEntry::None;
    if (entry != HighScoreEntry::None)
        highScores->EnterResult(session_->points(), secondsLeft);
    if (entry == HighScoreEntry::FillInOpen) {
        ReviewPending = true;
        return;
    }
    if (entry == HighScoreEntry::Show)
        highScores->ShowModal();
    offerReview();
}

void MainWindow::onClockTick()
{
    if (isShutDown())
        return;
    const PlaySession::ClockTick tick = session_->tick();
    using Kind = PlaySession::ClockTick::Kind;
    if (tick.kind == Kind::Idle) {
        gameClock_->stop();
        return;
    }
    sound_->PlayClockTick();
    if (tick.kind == Kind::TutorialSecond) {
        showPoints(tick.seconds);
        return;
    }
    setBarValue(timeBar_, tick.seconds);
    if (tick.kind == Kind::Second)
        return;
    showQuestionText(unicodeToCp1252(tr("Time:")), unicodeToCp1252(tr("Zeit ist um!")), "");
    tellGameEnd(tr("Zeit ist um!"));
    gameClock_->stop();
    sound_->PlayEnd();
    endGameWithResult(0);
}

// The clock ticks while the session wants it; a timer that runs already keeps its beat, so that a
// menu click in a game does not hold the clock back.
void MainWindow::followClock()
{
    if (!session_->clockRuns())
        gameClock_->stop();
    else if (!gameClock_->isActive())
        gameClock_->start();
    timeBar_->setVisible(session_->timeBarShown());
    setBarRange(timeBar_, session_->timeBudget());
    setBarValue(timeBar_, session_->secondsLeft());
}

// Takes new settings: the session first (a new game type, level, time or start column stops the
// game), then the sounds and the tree, the menu, the clock and the options file.
void MainWindow::applySettings(const Settings& settings)
{
    if (isShutDown())
        return;
    session_->apply(settings);
    syncSettings();
}

// Brings everything that shows or keeps the settings in line with the session's.
void MainWindow::syncSettings()
{
    if (isShutDown())
        return;
    const Settings& settings = session_->settings();
    sound_->SetFromBits(settings.soundBits);
    tree_->BlockAmbiguity = settings.blockAmbiguity;
    tableBox_->setEnabled(settings.gameType == GameType::FindProperty);
    debugList_->setVisible(settings.debug);
    showSettingsInMenu(settings);
    followClock();
    saveSettings();
}

void MainWindow::saveSettings()
{
    if (const SaveResult saved = writeOptions(); !saved)
        optionsSaveNotice_.report(saved.whyNot());
}

// The options file keeps the session's settings, the sounds as the game reads them.
SaveResult MainWindow::writeOptions()
{
    Settings saved = session_->settings();
    saved.soundBits = plainSoundBits(saved.soundBits);
    options_->setSettings(saved);
    return options_->Save();
}

// "Schwächen üben": a game of the due, the often missed and the new cells; with none of them the
// question box says so and no game starts.
void MainWindow::startDrill()
{
    if (isShutDown())
        return;
    const QDateTime now = QDateTime::currentDateTime();
    const LearningHistory& history = answers_->history();
    const Settings& settings = session_->settings();
    const DrillScope scope = drillScopeOf(settings, cellsFirstAnsweredToday(answers_->journal(), now));
    const std::vector<Game::Question> questions =
        drillQuestions(*knowledgeBase_, history, now, settings.startColumn, *random_, DrillQuestionCount, scope);
    if (questions.empty()) {
        showQuestionText(unicodeToCp1252(tr("Nichts zu üben:")),
                         nothingToDrillText(nextDrillTime(*knowledgeBase_, history, now, scope), now), "");
        return;
    }
    startGame(&questions);
}
