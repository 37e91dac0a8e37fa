// SPDX-License-Identifier: GPL-3.0-or-later
// The Lernstand's list of confused pairs offscreen: its lines, its empty state and choosing a line
// by mouse and keys.
#include "ConfusedPairsList.h"

#include "ConfusionCounts.h"
#include "KbFileBuilder.h"
#include "KnowledgeBase.h"
#include "LearningHistory.h"
#include "TempDir.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct ListFixture {
    // Column 1 names the paths 13 and 14 and the sphere 6; path 15 has no name. Column 2 "Farbe".
    static std::string file()
    {
        KbFileBuilder file(2, 16);
        file.name(1, "Name").name(2, "Farbe");
        file.cell(1, 6, "Tiphareth").cell(1, 13, "Gimel").cell(1, 14, "Daleth");
        file.fill(2, 1, 32);
        return file.text();
    }

    ListFixture()
    {
        // The counts are kept under the column's key rather than its number, so the key is taken
        // from the loaded base, which is ready before this body runs.
        const std::string farbe = cellKeyOf(base, 2, 1).column;
        // The totals become 4, 1 and 2 in the order of adding, so a list in that order would
        // differ from the expected 4, 2, 1.
        for (int i = 0; i < 4; ++i)
            counts.add(farbe, 13, 14);
        counts.add(farbe, 14, 13);
        counts.add(farbe, 6, 15);
        counts.add(farbe, 6, 15);
    }

    QStringList lines() const
    {
        QStringList texts;
        for (int i = 0; i < list.count(); ++i)
            texts << list.item(i)->text();
        return texts;
    }

    // Members are built in this order: the directory must exist before the base's file is written
    // into it, and the base before the list that refers to it. They are destroyed in reverse.
    TempDir dir;
    KnowledgeBase base{nullptr, dir.write("Kabb.odb", file())};
    ConfusionCounts counts;
    ConfusedPairsList list{base};
};

TEST(ConfusedPairsListTest, ShowsTheColumnsMostConfusedPairsNamedAsInTheReview)
{
    ListFixture f;
    EXPECT_EQ(f.list.accessibleName(), QStringLiteral("Verwechselte Paare"));
    f.list.showColumn(f.counts, 2);
    EXPECT_EQ(f.lines(), (QStringList{QStringLiteral("Pfad 13 (Gimel) → Pfad 14 (Daleth): 4×"),
                             QStringLiteral("Sephira 6 (Tiphareth) → Pfad 15: 2×"),
                             QStringLiteral("Pfad 14 (Daleth) → Pfad 13 (Gimel): 1×")}));
    // The accessible text puts the arrow and the multiplication sign into words, and a count of
    // one reads "einmal" instead of "1-mal".
    EXPECT_EQ(f.list.item(0)->data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("Pfad 13 (Gimel) verwechselt mit Pfad 14 (Daleth), 4-mal"));
    EXPECT_EQ(f.list.item(2)->data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("Pfad 14 (Daleth) verwechselt mit Pfad 13 (Gimel), einmal"));

    // The third argument caps the lines: with 1, just the pair counted 4 times is left of the
    // three.
    f.list.showColumn(f.counts, 2, 1);
    EXPECT_EQ(f.lines(), QStringList{QStringLiteral("Pfad 13 (Gimel) → Pfad 14 (Daleth): 4×")});
}

TEST(ConfusedPairsListTest, AColumnWithoutConfusionsSaysSoAndOffersNothingToChoose)
{
    ListFixture f;
    QSignalSpy chosen(&f.list, &ConfusedPairsList::pairChosen);
    // Column 1 has names but no confusions, while 0 and 3 are not among the columns the fixture
    // names. All must end in the same single line.
    for (const int column : {1, 0, 3}) {
        SCOPED_TRACE(column);
        f.list.showColumn(f.counts, column);
        ASSERT_EQ(f.lines(), QStringList{QStringLiteral("Noch nichts verwechselt.")});
        EXPECT_FALSE(f.list.item(0)->flags() & Qt::ItemIsSelectable);
        // Making a row current would normally select it too, so both ways of selecting are tried
        // on the placeholder line.
        f.list.setCurrentRow(0);
        f.list.item(0)->setSelected(true);
        EXPECT_TRUE(f.list.selectedItems().isEmpty());
    }
    EXPECT_EQ(chosen.count(), 0);
}

TEST(ConfusedPairsListTest, ChoosingALineByKeysNamesItsPairAndAnotherColumnTakesTheChoiceBack)
{
    ListFixture f;
    f.list.showColumn(f.counts, 2);
    f.list.show();
    f.list.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.list));
    QSignalSpy chosen(&f.list, &ConfusedPairsList::pairChosen);

    // Taking the focus makes the first line current but chooses nothing (a screen reader reads
    // it out); Space chooses it, the arrow keys choose line by line.
    ASSERT_EQ(f.list.currentRow(), 0);
    EXPECT_EQ(chosen.count(), 0);
    QTest::keyClick(&f.list, Qt::Key_Space);
    ASSERT_EQ(chosen.count(), 1);
    // Taking the signal out empties the spy, so the arrow keys' signals below are numbered from 0.
    EXPECT_EQ(chosen.takeFirst(), (QList<QVariant>{13, 14}));
    QTest::keyClick(&f.list, Qt::Key_Down);
    QTest::keyClick(&f.list, Qt::Key_Down);
    QTest::keyClick(&f.list, Qt::Key_Up);
    ASSERT_EQ(chosen.count(), 3);
    EXPECT_EQ(chosen.at(0), (QList<QVariant>{6, 15}));
    EXPECT_EQ(chosen.at(1), (QList<QVariant>{14, 13}));
    EXPECT_EQ(chosen.at(2), (QList<QVariant>{6, 15}));

    chosen.clear();
    // A line is still chosen here, so replacing the lines must emit exactly once, with 0 and 0
    // standing for no pair.
    f.list.showColumn(f.counts, 1);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.front(), (QList<QVariant>{0, 0}));
}

TEST(ConfusedPairsListTest, ClickingALineNamesItsPair)
{
    ListFixture f;
    f.list.showColumn(f.counts, 2);
    f.list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.list));
    QSignalSpy chosen(&f.list, &ConfusedPairsList::pairChosen);
    // The rectangle is in viewport coordinates, so the click goes to the viewport and not to the
    // list itself. The last line is used because a choice falling back to the first would give 13
    // → 14.
    const QRect line = f.list.visualItemRect(f.list.item(2));
    QTest::mouseClick(f.list.viewport(), Qt::LeftButton, {}, line.center());
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.front(), (QList<QVariant>{14, 13}));
}

} // namespace
