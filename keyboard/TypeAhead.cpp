// SPDX-License-Identifier: GPL-3.0-or-later
#include "TypeAhead.h"

#include <algorithm>

namespace {

QString comparable(const QString& text)
{
    return text.normalized(QString::NormalizationForm_C);
}

bool isLetterText(const QString& typed)
{
    return !typed.isEmpty() && std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.isPrint(); });
}

// "r", "rr", "rR", "rrr" ...: one letter typed again and again.
bool oneLetterRepeated(const QString& prefix)
{
    return prefix.size() > 1
        && prefix.compare(prefix.left(1).repeated(prefix.size()), Qt::CaseInsensitive) == 0;
}

} // namespace

int TypeAhead::type(const QString& typed, int current, const QStringList& lines, Clock::time_point now)
{
    if (!isLetterText(typed))
        return current;
    if (expired(now))
        prefix_.clear();
    const bool fresh = prefix_.isEmpty();
    prefix_ = comparable(prefix_ + typed);
    lastTyped_ = now;

    const bool cycling = oneLetterRepeated(prefix_);
    const QString wanted = cycling ? prefix_.left(1) : prefix_;
    const qsizetype count = lines.size();
    if (count == 0)
        return current;
    // The first line looked at, from 0: the one after the focus for a new search, else the focus.
    const qsizetype focus = std::clamp<qsizetype>(current, 0, count);
    const qsizetype start = fresh || cycling || focus == 0 ? focus : focus - 1;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype index = (start + i) % count;
        const QString text = comparable(lines[index]).trimmed();
        if (!text.isEmpty() && text.startsWith(wanted, Qt::CaseInsensitive))
            return static_cast<int>(index + 1);
    }
    return current;
}

QString TypeAhead::prefix(Clock::time_point now) const
{
    return expired(now) ? QString() : prefix_;
}

void TypeAhead::clear()
{
    prefix_.clear();
}

bool TypeAhead::expired(Clock::time_point now) const
{
    return now - lastTyped_ >= Pause;
}
