// Hover feedback: the element under the mouse lights up on the tree, the line under the mouse
// gets the cursor picture in the table; in the tutorial both show what a click would choose.
#include "FormMain.h"

#include "PlaySession.h"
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

void TFormMain::onTreeHover(int x, int y)
{
    if (isShutDown() || !session_->running() || tableGame())
        return;
    const Settings& settings = session_->settings();
    TreeHoverNow = pTree->ElementAt(x, y);
    if (TreeHoverNow > SimpleTree::ElementCount)
        TreeHoverNow = 0;
    if (isElement(TreeHoverNow))
        HoverItem = TreeHoverNow;
    if (settings.highlight) {
        if (settings.lastPath) {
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
    if (settings.level == Level::Tutorial && TreeHoverNow != TreeHoverPrev) {
        if (!settings.lastPath)
            ShowResult("", "", "");
        if (isElement(TreeHoverNow)) {
            const int e = settings.lastPath ? TreeLastLit : TreeHoverNow;
            const int column = session_->question().Column;
            ShowResult("", pDBase->GetCellText(column, e), pDBase->GetCellMarkup(column, e));
        }
    }
    TreeHoverPrev = TreeHoverNow;
}

void TFormMain::onTableHover(int x, int y)
{
    if (isShutDown() || !session_->running() || !tableGame())
        return;
    const Game& game = session_->game();
    // Measured on every move: the table widens with the window.
    const TableLayout table = CurrentTable.inBox(PBWantedT1->size());
    int line = table.lineAt(QPoint(x, y));
    // Lines past the listed rows are no answers: no cursor, no line registered, nothing lit.
    if (!isElement(line) || game.GetListRow(line) == 0)
        line = 0;
    if (!cursor_->moveTo(line, table)) {
        pTranspDraw->ReleaseAll();
        return;
    }
    HoverItem = line;
    if (session_->settings().level == Level::Tutorial) {
        const int path = game.GetListRow(line);
        if (path != TutorHoverPath) {
            if (isElement(TutorHoverPath))
                pTree->RestoreElement(TutorHoverPath);
            if (isElement(path))
                pTree->HighlightElement(path);
            TutorHoverPath = path;
        }
    }
}
