// SPDX-License-Identifier: GPL-3.0-or-later
// The "Lernstand" window: the tree coloured by how well each cell of one column is known, the key
// to the colours, a chooser of the column, the known cells of every column and the column's most
// confused pairs; on a second page ("Verlauf") the history in plots, drawn when first shown. It
// only reads the knowledge base, the history and the answer journal; they must outlive it. The
// game shows it beside the play, so refresh() brings it up to date after further answers.
#pragma once

#include <QDateTime>
#include <QDialog>

#include <functional>
#include <memory>

class AnswerJournal;
class ConfusedPairsList;
class ConfusionCounts;
class KnowledgeBase;
class LearningHistory;
class MasteryTreeView;
class QComboBox;
class QListWidget;
class QPushButton;
class QTabWidget;
class StatisticsView;

class LearningStateDialog : public QDialog {
    Q_OBJECT

public:
    ~LearningStateDialog() override;
    // Without a journal there are no confused pairs and no plots.
    LearningStateDialog(const KnowledgeBase& base, const LearningHistory& history,
                        const AnswerJournal* journal = nullptr, QWidget* parent = nullptr);

    // Shows column 1..ColumnCount of the base in the tree, the chooser and the list; any other
    // number is ignored.
    void setColumn(int column);
    // 0 while the base has no columns.
    int column() const { return column_; }

    // Reads the history again: the tree and the counts of the list.
    void refresh();

    // What "now" is for the cells due (the system clock by default); refreshes.
    using Clock = std::function<QDateTime()>;
    void setClock(Clock clock);

    MasteryTreeView* treeView() const { return treeView_; }
    ConfusedPairsList* confusedPairs() const { return confusedPairs_; }
    QTabWidget* pages() const { return pages_; }
    // The plots, once the page "Verlauf" was shown; null before.
    StatisticsView* statistics() const { return statistics_; }

    QComboBox* columnChooser() const { return columnChooser_; }
    QListWidget* columnList() const { return columnList_; }
    QPushButton* closeButton() const { return closeButton_; }

Q_SIGNALS:
    // The player asks for the element card of element 1..32 (a click or Enter on the tree).
    void cardRequested(int element);

private:
    void showColumn();
    QWidget* makeStandingPage();
    void showStatisticsWhenChosen(int page);

    const KnowledgeBase& base_;
    const LearningHistory& history_;
    const AnswerJournal* journal_;
    std::unique_ptr<ConfusionCounts> confusions_;
    int column_ = 0;
    Clock clock_ = [] { return QDateTime::currentDateTime(); };

    MasteryTreeView* treeView_ = nullptr;
    QComboBox* columnChooser_ = nullptr;
    QListWidget* columnList_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    ConfusedPairsList* confusedPairs_ = nullptr;
    QTabWidget* pages_ = nullptr;
    StatisticsView* statistics_ = nullptr;
};
