#include "LearningStateDialog.h"

#include "ColumnStanding.h"
#include "KnowledgeBase.h"
#include "MasteryLegend.h"
#include "MasteryTreeView.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

// "Farbe: 3 von 6 gewusst", then what the scheduler asks for: the cells due today and in the next
// 7 days, or the day the next one falls due.
QString tallyText(const ColumnTally& tally)
{
    QString text = QStringLiteral("%1: %2 von %3 gewusst").arg(tally.title).arg(tally.known).arg(tally.filled);
    if (tally.due > 0)
        text += QStringLiteral(", %1 heute fällig").arg(tally.due);
    if (tally.dueThisWeek > 0)
        text += QStringLiteral(", %1 in den nächsten 7 Tagen").arg(tally.dueThisWeek);
    else if (tally.due == 0 && tally.nextDue.isValid())
        text += QStringLiteral(", fällig ab %1").arg(tally.nextDue.toString(QStringLiteral("dd.MM.yyyy")));
    return text;
}

} // namespace

LearningStateDialog::LearningStateDialog(const KnowledgeBase& base, const LearningHistory& history, QWidget* parent)
    : QDialog(parent), base_(base), history_(history)
{
    setWindowTitle(QStringLiteral("Lernstand"));

    columnChooser_ = new QComboBox(this);
    for (int column = 1; column <= base_.ColumnCount; ++column)
        columnChooser_->addItem(columnTitle(base_, column));
    auto* chooserLabel = new QLabel(QStringLiteral("&Spalte:"), this);
    chooserLabel->setBuddy(columnChooser_);

    treeView_ = new MasteryTreeView(this);

    columnList_ = new QListWidget(this);
    for (int column = 1; column <= base_.ColumnCount; ++column)
        columnList_->addItem(QString());

    closeButton_ = new QPushButton(QStringLiteral("Schließen"), this);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);

    auto* chooserRow = new QHBoxLayout;
    chooserRow->addWidget(chooserLabel);
    chooserRow->addWidget(columnChooser_, 1);
    auto* treeSide = new QVBoxLayout;
    treeSide->addLayout(chooserRow);
    treeSide->addWidget(treeView_, 1);

    auto* legendBox = new QGroupBox(QStringLiteral("Farben"), this);
    auto* legendLayout = new QVBoxLayout(legendBox);
    legendLayout->addWidget(new MasteryLegend(legendBox));

    auto* listBox = new QGroupBox(QStringLiteral("Alle Spalten"), this);
    auto* listLayout = new QVBoxLayout(listBox);
    listLayout->addWidget(columnList_);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(closeButton_);
    auto* listSide = new QVBoxLayout;
    listSide->addWidget(legendBox);
    listSide->addWidget(listBox, 1);
    listSide->addLayout(buttonRow);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(treeSide, 1);
    layout->addLayout(listSide);

    connect(columnChooser_, &QComboBox::currentIndexChanged, this, [this](int index) { setColumn(index + 1); });
    connect(columnList_, &QListWidget::currentRowChanged, this, [this](int row) { setColumn(row + 1); });

    refresh();
    setColumn(1);
    resize(760, 620);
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
    const std::vector<ColumnTally> tallies = columnTallies(base_, history_, clock_());
    for (const ColumnTally& tally : tallies)
        columnList_->item(tally.column - 1)->setText(tallyText(tally));
    // Wide enough for every line without a horizontal scroll bar.
    columnList_->setMinimumWidth(columnList_->sizeHintForColumn(0) + 2 * columnList_->frameWidth()
                                 + columnList_->verticalScrollBar()->sizeHint().width());
    showColumn();
}

void LearningStateDialog::showColumn()
{
    const QDateTime now = clock_();
    std::array<CellStanding, Element::Count> standings;
    for (int row = 1; row <= Element::Count; ++row)
        standings[static_cast<std::size_t>(row - 1)] = cellStanding(base_, history_, column_, row, now);
    treeView_->setStandings(standings);
}

void LearningStateDialog::setClock(Clock clock)
{
    clock_ = std::move(clock);
    refresh();
}
