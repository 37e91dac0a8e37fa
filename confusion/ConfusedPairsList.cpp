// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConfusedPairsList.h"

#include "ConfusionCounts.h"
#include "ElementLabel.h"
#include "KnowledgeBase.h"
#include "LearningHistory.h"

#include <optional>

namespace {

constexpr int AskedRole = Qt::UserRole;
constexpr int ChosenRole = Qt::UserRole + 1;

} // namespace

ConfusedPairsList::ConfusedPairsList(const KnowledgeBase& base, QWidget* parent)
    : QListWidget(parent)
    , base_(base)
{
    setAccessibleName(tr("Verwechselte Paare"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusPolicy(Qt::StrongFocus);
    // The selection, not the current line: the list makes its first line current when it takes
    // the focus, and that is no choice of the player's.
    connect(this, &QListWidget::itemSelectionChanged, this, &ConfusedPairsList::chooseSelected);
}

void ConfusedPairsList::showColumn(const ConfusionCounts& counts, int column, int limit)
{
    {
        // Filling the list names no pair; the one chosen before is given up once, below.
        const QSignalBlocker quiet(this);
        clear();
        if (column >= 1 && column <= base_.ColumnCount) {
            const std::string title = cellKeyOf(base_, column, 1).column;
            for (const Confusion& pair : counts.mostConfused(title, limit)) {
                const QString asked = elementLabel(base_, pair.asked);
                const QString chosen = elementLabel(base_, pair.chosen);
                auto* item = new QListWidgetItem(
                    QStringLiteral("%1 → %2: %3×").arg(asked, chosen).arg(pair.count), this);
                // Read aloud without the arrow and the sign, which screen readers speak oddly or
                // not at all.
                item->setData(Qt::AccessibleTextRole,
                    pair.count == 1 ? tr("%1 verwechselt mit %2, einmal").arg(asked, chosen)
                                    : tr("%1 verwechselt mit %2, %3-mal").arg(asked, chosen).arg(pair.count));
                item->setData(AskedRole, pair.asked);
                item->setData(ChosenRole, pair.chosen);
            }
        }
        if (count() == 0) {
            // Shown, not choosable.
            auto* empty = new QListWidgetItem(tr("Noch nichts verwechselt."), this);
            empty->setFlags(Qt::ItemIsEnabled);
        }
    }
    chooseSelected();
}

void ConfusedPairsList::chooseSelected()
{
    const QList<QListWidgetItem*> selected = selectedItems();
    const int asked = selected.isEmpty() ? 0 : selected.front()->data(AskedRole).toInt();
    const int chosen = selected.isEmpty() ? 0 : selected.front()->data(ChosenRole).toInt();
    if (asked == askedChosen_ && chosen == chosenChosen_)
        return;
    askedChosen_ = asked;
    chosenChosen_ = chosen;
    Q_EMIT pairChosen(asked, chosen);
}
