// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a table line by typing the start of its text, as in a file list. Letters typed less
// than a second apart gather into a prefix; a longer pause starts a new one. A new prefix is
// looked for from the line after the focus, wrapping past the last line to the first; a prefix
// that grows is looked for from the focus itself, so the focus stays while its line still
// matches. The same letter typed again and again cycles through the lines that start with it.
// Matching ignores case and leading blanks and compares composed Unicode ("Ä" finds "äther",
// whether its umlaut is one character or two); lines without text are never found. When no line
// matches, the focus stays and the letter still counts for the prefix. The time of each key is
// passed in, so the rules need no clock of their own.
#pragma once

#include <QString>
#include <QStringList>

#include <chrono>

class TypeAhead {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds Pause{1000};

    // The line to focus after `typed` (a key's text) at `now`, with the focus on `current`
    // (0: none). `lines` holds the text of line k at index k - 1. Text that is empty or holds a
    // control character (Enter's "\r", Escape's "\x1b") is no letter: nothing changes.
    int type(const QString& typed, int current, const QStringList& lines, Clock::time_point now);

    // The prefix typed so far; empty once the pause has passed.
    QString prefix(Clock::time_point now) const;
    // Forgets the prefix (the table shows another column).
    void clear();

private:
    bool expired(Clock::time_point now) const;

    QString prefix_;
    Clock::time_point lastTyped_;
};
