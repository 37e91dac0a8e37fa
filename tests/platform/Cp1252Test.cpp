// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1252 <-> Unicode: every byte survives a round trip, and the bytes that differ from
// Latin-1 map to their own characters.
#include "Cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, EveryByteRoundTrips)
{
    // The string carries its own length, so the zero byte that comes first is data and does not
    // end it.
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const QString text = cp1252ToUnicode(all);
    // One UTF-16 unit per byte: a dropped or doubled character would show here.
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(unicodeToCp1252(text), all);
}

TEST(Cp1252, KnownCharacters)
{
    struct Case {
        char32_t codePoint;
        unsigned char byte;
    };
    const Case cases[] = {
        {U'A', 0x41}, {U'\u00E4', 0xE4}, {U'\u00DF', 0xDF}, {U'\u20AC', 0x80},
        {U'\u201E', 0x84}, {U'\u0160', 0x8A}, {U'\u0178', 0x9F}, {U'\u00A0', 0xA0},
    };
    for (const Case& c : cases) {
        // The length 1 is needed because no terminating zero follows the code point.
        const QString text = QString::fromUcs4(&c.codePoint, 1);
        EXPECT_EQ(unicodeToCp1252(text), std::string(1, static_cast<char>(c.byte)));
        EXPECT_EQ(cp1252ToUnicode(std::string(1, static_cast<char>(c.byte))), text);
        EXPECT_TRUE(isCp1252Encodable(c.codePoint));
    }
}

TEST(Cp1252, CharactersOutsideTheCodePageAreReplaced)
{
    // U+1F701 takes two UTF-16 units in a QString, yet one replacement is expected: the count goes
    // by code point, not by unit.
    const QString text = QStringLiteral("Sch\u00F6n \u05D0 \U0001F701!");
    // The escape \xF6 ends before the n, which is no hex digit.
    EXPECT_EQ(unicodeToCp1252(text), "Sch\xF6n ? ?!");
    EXPECT_EQ(unicodeToCp1252(text, '_'), "Sch\xF6n _ _!");
    EXPECT_FALSE(isCp1252Encodable(U'\u05D0'));
    EXPECT_FALSE(isCp1252Encodable(U'\U0001F701'));
}

} // namespace
