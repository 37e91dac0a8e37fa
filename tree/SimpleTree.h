// SPDX-License-Identifier: GPL-3.0-or-later
// The Tree of Life view: ten spheres and twenty-two paths at fixed places on the tree's canvas,
// a mark per element, the drawing of one element or of the whole tree, and the hit test that turns
// a mouse position into an element number.
#pragma once

#include "Canvas.h"
#include "Element.h"
#include "ImageList.h"
#include "Pause.h"

#include <array>

// The mark an element carries: how it is drawn until the next mark.
enum class TreeMark {
    None,   // white; a sphere's plain picture
    Right,  // red: answered right
    Wrong,  // black: answered wrong
    Asked,  // blue: the element asked, or lit by the review
};

class SimpleTree {
public:

    // ElementAt's answer for a point in two or more hit areas while BlockAmbiguity is set.
    static constexpr int Ambiguous = 99;
    static constexpr int FlashMilliseconds = 60;

    struct ElementRecord {
        // A sphere's 41 x 41 square (left, top, right, bottom), or a path's start and end point,
        // each 21 pixels off the centre of the sphere it leaves.
        int X1 = 0;
        int Y1 = 0;
        int X2 = 0;
        int Y2 = 0;
        // The spheres a path joins; 0 for a sphere.
        int From = 0;
        int To = 0;
        TreeMark Mark = TreeMark::None;
    };

    // Neither the canvas nor the image list is owned; both must outlive the tree. (centreX, topY)
    // is the centre of sphere 1. An empty pause makes FlashPair return at once.
    SimpleTree(Canvas* canvas, const ImageList* sphereImages, int centreX, int topY,
               PauseFunction pause = {});

    int CentreX() const { return centreX_; }
    int TopY() const { return topY_; }
    // The record of element 1..32; any other number gives an empty record.
    const ElementRecord& Record(int element) const;

    // Pen white and 2 pixels wide, then every element in its state, spheres first.
    void DrawTree();
    // With ownPen the caller's pen draws a path and a sphere shows its "High" picture; otherwise
    // the element's state chooses pen colour and picture. The pen width is never changed here.
    void DrawElement(int element, bool ownPen);
    // Clears every mark without drawing; callers redraw with DrawTree.
    void ClearMarks();

    // 0 for nothing, 1..32 for the element hit, Ambiguous when BlockAmbiguity refuses the point.
    int ElementAt(int x, int y) const;
    bool ElementContains(int element, int x, int y) const;

    void HighlightElement(int element);
    void RestoreElement(int element);
    // Shows the two elements lit in red for a moment, then in their states; a and b may be equal.
    void FlashPair(int a, int b);
    void SetMark(int element, TreeMark mark);

    // Refuses points where two hit areas meet; set by the main window from its option.
    bool BlockAmbiguity = true;

private:
    void setPenColour(const QColor& colour);

    Canvas* canvas_;
    const ImageList* sphereImages_;
    int centreX_;
    int topY_;
    PauseFunction pause_;
    // Index 0 stays empty: it is what Record answers for a number that is no element.
    std::array<ElementRecord, Element::Count + 1> records_{};
};
