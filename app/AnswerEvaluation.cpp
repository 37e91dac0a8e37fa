// Answers: a click on the tree (tree game) or on a line of the property table (table game) is
// judged by the session, then sounded, marked on the tree and recorded.
#include "FormMain.h"

#include "KabbDBase.h"
#include "PlaySession.h"
#include "SimpleTree.h"
#include "Sound.h"

namespace {

const std::string notRunning = "Spiel l\xE4uft nicht. Bitte auf den Falken clicken!";

} // namespace

void TFormMain::onTreeClick(int x, int y)
{
    if (isShutDown() || tableGame())
        return;
    if (!session_->running()) {
        pSound->PlaySystem();
        ShowResult("", notRunning, "");
        return;
    }
    const Settings& settings = session_->settings();
    const int chosen = settings.lastPath && settings.highlight ? treeHover_.lastElement : pTree->ElementAt(x, y);
    if (chosen == SimpleTree::Ambiguous || chosen == 0) {
        pSound->PlaySystem();
        ShowResult(chosen == SimpleTree::Ambiguous ? "Auswahl mehrdeutig." : "Kein Pfad getroffen.", "Noch einmal versuchen!", "");
        return;
    }
    // An empty cell shows an empty text rather than keeping the previous answer's.
    showText(answerBox_, cellText("Gew\xE4hlt:", session_->question().Column, chosen));
    const PlaySession::Verdict verdict = *session_->answer(chosen);
    noteAnswer(GameType::FindPath, verdict);
    if (verdict.right) {
        pSound->PlayHit();
        ShowPoints(verdict.points);
    } else {
        pSound->PlayMiss();
    }
    if (settings.level == Level::Hard)
        pTree->FlashPair(chosen, verdict.asked.Row);
    else
        pTree->SetMark(chosen, verdict.right ? TreeMark::Right : TreeMark::Wrong);
    pause_(TreeAnswerPauseMs);
    showNextQuestion(verdict);
}

void TFormMain::onTableClick()
{
    if (isShutDown())
        return;
    if (!session_->running()) {
        pSound->PlaySystem();
        ShowWanted("", notRunning, "");
        return;
    }
    if (!tableGame())
        return;
    const int line = tableHover_.line;
    const int chosen = line >= 1 && line <= Element::Count ? session_->game().GetListRow(line) : 0;
    // A line past the listed rows (or no line under the mouse yet) is no answer.
    if (chosen == 0)
        return;
    const PlaySession::Verdict verdict = *session_->answer(chosen);
    noteAnswer(GameType::FindProperty, verdict);
    const int asked = verdict.asked.Row;
    if (verdict.right) {
        pSound->PlayHit();
        pTree->FlashPair(asked, asked);
        pTree->SetMark(chosen, TreeMark::Right);
        ShowPoints(verdict.points);
    } else {
        pTree->FlashPair(asked, chosen);
        pTree->SetMark(asked, TreeMark::Wrong);
        pSound->PlayMiss();
    }
    pause_(TableAnswerPauseMs);
    showNextQuestion(verdict);
}
