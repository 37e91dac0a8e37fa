// SPDX-License-Identifier: GPL-3.0-or-later
// The property table's layout: what a column's name makes of the table, where a line's text,
// pictures and cursor go, and which line a point of the box belongs to.
#include "TableLayout.h"

#include <gtest/gtest.h>

namespace {

const QSize designBox(313, 470);

TEST(TableLayout, TheColumnNameChoosesTheLayout)
{
    struct Case {
        std::string name;
        std::optional<int> code;
        bool shuffled;
        int lines;
        int columns;
        int points;
    };
    const Case cases[] = {
        {"Farbe", 0, false, 32, 1, 10},
        {"Zeichen<1>", 1, true, 11, 2, 12},
        {"Worte<2>", 2, true, 16, 2, 12},
        {"Viele<0>", 0, true, 32, 1, 12},
        {"Andere<7>", 7, true, 32, 1, 12},
        {"Kaputt<x>", std::nullopt, true, 32, 1, 12},
        {"Offen<1", std::nullopt, true, 32, 1, 12},
    };
    for (const Case& c : cases) {
        const TableLayout layout(c.name, designBox);
        EXPECT_EQ(layout.code(), c.code) << c.name;
        EXPECT_EQ(layout.shuffled(), c.shuffled) << c.name;
        EXPECT_EQ(layout.linesPerColumn(), c.lines) << c.name;
        EXPECT_EQ(layout.columns(), c.columns) << c.name;
        EXPECT_EQ(layout.textPoints(), c.points) << c.name;
    }
}

TEST(TableLayout, LinesPastTheFirstColumnContinueInTheSecond)
{
    struct Case {
        std::string name;
        int line;
        QPoint text;
        QPoint thirdPicture;
        QPoint cursor;
    };
    // 470 / 11 = 42.7 and 470 / 16 = 29.4 pixels a line; the second column starts at 313 / 2.
    const Case cases[] = {
        {"Farbe", 1, {25, 0}, {115, -10}, {-10, -4}},
        {"Farbe", 32, {25, 455}, {115, 445}, {-10, 451}},
        {"Zeichen<1>", 11, {25, 427}, {115, 417}, {-10, 423}},
        {"Zeichen<1>", 12, {181, 0}, {271, -10}, {146, -4}},
        {"Zeichen<1>", 22, {181, 427}, {271, 417}, {146, 423}},
        {"Worte<2>", 16, {25, 440}, {115, 430}, {-10, 436}},
        {"Worte<2>", 17, {181, 0}, {271, -10}, {146, -4}},
    };
    for (const Case& c : cases) {
        const TableLayout layout(c.name, designBox);
        EXPECT_EQ(layout.textAt(c.line), c.text) << c.name << " line " << c.line;
        EXPECT_EQ(layout.pictureAt(c.line, 2), c.thirdPicture) << c.name << " line " << c.line;
        EXPECT_EQ(layout.cursorAt(c.line), c.cursor) << c.name << " line " << c.line;
    }
}

TEST(TableLayout, EveryPointOfALineFindsThatLine)
{
    for (const QSize box : {designBox, QSize(666, 470), QSize(200, 470)}) {
        for (const std::string name : {"Farbe", "Zeichen<1>", "Worte<2>", "Andere<7>"}) {
            const TableLayout layout(name, box);
            const int lines = layout.linesPerColumn() * layout.columns();
            for (int line = 1; line <= lines; ++line) {
                const QRect band = layout.lineRect(line);
                ASSERT_TRUE(QRect(QPoint(0, 0), box).contains(band)) << name << " line " << line;
                for (const QPoint p : {band.topLeft(), band.center(), band.bottomRight()})
                    EXPECT_EQ(layout.lineAt(p), line) << name << " line " << line << " at " << p.x() << "," << p.y();
            }
        }
    }
}

TEST(TableLayout, TheHoverFindsTheLineUnderThePoint)
{
    struct Case {
        std::string name;
        QPoint at;
        int line;
    };
    const Case cases[] = {
        // One column of 32 lines in 470 pixels: lines start every 14 or 15 pixels.
        {"Farbe", {40, 0}, 1},
        {"Farbe", {40, 14}, 1},
        {"Farbe", {40, 15}, 2},
        {"Farbe", {40, 44}, 3},
        {"Farbe", {40, 45}, 4},
        {"Zeichen<1>", {156, 0}, 1},
        {"Zeichen<1>", {157, 0}, 12},
        {"Zeichen<1>", {312, 469}, 22},
        {"Worte<2>", {200, 30}, 18},
        // Outside the box: no line.
        {"Farbe", {-1, 10}, 0},
        {"Zeichen<1>", {313, 10}, 0},
        {"Worte<2>", {10, 470}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TableLayout(c.name, designBox).lineAt(c.at), c.line) << c.name << " " << c.at.x() << "," << c.at.y();
}

} // namespace
