// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleItems.h"

#include "AccessibleEvents.h"
#include "AccessibleFactory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <utility>

QString itemStateWords(const ItemState& state)
{
    QStringList words;
    if (state.answer == ItemAnswer::Right)
        words << QCoreApplication::translate("AccessibleItems", "richtig");
    else if (state.answer == ItemAnswer::Wrong)
        words << QCoreApplication::translate("AccessibleItems", "falsch");
    if (state.blocked)
        words << QCoreApplication::translate("AccessibleItems", "gesperrt");
    return words.join(QStringLiteral(", "));
}

namespace {

AccessibleItems* itemsOf(const QWidget* box)
{
    return box ? box->findChild<AccessibleItems*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

int itemCount(const AccessibleItems* items)
{
    return items && items->model().count ? std::max(0, items->model().count()) : 0;
}

ItemState itemState(const AccessibleItems& items, int item)
{
    return items.model().state ? items.model().state(item) : ItemState{};
}

QString spokenName(const AccessibleItems& items, int item)
{
    const QString name = items.model().name ? items.model().name(item) : QString();
    const QString words = itemStateWords(itemState(items, item));
    return words.isEmpty() ? name : name + QStringLiteral(", ") + words;
}

// One drawn item. It has no QObject of its own: it reads the box's model whenever asked, so it
// never shows an old state.
class ItemInterface : public QAccessibleInterface {
public:
    ItemInterface(QWidget* box, int item) : box_(box), item_(item) {}

    bool isValid() const override { return item_ <= itemCount(itemsOf(box_)); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return box_ ? box_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return box_ ? QAccessible::queryAccessibleInterface(box_) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        const AccessibleItems* items = itemsOf(box_);
        if (kind != QAccessible::Name || !items || !isValid())
            return {};
        return spokenName(*items, item_);
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        const AccessibleItems* items = itemsOf(box_);
        if (!items || !isValid())
            return {};
        const QRect inBox = items->model().rect ? items->model().rect(item_) : box_->rect();
        return QRect(box_->mapToGlobal(inBox.topLeft()), inBox.size());
    }

    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        const AccessibleItems* items = itemsOf(box_);
        if (!items || !isValid()) {
            state.invalid = true;
            return state;
        }
        const ItemState shown = itemState(*items, item_);
        state.focusable = true;
        state.selectable = true;
        state.focused = items->model().focused && items->model().focused() == item_;
        state.selected = shown.marked;
        state.disabled = shown.blocked;
        state.invisible = !box_->isVisible();
        return state;
    }

    int item() const { return item_; }
    const QWidget* box() const { return box_; }

private:
    QPointer<QWidget> box_;
    int item_;
};

// The box as a list of its items. The items' interfaces are made when first asked for and kept,
// so that a screen reader sees the same object for an item until the list changes.
class ItemBoxInterface : public QAccessibleWidget {
public:
    explicit ItemBoxInterface(QWidget* box) : QAccessibleWidget(box, QAccessible::List) {}
    ~ItemBoxInterface() override { dropItems(); }

    int childCount() const override { return itemCount(itemsOf(widget())); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (const auto known = itemIds_.constFind(index); known != itemIds_.constEnd())
            return QAccessible::accessibleInterface(*known);
        auto* made = new ItemInterface(widget(), index + 1);
        itemIds_.insert(index, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* item = dynamic_cast<const ItemInterface*>(child);
        if (!item || item->box() != widget() || item->item() > childCount())
            return -1;
        return item->item() - 1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        const AccessibleItems* items = itemsOf(widget());
        if (!items)
            return nullptr;
        const QPoint point = widget()->mapFromGlobal(QPoint(x, y));
        if (!widget()->rect().contains(point))
            return nullptr;
        return child(itemAt(*items, point) - 1);
    }

    QAccessibleInterface* focusChild() const override
    {
        const AccessibleItems* items = itemsOf(widget());
        if (!items || !items->model().focused)
            return nullptr;
        return child(items->model().focused() - 1);
    }

    // The items are others now: their interfaces go, new ones are made when asked for.
    void dropItems()
    {
        for (const QAccessible::Id id : std::as_const(itemIds_))
            QAccessible::deleteAccessibleInterface(id);
        itemIds_.clear();
    }

private:
    static int itemAt(const AccessibleItems& items, QPoint point)
    {
        if (items.model().itemAt)
            return items.model().itemAt(point);
        if (!items.model().rect)
            return 0;
        const int count = itemCount(&items);
        for (int item = 1; item <= count; ++item) {
            if (items.model().rect(item).contains(point))
                return item;
        }
        return 0;
    }

    mutable QHash<int, QAccessible::Id> itemIds_;
};

} // namespace

QAccessibleInterface* createItemBoxInterface(QWidget* box)
{
    return new ItemBoxInterface(box);
}

AccessibleItems::AccessibleItems(QWidget* box, ItemBoxModel model)
    : QObject(box), model_(std::move(model))
{
    rememberAll();
}

QWidget* AccessibleItems::box() const
{
    return static_cast<QWidget*>(parent());
}

AccessibleItems::Told AccessibleItems::current(int item) const
{
    return {spokenName(*this, item), itemState(*this, item)};
}

void AccessibleItems::rememberAll()
{
    const int count = itemCount(this);
    told_.clear();
    told_.reserve(static_cast<std::size_t>(count));
    for (int item = 1; item <= count; ++item)
        told_.push_back(current(item));
}

void AccessibleItems::focusMoved(int item)
{
    if (item < 1 || item > itemCount(this))
        return;
    QAccessibleEvent event(box(), QAccessible::Focus);
    event.setChild(item - 1);
    sendAccessibleEvent(&event);
}

void AccessibleItems::itemChanged(int item)
{
    if (item < 1 || item > itemCount(this))
        return;
    if (told_.size() < static_cast<std::size_t>(item))
        told_.resize(static_cast<std::size_t>(item));
    Told& told = told_[static_cast<std::size_t>(item - 1)];
    const Told now = current(item);
    const Told before = std::exchange(told, now);

    if (now.name != before.name) {
        QAccessibleEvent event(box(), QAccessible::NameChanged);
        event.setChild(item - 1);
        sendAccessibleEvent(&event);
    }
    if (now.state.marked != before.state.marked) {
        QAccessibleEvent event(box(), now.state.marked ? QAccessible::SelectionAdd
                                                       : QAccessible::SelectionRemove);
        event.setChild(item - 1);
        sendAccessibleEvent(&event);
    }
    if (now.state.blocked != before.state.blocked) {
        QAccessible::State changed;
        changed.disabled = true;
        QAccessibleStateChangeEvent event(box(), changed);
        event.setChild(item - 1);
        sendAccessibleEvent(&event);
    }
}

void AccessibleItems::listChanged()
{
    if (auto* boxInterface = dynamic_cast<ItemBoxInterface*>(QAccessible::queryAccessibleInterface(box())))
        boxInterface->dropItems();
    rememberAll();
    // Qt's AT-SPI bridge turns a reorder into "children-changed" for every item; it passes a
    // table-model change on to nobody.
    QAccessibleEvent event(box(), QAccessible::ObjectReorder);
    sendAccessibleEvent(&event);
}

AccessibleItems* makeAccessibleItems(QWidget* box, ItemBoxModel model)
{
    delete itemsOf(box);
    auto* items = new AccessibleItems(box, std::move(model));
    useLibraryInterface(box);
    return items;
}
