// SPDX-License-Identifier: GPL-3.0-or-later
// The review's spotlight on its own: one element lit in the asked blue, and the mark it had put
// back, on the tree and on its canvas, when the light moves on or goes out.
#include "TreeSpotlight.h"

#include "Canvas.h"
#include "ImageList.h"
#include "SimpleTree.h"

#include <gtest/gtest.h>

namespace {

// A tree drawn on its canvas with a few marks, as a game leaves it.
struct MarkedTree {
    MarkedTree()
    {
        tree.DrawTree();
        tree.SetMark(11, TreeMark::Right);
        tree.SetMark(12, TreeMark::Wrong);
        tree.SetMark(20, TreeMark::Asked);
    }
    TreeMark state(int element) const { return tree.Record(element).Mark; }
    // The colour in the middle of a path on the canvas.
    QColor pathColour(int path) const
    {
        const SimpleTree::ElementRecord& r = tree.Record(path);
        return canvas.Pixel((r.X1 + r.X2) / 2, (r.Y1 + r.Y2) / 2);
    }

    Canvas canvas{QSize(281, 495)};
    ImageList spheres;
    SimpleTree tree{&canvas, &spheres, 140, 25};
};

TEST(TreeSpotlight, LightsInTheAskedBlueAndPutsBackEachKindOfMark)
{
    struct Case {
        int path;
        TreeMark mark;
    };
    for (const Case c : {Case{11, TreeMark::Right}, Case{12, TreeMark::Wrong},
             Case{13, TreeMark::None}, Case{20, TreeMark::Asked}}) {
        SCOPED_TRACE(c.path);
        MarkedTree t;
        const QImage before = t.canvas.Image();
        const QColor colourBefore = t.pathColour(c.path);
        TreeSpotlight spotlight(t.tree);
        EXPECT_EQ(spotlight.lit(), 0);

        spotlight.light(c.path);
        EXPECT_EQ(spotlight.lit(), c.path);
        EXPECT_EQ(t.state(c.path), TreeMark::Asked);
        EXPECT_EQ(t.pathColour(c.path), QColor(Qt::blue));

        spotlight.light(0);
        EXPECT_EQ(spotlight.lit(), 0);
        EXPECT_EQ(t.state(c.path), c.mark);
        EXPECT_EQ(t.pathColour(c.path), colourBefore);
        EXPECT_TRUE(t.canvas.Image() == before) << "the tree is not drawn as it was";
    }
}

TEST(TreeSpotlight, MovingOnPutsBackTheLitOneAndLightingItAgainKeepsItsMark)
{
    MarkedTree t;
    const QImage before = t.canvas.Image();
    TreeSpotlight spotlight(t.tree);
    spotlight.light(11);
    spotlight.light(12);
    EXPECT_EQ(spotlight.lit(), 12);
    EXPECT_EQ(t.state(11), TreeMark::Right);
    EXPECT_EQ(t.state(12), TreeMark::Asked);

    // Lit twice in a row, it still comes back as it was before the first time.
    spotlight.light(12);
    spotlight.light(12);
    spotlight.light(0);
    EXPECT_EQ(t.state(12), TreeMark::Wrong);
    EXPECT_EQ(t.state(11), TreeMark::Right);
    EXPECT_TRUE(t.canvas.Image() == before);

    // Going out twice changes nothing more.
    spotlight.light(0);
    EXPECT_EQ(t.state(12), TreeMark::Wrong);
    EXPECT_TRUE(t.canvas.Image() == before);
}

} // namespace
