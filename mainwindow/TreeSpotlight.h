// SPDX-License-Identifier: GPL-3.0-or-later
// One element of the tree lit in the asked blue for a while (the review's right answer), and put
// back in the mark it had when the light moves on or goes out.
#pragma once

#include "SimpleTree.h"

class TreeSpotlight {
public:
    explicit TreeSpotlight(SimpleTree& tree) : tree_(tree) {}

    // Lights the element (1..32); 0 puts the lit one back and lights none.
    void light(int element);
    int lit() const { return lit_; }

private:
    SimpleTree& tree_;
    int lit_ = 0;
    TreeMark markBefore_ = TreeMark::None;
};
