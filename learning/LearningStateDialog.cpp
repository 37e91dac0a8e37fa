// SPDX-License-Identifier: GPL-3.0-or-later
#include "LearningStateDialog.h"

#include "ColumnStanding.h"
#include "ConfusedPairsList.h"
#include "ConfusionCounts.h"
#include "KnowledgeBase.h"
#include "MasteryLegend.h"
#include "MasteryTreeView.h"
#include "StatisticsView.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

// "Farbe: 3 von 6 gewusst", then what the scheduler asks for: the cells due today and in the next
// 7 days, or the day the next one falls due.
QString tallyText(const ColumnTally& tally)
{
    QString text = QCoreApplication::translate("LearningStateDialog", "%1: %2 von %3 gewusst")
                       .arg(tally.title)
                       .arg(tally.known)
                       .arg(tally.filled);
    if (tally.due > 0)
        text += QCoreApplication::translate("LearningStateDialog", ", %1 heute fällig").arg(tally.due);
    if (tally.dueThisWeek > 0)
        text += QCoreApplication::translate("LearningStateDialog", ", %1 in den nächsten 7 Tagen")
                    .arg(tally.dueThisWeek);
    else if (tally.due == 0 && tally.nextDue.isValid())
        text += QCoreApplication::translate("LearningStateDialog", ", fällig ab %1")
                    .arg(tally.nextDue.toString(QStringLiteral("dd.MM.yyyy")));
    return text;
}

} // namespace

LearningStateDialog::LearningStateDialog(const KnowledgeBase& base, const LearningHistory& history,
                                         const AnswerJournal* journal, QWidget* parent)
    : QDialog(parent), base_(base), history_(history), journal_(journal), confusions_(std::make_unique<ConfusionCounts>())
{
    setWindowTitle(tr("Lernstand"));

    pages_ = new QTabWidget(this);
    pages_->addTab(makeStandingPage(), tr("&Lernstand"));
    if (journal_) {
        // The plots cost a read of the whole journal: drawn when the page is first chosen.
        pages_->addTab(new QWidget(pages_), tr("&Verlauf"));
        connect(pages_, &QTabWidget::currentChanged, this, &LearningStateDialog::showStatisticsWhenChosen);
    }

    closeButton_ = new QPushButton(tr("Schließen"), this);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(closeButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttonRow);

    connect(columnChooser_, &QComboBox::currentIndexChanged, this, [this](int index) { setColumn(index + 1); });
    connect(columnList_, &QListWidget::currentRowChanged, this, [this](int row) { setColumn(row + 1); });
    connect(treeView_, &MasteryTreeView::elementActivated, this, &LearningStateDialog::cardRequested);
    connect(confusedPairs_, &ConfusedPairsList::pairChosen, treeView_, &MasteryTreeView::setPair);

    refresh();
    setColumn(1);
    resize(760, 660);
}

LearningStateDialog::~LearningStateDialog() = default;

// The page of the tree: the column's tree beside the key, every column's count and the column's
// confused pairs.
QWidget* LearningStateDialog::makeStandingPage()
{
    auto* page = new QWidget(this);
    columnChooser_ = new QComboBox(page);
    for (int column = 1; column <= base_.ColumnCount; ++column)
        columnChooser_->addItem(columnTitle(base_, column));
    auto* chooserLabel = new QLabel(tr("&Spalte:"), page);
    chooserLabel->setBuddy(columnChooser_);

    treeView_ = new MasteryTreeView(page);

    columnList_ = new QListWidget(page);
    columnList_->setAccessibleName(tr("Alle Spalten"));
    for (int column = 1; column <= base_.ColumnCount; ++column)
        columnList_->addItem(QString());

    auto* chooserRow = new QHBoxLayout;
    chooserRow->addWidget(chooserLabel);
    chooserRow->addWidget(columnChooser_, 1);
    auto* treeSide = new QVBoxLayout;
    treeSide->addLayout(chooserRow);
    treeSide->addWidget(treeView_, 1);

    auto* legendBox = new QGroupBox(tr("Farben"), page);
    auto* legendLayout = new QVBoxLayout(legendBox);
    legendLayout->addWidget(new MasteryLegend(legendBox));

    auto* listBox = new QGroupBox(tr("Alle Spalten"), page);
    auto* listLayout = new QVBoxLayout(listBox);
    listLayout->addWidget(columnList_);

    auto* pairsBox = new QGroupBox(tr("Verwechselte Paare"), page);
    auto* pairsLayout = new QVBoxLayout(pairsBox);
    confusedPairs_ = new ConfusedPairsList(base_, pairsBox);
    pairsLayout->addWidget(confusedPairs_);

    auto* listSide = new QVBoxLayout;
    listSide->addWidget(legendBox);
    listSide->addWidget(listBox, 2);
    listSide->addWidget(pairsBox, 1);

    auto* layout = new QHBoxLayout(page);
    layout->addLayout(treeSide, 1);
    layout->addLayout(listSide);
    return page;
}

void LearningStateDialog::showStatisticsWhenChosen(int page)
{
    if (page != 1 || statistics_ || !journal_)
        return;
    statistics_ = new StatisticsView(*journal_, history_, base_, clock_(), pages_);
    const QSignalBlocker blocker(pages_);
    delete pages_->widget(1);
    pages_->insertTab(1, statistics_, tr("&Verlauf"));
    pages_->setCurrentIndex(1);
}

void LearningStateDialog::setColumn(int column)
{
    if (column < 1 || column > base_.ColumnCount)
        return;
    column_ = column;
    {
        const QSignalBlocker chooserBlocker(columnChooser_);
        const QSignalBlocker listBlocker(columnList_);
        columnChooser_->setCurrentIndex(column - 1);
        columnList_->setCurrentRow(column - 1);
    }
    showColumn();
}

void LearningStateDialog::refresh()
{
    if (journal_)
        *confusions_ = ConfusionCounts::read(*journal_);
    const std::vector<ColumnTally> tallies = columnTallies(base_, history_, clock_());
    for (const ColumnTally& tally : tallies)
        columnList_->item(tally.column - 1)->setText(tallyText(tally));
    // Wide enough for every line without a horizontal scroll bar.
    columnList_->setMinimumWidth(columnList_->sizeHintForColumn(0) + 2 * columnList_->frameWidth()
                                 + columnList_->verticalScrollBar()->sizeHint().width());
    if (statistics_)
        statistics_->setStatistics(computeStatistics(*journal_, history_, base_, clock_()));
    showColumn();
}

void LearningStateDialog::showColumn()
{
    const QDateTime now = clock_();
    std::array<CellStanding, Element::Count> standings;
    for (int row = 1; row <= Element::Count; ++row)
        standings[static_cast<std::size_t>(row - 1)] = cellStanding(base_, history_, column_, row, now);
    treeView_->setStandings(standings);
    if (column_ >= 1)
        confusedPairs_->showColumn(*confusions_, column_);
}

void LearningStateDialog::setClock(Clock clock)
{
    clock_ = std::move(clock);
    refresh();
}
