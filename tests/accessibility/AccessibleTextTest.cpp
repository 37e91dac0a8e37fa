// SPDX-License-Identifier: GPL-3.0-or-later
// The boxes that draw a text, and the announcer, read through Qt's accessibility interfaces only.
#include "AccessibilityEvents.h"
#include "AccessibleText.h"
#include "Announcer.h"

#include <QAccessible>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class AccessibleTextTest : public ::testing::Test {
protected:
    AccessibleTextTest()
    {
        window_.resize(400, 300);
        box_ = new QWidget(&window_);
        box_->setGeometry(10, 10, 100, 30);
        window_.show();
    }

    QAccessibleInterface* boxInterface() { return QAccessible::queryAccessibleInterface(box_); }

    QWidget window_;
    QWidget* box_ = nullptr;
    QString shown_ = QStringLiteral("Punkte: 0");
};

TEST_F(AccessibleTextTest, TheBoxIsNamedByItsText)
{
    makeAccessibleText(box_, [this] { return shown_; });

    EXPECT_EQ(boxInterface()->role(), QAccessible::StaticText);
    EXPECT_EQ(boxInterface()->text(QAccessible::Name), "Punkte: 0");
    shown_ = QStringLiteral("Punkte: 120");
    EXPECT_EQ(boxInterface()->text(QAccessible::Name), "Punkte: 120");
}

TEST_F(AccessibleTextTest, TheRoleIsTheOneGiven)
{
    ASSERT_EQ(boxInterface()->role(), QAccessible::Client);  // Qt's own, made before

    makeAccessibleText(box_, [this] { return shown_; }, QAccessible::Paragraph);

    EXPECT_EQ(boxInterface()->role(), QAccessible::Paragraph);
}

TEST_F(AccessibleTextTest, ANewTextIsToldOnce)
{
    AccessibleText* text = makeAccessibleText(box_, [this] { return shown_; });
    AccessibilityEvents events;

    text->textChanged();  // the same text as before
    shown_ = QStringLiteral("Punkte: 120");
    text->textChanged();
    text->textChanged();

    const std::vector<SeenEvent> expected{{QAccessible::NameChanged, box_, -1, "Punkte: 120"}};
    EXPECT_EQ(events.about(box_), expected);
}

TEST_F(AccessibleTextTest, AnAnnouncementIsANotificationThatShowsAgainWithTheNewLabel)
{
    auto* announcer = new Announcer(&window_);
    announcer->show();
    QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(announcer);
    ASSERT_NE(notification, nullptr);
    EXPECT_EQ(notification->role(), QAccessible::Notification);
    ASSERT_EQ(notification->childCount(), 1);
    QAccessibleInterface* label = notification->child(0);
    EXPECT_EQ(label->role(), QAccessible::StaticText);
    EXPECT_EQ(label->parent(), notification);
    EXPECT_EQ(notification->indexOfChild(label), 0);
    EXPECT_TRUE(label->text(QAccessible::Name).isEmpty());
    AccessibilityEvents events;

    announcer->announce(QStringLiteral("Richtig: Pfad 18 (Cheth)"));
    announcer->announce(QStringLiteral("Das Spiel ist aus"));

    // The notification stays nameless: Orca skips a label whose text is in the notification's name.
    const std::vector<SeenEvent> expected{
        {QAccessible::NameChanged, announcer, 0, "Richtig: Pfad 18 (Cheth)"},
        {QAccessible::ObjectShow, announcer, -1, ""},
        {QAccessible::NameChanged, announcer, 0, "Das Spiel ist aus"},
        {QAccessible::ObjectShow, announcer, -1, ""},
    };
    EXPECT_EQ(events.about(announcer), expected);
    EXPECT_EQ(notification->child(0), label);
    EXPECT_EQ(label->text(QAccessible::Name), "Das Spiel ist aus");
    EXPECT_FALSE(label->state().invisible);
}

TEST_F(AccessibleTextTest, TheAnnouncerIsFoundInTheWindowAndCatchesNoMouse)
{
    auto* announcer = new Announcer(&window_);
    announcer->show();

    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&window_);
    EXPECT_GE(window->indexOfChild(QAccessible::queryAccessibleInterface(announcer)), 0);
    EXPECT_EQ(window_.childAt(0, 0), nullptr);
}

TEST_F(AccessibleTextTest, TheNewsGoesWithTheAnnouncer)
{
    auto* announcer = new Announcer(&window_);
    const QAccessible::Id label =
        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(announcer)->child(0));

    delete announcer;

    EXPECT_EQ(QAccessible::accessibleInterface(label), nullptr);
}

} // namespace
