// SPDX-License-Identifier: GPL-3.0-or-later
// The window's boxes as they follow a resize: the growing ones keep their distance to the right or
// bottom edge within their limits, the others stay; at the smallest client area every growing box
// is still at least one pixel wide and high.
#include "WindowGeometry.h"

#include <gtest/gtest.h>

namespace {

using namespace WindowGeometry;

const Box* const allBoxes[] = {&Background, &Tree, &TableFrame, &LeftBarPicture, &RightBarPicture, &QuestionBox,
                               &AnswerBox, &Falcon, &Points, &Table, &QuestionsBar, &TimeBar, &DebugList};

TEST(WindowGeometry, AtDesignSizeEveryBoxIsAsDesigned)
{
    for (const Box* box : allBoxes)
        EXPECT_EQ(box->in(DesignClient), box->design);
}

TEST(WindowGeometry, GrowingBoxesFollowTheEdgesWithinTheirLimits)
{
    struct Case {
        const char* name;
        const Box& box;
        QSize client;
        QRect expected;
    };
    const Case cases[] = {
        {"background wider and higher", Background, {861, 681}, {-6, 0, 882, 696}},
        {"tree higher only", Tree, {861, 681}, {136, 82, 281, 595}},
        {"table frame wider only", TableFrame, {861, 681}, {424, 88, 430, 484}},
        {"table wider", Table, {861, 581}, {432, 94, 413, 470}},
        {"table at its widest", Table, {2000, 581}, {432, 94, 666, 470}},
        {"question box stays", QuestionBox, {2000, 1500}, {88, 2, 330, 80}},
        {"tree lower than its height allows", Tree, {761, 50}, {136, 82, 281, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.box.in(c.client), c.expected) << c.name;
}

TEST(WindowGeometry, AtTheSmallestClientAreaEveryBoxKeepsAPixel)
{
    for (const Box* box : allBoxes) {
        const QRect r = box->in(MinimumClient);
        EXPECT_GE(r.width(), 1);
        EXPECT_GE(r.height(), 1);
    }
    // One pixel less and the narrowest growing box would be gone.
    EXPECT_EQ(Tree.in(MinimumClient).height(), 1);
}

} // namespace
