// SPDX-License-Identifier: GPL-3.0-or-later
// Learning from the answers: each judged answer goes into the answer journal and (but in the
// tutorial) the learning history; after a game with misses the review lists them, lights the
// right element on the tree, takes back a slip of the mouse and says how often each pair was
// confused before; "Lernstand" shows the tree coloured by how well each cell is known; both open
// an element's card.
#include "MainWindow.h"

#include "ConfusionCounts.h"
#include "ElementCard.h"
#include "KnowledgeBase.h"
#include "LearningStateDialog.h"
#include "PaintBox.h"
#include "PictureMarkup.h"
#include "PlayRules.h"
#include "PlaySession.h"
#include "ReviewDialog.h"
#include "ReviewEntries.h"

#include <QDateTime>
#include <QScreen>
#include <QPainter>
#include <QPixmap>

namespace {

// Room between two pictures of a cell.
constexpr int PictureGap = 6;
// Room between the tree and the review beside it.
constexpr int BesideTreeGap = 12;

} // namespace

void MainWindow::noteAnswer(GameType type, const PlaySession::Verdict& verdict)
{
    // The tutorial's answers are journaled only.
    answers_->record(*knowledgeBase_, {type, verdict.asked.Column, verdict.asked.Row, verdict.chosen}, verdict.right,
                     session_->answerMode(), QDateTime::currentDateTime());
}

// After the game's own end (and its high-score dialog): the review of its misses, unless the player
// turned it off or answered everything right.
void MainWindow::offerReview()
{
    ReviewPending = false;
    if (isShutDown() || !reviewFollows(session_->settings(), answers_->misses().size()))
        return;
    // How often each pair was confused before this game: the journal less the game's own misses.
    const ConfusionCounts before = confusionsBefore(*knowledgeBase_, ConfusionCounts::read(answers_->journal()),
        answers_->misses(), [this](std::size_t miss) { return answers_->graded(miss); });
    std::vector<ReviewEntry> entries = reviewEntries(*knowledgeBase_, answers_->misses(),
        [this](const std::string& markup) { return cellPictures(markup); }, before);
    for (std::size_t miss = 0; miss < entries.size(); ++miss) {
        if (!answers_->graded(miss))
            entries[miss].grading = ReviewEntry::Grading::Tutorial;
    }
    // The review is window-modal: no game starts, and the misses stay the game's, while it is open.
    const auto takeBack = [this](int line) {
        return answers_->takeBack(static_cast<std::size_t>(line), QDateTime::currentDateTime());
    };
    auto* review = new ReviewDialog(entries, answers_->answered(), takeBack, this);
    review->setAttribute(Qt::WA_DeleteOnClose);
    placeBesideTree(review);
    connect(review, &ReviewDialog::elementChosen, this, &MainWindow::lightReviewElement);
    connect(review, &ReviewDialog::cardRequested, this, &MainWindow::showElementCard);
    review->open();
}

// The review stands right of the tree, so that the element it lights can be seen; on a screen
// too narrow for both it keeps to the screen.
void MainWindow::placeBesideTree(QWidget* review) const
{
    const QRect tree(treeBox_->mapToGlobal(QPoint(0, 0)), treeBox_->size());
    const QRect screenArea = screen()->availableGeometry();
    QPoint at(tree.right() + BesideTreeGap, frameGeometry().top());
    at.setX(std::max(screenArea.left(), std::min(at.x(), screenArea.right() + 1 - review->width())));
    at.setY(std::max(screenArea.top(), std::min(at.y(), screenArea.bottom() + 1 - review->height())));
    review->move(at);
}

void MainWindow::lightReviewElement(int element)
{
    if (!isShutDown())
        spotlight_->light(element);
}

// The cell's pictures side by side, as the panels draw them.
QPixmap MainWindow::cellPictures(const std::string& markup) const
{
    const PictureMarkup request = SplitPictureMarkup(markup, KnowledgeBase::MaxRows);
    const ImageList* list = imageListForTag(request.Tag);
    std::vector<const QImage*> images;
    for (const std::optional<int> number : request.Numbers) {
        if (list && number && *number >= 0 && *number < list->Count())
            images.push_back(&list->Image(*number));
    }
    if (images.empty())
        return {};
    const int step = list->Width() + PictureGap;
    const QRect logical(0, 0, step * static_cast<int>(images.size()) - PictureGap, list->Height());
    QPixmap row(deviceRect(logical, list->Ratio()).size());
    row.setDevicePixelRatio(list->Ratio());
    row.fill(Qt::transparent);
    QPainter painter(&row);
    for (std::size_t k = 0; k < images.size(); ++k)
        painter.drawImage(step * static_cast<int>(k), 0, *images[k]);
    return row;
}

void MainWindow::showLearningState()
{
    if (isShutDown())
        return;
    auto* window = new LearningStateDialog(*knowledgeBase_, answers_->history(), &answers_->journal(), this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &LearningStateDialog::cardRequested, this, &MainWindow::showElementCard);
    // The column the player practises comes first.
    window->setColumn(session_->settings().startColumn);
    window->open();
}

// The element's whole row of the knowledge base with the player's standing of each cell, over the
// window that asked for it.
void MainWindow::showElementCard(int element)
{
    if (isShutDown() || !Element::isElement(element))
        return;
    auto* owner = qobject_cast<QWidget*>(sender());
    auto* card = new ElementCard(*knowledgeBase_, answers_->history(), element,
        [this](const std::string& markup) { return cellPictures(markup); }, QDateTime::currentDateTime(),
        owner ? owner : this);
    card->setAttribute(Qt::WA_DeleteOnClose);
    card->open();
}
