// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard play: with no game running, Enter or Space starts one, as the falcon does. In the tree
// game the arrows move a focus over the elements and Enter or Space answers the focused one;
// digits and Enter answer an element by its number. In the table game the arrows, Home, End and
// the page keys move a focus line, letters jump to the next line starting with them, and Enter or
// Space answers the line. The focus shows what the mouse would (the hover's highlight, the table
// cursor, the tutorial's answer) and a dashed yellow mark of its own, which no answer mark has.
// Answers by key go the way of clicks: judged, sounded, marked, recorded.
#include "MainWindow.h"

#include "AccessibleItems.h"
#include "Cp1252.h"
#include "KnowledgeBase.h"
#include "PaintBox.h"
#include "PlaySession.h"
#include "SimpleTree.h"
#include "TableKeyNavigation.h"
#include "TreeKeyNavigation.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTimer>

#include <algorithm>
#include <numeric>

namespace {

using Clock = std::chrono::steady_clock;

// The focus mark: a dark band under a dashed yellow line, seen on the night sky and on the
// white, red and black of the elements alike.
const QColor FocusColour(255, 214, 0);
const QColor FocusShadow(0, 0, 0, 200);
// Room between a sphere's picture and its ring, and the width of a path's frame.
constexpr int SphereRingGap = 5;
constexpr int PathFrameWidth = 16;

void drawFocusOutline(QPainter& painter, const QPainterPath& outline)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(FocusShadow, 4.5));
    painter.drawPath(outline);
    QPen dashed(FocusColour, 2.5, Qt::DashLine);
    dashed.setDashPattern({3, 2});
    painter.setPen(dashed);
    painter.drawPath(outline);
}

bool isAnswerKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

} // namespace

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (isShutDown() || !session_) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    bool used = false;
    if (!session_->running())
        used = isAnswerKey(event->key()) && event->modifiers() == Qt::NoModifier;
    if (used)
        startNewGame();
    else
        used = tableGame() ? tableKey(*event) : treeKey(*event);
    if (!used)
        QMainWindow::keyPressEvent(event);
}

bool MainWindow::treeKey(const QKeyEvent& event)
{
    const Clock::time_point now = Clock::now();
    const int key = event.key();
    if (const std::optional<int> digit = TypedElementNumber::digitOfKey(key)) {
        keys_.typedNumber.typeDigit(*digit, now);
        typedNumberExpiry_->start(TypedElementNumber::Pause);
        treeBox_->update();
        return true;
    }
    if (const std::optional<TreeKeyNavigation::Direction> direction = TreeKeyNavigation::directionOfKey(key)) {
        focusTreeElement(TreeKeyNavigation(*tree_).next(keys_.element, *direction));
        return true;
    }
    if (key == Qt::Key_Escape && !keys_.typedNumber.text(now).isEmpty()) {
        keys_.typedNumber.clear();
        treeBox_->update();
        return true;
    }
    if (!isAnswerKey(key))
        return false;
    // Typed digits win over the focus; a number that names no element answers nothing.
    if (key != Qt::Key_Space && !keys_.typedNumber.text(now).isEmpty()) {
        const std::optional<Element> typed = keys_.typedNumber.take(now);
        treeBox_->update();
        if (typed)
            answerOnTree(typed->number());
        return true;
    }
    if (Element::isElement(keys_.element))
        answerOnTree(keys_.element);
    return true;
}

bool MainWindow::tableKey(const QKeyEvent& event)
{
    if (const std::optional<TableKeyNavigation::Key> move = TableKeyNavigation::keyOf(event.key())) {
        std::vector<int> listed(static_cast<std::size_t>(session_->listedLines()));
        std::iota(listed.begin(), listed.end(), 1);
        focusTableLine(TableKeyNavigation(currentTable_.inBox(tableBox_->size()), listed).next(keys_.line, *move));
        return true;
    }
    if (isAnswerKey(event.key())) {
        // An answer ends the search: the next letters start a new one.
        keys_.typeAhead.clear();
        if (session_->isListed(keys_.line))
            answerInTable(keys_.line);
        return true;
    }
    // Letters look for a line; shortcuts and keys without text are the menu's.
    const QString text = event.text();
    if ((event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) || text.isEmpty()
        || !text.front().isPrint())
        return false;
    const int found = keys_.typeAhead.type(text, keys_.line, tableLineTexts(), Clock::now());
    if (found != keys_.line)
        focusTableLine(found);
    return true;
}

void MainWindow::focusTreeElement(int element)
{
    keys_.element = element;
    hoverOnTree(element);
    treeBox_->update();
    if (treeItems_)
        treeItems_->focusMoved(element);
}

void MainWindow::focusTableLine(int line)
{
    keys_.line = line;
    hoverOnTableLine(line);
    tableBox_->update();
    if (tableItems_)
        tableItems_->focusMoved(line);
}

// The text of each table line as the table shows it (a two-line cell on one line); empty for a
// line that lists nothing or only pictures.
QStringList MainWindow::tableLineTexts() const
{
    QStringList texts;
    const int column = session_->question().Column;
    for (int line = 1; line <= Element::Count; ++line) {
        const int row = session_->rowOfLine(line);
        const std::string text = row != 0 ? knowledgeBase_->GetCellText(column, row) : std::string();
        texts.push_back(text == KnowledgeBase::NoValue ? QString()
                                                       : cp1252ToUnicode(text).remove(QLatin1Char('|')).trimmed());
    }
    return texts;
}

// The focus element's ring (a sphere) or frame (a path), and the digits typed so far.
void MainWindow::drawTreeFocus(QPainter& painter) const
{
    if (!session_->running() || tableGame())
        return;
    if (Element::isElement(keys_.element)) {
        const SimpleTree::ElementRecord& r = tree_->Record(keys_.element);
        QPainterPath outline;
        if (Element::isSphere(keys_.element)) {
            outline.addEllipse(QRectF(QPointF(r.X1, r.Y1), QPointF(r.X2, r.Y2))
                                   .adjusted(-SphereRingGap, -SphereRingGap, SphereRingGap, SphereRingGap));
        } else {
            QPainterPath line(QPointF(r.X1, r.Y1));
            line.lineTo(r.X2, r.Y2);
            QPainterPathStroker band;
            band.setWidth(PathFrameWidth);
            band.setCapStyle(Qt::RoundCap);
            outline = band.createStroke(line);
        }
        drawFocusOutline(painter, outline);
    }
    const QString typed = keys_.typedNumber.text(Clock::now());
    if (typed.isEmpty())
        return;
    QFont font = painter.font();
    font.setPointSize(14);
    font.setBold(true);
    painter.setFont(font);
    const QString shown = tr("Nr. %1").arg(typed);
    const QRect box(QPoint(6, 6), QSize(painter.fontMetrics().horizontalAdvance(tr("Nr. %1").arg(88)) + 16,
                                        painter.fontMetrics().height() + 8));
    painter.setPen(QPen(FocusColour, 1.5));
    painter.setBrush(QColor(10, 12, 40, 220));
    painter.drawRoundedRect(box, 5, 5);
    painter.drawText(box, Qt::AlignCenter, shown);
}

// A dashed frame round the focus line's band.
void MainWindow::drawTableFocus(QPainter& painter) const
{
    if (!session_->running() || !tableGame() || keys_.line == 0)
        return;
    const QRect band = currentTable_.inBox(tableBox_->size()).lineRect(keys_.line).adjusted(2, 1, -2, -1);
    QPainterPath outline;
    outline.addRoundedRect(band, 4, 4);
    drawFocusOutline(painter, outline);
}
