// SPDX-License-Identifier: GPL-3.0-or-later
// The words a screen reader hears for a cell's pictures.
#include "PictureNames.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureNames, NameWhatThePicturesShow)
{
    const struct {
        std::string markup;
        QString names;
    } cases[] = {
        {"astro:12", QStringLiteral("Widder")},
        {"astro:16", QStringLiteral("Löwe")},
        {"astro:34", QStringLiteral("Salz")},
        {"heb:1", QStringLiteral("Aleph")},
        {"heb:22", QStringLiteral("Taw")},
        {"heb:23", QStringLiteral("Kaph (Endform)")},
        {"astro:3+4", QStringLiteral("Feuer und Erde")},
        {"astro:1+2+3", QStringLiteral("Luft, Wasser und Feuer")},
        // Pictures the game has no words for keep their number.
        {"hebw:5", QStringLiteral("Bild 5")},
        {"astro:35", QStringLiteral("Bild 35")},
        {"heb:0", QStringLiteral("Bild 0")},
        {"astro:x+12", QStringLiteral("Widder")},
        {"", QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pictureNames(c.markup), c.names) << c.markup;
}

} // namespace
