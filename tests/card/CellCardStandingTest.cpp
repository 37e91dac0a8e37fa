// SPDX-License-Identifier: GPL-3.0-or-later
// A cell's standing on the element card, in words, counts and its due day, at a given now.
#include "CardFixture.h"
#include "CellCardStanding.h"

#include <gtest/gtest.h>

namespace {

QDateTime at(int day, int hour)
{
    return QDateTime(QDate(2024, 5, day), QTime(hour, 0));
}

// The answers are given at noon of 1 May. Under the published weights one right answer holds
// 3.17 days (due 4 May in the afternoon) and one wrong answer 0.40 days (due 1 May at 21:40); right
// answers in the same minute add next to nothing, and a miss in the same minute halves what there
// is (3.17 days become 1.59: due 3 May in the night).
TEST(CellCardStanding, WordsCountsAndDueDayAtNow)
{
    struct Case {
        const char* marks;
        QDateTime now;
        const char* word;
        const char* counts;
        const char* due;
        bool dueNow;
    };
    const Case cases[] = {
        {"", at(2, 12), "nie gefragt", "", "", false},
        // Falls due later today: the player reads that as today.
        {"-", at(1, 13), "schwach", "1× gefragt, 0× richtig", "fällig heute", false},
        {"-", at(2, 12), "schwach", "1× gefragt, 0× richtig", "fällig heute", true},
        // Known while the predicted recall holds the target of 0.9, until the afternoon of 4 May.
        {"+", at(2, 12), "gewusst", "1× gefragt, 1× richtig", "fällig am 04.05.2024", false},
        {"+", at(4, 10), "gewusst", "1× gefragt, 1× richtig", "fällig heute", false},
        {"+", at(5, 12), "im Lernen", "1× gefragt, 1× richtig", "fällig heute", true},
        {"+++", at(2, 12), "gewusst", "3× gefragt, 3× richtig", "fällig am 04.05.2024", false},
        // Right again after a miss, but the miss set the schedule: due the next day, so no longer
        // known.
        {"-+++", at(2, 12), "im Lernen", "4× gefragt, 3× richtig", "fällig heute", true},
        {"++-", at(2, 12), "schwach", "3× gefragt, 2× richtig", "fällig am 03.05.2024", false},
        // A clock set back behind the last answer: the interval counts from now.
        {"+", at(1, 1), "gewusst", "1× gefragt, 1× richtig", "fällig am 04.05.2024", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.marks) + " at " + c.now.toString(Qt::ISODate).toStdString());
        CardFixture fixture;
        fixture.answer(1, 13, c.marks);
        const CellCardStanding standing = standingOf(fixture.history.find(cellKeyOf(fixture.base, 1, 13)), c.now);
        EXPECT_EQ(standingWord(standing), QString::fromUtf8(c.word));
        EXPECT_EQ(countsText(standing), QString::fromUtf8(c.counts));
        EXPECT_EQ(dueText(standing, c.now), QString::fromUtf8(c.due));
        EXPECT_EQ(standing.dueNow, c.dueNow);
    }
}

// A cell answered before the history kept memory states has no schedule: no due day is made up.
TEST(CellCardStanding, ARecordWithoutMemoryStateHasNoDueDay)
{
    CellRecord record;
    record.asked = 4;
    record.right = 2;
    record.streak = 2;
    record.lastAsked = at(1, 12);
    const CellCardStanding standing = standingOf(&record, at(20, 12));
    EXPECT_EQ(standingWord(standing), QStringLiteral("im Lernen"));
    EXPECT_EQ(countsText(standing), QString::fromUtf8("4× gefragt, 2× richtig"));
    EXPECT_FALSE(standing.dueNow);
    EXPECT_EQ(dueText(standing, at(20, 12)), QString());
}

} // namespace
