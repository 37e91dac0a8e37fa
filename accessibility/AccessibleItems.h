// SPDX-License-Identifier: GPL-3.0-or-later
// Makes a box that draws its items itself (the tree's 32 elements, the property table's lines)
// readable by a screen reader: the box becomes a list with one accessible child per item, named,
// placed and in a state that the window's callbacks tell. The window keeps drawing as before and
// only says when something changed (focusMoved, itemChanged, listChanged).
//
// Items are numbered from 1, as elements and table lines are; 0 stands for no item.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

enum class ItemAnswer {
    Open,   // not answered yet
    Right,  // answered right
    Wrong,  // answered wrong
};

// What a screen reader is told about an item besides its name. AT-SPI has states for "selected"
// and "disabled" but none for right or wrong, so the answer goes into the name as a suffix
// ("Pfad 18 (Cheth), richtig"): every screen reader speaks a name, and speaks it again when it
// changes on the focused item.
struct ItemState {
    bool marked = false;   // the state "selected"
    ItemAnswer answer = ItemAnswer::Open;
    bool blocked = false;  // the state "disabled" and the suffix "gesperrt"

    bool operator==(const ItemState&) const = default;
};

// What the window knows about its items. count and name are needed; the others may stay empty.
struct ItemBoxModel {
    std::function<int()> count;
    std::function<QString(int item)> name;
    // Where the item is drawn, in the box's coordinates (the whole box when empty).
    std::function<QRect(int item)> rect;
    std::function<ItemState(int item)> state;
    // The item the game's cursor is on; 0 for none.
    std::function<int()> focused;
    // The item under a point of the box, 0 for none; when empty, the first item whose rect holds
    // the point. The tree gives its own hit test, as its paths are slanted lines.
    std::function<int(QPoint point)> itemAt;
};

// The words an item's state adds to its name: "richtig", "falsch", "gesperrt", or nothing.
QString itemStateWords(const ItemState& state);

// Lives as a child of its box; the box's accessible interface reads the model through it.
class AccessibleItems : public QObject {
    Q_OBJECT

public:
    const ItemBoxModel& model() const { return model_; }
    QWidget* box() const;

    // The game's cursor moved to the item (0: to none): the screen reader speaks it.
    void focusMoved(int item);
    // An item's name or state may have changed: tells what did, nothing when nothing did.
    void itemChanged(int item);
    // The items are others now (a new question, another table column): the screen reader reads
    // the box afresh.
    void listChanged();

private:
    // The name and state the screen reader was last told, for itemChanged to compare with.
    struct Told {
        QString name;
        ItemState state;
    };

    friend AccessibleItems* makeAccessibleItems(QWidget* box, ItemBoxModel model);
    AccessibleItems(QWidget* box, ItemBoxModel model);
    void rememberAll();
    Told current(int item) const;

    ItemBoxModel model_;
    std::vector<Told> told_;
};

// Gives the box a list of accessible items read from the model. The returned object belongs to
// the box; calling this again for the same box replaces the model.
AccessibleItems* makeAccessibleItems(QWidget* box, ItemBoxModel model);
