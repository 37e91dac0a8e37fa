// SPDX-License-Identifier: GPL-3.0-or-later
#include "TreeSpotlight.h"

#include "SimpleTree.h"

void TreeSpotlight::light(int element)
{
    if (lit_ != 0)
        tree_.SetMark(lit_, markBefore_);
    lit_ = element;
    if (element == 0)
        return;
    markBefore_ = tree_.Record(element).Mark;
    tree_.SetMark(element, TreeMark::Asked);
}
