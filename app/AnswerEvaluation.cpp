// Judging an answer: a click on the tree (tree game) or on a line of the property table (table
// game) is compared with the asked cell, scored, sounded and marked on the tree.
#include "FormMain.h"

#include "Game.h"
#include "KabbDBase.h"
#include "SimpleTree.h"
#include "Sound.h"

namespace {

const std::string notRunning = "Spiel l\xE4uft nicht. Bitte auf den Falken clicken!";

} // namespace

// Two rows hold the same answer when the text and the markup of their cells in the current column
// are equal byte for byte; so other rows than the asked one can be right too.
bool TFormMain::sameAnswer(int row) const
{
    return pDBase->GetCellText(CurCol, row) == pDBase->GetCellText(CurCol, CurRow)
        && pDBase->GetCellMarkup(CurCol, row) == pDBase->GetCellMarkup(CurCol, CurRow);
}

void TFormMain::PBTreeMouseDwn(int x, int y)
{
    if (isShutDown() || pGame->GetGameType() != GameType::FindPath)
        return;
    if (!pGame->IsRunning()) {
        pSound->PlaySystem();
        ShowResult("", notRunning, "");
        return;
    }
    const int chosen = LastPathOn && HighlightOn ? HoverItem : pTree->ElementAt(x, y);
    if (chosen == SimpleTree::Ambiguous || chosen == 0) {
        pSound->PlaySystem();
        ShowResult(chosen == SimpleTree::Ambiguous ? "Auswahl mehrdeutig." : "Kein Pfad getroffen.", "Noch einmal versuchen!", "");
        return;
    }
    // An empty cell shows an empty text rather than keeping the previous answer's text.
    const std::string text = pDBase->GetCellText(CurCol, chosen);
    ShowResult("Gew\xE4hlt:", text == KabbDBase::NoValue ? "" : text, pDBase->GetCellMarkup(CurCol, chosen));
    int mark = SimpleTree::MarkedWrong;
    const bool right = sameAnswer(chosen);
    noteAnswer(GameType::FindPath, chosen, right);
    if (right) {
        if (pGame->GetLevel() != Level::Tutorial)
            pGame->AddPoint();
        pSound->PlayHit();
        ShowPoints(pGame->GetPoints());
        mark = SimpleTree::MarkedRight;
    } else {
        pSound->PlayMiss();
    }
    if (pGame->GetLevel() == Level::Hard)
        pTree->FlashPair(chosen, CurRow);
    else
        pTree->SetElementState(chosen, mark);
    pause_(TreeAnswerPauseMs);
    AdvanceQuestion(false);
}

void TFormMain::PBWantedT1MouseDwn()
{
    if (isShutDown())
        return;
    if (!pGame->IsRunning()) {
        pSound->PlaySystem();
        ShowWanted("", notRunning, "");
        return;
    }
    if (pGame->GetGameType() != GameType::FindProperty)
        return;
    const int line = HoverItem;
    const int chosen = line >= 1 && line <= SimpleTree::ElementCount ? pGame->GetListRow(line) : 0;
    // A line past the listed rows (or no line under the mouse yet) is no answer.
    if (chosen == 0)
        return;
    const bool right = sameAnswer(chosen);
    noteAnswer(GameType::FindProperty, chosen, right);
    if (right) {
        pSound->PlayHit();
        if (pGame->GetLevel() != Level::Tutorial)
            pGame->AddPoint();
        pTree->FlashPair(CurRow, CurRow);
        pTree->SetElementState(chosen, SimpleTree::MarkedRight);
        ShowPoints(pGame->GetPoints());
    } else {
        pTree->FlashPair(CurRow, chosen);
        pTree->SetElementState(CurRow, SimpleTree::MarkedWrong);
        pSound->PlayMiss();
    }
    pause_(TableAnswerPauseMs);
    AdvanceQuestion(true);
}
