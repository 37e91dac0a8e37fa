// Hover feedback: the element under the mouse lights up on the tree, the line under the mouse
// gets the cursor picture in the table; in the tutorial both show what a click would choose.
#include "FormMain.h"

#include "Game.h"
#include "KabbDBase.h"
#include "PaintBox.h"
#include "SimpleTree.h"
#include "TranspDraw.h"

namespace {

bool isElement(int e)
{
    return e > 0 && e <= SimpleTree::ElementCount;
}

} // namespace

void TFormMain::PBTreeMouseMove(int x, int y)
{
    if (isShutDown() || !pGame->IsRunning() || pGame->GetGameType() != GameType::FindPath)
        return;
    TreeHoverNow = pTree->ElementAt(x, y);
    if (TreeHoverNow > SimpleTree::ElementCount)
        TreeHoverNow = 0;
    if (isElement(TreeHoverNow))
        HoverItem = TreeHoverNow;
    if (HighlightOn) {
        if (LastPathOn) {
            if (isElement(TreeHoverNow) && TreeHoverNow != TreeLastLit) {
                pTree->RestoreElement(TreeLastLit);
                pTree->HighlightElement(TreeHoverNow);
                TreeLastLit = TreeHoverNow;
            }
        } else if (TreeHoverNow != TreeHoverPrev) {
            if (isElement(TreeHoverPrev))
                pTree->RestoreElement(TreeHoverPrev);
            if (isElement(TreeHoverNow))
                pTree->HighlightElement(TreeHoverNow);
        }
    }
    if (pGame->GetLevel() == Level::Tutorial && TreeHoverNow != TreeHoverPrev) {
        if (!LastPathOn)
            ShowResult("", "", "");
        if (isElement(TreeHoverNow)) {
            const int e = LastPathOn ? TreeLastLit : TreeHoverNow;
            ShowResult("", pDBase->GetCellText(CurCol, e), pDBase->GetCellMarkup(CurCol, e));
        }
    }
    TreeHoverPrev = TreeHoverNow;
}

void TFormMain::PBWantedT1MouseMove(int x, int y)
{
    if (isShutDown() || !pGame->IsRunning() || pGame->GetGameType() != GameType::FindProperty)
        return;
    // Measured on every move: the table widens with the window.
    const TableLayout table = CurrentTable.inBox(PBWantedT1->size());
    int line = table.lineAt(QPoint(x, y));
    // Lines past the listed rows are no answers: no cursor, no line registered, nothing lit.
    if (!isElement(line) || pGame->GetListRow(line) == 0)
        line = 0;
    if (!cursor_->moveTo(line, table)) {
        pTranspDraw->ReleaseAll();
        return;
    }
    HoverItem = line;
    if (pGame->GetLevel() == Level::Tutorial) {
        const int path = pGame->GetListRow(line);
        if (path != TutorHoverPath) {
            if (isElement(TutorHoverPath))
                pTree->RestoreElement(TutorHoverPath);
            if (isElement(path))
                pTree->HighlightElement(path);
            TutorHoverPath = path;
        }
    }
}
