// SPDX-License-Identifier: GPL-3.0-or-later
// Hover feedback: the element under the mouse lights up on the tree, the line under the mouse
// gets the cursor picture in the table; in a tutorial game both show what a click would choose. A
// drill shows nothing of the answer, whatever the level set: it asks what the player knows.
#include "MainWindow.h"

#include "Compositor.h"
#include "KnowledgeBase.h"
#include "PaintBox.h"
#include "PlaySession.h"
#include "SimpleTree.h"

void MainWindow::onTreeHover(int x, int y)
{
    if (isShutDown() || !session_->running() || tableGame())
        return;
    hoverOnTree(tree_->ElementAt(x, y));
}

// The element under the mouse, or under the keyboard's focus (0 or Ambiguous: none).
void MainWindow::hoverOnTree(int element)
{
    const Settings& settings = session_->settings();
    TreeHover& hover = treeHover_;
    hover.now = Element::isElement(element) ? element : 0;
    if (Element::isElement(hover.now))
        hover.lastElement = hover.now;
    if (settings.highlight) {
        if (settings.lastPath) {
            if (Element::isElement(hover.now) && hover.now != hover.lastLit) {
                tree_->RestoreElement(hover.lastLit);
                tree_->HighlightElement(hover.now);
                hover.lastLit = hover.now;
            }
        } else if (hover.now != hover.previous) {
            if (Element::isElement(hover.previous))
                tree_->RestoreElement(hover.previous);
            if (Element::isElement(hover.now))
                tree_->HighlightElement(hover.now);
        }
    }
    if (session_->hoverShowsAnswer() && hover.now != hover.previous) {
        if (!settings.lastPath)
            showAnswerText("", "", "");
        if (Element::isElement(hover.now)) {
            const int e = settings.lastPath ? hover.lastLit : hover.now;
            showText(answerPanel_, cellText("", session_->question().Column, e));
        }
    }
    hover.previous = hover.now;
}

// Measured at every use: the table widens with the window. Lines past the listed rows are no
// answers: no cursor, no line registered, nothing lit.
int MainWindow::listedLineAt(QPoint point) const
{
    const int line = currentTable_.inBox(tableBox_->size()).lineAt(point);
    return session_->isListed(line) ? line : 0;
}

void MainWindow::onTableHover(int x, int y)
{
    if (isShutDown() || !session_->running() || !tableGame())
        return;
    hoverOnTableLine(listedLineAt(QPoint(x, y)));
}

// The listed line under the mouse, or under the keyboard's focus (0: none).
void MainWindow::hoverOnTableLine(int line)
{
    cursor_->moveTo(line, currentTable_.inBox(tableBox_->size()));
    tableHover_.line = line;
    if (session_->hoverShowsAnswer()) {
        const int path = session_->rowOfLine(line);
        if (path != tableHover_.litPath) {
            if (Element::isElement(tableHover_.litPath))
                tree_->RestoreElement(tableHover_.litPath);
            if (Element::isElement(path))
                tree_->HighlightElement(path);
            tableHover_.litPath = path;
        }
    }
}
