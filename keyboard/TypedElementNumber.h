// SPDX-License-Identifier: GPL-3.0-or-later
// The digits a player types to answer an element by its number: 1..10 a sphere, 11..32 a path.
// Digits gather into a number of at most two digits, shown as typed; a third digit starts a new
// number, so a mistyped number is put right by typing on, without Escape. Escape clears, and so
// does a pause of two seconds after the last digit. Enter takes the number: the element it names,
// or nothing for a number that names none (0, 00, 33..99); either way the digits are cleared.
// "05" is 5. The time of each key is passed in, so the rules need no clock of their own.
#pragma once

#include "Element.h"

#include <QString>

#include <chrono>
#include <optional>

class TypedElementNumber {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds Pause{2000};
    static constexpr int MaxDigits = 2;

    // A digit 0..9 typed at `now`; any other value is ignored.
    void typeDigit(int digit, Clock::time_point now);
    // Escape.
    void clear();
    // Enter: the element named by the digits typed until `now`, if any; clears the digits.
    std::optional<Element> take(Clock::time_point now);

    // The digits to show at `now`: empty once the pause has passed. The window redraws them
    // after each digit and once more Pause later, when they are gone.
    QString text(Clock::time_point now) const;

    // The digit of Qt's key code (Qt::Key_0 .. Qt::Key_9); nothing for any other key.
    static std::optional<int> digitOfKey(int qtKey);

private:
    bool expired(Clock::time_point now) const;

    QString digits_;
    Clock::time_point lastTyped_;
};
