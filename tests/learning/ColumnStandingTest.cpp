// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of the "Lernstand" window, read from the knowledge base and the history alone.
#include "ColumnStanding.h"
#include "LearningFixture.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(ColumnTallies, CountFilledAndKnownCellsPerColumn)
{
    const LearningFixture fixture;
    struct Case {
        int column;
        QString title;
        int filled;
        int known;
    };
    const Case cases[] = {
        // Rows 1, 6 and 11 known; the edited row 5 starts afresh.
        {1, QStringLiteral("Name"), 32, 3},
        // The picture cell counts as filled, and as known.
        {2, QString::fromUtf8("Farbe Königsskala"), 22, 1},
        {3, QStringLiteral("Gottesname"), 10, 2},
    };
    const std::vector<ColumnTally> tallies = columnTallies(fixture.base, fixture.history, LearningFixture::Now);
    ASSERT_EQ(tallies.size(), std::size(cases));
    for (std::size_t i = 0; i < tallies.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(tallies[i].column, c.column);
        EXPECT_EQ(tallies[i].title, c.title) << c.column;
        EXPECT_EQ(tallies[i].filled, c.filled) << c.column;
        EXPECT_EQ(tallies[i].known, c.known) << c.column;
    }
}

// What the scheduler asks for: a cell answered right a few times in one sitting holds about three
// days, one missed in it less; due today means before the local day ends, and the week is the
// seven days after today.
TEST(ColumnTallies, CountTheCellsDueTodayAndInTheWeekAndTellWhenTheNextFallsDue)
{
    const LearningFixture fixture;
    const QDateTime answered(QDate(2024, 5, 1), QTime(12, 0));
    struct Case {
        int days;
        std::array<int, 3> due;
        std::array<int, 3> dueThisWeek;
    };
    const Case cases[] = {
        // Column 1: row 3 (answered days before) and rows 6, 12 and 13 (missed in their sitting)
        // fall due today, rows 1, 2 and 11 in the week; column 3: row 3 of the earlier sitting.
        {0, {4, 0, 1}, {3, 2, 2}},
        {2, {5, 1, 1}, {2, 1, 2}},
        {10, {7, 2, 3}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        const std::vector<ColumnTally> tallies = columnTallies(fixture.base, fixture.history, answered.addDays(c.days));
        ASSERT_EQ(tallies.size(), 3u);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(tallies[k].due, c.due[k]) << "column " << k + 1;
            EXPECT_EQ(tallies[k].dueThisWeek, c.dueThisWeek[k]) << "column " << k + 1;
        }
    }
    // Two days on, the cells of column 3 fall due a little over three days after they were answered.
    const ColumnTally gods = columnTallies(fixture.base, fixture.history, answered.addDays(2))[2];
    ASSERT_TRUE(gods.nextDue.isValid());
    EXPECT_GT(gods.nextDue, answered.addSecs(3 * 86400));
    EXPECT_LT(gods.nextDue, answered.addSecs(4 * 86400));
    EXPECT_FALSE(columnTallies(fixture.base, fixture.history, answered.addDays(10))[2].nextDue.isValid());
}

// A last answer after now (the clock was set forward for it and back since) counts as given now:
// the cell falls due a few days from now, not from the answer's time. The date is local time, as
// the window shows it, whatever offset the answer was kept with.
TEST(ColumnTallies, ALastAnswerInTheFutureCountsFromNow)
{
    const LearningFixture fixture;
    const QDateTime now(QDate(2024, 5, 1), QTime(12, 0));
    struct Case {
        QDateTime answered;
        QDateTime countsFrom;
    };
    const Case cases[] = {
        {now.addDays(30), now},
        {now.addDays(30).toOffsetFromUtc(5 * 3600), now},
        {now.addDays(-1), now.addDays(-1)},
        {now.addDays(-1).toOffsetFromUtc(-7 * 3600), now.addDays(-1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answered.toString(Qt::ISODate).toStdString());
        LearningHistory history(fixture.dir.path("voraus.tsv"));
        history.recordAnswer(cellKeyOf(fixture.base, 3, 4), true, c.answered);
        const ColumnTally gods = columnTallies(fixture.base, history, now)[2];
        EXPECT_EQ(gods.due, 0);
        ASSERT_TRUE(gods.nextDue.isValid());
        EXPECT_GT(gods.nextDue, c.countsFrom.addSecs(3 * 86400));
        EXPECT_LT(gods.nextDue, c.countsFrom.addSecs(4 * 86400));
        EXPECT_EQ(gods.nextDue.timeSpec(), Qt::LocalTime);
    }
}

TEST(ColumnTallies, NoneWithoutAKnowledgeBase)
{
    const TempDir dir;
    const KnowledgeBase base(nullptr, dir.path("fehlt.odb"));
    const LearningHistory history(dir.path("lernstand.tsv"));
    EXPECT_TRUE(columnTallies(base, history).empty());
}

TEST(CellStanding, ReadsCellAndHistory)
{
    const LearningFixture fixture;
    struct Case {
        int column;
        int row;
        bool filled;
        Mastery mastery;
        QString text;
        int asked;
        int right;
    };
    const Case cases[] = {
        {1, 1, true, Mastery::Known, QStringLiteral("c1r1"), 3, 3},
        {1, 2, true, Mastery::Weak, QStringLiteral("c1r2"), 2, 1},
        {1, 3, true, Mastery::Learning, QStringLiteral("c1r3"), 1, 1},
        {1, 4, true, Mastery::NeverAsked, QStringLiteral("c1r4"), 0, 0},
        {1, 5, true, Mastery::NeverAsked, QStringLiteral("c1r5"), 0, 0},
        {1, 6, true, Mastery::Known, QStringLiteral("c1r6"), 4, 3},
        {2, 11, true, Mastery::Known, QString(), 3, 3},
        {2, 1, false, Mastery::NeverAsked, QString(), 0, 0},
        {3, 11, false, Mastery::NeverAsked, QString(), 0, 0},
        // Outside the table.
        {4, 1, false, Mastery::NeverAsked, QString(), 0, 0},
        {1, 0, false, Mastery::NeverAsked, QString(), 0, 0},
    };
    for (const Case& c : cases) {
        const CellStanding s = cellStanding(fixture.base, fixture.history, c.column, c.row, LearningFixture::Now);
        const std::string where = std::to_string(c.column) + "/" + std::to_string(c.row);
        EXPECT_EQ(s.filled, c.filled) << where;
        EXPECT_EQ(s.mastery, c.mastery) << where;
        EXPECT_EQ(s.text, c.text) << where;
        EXPECT_EQ(s.asked, c.asked) << where;
        EXPECT_EQ(s.right, c.right) << where;
    }
}

} // namespace
