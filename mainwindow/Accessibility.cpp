// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the window: the tree as a list of its 32 elements, named as the
// review names them ("Pfad 18 (Cheth)") and marked right or wrong as on the tree; the property
// table as a list of its lines (pictures named by what they show); the question and the points
// as texts; and each verdict and the end of a game as news it speaks.
#include "MainWindow.h"

#include "AccessibleItems.h"
#include "AccessibleText.h"
#include "Announcer.h"
#include "Cp1252.h"
#include "KnowledgeBase.h"
#include "PaintBox.h"
#include "PictureNames.h"
#include "PlaySession.h"
#include "ReviewEntries.h"
#include "SimpleTree.h"

#include <QProgressBar>

#include <algorithm>

namespace {

// Room round an element's drawn square or line that still counts as the element.
constexpr int ElementMargin = 3;

QString spoken(const std::string& windows1252)
{
    return cp1252ToUnicode(windows1252).replace(QStringLiteral("||"), QStringLiteral(" ")).simplified();
}

ItemAnswer answerOf(TreeMark mark)
{
    switch (mark) {
    case TreeMark::Right:
        return ItemAnswer::Right;
    case TreeMark::Wrong:
        return ItemAnswer::Wrong;
    default:
        return ItemAnswer::Open;
    }
}

} // namespace

void MainWindow::makeBoxesAccessible()
{
    treeBox_->setAccessibleName(tr("Baum"));
    treeItems_ = makeAccessibleItems(treeBox_, {
        .count = [] { return Element::Count; },
        .name = [this](int element) { return elementLabel(*knowledgeBase_, element); },
        .rect = [this](int element) {
            const SimpleTree::ElementRecord& r = tree_->Record(element);
            return QRect(QPoint(r.X1, r.Y1), QPoint(r.X2, r.Y2))
                .normalized()
                .adjusted(-ElementMargin, -ElementMargin, ElementMargin, ElementMargin);
        },
        .state = [this](int element) {
            const TreeMark mark = tree_->Record(element).Mark;
            return ItemState{.marked = mark == TreeMark::Asked, .answer = answerOf(mark)};
        },
        .focused = [this] { return tableGame() ? 0 : keys_.element; },
        .itemAt = [this](QPoint point) {
            const int element = tree_->ElementAt(point.x(), point.y());
            return Element::isElement(element) ? element : 0;
        },
    });

    tableBox_->setAccessibleName(tr("Eigenschaften"));
    tableItems_ = makeAccessibleItems(tableBox_, {
        .count = [this] {
            return session_->running() && tableGame() ? std::min(session_->listedLines(), Element::Count) : 0;
        },
        // A line of pictures only is named by what they show, never by its element: that would
        // give the answer away.
        .name = [this](int line) {
            const QString text = tableLineTexts().value(line - 1);
            if (!text.isEmpty())
                return text;
            const std::string markup =
                knowledgeBase_->GetCellMarkup(session_->question().Column, session_->rowOfLine(line));
            const QString pictures = markup == KnowledgeBase::NoValue ? QString() : pictureNames(markup);
            return pictures.isEmpty() ? tr("Zeile %1").arg(line) : pictures;
        },
        .rect = [this](int line) { return currentTable_.inBox(tableBox_->size()).lineRect(line); },
        .state = {},
        .focused = [this] { return tableGame() ? keys_.line : 0; },
        .itemAt = {},
    });

    questionText_ = makeAccessibleText(questionBox_, [this] { return questionSpeech(); });
    pointsText_ = makeAccessibleText(pointsBox_, [this] {
        return tr("Punkte: %1").arg(pointsPanel_.shown);
    });
    questionsBar_->setAccessibleName(tr("Fragen übrig"));
    timeBar_->setAccessibleName(tr("Zeit"));
    announcer_ = new Announcer(client_);
}

// The question as it is heard: the question box's words and pictures; in the table game, where
// the question is the element marked on the tree, the element named.
QString MainWindow::questionSpeech() const
{
    if (session_->running() && tableGame()) {
        const Game::Question asked = session_->question();
        return tr("Wähle %1 für %2").arg(spoken(knowledgeBase_->GetColumnTitle(asked.Column)),
                                         elementLabel(*knowledgeBase_, asked.Row));
    }
    const PanelText& shown = questionPanel_.shown;
    return (spoken(shown.caption + " " + shown.text) + QLatin1Char(' ') + pictureNames(shown.markup)).trimmed();
}

// The marks the answer left; the verdict is spoken with what follows it, the next question or
// the end of the game, so that one announcement does not cut off the other.
void MainWindow::tellVerdict(const PlaySession::Verdict& verdict)
{
    for (const int element : {verdict.asked.Row, verdict.chosen})
        treeItems_->itemChanged(element);
    if (verdict.right) {
        verdictSpeech_ = tr("Richtig.");
        return;
    }
    const QString right = tableGame()
        ? spoken(knowledgeBase_->GetCellText(verdict.asked.Column, verdict.asked.Row))
        : elementLabel(*knowledgeBase_, verdict.asked.Row);
    verdictSpeech_ = tr("Falsch. Richtig ist: %1.").arg(right);
}

void MainWindow::tellQuestion()
{
    questionText_->textChanged();
    announcer_->announce((verdictSpeech_ + QLatin1Char(' ') + questionSpeech()).trimmed());
    verdictSpeech_.clear();
}

// how: "Spiel zu Ende." or "Zeit ist um!"
void MainWindow::tellGameEnd(const QString& how)
{
    const QString points = tr("Punkte: %1").arg(session_->points());
    announcer_->announce((verdictSpeech_ + QLatin1Char(' ') + how + QLatin1Char(' ') + points).trimmed());
    verdictSpeech_.clear();
}
