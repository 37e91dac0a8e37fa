// SPDX-License-Identifier: GPL-3.0-or-later
// Moving the focus over the tree with the arrow keys. Every element stands at one point: a sphere
// at its centre, a path at its midpoint. An arrow moves to the element that lies ahead in its
// direction (strictly: the half-plane beyond the focus) at the least cost, where the cost is the
// distance along the arrow plus twice the distance across it, so that an element in line wins
// over a nearer one off to the side, as in file managers and game menus. With nothing ahead the
// focus stays. With nothing focused yet, every arrow focuses sphere 1 (Kether): the top of the
// tree, where the eye starts, and an element from which Down walks the middle pillar.
#pragma once

#include "Element.h"

#include <QPointF>

#include <array>
#include <optional>

class SimpleTree;

class TreeKeyNavigation {
public:
    enum class Direction { Left, Right, Up, Down };
    // The point of element k at index k - 1, in screen coordinates (y grows downwards).
    using Points = std::array<QPointF, Element::Count>;

    static constexpr int StartElement = 1;
    // The cost of one pixel across the arrow, against one along it.
    static constexpr double AcrossWeight = 2.0;

    explicit TreeKeyNavigation(const Points& points);
    // The points of the drawn tree (see pointsOf).
    explicit TreeKeyNavigation(const SimpleTree& tree);

    // The element an arrow moves the focus to from `from`; `from` itself when nothing lies ahead.
    // A `from` that is no element (0: nothing focused) gives StartElement. Equal costs go to the
    // nearer element, then the upper one, then the lower number.
    int next(int from, Direction direction) const;

    // Sphere centres and path midpoints of the tree. Paths 25 (6-9) and 27 (7-8) cross at their
    // midpoints; one point for two elements could be told apart by no arrow, so the vertical
    // path's point moves CrossingLift pixels up: Down from 6 meets 25 first, Left and Right from
    // 7 and 8 meet 27 in line.
    static Points pointsOf(const SimpleTree& tree);
    static constexpr double CrossingLift = 10.0;

    // The direction of Qt's key code (Qt::Key_Left ...); nothing for any other key.
    static std::optional<Direction> directionOfKey(int qtKey);

private:
    Points points_;
};
