// SPDX-License-Identifier: GPL-3.0-or-later
// What the mouse is over, apart for the tree and the table, and what the hover lit.
#pragma once

// On the tree (the tree game).
struct TreeHover {
    // The element under the mouse now and at the move before (0: none).
    int now = 0;
    int previous = 0;
    // The last element the mouse was over; it stays when the mouse leaves the elements, and with
    // "Letzter hervorgehobener Pfad" it is what a click answers.
    int lastElement = 0;
    // With "Letzter hervorgehobener Pfad": the element that stays lit.
    int lastLit = 1;
};

// In the property table (the table game).
struct TableHover {
    // The table line under the mouse, 1..32; 0 for none or a line past the listed rows.
    int line = 0;
    // In the tutorial: the path lit on the tree for that line.
    int litPath = 0;
};
