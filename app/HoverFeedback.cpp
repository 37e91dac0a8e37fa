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
    return e > 0 && e < 33;
}

struct TableGeometry {
    int linesPerColumn;
    int columns;
};

// Layouts 1 and 2 are two columns of 11 and 16 lines; every other layout is one column of 32.
TableGeometry geometryOf(int layout)
{
    if (layout == 1)
        return {11, 2};
    if (layout == 2)
        return {16, 2};
    return {32, 1};
}

} // namespace

void TFormMain::PBTreeMouseMove(int x, int y)
{
    if (isShutDown() || !pGame->IsRunning() || pGame->GetGameType() != GameType::FindPath)
        return;
    TreeHoverNow = pTree->ElementAt(x, y);
    if (TreeHoverNow > 32)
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
    const int w = PBWantedT1->width();
    const int h = PBWantedT1->height();
    const TableGeometry geometry = geometryOf(TableLayout);
    const int rowHeight = h / geometry.linesPerColumn;
    int line = y * geometry.linesPerColumn / h + 1;
    if (geometry.columns == 2)
        line += (2 * x / w) * (h / rowHeight);

    // Lines past the listed rows are no answers: no cursor, no line registered, nothing lit.
    if (!isElement(line) || pGame->GetListRow(line) == 0)
        line = 0;
    if (line != CursorLine && CursorLine != 0 && SlotCursor != None)
        pTranspDraw->RestoreSlot(SlotCursor);
    if (line != CursorLine && line != 0) {
        int top = (line - 1) * h / geometry.linesPerColumn;
        int cursorX = 0;
        for (int pass = 0; pass < 2; ++pass) {
            if (top > h - 10 && TableLayout > 0) {
                top -= h;
                cursorX += w / geometry.columns;
            }
        }
        cursorX -= 10;
        top -= 4;
        const int cursorWidth = IMCursor.width();
        const int cursorHeight = IMCursor.height();
        if (SlotCursor == None)
            SlotCursor = pTranspDraw->SaveBoxRegion(*PBWantedT1, cursorX, top, cursorWidth, cursorHeight);
        else
            pTranspDraw->SaveRegionInto(SlotCursor, &PBWantedT1->canvas(), cursorX, top, cursorWidth,
                cursorHeight);
        if (SlotCursor == None) {
            pTranspDraw->ReleaseAll();
            CursorLine = 0;
            return;
        }
        PBWantedT1->canvas().Draw(cursorX, top, IMCursor);
    }
    CursorLine = line;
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
