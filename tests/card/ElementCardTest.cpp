// SPDX-License-Identifier: GPL-3.0-or-later
// The element card offscreen: the lines of an element across the columns of a player's own
// knowledge base, the standing of each cell, the title, and the keys.
#include "CardFixture.h"
#include "ElementCard.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

QStringList columnOf(const QTreeWidget& list, int column, int role = Qt::DisplayRole)
{
    QStringList texts;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        texts << list.topLevelItem(i)->data(column, role).toString();
    return texts;
}

QPixmap picturesOf(const QTreeWidget& list, int line)
{
    return list.topLevelItem(line)->data(ElementCard::ValueColumn, Qt::DecorationRole).value<QPixmap>();
}

// Empty cells are left out, a two-line cell keeps its lines, and only cells with markup ask the
// window for pictures.
TEST(ElementCard, ShowsTheElementsFilledCellsWithTheirPictures)
{
    struct Case {
        int element;
        QStringList titles;
        QStringList values;
        std::vector<std::string> markups;
        int pictureLine;
    };
    const Case cases[] = {
        {13, {"Name", "Bedeutung", "Zeichen", "Intelligenz"}, {"Gimel", "Kamel", "", "Einigende\nIntelligenz"},
         {"heb:3"}, 2},
        {6, {"Name", "Bedeutung", "Farbe"}, {"Tiphareth", QString::fromUtf8("Schönheit"), "Gelb"}, {"astro:4+5"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        CardFixture fixture;
        const ElementCard card(fixture.base, fixture.history, c.element, fixture.pictures(), CardFixture::answered());
        const QTreeWidget& list = *card.list();
        EXPECT_EQ(columnOf(list, ElementCard::TitleColumn), c.titles);
        EXPECT_EQ(columnOf(list, ElementCard::ValueColumn), c.values);
        EXPECT_EQ(fixture.asked, c.markups);
        for (int line = 0; line < list.topLevelItemCount(); ++line) {
            const QPixmap pictures = picturesOf(list, line);
            if (line != c.pictureLine) {
                EXPECT_TRUE(pictures.isNull()) << line;
                continue;
            }
            // The callback's own picture: its size tells which markup it drew.
            EXPECT_EQ(pictures.size(), QSize(20 * static_cast<int>(c.markups.front().size()), 30));
            EXPECT_EQ(pictures.toImage().pixelColor(1, 1), QColor(200, 40, 40));
        }
    }
}

// A picture without text is spoken as a picture, a two-line cell as one line.
TEST(ElementCard, ScreenReadersHearTheValuesAndStandings)
{
    CardFixture fixture;
    fixture.answer(2, 13, "++");
    const ElementCard card(fixture.base, fixture.history, 13, fixture.pictures(), CardFixture::answered());
    EXPECT_EQ(columnOf(*card.list(), ElementCard::ValueColumn, Qt::AccessibleTextRole),
              QStringList({"Gimel", "Kamel", "Bild", "Einigende, Intelligenz"}));
    EXPECT_EQ(columnOf(*card.list(), ElementCard::StandingColumn, Qt::AccessibleTextRole),
              QStringList({"nie gefragt", QString::fromUtf8("gewusst, 2× gefragt, 2× richtig"), "nie gefragt",
                           "nie gefragt"}));
    EXPECT_EQ(card.list()->accessibleName(), QStringLiteral("Angaben zu Pfad 13 (Gimel)"));
    EXPECT_FALSE(card.closeButton()->text().isEmpty());
}

// Each cell of path 13 in another state, a day after the answers (one right answer holds three
// days, a wrong one less than one).
TEST(ElementCard, WritesEachCellsStandingAndDueDay)
{
    CardFixture fixture;
    fixture.answer(1, 13, "+++");
    fixture.answer(2, 13, "-");
    fixture.answer(4, 13, "+");
    const QDateTime nextDay = CardFixture::answered().addDays(1);
    const ElementCard card(fixture.base, fixture.history, 13, fixture.pictures(), nextDay);
    const QTreeWidget& list = *card.list();
    EXPECT_EQ(columnOf(list, ElementCard::StandingColumn),
              QStringList({QString::fromUtf8("gewusst\n3× gefragt, 3× richtig"),
                           QString::fromUtf8("schwach\n1× gefragt, 0× richtig"), "nie gefragt",
                           QString::fromUtf8("gewusst\n1× gefragt, 1× richtig")}));
    EXPECT_EQ(columnOf(list, ElementCard::DueColumn),
              QStringList({QString::fromUtf8("fällig am 04.05.2024"), QString::fromUtf8("fällig heute"), "",
                           QString::fromUtf8("fällig am 04.05.2024")}));
    EXPECT_EQ(card.heading()->text(),
              QString::fromUtf8("Pfad 13 (Gimel) in allen Spalten der Wissensbasis: 4 Angaben, 2 davon gewusst,"
                                " 1 heute fällig."));
}

TEST(ElementCard, TitleNamesTheElement)
{
    struct Case {
        int element;
        const char* title;
    };
    const Case cases[] = {
        {6, "Elementkarte – Sephira 6 (Tiphareth)"},
        {13, "Elementkarte – Pfad 13 (Gimel)"},
        // No name in the first column: the number alone.
        {20, "Elementkarte – Pfad 20"},
        {1, "Elementkarte – Sephira 1"},
    };
    for (const Case& c : cases) {
        CardFixture fixture;
        const ElementCard card(fixture.base, fixture.history, c.element, fixture.pictures(), CardFixture::answered());
        EXPECT_EQ(card.windowTitle(), QString::fromUtf8(c.title)) << c.element;
    }
}

// An element without any value says so instead of showing an empty list only.
TEST(ElementCard, AnElementWithoutValuesSaysSo)
{
    CardFixture fixture;
    const ElementCard card(fixture.base, fixture.history, 20, fixture.pictures(), CardFixture::answered());
    EXPECT_EQ(card.list()->topLevelItemCount(), 0);
    EXPECT_EQ(card.heading()->text(), QStringLiteral("Zu Pfad 20 hat die Wissensbasis keine Angaben."));
}

// It opens with the focus on the first line; Escape and the button close it.
TEST(ElementCard, OpensInTheListAndClosesByEscapeOrButton)
{
    CardFixture fixture;
    for (const bool byButton : {false, true}) {
        SCOPED_TRACE(byButton ? "button" : "Escape");
        ElementCard card(fixture.base, fixture.history, 13, fixture.pictures(), CardFixture::answered());
        card.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&card));
        EXPECT_EQ(QApplication::focusWidget(), card.list());
        EXPECT_EQ(card.list()->currentItem(), card.list()->topLevelItem(0));
        // The arrow keys read on from line to line.
        QTest::keyClick(card.list(), Qt::Key_Down);
        EXPECT_EQ(card.list()->currentItem(), card.list()->topLevelItem(1));
        if (byButton)
            QTest::mouseClick(card.closeButton(), Qt::LeftButton);
        else
            QTest::keyClick(card.list(), Qt::Key_Escape);
        EXPECT_FALSE(card.isVisible());
        EXPECT_EQ(card.result(), QDialog::Rejected);
    }
}

// Every line fits without a horizontal scroll bar, and the window fits on the screen.
TEST(ElementCard, IsWideEnoughForItsLines)
{
    CardFixture fixture;
    ElementCard card(fixture.base, fixture.history, 13, fixture.pictures(), CardFixture::answered());
    card.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&card));
    EXPECT_FALSE(card.list()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(card.list()->verticalScrollBar()->isVisible());
    EXPECT_TRUE(card.screen()->availableGeometry().size().boundedTo(card.size()) == card.size());
}

// A base of many columns with tall pictures: the lines scroll in a window that fits the screen.
TEST(ElementCard, ManyLinesScrollInAWindowThatFitsTheScreen)
{
    KbFileBuilder file(KnowledgeBase::MaxColumns, 12);
    for (int column = 1; column <= KnowledgeBase::MaxColumns; ++column)
        file.cell(column, 13, "x_<heb:" + std::to_string(column) + ">");
    TempDir dir;
    const KnowledgeBase base(nullptr, dir.write("Kabb.odb", file.text()));
    const LearningHistory history(dir.path("lernstand.tsv"));
    const CellPictures tall = [](const std::string&) {
        QPixmap picture(50, 60);
        picture.fill(Qt::white);
        return picture;
    };
    ElementCard card(base, history, 13, tall, CardFixture::answered());
    card.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&card));
    EXPECT_EQ(card.list()->topLevelItemCount(), KnowledgeBase::MaxColumns);
    EXPECT_TRUE(card.list()->verticalScrollBar()->isVisible());
    EXPECT_TRUE(card.screen()->availableGeometry().size().boundedTo(card.size()) == card.size());
}

} // namespace
