// SPDX-License-Identifier: GPL-3.0-or-later
// The picture request of a cell's markup, such as "astro:3+7": a tag naming the image list and
// the pictures' numbers, each introduced by ":" or "+".
#pragma once

#include <optional>
#include <string>
#include <vector>

struct PictureMarkup {
    std::string Tag;
    // Nothing for a part that is no number: no image list holds it.
    std::vector<std::optional<int>> Numbers;
};

// The tag ends at the first ":" or "+"; each number runs to the next one or to the end. At most
// maxNumbers numbers are kept (the boxes have room for five pictures).
PictureMarkup SplitPictureMarkup(const std::string& markup, std::size_t maxNumbers = 5);
