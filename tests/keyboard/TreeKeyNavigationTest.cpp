// SPDX-License-Identifier: GPL-3.0-or-later
// The arrow keys over the tree, on the tree as the main window draws it (sphere 1's centre at
// 140, 25): which element each arrow reaches, that every element can be reached from every other
// and none holds the focus, and that the left and right halves answer as mirror images.
#include "SimpleTree.h"
#include "TreeKeyNavigation.h"

#include <gtest/gtest.h>

#include <queue>
#include <set>

namespace {

using Direction = TreeKeyNavigation::Direction;

constexpr Direction allDirections[] = {Direction::Left, Direction::Right, Direction::Up, Direction::Down};
constexpr int middleX = 140;

const char* nameOf(Direction d)
{
    switch (d) {
    case Direction::Left: return "Left";
    case Direction::Right: return "Right";
    case Direction::Up: return "Up";
    case Direction::Down: return "Down";
    }
    return "?";
}

const SimpleTree& drawnTree()
{
    static const SimpleTree tree(nullptr, nullptr, middleX, 25);
    return tree;
}

const TreeKeyNavigation& navigation()
{
    static const TreeKeyNavigation keys(drawnTree());
    return keys;
}

QPointF pointOf(int element)
{
    return TreeKeyNavigation::pointsOf(drawnTree())[static_cast<std::size_t>(element - 1)];
}

// How far `to` lies beyond `from` in the arrow's direction.
double ahead(Direction d, QPointF from, QPointF to)
{
    switch (d) {
    case Direction::Left: return from.x() - to.x();
    case Direction::Right: return to.x() - from.x();
    case Direction::Up: return from.y() - to.y();
    case Direction::Down: return to.y() - from.y();
    }
    return 0.0;
}

TEST(TreeKeyNavigation, ArrowsReachTheseElements)
{
    struct Case {
        int from;
        Direction direction;
        int to;
    };
    const Case cases[] = {
        // Nothing focused: every arrow starts at Kether.
        {0, Direction::Left, 1}, {0, Direction::Right, 1}, {0, Direction::Up, 1}, {0, Direction::Down, 1},
        {33, Direction::Down, 1},
        // Kether: nothing above; the paths to Chokmah and Binah to either side; below it the
        // path between them, whose midpoint lies in line.
        {1, Direction::Up, 1}, {1, Direction::Left, 12}, {1, Direction::Right, 11}, {1, Direction::Down, 14},
        {13, Direction::Up, 14},
        // In line beats nearer but aside: from Chesed the path to Geburah, not the diagonals.
        {4, Direction::Left, 19}, {19, Direction::Left, 5}, {2, Direction::Left, 14},
        // Tiphareth: level with it, the paths of the side pillars.
        {6, Direction::Left, 23}, {6, Direction::Right, 21},
        // Two elements as near to the side, one higher, one lower: the higher one.
        {22, Direction::Left, 5}, {24, Direction::Right, 21},
        // Paths 25 and 27 cross at their midpoints: down the pillar 25 comes first, across it 27.
        {6, Direction::Down, 25}, {25, Direction::Down, 27}, {27, Direction::Down, 9},
        {7, Direction::Left, 27}, {8, Direction::Right, 27}, {27, Direction::Left, 8},
        {9, Direction::Left, 30}, {9, Direction::Right, 28},
        // Malkuth: nothing below; up the pillar; aside, the paths that leave it.
        {10, Direction::Down, 10}, {10, Direction::Up, 32}, {10, Direction::Left, 31}, {10, Direction::Right, 29},
        // A path's midpoint below another's beats the nearer spheres off to the side.
        {11, Direction::Down, 15}, {12, Direction::Down, 17},
        // The outer pillars: nothing further out.
        {5, Direction::Left, 5}, {4, Direction::Right, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(navigation().next(c.from, c.direction), c.to) << c.from << " " << nameOf(c.direction);
}

TEST(TreeKeyNavigation, AnArrowMovesAheadAndStaysOnlyWhenNothingLiesAhead)
{
    for (int from = 1; from <= Element::Count; ++from) {
        for (const Direction d : allDirections) {
            bool somethingAhead = false;
            for (int e = 1; e <= Element::Count; ++e)
                somethingAhead = somethingAhead || ahead(d, pointOf(from), pointOf(e)) > 0.0;
            const int to = navigation().next(from, d);
            if (somethingAhead)
                EXPECT_GT(ahead(d, pointOf(from), pointOf(to)), 0.0) << from << " " << nameOf(d) << " to " << to;
            else
                EXPECT_EQ(to, from) << from << " " << nameOf(d);
        }
    }
}

TEST(TreeKeyNavigation, EveryElementReachesEveryOther)
{
    for (int start = 1; start <= Element::Count; ++start) {
        std::set<int> reached{start};
        std::queue<int> open;
        open.push(start);
        while (!open.empty()) {
            const int e = open.front();
            open.pop();
            for (const Direction d : allDirections)
                if (reached.insert(navigation().next(e, d)).second)
                    open.push(navigation().next(e, d));
        }
        EXPECT_EQ(reached.size(), static_cast<std::size_t>(Element::Count)) << "from " << start;
    }
}

TEST(TreeKeyNavigation, EveryElementHasAPointOfItsOwn)
{
    for (int a = 1; a <= Element::Count; ++a)
        for (int b = a + 1; b <= Element::Count; ++b)
            EXPECT_NE(pointOf(a), pointOf(b)) << a << " and " << b;
}

TEST(TreeKeyNavigation, DownFromKetherWalksTheMiddlePillarToMalkuth)
{
    std::vector<int> walked{1};
    while (navigation().next(walked.back(), Direction::Down) != walked.back())
        walked.push_back(navigation().next(walked.back(), Direction::Down));
    // The spheres and paths of the middle pillar, top to bottom (19 and 14 cross it).
    EXPECT_EQ(walked, (std::vector<int>{1, 14, 13, 19, 6, 25, 27, 9, 32, 10}));
    // And Up walks it back.
    std::vector<int> back{10};
    while (navigation().next(back.back(), Direction::Up) != back.back())
        back.push_back(navigation().next(back.back(), Direction::Up));
    EXPECT_EQ(back, std::vector<int>(walked.rbegin(), walked.rend()));
}

TEST(TreeKeyNavigation, LeftAndRightFromTheMiddlePillarEndOnTheSidePillars)
{
    for (const int middle : {1, 6, 9, 10}) {
        for (const Direction d : {Direction::Left, Direction::Right}) {
            int at = middle;
            for (int next = navigation().next(at, d); next != at; next = navigation().next(at, d)) {
                ASSERT_GT(ahead(d, pointOf(at), pointOf(next)), 0.0) << middle << " " << nameOf(d);
                at = next;
            }
            EXPECT_EQ(pointOf(at).x(), d == Direction::Left ? middleX - 95 : middleX + 95)
                << middle << " " << nameOf(d) << " ends on " << at;
        }
    }
}

// The element drawn at the mirror image of an element's point.
int mirrorOf(int element)
{
    const QPointF p = pointOf(element);
    for (int e = 1; e <= Element::Count; ++e)
        if (pointOf(e) == QPointF(2 * middleX - p.x(), p.y()))
            return e;
    return 0;
}

Direction mirrorOf(Direction d)
{
    return d == Direction::Left ? Direction::Right : d == Direction::Right ? Direction::Left : d;
}

TEST(TreeKeyNavigation, TheHalvesOfTheTreeAnswerAsMirrorImages)
{
    ASSERT_EQ(mirrorOf(2), 3);
    ASSERT_EQ(mirrorOf(13), 13);
    for (int from = 1; from <= Element::Count; ++from) {
        ASSERT_NE(mirrorOf(from), 0) << from;
        for (const Direction d : allDirections)
            EXPECT_EQ(navigation().next(mirrorOf(from), mirrorOf(d)), mirrorOf(navigation().next(from, d)))
                << from << " " << nameOf(d);
    }
}

// Element 1 at the origin, 2 and 3 where a case puts them, the rest far to the left on its level:
// behind Right and aside of Up and Down, the arrows the cases press.
TreeKeyNavigation::Points pointsWith(QPointF second, QPointF third)
{
    TreeKeyNavigation::Points points;
    for (std::size_t k = 0; k < points.size(); ++k)
        points[k] = QPointF(-1000.0 - 10.0 * static_cast<double>(k), 0.0);
    points[0] = QPointF(0, 0);
    points[1] = second;
    points[2] = third;
    return points;
}

TEST(TreeKeyNavigation, DistanceAcrossTheArrowCostsMoreThanAlongIt)
{
    struct Case {
        QPointF second;
        QPointF third;
        Direction direction;
        int to;
    };
    const Case cases[] = {
        // 3 is nearer (50 against 100) but 40 off the line: 30 + 2 * 40 = 110 > 100.
        {{100, 0}, {30, 40}, Direction::Right, 2},
        {{0, 100}, {40, 30}, Direction::Down, 2},
        // 20 off the line: 30 + 2 * 20 = 70 < 100.
        {{100, 0}, {30, 20}, Direction::Right, 3},
        // The same cost, 60 + 2 * 20 = 100: the nearer one.
        {{100, 0}, {60, 20}, Direction::Right, 3},
        {{60, -20}, {100, 0}, Direction::Right, 2},
        // Level with the focus lies not ahead, however near.
        {{5, 0}, {100, 100}, Direction::Down, 3},
        {{5, 0}, {-5, 0}, Direction::Up, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TreeKeyNavigation(pointsWith(c.second, c.third)).next(1, c.direction), c.to)
            << c.second.x() << "," << c.second.y() << " " << c.third.x() << "," << c.third.y() << " " << nameOf(c.direction);
}

TEST(TreeKeyNavigation, QtArrowKeysGiveTheirDirections)
{
    EXPECT_EQ(TreeKeyNavigation::directionOfKey(Qt::Key_Left), Direction::Left);
    EXPECT_EQ(TreeKeyNavigation::directionOfKey(Qt::Key_Right), Direction::Right);
    EXPECT_EQ(TreeKeyNavigation::directionOfKey(Qt::Key_Up), Direction::Up);
    EXPECT_EQ(TreeKeyNavigation::directionOfKey(Qt::Key_Down), Direction::Down);
    EXPECT_EQ(TreeKeyNavigation::directionOfKey(Qt::Key_Home), std::nullopt);
}

} // namespace
