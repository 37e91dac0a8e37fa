// SPDX-License-Identifier: GPL-3.0-or-later
// Answering an element by typing its number: which keys, typed when, give which element, and
// what the player sees meanwhile.
#include "TypedElementNumber.h"

#include <gtest/gtest.h>

#include <Qt>

#include <string>
#include <vector>

namespace {

using Clock = TypedElementNumber::Clock;
using std::chrono::milliseconds;

Clock::time_point at(int ms)
{
    return Clock::time_point(milliseconds(ms));
}

struct Key {
    char key;  // a digit, or 'e' for Escape
    int ms;
};

TEST(TypedElementNumber, EnterTakesTheElementTheDigitsName)
{
    struct Case {
        std::vector<Key> keys;
        int enterMs;
        QString shown;  // just before Enter
        int element;    // 0: nothing
    };
    const Case cases[] = {
        {{{'1', 0}}, 100, "1", 1},
        {{{'1', 0}, {'0', 100}}, 200, "10", 10},
        {{{'3', 0}, {'2', 100}}, 200, "32", 32},
        {{{'0', 0}, {'5', 100}}, 200, "05", 5},
        // Numbers that name no element.
        {{{'3', 0}, {'3', 100}}, 200, "33", 0},
        {{{'9', 0}, {'9', 100}}, 200, "99", 0},
        {{{'0', 0}}, 100, "0", 0},
        {{{'0', 0}, {'0', 100}}, 200, "00", 0},
        {{}, 100, "", 0},
        // A third digit starts a new number.
        {{{'1', 0}, {'2', 100}, {'3', 200}}, 300, "3", 3},
        {{{'4', 0}, {'5', 100}, {'1', 200}, {'2', 300}}, 400, "12", 12},
        // Two seconds after the last digit the digits are gone; the pause counts from the last.
        {{{'1', 0}, {'2', 1999}}, 2100, "12", 12},
        {{{'1', 0}, {'2', 2000}}, 2100, "2", 2},
        {{{'1', 0}, {'2', 1500}}, 3000, "12", 12},
        {{{'1', 0}}, 1999, "1", 1},
        {{{'1', 0}}, 2000, "", 0},
        // Escape.
        {{{'2', 0}, {'e', 100}, {'5', 200}}, 300, "5", 5},
        {{{'1', 0}, {'2', 100}, {'e', 200}}, 300, "", 0},
    };
    for (const Case& c : cases) {
        std::string script;
        TypedElementNumber typed;
        for (const Key& k : c.keys) {
            script += k.key;
            if (k.key == 'e')
                typed.clear();
            else
                typed.typeDigit(k.key - '0', at(k.ms));
        }
        EXPECT_EQ(typed.text(at(c.enterMs)), c.shown) << script;
        const std::optional<Element> taken = typed.take(at(c.enterMs));
        EXPECT_EQ(taken ? taken->number() : 0, c.element) << script;
    }
}

TEST(TypedElementNumber, EnterClearsTheDigitsWhetherOrNotTheyNameAnElement)
{
    TypedElementNumber typed;
    typed.typeDigit(0, at(0));
    EXPECT_EQ(typed.take(at(100)), std::nullopt);
    EXPECT_EQ(typed.text(at(100)), "");
    // A fresh number, not "01".
    typed.typeDigit(1, at(200));
    EXPECT_EQ(typed.text(at(200)), "1");
    EXPECT_EQ(typed.take(at(300)), Element::from(1));
    EXPECT_EQ(typed.take(at(400)), std::nullopt);
}

TEST(TypedElementNumber, OnlyDigitsCount)
{
    TypedElementNumber typed;
    typed.typeDigit(2, at(0));
    typed.typeDigit(10, at(100));
    typed.typeDigit(-1, at(200));
    EXPECT_EQ(typed.text(at(300)), "2");

    struct Case {
        int qtKey;
        std::optional<int> digit;
    };
    const Case cases[] = {
        {Qt::Key_0, 0}, {Qt::Key_5, 5}, {Qt::Key_9, 9}, {Qt::Key_A, std::nullopt}, {Qt::Key_Slash, std::nullopt},
        {Qt::Key_Colon, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TypedElementNumber::digitOfKey(c.qtKey), c.digit) << c.qtKey;
}

} // namespace
