// The "Lernstand" window: the tree coloured by how well each cell of one column is known, the key
// to the colours, a chooser of the column and the known cells of every column. It only reads the
// knowledge base and the history; both must outlive it. The game shows it beside the play, so
// refresh() brings it up to date after further answers.
#pragma once

#include <QDateTime>
#include <QDialog>

#include <functional>

class KnowledgeBase;
class LearningHistory;
class MasteryTreeView;
class QComboBox;
class QListWidget;
class QPushButton;

class LearningStateDialog : public QDialog {
    Q_OBJECT

public:
    LearningStateDialog(const KnowledgeBase& base, const LearningHistory& history, QWidget* parent = nullptr);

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
    QComboBox* columnChooser() const { return columnChooser_; }
    QListWidget* columnList() const { return columnList_; }
    QPushButton* closeButton() const { return closeButton_; }

private:
    void showColumn();

    const KnowledgeBase& base_;
    const LearningHistory& history_;
    int column_ = 0;
    Clock clock_ = [] { return QDateTime::currentDateTime(); };

    MasteryTreeView* treeView_ = nullptr;
    QComboBox* columnChooser_ = nullptr;
    QListWidget* columnList_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};
