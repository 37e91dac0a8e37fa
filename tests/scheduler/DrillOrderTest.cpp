// SPDX-License-Identifier: GPL-3.0-or-later
// The order of a drill: due cells by their recall, then often missed ones, then new ones.
#include "DrillOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Recall depends on the days since the review over the stability alone, and falls as it grows;
// at 1 it is the target retention.
DrillCandidate due(int id, double daysPerStability, int asked = 4, int right = 3)
{
    return {id, true, asked, right, {10, 5}, daysPerStability * 10};
}

DrillCandidate notDue(int id, int asked, int right)
{
    return {id, true, asked, right, {10, 5}, 4};
}

// Asked before the scheduler existed: no memory state.
DrillCandidate withoutMemory(int id, int asked, int right)
{
    return {id, true, asked, right, {}, 30};
}

DrillCandidate fresh(int id)
{
    return {id, false, 0, 0, {}, 0};
}

// Every group, with ties, in a shuffled order.
std::vector<DrillCandidate> mixedCells()
{
    return {
        fresh(30),
        notDue(1, 5, 5),         // known: left out
        due(12, 1.5),
        withoutMemory(20, 4, 1),  // 1/4
        notDue(21, 2, 1),        // 1/2, one miss
        fresh(31),
        due(11, 3, 9, 9),        // due although always right
        withoutMemory(22, 4, 2),  // 1/2, two misses
        due(14, 1.5),            // ties with 12
        withoutMemory(2, 10, 9),  // right often enough: left out
        notDue(23, 4, 2),        // ties with 22
        notDue(3, 5, 4),         // exactly 4 of 5: left out
        fresh(29),
        due(13, 1.2),
        withoutMemory(24, 3, 0),  // 0/3
        notDue(25, 1, 0),        // 0/1: fewer misses than 24
        {4, true, 0, 0, {}, 0},  // asked but never judged: nothing to go by
    };
}

const std::vector<int> mixedOrder{11, 12, 14, 13, 24, 25, 20, 22, 23, 21, 30, 31, 29};

} // namespace

TEST(DrillOrder, DueThenOftenMissedThenNew)
{
    EXPECT_EQ(drillOrder(mixedCells(), Fsrs(), 100), mixedOrder);
}

TEST(DrillOrder, TheLimitCutsTheSameOrder)
{
    for (const std::size_t limit : {0u, 1u, 3u, 4u, 5u, 10u, 12u, 13u, 14u, 20u}) {
        SCOPED_TRACE(limit);
        const std::size_t kept = std::min(limit, mixedOrder.size());
        const std::vector<int> expected(mixedOrder.begin(), mixedOrder.begin() + static_cast<std::ptrdiff_t>(kept));
        EXPECT_EQ(drillOrder(mixedCells(), Fsrs(), limit), expected);
    }
    EXPECT_EQ(drillOrder(mixedCells(), Fsrs()).size(), mixedOrder.size());
}

TEST(DrillOrder, DueMeansRecallBelowTheTargetRetention)
{
    // The interval is the stability: a day beyond it is due, a day before it not, even for a
    // cell always answered right; one without memory state has no recall to go by.
    const std::vector<DrillCandidate> cells{
        {1, true, 6, 6, {30, 3}, 31},
        {2, true, 6, 6, {30, 3}, 29},
        {3, true, 6, 6, {0.5, 8}, 1},
        {4, true, 6, 6, {0.5, 8}, 0.25},
        {5, true, 6, 6, {}, 1000},
    };
    EXPECT_EQ(drillOrder(cells, Fsrs()), (std::vector<int>{3, 1}));
}

TEST(DrillOrder, OftenMissedMeansRightOnFewerThanFourOfFive)
{
    struct Case {
        int asked;
        int right;
        bool missed;
    };
    const std::vector<Case> cases{
        {0, 0, false}, {1, 0, true}, {1, 1, false}, {2, 1, true}, {4, 3, true},
        {5, 4, false}, {5, 3, true}, {10, 7, true}, {10, 8, false}, {100, 79, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.right) + " of " + std::to_string(c.asked));
        EXPECT_EQ(oftenMissed(c.asked, c.right), c.missed);
        const std::vector<int> expected = c.missed ? std::vector<int>{7} : std::vector<int>{};
        EXPECT_EQ(drillOrder({withoutMemory(7, c.asked, c.right)}, Fsrs()), expected);
    }
}

TEST(DrillOrder, NothingToDrill)
{
    EXPECT_TRUE(drillOrder({}, Fsrs()).empty());
    EXPECT_TRUE(drillOrder({notDue(1, 3, 3), withoutMemory(2, 9, 9)}, Fsrs()).empty());
}

namespace {

// Asked, not due; its recent answers known when recentAsked > 0.
DrillCandidate withRecent(int id, int asked, int right, int recentAsked, int recentRight)
{
    DrillCandidate c = notDue(id, asked, right);
    c.recentAsked = recentAsked;
    c.recentRight = recentRight;
    return c;
}

constexpr double SecondsPerDay = 86400;

} // namespace

TEST(DrillOrder, OftenMissedGoesByTheRecentAnswersWhenKnown)
{
    struct Case {
        const char* what;
        int asked, right, recentAsked, recentRight;
        bool drilled;
    };
    const std::vector<Case> cases{
        {"missed early on, right the last five times", 20, 10, 5, 5, false},
        {"right for long, missed two of the last five", 20, 17, 5, 3, true},
        {"four of the last five", 20, 10, 5, 4, false},
        {"recent unknown: half right over its life", 20, 10, 0, 0, true},
        {"recent unknown: 17 of 20 over its life", 20, 17, 0, 0, false},
        {"asked twice, both known", 2, 1, 2, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DrillCandidate cell = withRecent(7, c.asked, c.right, c.recentAsked, c.recentRight);
        EXPECT_EQ(oftenMissed(cell), c.drilled);
        EXPECT_EQ(drillOrder({cell}, Fsrs()), c.drilled ? std::vector<int>{7} : std::vector<int>{});
    }
    // The order among the missed too: 1 of the last 5 comes before 3 of 5, whatever the life counts.
    EXPECT_EQ(drillOrder({withRecent(1, 10, 2, 5, 3), withRecent(2, 10, 9, 5, 1)}, Fsrs()),
              (std::vector<int>{2, 1}));
}

TEST(DrillOrder, ACellAnsweredInTheLastTenMinutesRests)
{
    // Due after 14.4 minutes (the least stability the model keeps), and missed.
    const auto dueCell = [](double seconds) {
        return DrillCandidate{1, true, 4, 4, {Fsrs::MinStability, 5}, seconds / SecondsPerDay};
    };
    const auto missedCell = [](double seconds) { return DrillCandidate{1, true, 4, 1, {}, seconds / SecondsPerDay}; };
    struct Case {
        const char* what;
        DrillCandidate cell;
        bool drilled;
    };
    DrillCandidate untimed = missedCell(0);
    untimed.lastTimeKnown = false;
    const std::vector<Case> cases{
        {"due, answered 15:00 ago", dueCell(900), true},
        {"missed, answered just now", missedCell(0), false},
        {"missed, answered 9:59 ago", missedCell(599), false},
        {"missed, answered 10:00 ago", missedCell(600), true},
        {"missed, time of the last answer unknown", untimed, true},
        {"never asked", fresh(1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(drillOrder({c.cell}, Fsrs()), c.drilled ? std::vector<int>{1} : std::vector<int>{});
    }
}

TEST(DrillOrder, NewCellsOfTheStartColumnComeFirst)
{
    std::vector<DrillCandidate> cells{fresh(1), fresh(2), fresh(3), fresh(4), fresh(5), notDue(6, 2, 0)};
    cells[2].inStartColumn = true;
    cells[4].inStartColumn = true;
    // After the missed cell: the start column's new cells, then the others, each in the given order.
    EXPECT_EQ(drillOrder(cells, Fsrs()), (std::vector<int>{6, 3, 5, 1, 2, 4}));
    EXPECT_EQ(drillOrder(cells, Fsrs(), 3), (std::vector<int>{6, 3, 5}));
    EXPECT_EQ(drillOrder(cells, Fsrs(), 4), (std::vector<int>{6, 3, 5, 1}));
}

TEST(DrillOrder, DaysUntilACellLeftOutComesIntoTheDrill)
{
    const Fsrs fsrs;
    DrillCandidate untimed = notDue(1, 4, 1);
    untimed.lastTimeKnown = false;
    struct Case {
        const char* what;
        DrillCandidate cell;
        std::optional<double> days;
    };
    const std::vector<Case> cases{
        {"known, stability 10: when it falls due", notDue(1, 5, 5), fsrs.intervalDays(10)},
        {"known but resting, due within the rest", {1, true, 4, 4, {0.001, 5}, 0}, RestingDays},
        {"often missed: when it stops resting", notDue(1, 4, 1), RestingDays},
        {"often missed over the last five, known over its life", withRecent(1, 20, 18, 5, 2), RestingDays},
        {"no time of its last answer", untimed, std::nullopt},
        {"no memory state, not missed", withoutMemory(1, 5, 5), std::nullopt},
        {"never asked", fresh(1), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<double> days = daysUntilDrilled(c.cell, fsrs);
        ASSERT_EQ(days.has_value(), c.days.has_value());
        if (days) {
            EXPECT_DOUBLE_EQ(*days, *c.days);
        }
    }
}
