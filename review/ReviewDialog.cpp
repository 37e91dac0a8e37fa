// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReviewDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

enum Column { ColumnTitle, Asked, Chosen, Right, GradingColumn, ColumnCount };
constexpr int MinimumWidth = 480;
constexpr int MaximumWidth = 1100;


void setCell(QTreeWidgetItem* item, int column, const ReviewCell& cell)
{
    item->setText(column, cell.text);
    if (!cell.pictures.isNull())
        item->setData(column, Qt::DecorationRole, cell.pictures);
}

QString gradingText(ReviewEntry::Grading grading)
{
    switch (grading) {
    case ReviewEntry::Grading::Counted:
        return QCoreApplication::translate("ReviewDialog", "gewertet");
    case ReviewEntry::Grading::Tutorial:
        return QCoreApplication::translate("ReviewDialog", "nicht gewertet (Lernmodus)");
    case ReviewEntry::Grading::Slip:
        return QCoreApplication::translate("ReviewDialog", "nicht gewertet (verklickt)");
    }
    return {};
}

QSize largestPictures(const std::vector<ReviewEntry>& entries)
{
    QSize size(16, 16);
    for (const ReviewEntry& entry : entries) {
        for (const ReviewCell* cell : {&entry.asked, &entry.chosen, &entry.right})
            size = size.expandedTo(cell->pictures.deviceIndependentSize().toSize());
    }
    return size;
}

} // namespace

// The game's night-blue and its yellow writing, so that the pictures look as on the panels.
QString ReviewDialog::listStyle()
{
    return QStringLiteral(
        "QTreeWidget { background: #15163a; color: #f3f0d8; alternate-background-color: #1d1f4a; outline: 0; }"
        "QTreeWidget::item { padding: 4px 6px; }"
        "QTreeWidget::item:selected { background: #2c3f9a; color: #ffffff; }"
        "QHeaderView::section { background: #23255a; color: #f3e9a8; padding: 3px 6px; border: none;"
        " border-right: 1px solid #15163a; }");
}

ReviewDialog::ReviewDialog(const std::vector<ReviewEntry>& entries, int questions, TakeBack takeBack, QWidget* parent)
    : QDialog(parent)
    , list_(new QTreeWidget(this))
    , takeBackButton_(nullptr)
    , cardButton_(nullptr)
    , takeBack_(std::move(takeBack))
{
    setWindowTitle(tr("Rückblick"));

    const bool canTakeBack = takeBack_ && std::any_of(entries.begin(), entries.end(), [](const ReviewEntry& entry) {
        return entry.grading == ReviewEntry::Grading::Counted;
    });
    const QString missed = entries.size() == 1
        ? tr("Eine von %1 Fragen ging daneben.").arg(questions)
        : tr("%1 von %2 Fragen gingen daneben.").arg(entries.size()).arg(questions);
    QString explanation = missed + tr(" Eine Zeile wählen: der Baum zeigt die richtige Stelle in Blau.");
    if (canTakeBack)
        explanation += tr(" Nur verklickt? „Verklickt – nicht werten“ nimmt die Antwort aus dem Lernstand;"
                          " Punkte und Bestenliste bleiben.");
    auto* heading = new QLabel(explanation, this);
    heading->setWordWrap(true);

    list_->setColumnCount(ColumnCount);
    list_->setHeaderLabels({tr("Spalte"), tr("Gefragt"), tr("Gewählt"),
        tr("Richtig"), tr("Wertung")});
    list_->setAccessibleName(tr("Falsche Antworten"));
    list_->setRootIsDecorated(false);
    list_->setAlternatingRowColors(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setStyleSheet(listStyle());
    list_->setIconSize(largestPictures(entries));
    for (const ReviewEntry& entry : entries) {
        auto* item = new QTreeWidgetItem(list_);
        item->setText(ColumnTitle, entry.column);
        setCell(item, Asked, entry.asked);
        ReviewCell chosen = entry.chosen;
        if (entry.confusedBefore > 0)
            chosen.text += QLatin1Char('\n') + tr("schon %1× verwechselt").arg(entry.confusedBefore);
        setCell(item, Chosen, chosen);
        setCell(item, Right, entry.right);
        item->setText(GradingColumn, gradingText(entry.grading));
        elements_.push_back(entry.rightElement);
        gradings_.push_back(entry.grading);
    }
    list_->header()->setStretchLastSection(true);
    // Wide enough for every line at its full length, within reason.
    int linesWidth = 2 * list_->frameWidth() + list_->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < ColumnCount; ++column) {
        list_->resizeColumnToContents(column);
        linesWidth += list_->columnWidth(column);
    }
    // A line taken back says so at full length too.
    if (canTakeBack) {
        const int slipWidth = list_->fontMetrics().horizontalAdvance(gradingText(ReviewEntry::Grading::Slip))
            + list_->columnWidth(GradingColumn) - list_->fontMetrics().horizontalAdvance(gradingText(ReviewEntry::Grading::Counted));
        linesWidth += std::max(0, slipWidth - list_->columnWidth(GradingColumn));
    }

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(tr("Schließen"), QDialogButtonBox::RejectRole);
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    cardButton_ = buttons->addButton(tr("&Elementkarte"), QDialogButtonBox::ActionRole);
    cardButton_->setAutoDefault(false);
    cardButton_->setEnabled(false);
    cardButton_->setAccessibleDescription(
        tr("Zeigt alle Angaben des richtigen Elements der gewählten Zeile und ihren Lernstand."));
    connect(cardButton_, &QPushButton::clicked, this, &ReviewDialog::askForCard);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &ReviewDialog::askForCard);
    // Enter on a line opens its card rather than closing the window.
    list_->installEventFilter(this);
    if (canTakeBack) {
        takeBackButton_ = buttons->addButton(tr("&Verklickt – nicht werten"), QDialogButtonBox::ActionRole);
        takeBackButton_->setAutoDefault(false);
        takeBackButton_->setAccessibleDescription(
            tr("Nimmt die gewählte falsche Antwort aus dem Lernstand. Punkte und Bestenliste bleiben."));
        takeBackButton_->setEnabled(false);
        connect(takeBackButton_, &QPushButton::clicked, this, &ReviewDialog::takeBackChosenLine);
    }

    // The selection, not the current line: the list makes its first line current when it takes
    // the focus, and that is no choice of the player's.
    connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] {
        const int line = chosenLine();
        cardButton_->setEnabled(line >= 0);
        if (takeBackButton_)
            takeBackButton_->setEnabled(line >= 0 && gradings_[static_cast<std::size_t>(line)] == ReviewEntry::Grading::Counted);
        Q_EMIT elementChosen(line >= 0 ? elements_[static_cast<std::size_t>(line)] : 0);
    });
    // The light goes out however the window closes.
    connect(this, &QDialog::finished, this, [this] { Q_EMIT elementChosen(0); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(list_, 1);
    layout->addWidget(buttons);
    // The keys start in the list: arrows choose a line, Tab goes on to the buttons.
    list_->setFocus();
    const QMargins margins = layout->contentsMargins();
    resize(std::clamp(linesWidth + margins.left() + margins.right(), MinimumWidth, MaximumWidth), 440);
}

int ReviewDialog::chosenLine() const
{
    const QList<QTreeWidgetItem*> chosen = list_->selectedItems();
    return chosen.isEmpty() ? -1 : list_->indexOfTopLevelItem(chosen.front());
}

void ReviewDialog::takeBackChosenLine()
{
    const int line = chosenLine();
    if (line < 0 || gradings_[static_cast<std::size_t>(line)] != ReviewEntry::Grading::Counted || !takeBack_(line))
        return;
    gradings_[static_cast<std::size_t>(line)] = ReviewEntry::Grading::Slip;
    list_->topLevelItem(line)->setText(GradingColumn, gradingText(ReviewEntry::Grading::Slip));
    takeBackButton_->setEnabled(false);
    // The keys go on in the list, where the next line is chosen.
    list_->setFocus();
}

void ReviewDialog::askForCard()
{
    const int line = chosenLine();
    if (line >= 0)
        Q_EMIT cardRequested(elements_[static_cast<std::size_t>(line)]);
}

bool ReviewDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && chosenLine() >= 0) {
            askForCard();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
