// SPDX-License-Identifier: GPL-3.0-or-later
// The one strict number parser that every file reader uses.
#include "Conversions.h"

#include <gtest/gtest.h>

namespace {

// Text that cannot be read as a whole int must give the caller's default; -9999 is no valid case's
// value, so a refusal cannot pass for a parsed number. Leading blanks are accepted, but a tab, a
// trailing blank or one after the sign is not.
TEST(StrToIntDef, AcceptsOnlyBlanksSignAndDigits)
{
    struct Case {
        std::string text;
        int expected;
    };
    // The smallest int is written as -2147483647 - 1 because 2147483648 alone does not fit an int.
    const Case cases[] = {
        {"0", 0},          {"7", 7},           {"-1", -1},         {"+20", 20},
        {"   3", 3},       {"  -12", -12},     {"007", 7},         {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        // invalid: the default
        {"", -9999},       {" ", -9999},       {"-", -9999},       {"3 ", -9999},
        {"1a", -9999},     {"0x10", -9999},    {"\t3", -9999},     {"- 3", -9999},
        {"2147483648", -9999}, {"-2147483649", -9999}, {"99999999999999999999", -9999},
        {"1.5", -9999},    {"--1", -9999},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StrToIntDef(c.text, -9999), c.expected) << '"' << c.text << '"';
}

TEST(IntToStr, WritesDecimal)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-9999), "-9999");
    EXPECT_EQ(IntToStr(1092), "1092");
}

} // namespace
