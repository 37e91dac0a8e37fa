#include "TreeSpotlight.h"

#include "SimpleTree.h"

void TreeSpotlight::light(int element)
{
    if (lit_ != 0)
        tree_.SetElementState(lit_, markBefore_);
    lit_ = element;
    if (element == 0)
        return;
    markBefore_ = tree_.Record(element).State;
    tree_.SetElementState(element, SimpleTree::MarkedAsked);
}
