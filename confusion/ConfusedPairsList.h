// SPDX-License-Identifier: GPL-3.0-or-later
// The Lernstand's list of what a column's answers confused, the most often first:
// "Pfad 13 (Gimel) → Pfad 14 (Daleth): 4×", the row asked first. It reads the knowledge base for
// the elements' names; the base must outlive it. Choosing a line (mouse or arrow keys) names its
// pair, so that the window can show both elements on the tree.
#pragma once

#include <QListWidget>

class ConfusionCounts;
class KnowledgeBase;

class ConfusedPairsList : public QListWidget {
    Q_OBJECT

public:
    // Enough lines to see the worst mix-ups without scrolling through the rare ones.
    static constexpr int DefaultLimit = 10;

    explicit ConfusedPairsList(const KnowledgeBase& base, QWidget* parent = nullptr);

    // Shows the most confused pairs of the base's column 1..ColumnCount, at most limit; a column
    // without any shows "Noch nichts verwechselt.". A pair chosen before is no longer chosen.
    void showColumn(const ConfusionCounts& counts, int column, int limit = DefaultLimit);

Q_SIGNALS:
    // The rows (elements) of the pair whose line is chosen; 0, 0 when none is.
    void pairChosen(int askedRow, int chosenRow);

private:
    void chooseSelected();

    const KnowledgeBase& base_;
    // The pair last named by pairChosen, so that each change is named once.
    int askedChosen_ = 0;
    int chosenChosen_ = 0;
};
