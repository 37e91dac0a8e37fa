// SPDX-License-Identifier: GPL-3.0-or-later
// The Tree of Life view. The geometry is computed once, in single-precision float arithmetic as
// the design did, so that line ends and hit areas land on exactly the design's pixels.
#include "SimpleTree.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

struct Offset {
    int X;
    int Y;
};

// Sphere centres relative to sphere 1: three columns, seven levels.
constexpr std::array<Offset, Element::SphereCount> sphereOffsets{{
    {0, 0}, {95, 55}, {-95, 55}, {95, 165}, {-95, 165},
    {0, 220}, {95, 275}, {-95, 275}, {0, 330}, {0, 440},
}};

struct Joint {
    int From;
    int To;
};

// The spheres each path joins, paths 11..32. The order matters: the shortening below assumes that
// verticals and diagonals run downwards and horizontals from right to left.
constexpr std::array<Joint, Element::PathCount> pathJoints{{
    {1, 2}, {1, 3}, {1, 6}, {2, 3}, {2, 6}, {2, 4}, {3, 6}, {3, 5}, {4, 5}, {4, 6}, {4, 7},
    {5, 6}, {5, 8}, {6, 7}, {6, 9}, {6, 8}, {7, 8}, {7, 9}, {7, 10}, {8, 9}, {8, 10}, {9, 10},
}};

constexpr int sphereHalf = 20;    // a sphere picture is 41 x 41 around its centre
constexpr int lineInset = 21;     // lines stop this far from a sphere centre
constexpr int lineTolerance = 5;  // hit distance across a line

constexpr int highOffset = 20;    // "High" pictures: sphere + 20

struct Look {
    QColor Pen;
    int PictureOffset;
};

Look markLook(TreeMark mark)
{
    switch (mark) {
    case TreeMark::None: return {QColor(255, 255, 255), 30};
    case TreeMark::Right: return {QColor(255, 0, 0), 0};
    case TreeMark::Wrong: return {QColor(0, 0, 0), 10};
    case TreeMark::Asked: return {QColor(0, 0, 255), highOffset};
    }
    return {QColor(255, 255, 255), highOffset};
}

} // namespace

SimpleTree::SimpleTree(Canvas* canvas, const ImageList* sphereImages, int centreX, int topY,
                       PauseFunction pause)
    : canvas_(canvas), sphereImages_(sphereImages), centreX_(centreX), topY_(topY), pause_(std::move(pause))
{
    for (int k = 1; k <= Element::SphereCount; ++k) {
        const Offset o = sphereOffsets[static_cast<std::size_t>(k - 1)];
        ElementRecord& r = records_[static_cast<std::size_t>(k)];
        const int cx = centreX + o.X;
        const int cy = topY + o.Y;
        r.X1 = cx - sphereHalf;
        r.Y1 = cy - sphereHalf;
        r.X2 = cx + sphereHalf;
        r.Y2 = cy + sphereHalf;
    }
    for (int p = Element::SphereCount + 1; p <= Element::Count; ++p) {
        const Joint j = pathJoints[static_cast<std::size_t>(p - Element::SphereCount - 1)];
        const Offset from = sphereOffsets[static_cast<std::size_t>(j.From - 1)];
        const Offset to = sphereOffsets[static_cast<std::size_t>(j.To - 1)];
        ElementRecord& r = records_[static_cast<std::size_t>(p)];
        r.From = j.From;
        r.To = j.To;
        r.X1 = centreX + from.X;
        r.Y1 = topY + from.Y;
        r.X2 = centreX + to.X;
        r.Y2 = topY + to.Y;
        const int dx = r.X2 - r.X1;
        const int dy = r.Y2 - r.Y1;
        if (dx == 0) {
            r.Y1 += lineInset;
            r.Y2 -= lineInset;
        } else if (dy == 0) {
            r.X1 -= lineInset;
            r.X2 += lineInset;
        } else {
            // The angle from the vertical, rounded through single precision as the design did;
            // truncating each axis step is what puts the ends at the design's pixels.
            const float m = static_cast<float>(dx) / static_cast<float>(dy);
            const float a = std::atan(m);
            const int s = static_cast<int>(lineInset * std::sin(static_cast<double>(a)));
            const int c = static_cast<int>(lineInset * std::cos(static_cast<double>(a)));
            r.X1 += s;
            r.Y1 += c;
            r.X2 -= s;
            r.Y2 -= c;
        }
    }
}

const SimpleTree::ElementRecord& SimpleTree::Record(int element) const
{
    return records_[static_cast<std::size_t>(Element::isElement(element) ? element : 0)];
}

void SimpleTree::setPenColour(const QColor& colour)
{
    if (canvas_)
        canvas_->Pen.Color = colour;
}

void SimpleTree::DrawTree()
{
    if (canvas_) {
        canvas_->Pen.Color = QColor(255, 255, 255);
        canvas_->Pen.Width = 2;
    }
    for (int e = 1; e <= Element::Count; ++e)
        DrawElement(e, false);
}

void SimpleTree::DrawElement(int element, bool ownPen)
{
    if (!Element::isElement(element) || !canvas_)
        return;
    const ElementRecord& r = records_[static_cast<std::size_t>(element)];
    int picture = element + highOffset;
    if (!ownPen) {
        const Look look = markLook(r.Mark);
        // Set for spheres too: DrawTree leaves the pen in the last element's colour.
        canvas_->Pen.Color = look.Pen;
        picture = element + look.PictureOffset;
    }
    if (Element::isSphere(element)) {
        if (sphereImages_)
            sphereImages_->Draw(*canvas_, r.X1, r.Y1, picture);
    } else {
        canvas_->MoveTo(r.X1, r.Y1);
        canvas_->LineTo(r.X2, r.Y2);
    }
}

void SimpleTree::ClearMarks()
{
    for (int e = 1; e <= Element::Count; ++e)
        records_[static_cast<std::size_t>(e)].Mark = TreeMark::None;
}

bool SimpleTree::ElementContains(int element, int x, int y) const
{
    if (!Element::isElement(element))
        return false;
    const ElementRecord& r = records_[static_cast<std::size_t>(element)];
    const int minX = std::min(r.X1, r.X2);
    const int maxX = std::max(r.X1, r.X2);
    const int minY = std::min(r.Y1, r.Y2);
    const int maxY = std::max(r.Y1, r.Y2);
    const bool inBox = minX <= x && x <= maxX && minY <= y && y <= maxY;
    if (Element::isSphere(element))
        return inBox;
    if (r.X1 == r.X2)
        return r.X1 - lineTolerance <= x && x <= r.X1 + lineTolerance && minY <= y && y <= maxY;
    if (r.Y1 == r.Y2)
        return minX <= x && x <= maxX && r.Y1 - lineTolerance <= y && y <= r.Y1 + lineTolerance;
    if (!inBox)
        return false;
    // Measured in y only, with the line's y truncated through single precision, so the hit areas
    // stay on the design's pixels; across a steep diagonal the tolerance is thus narrower.
    const float slope = static_cast<float>(r.Y2 - r.Y1) / static_cast<float>(r.X2 - r.X1);
    const int g = static_cast<int>(static_cast<float>(x - r.X1) * slope + static_cast<float>(r.Y1));
    return g - lineTolerance < y && y < g + lineTolerance;
}

int SimpleTree::ElementAt(int x, int y) const
{
    int count = 0;
    int last = 0;
    for (int e = 1; e <= Element::Count; ++e) {
        if (!ElementContains(e, x, y))
            continue;
        if (!BlockAmbiguity)
            return e;
        last = e;
        ++count;
    }
    return count > 1 ? Ambiguous : last;
}

void SimpleTree::HighlightElement(int element)
{
    if (!Element::isElement(element))
        return;
    setPenColour(QColor(0, 0, 255));
    DrawElement(element, true);
    setPenColour(QColor(255, 255, 255));
}

void SimpleTree::RestoreElement(int element)
{
    DrawElement(element, false);
}

void SimpleTree::FlashPair(int a, int b)
{
    if (!Element::isElement(a) && !Element::isElement(b))
        return;
    setPenColour(QColor(255, 0, 0));
    DrawElement(a, true);
    DrawElement(b, true);
    // The injected pause shows the flash on screen before it blocks; no event loop runs, so a
    // queued click cannot answer a second time meanwhile.
    if (pause_)
        pause_(FlashMilliseconds);
    setPenColour(QColor(255, 255, 255));
    DrawElement(a, false);
    DrawElement(b, false);
}

void SimpleTree::SetMark(int element, TreeMark mark)
{
    if (!Element::isElement(element))
        return;
    records_[static_cast<std::size_t>(element)].Mark = mark;
    DrawElement(element, false);
}
