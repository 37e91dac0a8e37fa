// SPDX-License-Identifier: GPL-3.0-or-later
// Splitting a cell's picture markup into the image list's tag and the pictures' numbers.
#include "PictureMarkup.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureMarkup, TagAndNumbers)
{
    struct Case {
        std::string markup;
        std::string tag;
        std::vector<std::optional<int>> numbers;
    };
    const Case cases[] = {
        {"heb:12", "heb", {12}},
        {"astro:3+7", "astro", {3, 7}},
        {"assiah+1:2+3", "assiah", {1, 2, 3}},
        {"hebw", "hebw", {}},
        {"", "", {}},
        {":5", "", {5}},
        {"astro:x+4", "astro", {std::nullopt, 4}},
        {"astro:", "astro", {std::nullopt}},
        {"astro:3+", "astro", {3, std::nullopt}},
        {"astro: 3", "astro", {3}},
        {"astro:3 ", "astro", {std::nullopt}},
        {"heb:1+2+3+4+5+6+7", "heb", {1, 2, 3, 4, 5}},
        {"heb:99999999999", "heb", {std::nullopt}},
    };
    for (const Case& c : cases) {
        const PictureMarkup split = SplitPictureMarkup(c.markup);
        EXPECT_EQ(split.Tag, c.tag) << c.markup;
        EXPECT_EQ(split.Numbers, c.numbers) << c.markup;
    }
}

} // namespace
