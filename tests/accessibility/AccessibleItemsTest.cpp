// SPDX-License-Identifier: GPL-3.0-or-later
// A plain widget with drawn items, read through Qt's accessibility interfaces only, as the
// platform's screen-reader bridge reads it.
#include "AccessibilityEvents.h"
#include "AccessibleItems.h"

#include <QAccessible>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct DrawnItem {
    QString name;
    QRect rect;
    ItemState state;
};

class AccessibleItemsTest : public ::testing::Test {
protected:
    AccessibleItemsTest()
    {
        window_.resize(400, 300);
        box_ = new QWidget(&window_);
        box_->setGeometry(30, 40, 200, 100);
        box_->setAccessibleName(QStringLiteral("Baum"));
        window_.show();
    }

    ItemBoxModel model()
    {
        return ItemBoxModel{
            .count = [this] { return static_cast<int>(items_.size()); },
            .name = [this](int item) { return at(item).name; },
            .rect = [this](int item) { return at(item).rect; },
            .state = [this](int item) { return at(item).state; },
            .focused = [this] { return cursor_; },
            .itemAt = {},
        };
    }

    QAccessibleInterface* boxInterface() { return QAccessible::queryAccessibleInterface(box_); }
    QAccessibleInterface* item(int number) { return boxInterface()->child(number - 1); }
    QRect onScreen(QRect inBox) const { return {box_->mapToGlobal(inBox.topLeft()), inBox.size()}; }

    DrawnItem& at(int item) { return items_.at(static_cast<std::size_t>(item - 1)); }

    QWidget window_;
    QWidget* box_ = nullptr;
    std::vector<DrawnItem> items_{
        {QStringLiteral("Sephira 1 (Kether)"), QRect(0, 0, 40, 40), {}},
        {QStringLiteral("Sephira 6 (Tiphareth)"), QRect(60, 0, 40, 40), {}},
        {QStringLiteral("Pfad 18 (Cheth)"), QRect(120, 10, 8, 60), {}},
        {QStringLiteral("Pfad 32 (Tau)"), QRect(0, 60, 50, 8), {}},
    };
    int cursor_ = 0;
};

TEST_F(AccessibleItemsTest, TheBoxIsAListWithOneItemPerDrawnItem)
{
    makeAccessibleItems(box_, model());

    QAccessibleInterface* box = boxInterface();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->role(), QAccessible::List);
    EXPECT_EQ(box->text(QAccessible::Name), "Baum");
    ASSERT_EQ(box->childCount(), 4);
    for (int number = 1; number <= 4; ++number) {
        SCOPED_TRACE(number);
        QAccessibleInterface* child = item(number);
        ASSERT_NE(child, nullptr);
        EXPECT_TRUE(child->isValid());
        EXPECT_EQ(child->role(), QAccessible::ListItem);
        EXPECT_EQ(child->text(QAccessible::Name), at(number).name);
        EXPECT_EQ(child->rect(), onScreen(at(number).rect));
        EXPECT_EQ(child->parent(), box);
        EXPECT_EQ(box->indexOfChild(child), number - 1);
        // A screen reader keeps an item by its id: asking again gives the same object.
        EXPECT_EQ(item(number), child);
    }
    EXPECT_EQ(box->child(-1), nullptr);
    EXPECT_EQ(box->child(4), nullptr);
}

TEST_F(AccessibleItemsTest, TheBoxIsFoundInTheWindow)
{
    makeAccessibleItems(box_, model());

    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&window_);
    ASSERT_NE(window, nullptr);
    const int index = window->indexOfChild(boxInterface());
    ASSERT_GE(index, 0);
    EXPECT_EQ(window->child(index)->childCount(), 4);
}

TEST_F(AccessibleItemsTest, AnInterfaceQtMadeBeforeGivesWayToTheList)
{
    ASSERT_EQ(boxInterface()->childCount(), 0);

    makeAccessibleItems(box_, model());

    EXPECT_EQ(boxInterface()->role(), QAccessible::List);
    EXPECT_EQ(boxInterface()->childCount(), 4);
}

struct StateCase {
    const char* what;
    ItemState state;
    bool underCursor;
    QString nameSuffix;
    bool selected;
    bool disabled;
};

class ItemStateTest : public AccessibleItemsTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(ItemStateTest, TheItemsStateShowsInItsNameAndStates)
{
    const StateCase& c = GetParam();
    at(3).state = c.state;
    cursor_ = c.underCursor ? 3 : 1;
    makeAccessibleItems(box_, model());

    QAccessibleInterface* child = item(3);
    EXPECT_EQ(child->text(QAccessible::Name), "Pfad 18 (Cheth)" + c.nameSuffix);
    const QAccessible::State state = child->state();
    EXPECT_TRUE(state.focusable);
    EXPECT_TRUE(state.selectable);
    EXPECT_EQ(bool(state.focused), c.underCursor);
    EXPECT_EQ(bool(state.selected), c.selected);
    EXPECT_EQ(bool(state.disabled), c.disabled);
    EXPECT_FALSE(state.invisible);
    // The box's focused child is the one under the game's cursor.
    EXPECT_EQ(boxInterface()->focusChild(), item(cursor_));
}

INSTANTIATE_TEST_SUITE_P(States, ItemStateTest, ::testing::Values(
    StateCase{"open", {}, false, "", false, false},
    StateCase{"under_the_cursor", {}, true, "", false, false},
    StateCase{"marked", {.marked = true}, false, "", true, false},
    StateCase{"right", {.answer = ItemAnswer::Right}, false, ", richtig", false, false},
    StateCase{"wrong_and_marked", {.marked = true, .answer = ItemAnswer::Wrong}, true, ", falsch",
              true, false},
    StateCase{"blocked", {.blocked = true}, false, ", gesperrt", false, true},
    StateCase{"wrong_and_blocked", {.answer = ItemAnswer::Wrong, .blocked = true}, false,
              ", falsch, gesperrt", false, true}),
    [](const ::testing::TestParamInfo<StateCase>& testCase) { return std::string(testCase.param.what); });

TEST_F(AccessibleItemsTest, ChildAtFindsTheItemUnderAScreenPoint)
{
    makeAccessibleItems(box_, model());
    QAccessibleInterface* box = boxInterface();

    for (int number = 1; number <= 4; ++number) {
        const QPoint centre = onScreen(at(number).rect).center();
        EXPECT_EQ(box->childAt(centre.x(), centre.y()), item(number)) << number;
    }
    const QPoint between = box_->mapToGlobal(QPoint(150, 90));
    EXPECT_EQ(box->childAt(between.x(), between.y()), nullptr);
    // Left of the box, level with the first item: outside the box is no item.
    const QPoint outside = box_->mapToGlobal(QPoint(-5, 20));
    EXPECT_EQ(box->childAt(outside.x(), outside.y()), nullptr);
}

TEST_F(AccessibleItemsTest, ChildAtAsksTheBoxesOwnHitTestWhenGiven)
{
    ItemBoxModel withHitTest = model();
    QPoint asked;
    withHitTest.itemAt = [&asked](QPoint point) {
        asked = point;
        return 4;
    };
    makeAccessibleItems(box_, withHitTest);

    const QPoint point = box_->mapToGlobal(QPoint(150, 90));
    EXPECT_EQ(boxInterface()->childAt(point.x(), point.y()), item(4));
    EXPECT_EQ(asked, QPoint(150, 90));
}

TEST_F(AccessibleItemsTest, AFocusMoveIsAFocusEventOnTheItem)
{
    AccessibleItems* items = makeAccessibleItems(box_, model());
    AccessibilityEvents events;

    items->focusMoved(3);
    items->focusMoved(0);
    items->focusMoved(5);

    const std::vector<SeenEvent> expected{{QAccessible::Focus, box_, 2, "Pfad 18 (Cheth)"}};
    EXPECT_EQ(events.about(box_), expected);
}

struct ChangeCase {
    const char* what;
    ItemState before;
    ItemState after;
    QString renamedTo;  // empty: the name stays
    std::vector<QAccessible::Event> events;
};

class ItemChangeTest : public AccessibleItemsTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ItemChangeTest, AChangeIsToldOnceAndOnlyWhatChanged)
{
    const ChangeCase& c = GetParam();
    at(2).state = c.before;
    AccessibleItems* items = makeAccessibleItems(box_, model());
    AccessibilityEvents events;

    at(2).state = c.after;
    if (!c.renamedTo.isEmpty())
        at(2).name = c.renamedTo;
    items->itemChanged(2);
    items->itemChanged(2);  // nothing new since the first call

    std::vector<QAccessible::Event> told;
    for (const SeenEvent& event : events.about(box_)) {
        EXPECT_EQ(event.child, 1);
        EXPECT_EQ(event.name, item(2)->text(QAccessible::Name));
        if (event.type == QAccessible::StateChanged) {
            EXPECT_TRUE(event.disabledChanged);
        }
        told.push_back(event.type);
    }
    EXPECT_EQ(told, c.events);
}

INSTANTIATE_TEST_SUITE_P(Changes, ItemChangeTest, ::testing::Values(
    ChangeCase{"nothing", {}, {}, "", {}},
    ChangeCase{"marked", {}, {.marked = true}, "", {QAccessible::SelectionAdd}},
    ChangeCase{"unmarked", {.marked = true}, {}, "", {QAccessible::SelectionRemove}},
    ChangeCase{"answered_right", {}, {.answer = ItemAnswer::Right}, "", {QAccessible::NameChanged}},
    ChangeCase{"right_then_wrong", {.answer = ItemAnswer::Right}, {.answer = ItemAnswer::Wrong}, "",
               {QAccessible::NameChanged}},
    ChangeCase{"blocked", {}, {.blocked = true}, "",
               {QAccessible::NameChanged, QAccessible::StateChanged}},
    ChangeCase{"renamed", {}, {}, "Sephira 6", {QAccessible::NameChanged}},
    ChangeCase{"marked_and_answered_wrong", {}, {.marked = true, .answer = ItemAnswer::Wrong}, "",
               {QAccessible::NameChanged, QAccessible::SelectionAdd}}),
    [](const ::testing::TestParamInfo<ChangeCase>& testCase) { return std::string(testCase.param.what); });

TEST_F(AccessibleItemsTest, ANewListDropsTheOldItemsAndIsReadAfresh)
{
    AccessibleItems* items = makeAccessibleItems(box_, model());
    const QAccessible::Id oldFirst = QAccessible::uniqueId(item(1));
    AccessibilityEvents events;

    items_ = {{QStringLiteral("Mars"), QRect(0, 0, 200, 20), {}},
              {QStringLiteral("Venus"), QRect(0, 20, 200, 20), {}}};
    items->listChanged();

    EXPECT_EQ(QAccessible::accessibleInterface(oldFirst), nullptr);
    const std::vector<SeenEvent> expected{{QAccessible::ObjectReorder, box_, -1, "Baum"}};
    EXPECT_EQ(events.about(box_), expected);
    ASSERT_EQ(boxInterface()->childCount(), 2);
    EXPECT_EQ(item(1)->text(QAccessible::Name), "Mars");
    EXPECT_EQ(item(2)->rect(), onScreen(QRect(0, 20, 200, 20)));

    // The new list is what later changes are compared with.
    items_[1].state.marked = true;
    items->itemChanged(2);
    EXPECT_EQ(events.about(box_).back().type, QAccessible::SelectionAdd);
}

TEST_F(AccessibleItemsTest, AnItemPastAShrunkListIsNoLongerValid)
{
    makeAccessibleItems(box_, model());
    QAccessibleInterface* last = item(4);

    items_.pop_back();

    EXPECT_FALSE(last->isValid());
    EXPECT_TRUE(last->text(QAccessible::Name).isEmpty());
    EXPECT_TRUE(last->state().invalid);
    EXPECT_EQ(boxInterface()->childCount(), 3);
}

TEST_F(AccessibleItemsTest, TheItemsGoWithTheBox)
{
    makeAccessibleItems(box_, model());
    const QAccessible::Id first = QAccessible::uniqueId(item(1));
    const QAccessible::Id box = QAccessible::uniqueId(boxInterface());

    delete box_;

    EXPECT_EQ(QAccessible::accessibleInterface(box), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(first), nullptr);
}

} // namespace
