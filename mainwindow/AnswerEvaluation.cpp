// SPDX-License-Identifier: GPL-3.0-or-later
// Answers: a click or a key on the tree (tree game) or on a line of the property table (table
// game) is judged by the session, then sounded, marked on the tree, told to a screen reader and
// recorded.
#include "MainWindow.h"

#include "Cp1252.h"
#include "KnowledgeBase.h"
#include "PlayRules.h"
#include "PlaySession.h"
#include "SimpleTree.h"
#include "Sound.h"

#include <QCoreApplication>

namespace {

std::string notRunning()
{
    return unicodeToCp1252(
        QCoreApplication::translate("MainWindow", "Spiel läuft nicht. Bitte auf den Falken clicken!"));
}

} // namespace

void MainWindow::onTreeClick(int x, int y)
{
    if (isShutDown() || tableGame())
        return;
    if (!session_->running()) {
        sound_->PlaySystem();
        showAnswerText("", notRunning(), "");
        return;
    }
    const int chosen = elementClicked(session_->settings(), tree_->ElementAt(x, y), treeHover_.lastElement);
    if (!Element::isElement(chosen)) {
        sound_->PlaySystem();
        const QString why = chosen == 0 ? tr("Kein Pfad getroffen.") : tr("Auswahl mehrdeutig.");
        showAnswerText(unicodeToCp1252(why), unicodeToCp1252(tr("Noch einmal versuchen!")), "");
        return;
    }
    answerOnTree(chosen);
}

// The element is the player's answer, clicked or chosen by key, in a running tree game.
void MainWindow::answerOnTree(int chosen)
{
    // An empty cell shows an empty text rather than keeping the previous answer's.
    showText(answerPanel_, cellText(unicodeToCp1252(tr("Gewählt:")), session_->question().Column, chosen));
    const PlaySession::Verdict verdict = *session_->answer(chosen);
    noteAnswer(GameType::FindPath, verdict);
    if (verdict.right) {
        sound_->PlayHit();
        showPoints(verdict.points);
    } else {
        sound_->PlayMiss();
    }
    showAnswerMarks(verdict);
    tellVerdict(verdict);
    pause_(TreeAnswerPauseMs);
    showNextQuestion(verdict);
}

void MainWindow::onTableClick(QPoint at)
{
    if (isShutDown())
        return;
    if (!session_->running()) {
        sound_->PlaySystem();
        showQuestionText("", notRunning(), "");
        return;
    }
    if (!tableGame())
        return;
    // The line clicked, whether or not a move brought the mouse there since the game began.
    const int line = listedLineAt(at);
    if (line != 0)
        answerInTable(line);
}

// The listed line is the player's answer, clicked or chosen by key, in a running table game.
void MainWindow::answerInTable(int line)
{
    const PlaySession::Verdict verdict = *session_->answer(session_->rowOfLine(line));
    noteAnswer(GameType::FindProperty, verdict);
    if (verdict.right) {
        sound_->PlayHit();
        showAnswerMarks(verdict);
        showPoints(verdict.points);
    } else {
        showAnswerMarks(verdict);
        sound_->PlayMiss();
    }
    tellVerdict(verdict);
    pause_(TableAnswerPauseMs);
    showNextQuestion(verdict);
}

// The marks the rules give the answer: a flash, then the mark that stays.
void MainWindow::showAnswerMarks(const PlaySession::Verdict& verdict)
{
    const Settings& settings = session_->settings();
    const AnswerMarks marks = answerMarks(settings.gameType, settings.level, verdict);
    if (marks.flash)
        tree_->FlashPair(marks.flash->first, marks.flash->second);
    if (marks.marked != 0)
        tree_->SetMark(marks.marked, marks.mark == AnswerMarks::Mark::Right ? TreeMark::Right : TreeMark::Wrong);
}
