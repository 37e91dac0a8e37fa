// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElementCard.h"

#include "ElementLabel.h"
#include "MasteryMark.h"
#include "MasteryTreeView.h"
#include "ReviewDialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int MinimumWidth = 480;
constexpr int MaximumWidth = 1100;
constexpr int MinimumListHeight = 160;
constexpr int MaximumListHeight = 560;
// The item role that holds a standing line's mastery, for its swatch.
constexpr int MasteryRole = Qt::UserRole + 1;

// The lines' cells: pictures at the left of their cell, where the texts begin, and the standing's
// words with the disc and mark of the "Lernstand" legend before them, drawn at whatever pixel
// ratio the screen has.
class CardDelegate : public QStyledItemDelegate {
public:
    static constexpr int Swatch = 22;
    static constexpr int Gap = 6;

    using QStyledItemDelegate::QStyledItemDelegate;

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->decorationAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QVariant mastery = index.data(MasteryRole);
        if (!mastery.isValid()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem words = option;
        initStyleOption(&words, index);
        const QWidget* view = option.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        // The line's background under the swatch as well, then the words beside it.
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &words, painter, view);
        words.rect.adjust(Swatch + Gap, 0, 0, 0);
        style->drawControl(QStyle::CE_ItemViewItem, &words, painter, view);

        const QColor fill = MasteryTreeView::colourOf(static_cast<Mastery>(mastery.toInt()));
        const QPointF centre(option.rect.left() + Gap + Swatch / 2.0, option.rect.center().y() + 0.5);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        MasteryTreeView::paintDisc(*painter, centre, Swatch * 0.42, fill, true);
        paintMark(*painter, markOf(static_cast<Mastery>(mastery.toInt())), centre, Swatch * 0.4, inkOn(fill));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (index.data(MasteryRole).isValid())
            size = QSize(size.width() + Swatch + Gap, std::max(size.height(), Swatch + 4));
        return size;
    }
};

// The list, able to tell how tall its lines are together.
class CardList : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

    int linesHeight() const
    {
        int height = 0;
        for (int i = 0; i < topLevelItemCount(); ++i)
            height += rowHeight(indexFromItem(topLevelItem(i)));
        return height;
    }
};

QString joinedLines(const QString& text)
{
    return QString(text).replace(QLatin1Char('\n'), QStringLiteral(", "));
}

// What a screen reader says for the value: its text, and that there are pictures.
QString spokenValue(const CardLine& line)
{
    if (line.pictures.isNull())
        return joinedLines(line.text);
    return line.text.isEmpty()
        ? QCoreApplication::translate("ElementCard", "Bild")
        : QCoreApplication::translate("ElementCard", "%1, mit Bild").arg(joinedLines(line.text));
}

QString headingText(const QString& label, const std::vector<CardLine>& lines)
{
    if (lines.empty())
        return QCoreApplication::translate("ElementCard", "Zu %1 hat die Wissensbasis keine Angaben.").arg(label);
    const auto known = std::count_if(lines.begin(), lines.end(),
                                     [](const CardLine& line) { return line.standing.mastery == Mastery::Known; });
    const auto due = std::count_if(lines.begin(), lines.end(), [](const CardLine& line) { return line.standing.dueNow; });
    QString text =
        QCoreApplication::translate("ElementCard", "%1 in allen Spalten der Wissensbasis: %2 Angaben, %3 davon gewusst")
                       .arg(label)
                       .arg(lines.size())
                       .arg(known);
    if (due > 0)
        text += QCoreApplication::translate("ElementCard", ", %1 heute fällig").arg(due);
    return text + QLatin1Char('.');
}

} // namespace

ElementCard::ElementCard(const KnowledgeBase& base, const LearningHistory& history, int element,
                         const CellPictures& pictures, const QDateTime& now, QWidget* parent)
    : QDialog(parent), element_(element)
{
    const QString label = elementLabel(base, element);
    setWindowTitle(label.isEmpty() ? tr("Elementkarte") : tr("Elementkarte – %1").arg(label));
    const std::vector<CardLine> lines = cardLines(base, history, element, pictures, now);

    heading_ = new QLabel(headingText(label, lines), this);
    heading_->setWordWrap(true);

    list_ = new CardList(this);
    list_->setColumnCount(ListColumnCount);
    list_->setHeaderLabels(
        {tr("Spalte"), tr("Angabe"), tr("Lernstand"), tr("Fällig")});
    list_->setAccessibleName(tr("Angaben zu %1").arg(label));
    list_->setRootIsDecorated(false);
    list_->setAlternatingRowColors(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setStyleSheet(ReviewDialog::listStyle());
    list_->setItemDelegate(new CardDelegate(list_));
    fill(lines, now);

    auto* buttons = new QDialogButtonBox(this);
    closeButton_ = buttons->addButton(tr("Schließen"), QDialogButtonBox::RejectRole);
    closeButton_->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(list_, 1);
    layout->addWidget(buttons);

    // The keys start in the list, on its first line: the arrows read on, Tab goes to the button.
    list_->setFocus();
    if (list_->topLevelItemCount() > 0)
        list_->setCurrentItem(list_->topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
    resizeToLines();
}

void ElementCard::fill(const std::vector<CardLine>& lines, const QDateTime& now)
{
    QSize pictureSize(16, 16);
    for (const CardLine& line : lines) {
        auto* item = new QTreeWidgetItem(list_);
        item->setText(TitleColumn, line.title);
        item->setText(ValueColumn, line.text);
        item->setData(ValueColumn, Qt::AccessibleTextRole, spokenValue(line));
        if (!line.pictures.isNull()) {
            item->setData(ValueColumn, Qt::DecorationRole, line.pictures);
            pictureSize = pictureSize.expandedTo(line.pictures.deviceIndependentSize().toSize());
        }
        const QString counts = countsText(line.standing);
        const QString word = standingWord(line.standing);
        item->setText(StandingColumn, counts.isEmpty() ? word : word + QLatin1Char('\n') + counts);
        item->setData(StandingColumn, Qt::AccessibleTextRole, counts.isEmpty() ? word : word + QStringLiteral(", ") + counts);
        item->setData(StandingColumn, MasteryRole, static_cast<int>(line.standing.mastery));
        item->setText(DueColumn, dueText(line.standing, now));
        for (const int column : {TitleColumn, StandingColumn, DueColumn})
            item->setTextAlignment(column, Qt::AlignLeft | Qt::AlignVCenter);
    }
    list_->setIconSize(pictureSize);
}

// Wide enough for every line at its full length and tall enough for all of them, within reason
// and within the screen; more lines scroll.
void ElementCard::resizeToLines()
{
    ensurePolished();
    list_->ensurePolished();
    list_->header()->setStretchLastSection(true);
    int linesWidth = 2 * list_->frameWidth() + list_->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < ListColumnCount; ++column) {
        list_->resizeColumnToContents(column);
        linesWidth += list_->columnWidth(column);
    }
    const int listHeight = std::clamp(static_cast<CardList*>(list_)->linesHeight() + list_->header()->sizeHint().height()
                                          + 2 * list_->frameWidth(),
                                      MinimumListHeight, MaximumListHeight);
    list_->setMinimumHeight(MinimumListHeight);

    const QMargins margins = layout()->contentsMargins();
    const int width = std::clamp(linesWidth + margins.left() + margins.right(), MinimumWidth, MaximumWidth);
    heading_->setMinimumWidth(0);
    const int height = margins.top() + heading_->heightForWidth(width - margins.left() - margins.right())
                       + layout()->spacing() + listHeight + layout()->spacing() + closeButton_->sizeHint().height()
                       + margins.bottom();
    QSize size(width, height);
    if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.9);
    resize(size);
}
