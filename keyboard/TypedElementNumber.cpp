// SPDX-License-Identifier: GPL-3.0-or-later
#include "TypedElementNumber.h"

#include <Qt>

void TypedElementNumber::typeDigit(int digit, Clock::time_point now)
{
    if (digit < 0 || digit > 9)
        return;
    if (expired(now) || digits_.size() >= MaxDigits)
        digits_.clear();
    digits_.append(QString::number(digit));
    lastTyped_ = now;
}

void TypedElementNumber::clear()
{
    digits_.clear();
}

std::optional<Element> TypedElementNumber::take(Clock::time_point now)
{
    const QString typed = text(now);
    digits_.clear();
    return typed.isEmpty() ? std::nullopt : Element::from(typed.toInt());
}

QString TypedElementNumber::text(Clock::time_point now) const
{
    return expired(now) ? QString() : digits_;
}

bool TypedElementNumber::expired(Clock::time_point now) const
{
    return now - lastTyped_ >= Pause;
}

std::optional<int> TypedElementNumber::digitOfKey(int qtKey)
{
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return qtKey - Qt::Key_0;
    return std::nullopt;
}
