// SPDX-License-Identifier: GPL-3.0-or-later
// The element card: one element's whole row of the knowledge base, the way the table is learnt.
// Each column with a value in the row is a line: the column's title, the cell's text and
// pictures, how well the player knows the cell, how often it was asked and when it falls due. It
// reads the knowledge base and the history once, when it is made.
#pragma once

#include "CardLines.h"

#include <QDateTime>
#include <QDialog>

class KnowledgeBase;
class LearningHistory;
class QLabel;
class QPushButton;
class QTreeWidget;

class ElementCard : public QDialog {
    Q_OBJECT

public:
    // The lines' columns in the list.
    enum ListColumn { TitleColumn, ValueColumn, StandingColumn, DueColumn, ListColumnCount };

    // element 1..32; now is the time the standings and due days are counted at.
    ElementCard(const KnowledgeBase& base, const LearningHistory& history, int element, const CellPictures& pictures,
                const QDateTime& now, QWidget* parent = nullptr);

    int element() const { return element_; }
    QTreeWidget* list() const { return list_; }
    QLabel* heading() const { return heading_; }
    QPushButton* closeButton() const { return closeButton_; }

private:
    void fill(const std::vector<CardLine>& lines, const QDateTime& now);
    void resizeToLines();

    int element_;
    QLabel* heading_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};
