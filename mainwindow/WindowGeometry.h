// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window's boxes lie at design size, in pixels of the client area below the menu
// bar, and how each follows when the window is resized: a box that grows with the window keeps its
// distance to the right or bottom edge, within its limits. The window places its widgets from here
// and the tests read the same figures.
#pragma once

#include <QRect>
#include <QSize>

#include <algorithm>
#include <limits>

namespace WindowGeometry {

constexpr QSize DesignClient{761, 581};

struct Box {
    QRect design;
    bool growsRight = false;
    bool growsDown = false;
    // The widest the box becomes, however wide the window.
    int maxWidth = std::numeric_limits<int>::max();

    // The box in a client area of the given size.
    constexpr QRect in(QSize client) const
    {
        const int width = growsRight
            ? std::clamp(design.width() + client.width() - DesignClient.width(), 1, maxWidth)
            : design.width();
        const int height =
            growsDown ? std::max(1, design.height() + client.height() - DesignClient.height()) : design.height();
        return {design.x(), design.y(), width, height};
    }
};

// In stacking order, bottom first.
constexpr Box Background{{-6, 0, 782, 596}, true, true};
constexpr Box Tree{{136, 82, 281, 495}, false, true};
constexpr Box TableFrame{{424, 88, 330, 484}, true, false};
constexpr Box LeftBarPicture{{16, 100, 20, 420}};
constexpr Box RightBarPicture{{48, 100, 20, 420}};
constexpr Box QuestionBox{{88, 2, 330, 80}};
constexpr Box AnswerBox{{424, 2, 330, 80}};
constexpr Box Falcon{{0, 0, 84, 104}};
constexpr Box Points{{8, 520, 97, 50}};
// The property table widens with the window up to the width of its widest layout.
constexpr Box Table{{432, 94, 313, 470}, true, false, 666};
constexpr Box QuestionsBar{{20, 104, 9, 413}};
constexpr Box TimeBar{{52, 104, 9, 413}};
constexpr Box DebugList{{72, 296, 25, 25}};

// The smallest client area: every box that grows with the window keeps at least one pixel.
constexpr QSize MinimumClient{DesignClient.width() - 312, DesignClient.height() - 494};

} // namespace WindowGeometry
