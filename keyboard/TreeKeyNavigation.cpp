// SPDX-License-Identifier: GPL-3.0-or-later
#include "TreeKeyNavigation.h"

#include "SimpleTree.h"

#include <Qt>

#include <cmath>
#include <tuple>

namespace {

// The distance along the arrow (positive ahead) and across it, of `to` seen from `from`.
struct Offset {
    double along;
    double across;
};

Offset offsetIn(TreeKeyNavigation::Direction direction, QPointF from, QPointF to)
{
    const QPointF d = to - from;
    switch (direction) {
    case TreeKeyNavigation::Direction::Left: return {-d.x(), std::abs(d.y())};
    case TreeKeyNavigation::Direction::Right: return {d.x(), std::abs(d.y())};
    case TreeKeyNavigation::Direction::Up: return {-d.y(), std::abs(d.x())};
    case TreeKeyNavigation::Direction::Down: return {d.y(), std::abs(d.x())};
    }
    return {0.0, 0.0};
}

} // namespace

TreeKeyNavigation::TreeKeyNavigation(const Points& points) : points_(points) {}

TreeKeyNavigation::TreeKeyNavigation(const SimpleTree& tree) : TreeKeyNavigation(pointsOf(tree)) {}

int TreeKeyNavigation::next(int from, Direction direction) const
{
    if (!Element::isElement(from))
        return StartElement;
    const QPointF here = points_[static_cast<std::size_t>(from - 1)];
    int best = from;
    // Cost, distance, height, number: compared in that order.
    std::tuple<double, double, double, int> bestKey;
    for (int e = 1; e <= Element::Count; ++e) {
        const QPointF there = points_[static_cast<std::size_t>(e - 1)];
        const Offset o = offsetIn(direction, here, there);
        if (e == from || o.along <= 0.0)
            continue;
        const std::tuple key{o.along + AcrossWeight * o.across, std::hypot(o.along, o.across), there.y(), e};
        if (best == from || key < bestKey) {
            best = e;
            bestKey = key;
        }
    }
    return best;
}

TreeKeyNavigation::Points TreeKeyNavigation::pointsOf(const SimpleTree& tree)
{
    Points points;
    for (int e = 1; e <= Element::Count; ++e) {
        const SimpleTree::ElementRecord& r = tree.Record(e);
        points[static_cast<std::size_t>(e - 1)] = QPointF(r.X1 + r.X2, r.Y1 + r.Y2) / 2.0;
    }
    for (int e = Element::SphereCount + 1; e <= Element::Count; ++e) {
        const SimpleTree::ElementRecord& r = tree.Record(e);
        QPointF& point = points[static_cast<std::size_t>(e - 1)];
        if (r.X1 != r.X2)
            continue;
        for (int other = 1; other <= Element::Count; ++other)
            if (other != e && points[static_cast<std::size_t>(other - 1)] == point) {
                point.ry() -= CrossingLift;
                break;
            }
    }
    return points;
}

std::optional<TreeKeyNavigation::Direction> TreeKeyNavigation::directionOfKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left: return Direction::Left;
    case Qt::Key_Right: return Direction::Right;
    case Qt::Key_Up: return Direction::Up;
    case Qt::Key_Down: return Direction::Down;
    default: return std::nullopt;
    }
}
