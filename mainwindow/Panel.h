// SPDX-License-Identifier: GPL-3.0-or-later
// A box of the window that shows something over its saved background: the question and answer
// boxes show a PanelText, the points box a number. It keeps what it shows and its slot in the
// compositor, so that it is drawn again as it was whenever the backgrounds are saved anew.
#pragma once

#include "Compositor.h"

#include <string>

// The three lines of a text box, in Windows-1252: a small caption, the text (a "||" breaks it
// into two lines) and the markup of its pictures.
struct PanelText {
    std::string caption;
    std::string text;
    std::string markup;

    bool operator==(const PanelText&) const = default;
};

template <typename Content>
struct Panel {
    // The compositor slot with the box's background; NoSlot before it is saved.
    int slot = Compositor::NoSlot;
    Content shown{};
};
