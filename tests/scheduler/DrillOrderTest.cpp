// The order of a drill: due cells by their recall, then often missed ones, then new ones.
#include "DrillOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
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
