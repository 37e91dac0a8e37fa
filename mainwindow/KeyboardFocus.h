// SPDX-License-Identifier: GPL-3.0-or-later
// Where the keyboard's focus is in play, and what the player has typed: the focus element on the
// tree (tree game), the focus line in the property table (table game), the digits of an element's
// number and the start of a line's text. 0 stands for no focus.
#pragma once

#include "TypeAhead.h"
#include "TypedElementNumber.h"

struct KeyboardFocus {
    int element = 0;
    int line = 0;
    TypedElementNumber typedNumber;
    TypeAhead typeAhead;
};
