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

TEST_F(AccessibleTextTest, AnAnnouncementIsANotificationThatShowsAgainWithTheNewText)
{
    auto* announcer = new Announcer(&window_);
    announcer->show();
    QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(announcer);
    ASSERT_NE(notification, nullptr);
    EXPECT_EQ(notification->role(), QAccessible::Notification);
    EXPECT_TRUE(notification->text(QAccessible::Name).isEmpty());
    AccessibilityEvents events;

    announcer->announce(QStringLiteral("Richtig: Pfad 18 (Cheth)"));
    announcer->announce(QStringLiteral("Spiel zu Ende"));

    const std::vector<SeenEvent> expected{
        {QAccessible::NameChanged, announcer, -1, "Richtig: Pfad 18 (Cheth)"},
        {QAccessible::ObjectShow, announcer, -1, "Richtig: Pfad 18 (Cheth)"},
        {QAccessible::NameChanged, announcer, -1, "Spiel zu Ende"},
        {QAccessible::ObjectShow, announcer, -1, "Spiel zu Ende"},
    };
    EXPECT_EQ(events.about(announcer), expected);
    EXPECT_EQ(notification->text(QAccessible::Name), "Spiel zu Ende");
}

TEST_F(AccessibleTextTest, TheAnnouncerIsFoundInTheWindowAndTakesNoRoom)
{
    auto* announcer = new Announcer(&window_);
    announcer->show();

    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&window_);
    EXPECT_GE(window->indexOfChild(QAccessible::queryAccessibleInterface(announcer)), 0);
    EXPECT_TRUE(announcer->geometry().isEmpty());
    EXPECT_TRUE(announcer->testAttribute(Qt::WA_TransparentForMouseEvents));
}

} // namespace
