// SPDX-License-Identifier: GPL-3.0-or-later
// Typing the start of a line's text in the property table: which line each letter, typed when,
// brings the focus to.
#include "TypeAhead.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Clock = TypeAhead::Clock;

// Times are counted from the clock's epoch, so the tests can set every moment themselves and need
// neither wait nor read the real clock.
Clock::time_point at(int ms)
{
    return Clock::time_point(std::chrono::milliseconds(ms));
}

// Lines count from 1, and 0 as a focus means none. The expected numbers in the tests rest on this
// order, so a new line belongs at the end, with the searches that wrap past it checked again.
const QStringList colours{
    "Weiß",      // 1
    "Grau",      // 2
    "Schwarz",   // 3
    "",          // 4: no text (a line with pictures only)
    "Blau",      // 5
    "Rot",       // 6
    "Grün",      // 7
    "rosa",      // 8
    "Orange",    // 9
    "Gelb",      // 10
    "Äther",     // 11
    "  Rubin",   // 12
    "Öl",        // 13
    "   ",       // 14: blanks only
};

// The typed text is a string because one key may give no character, a control character or an
// umlaut in two. The time counts from the start of the case, not from the letter before.
struct Letter {
    QString typed;
    int ms;
    int line;  // the focus afterwards
};

struct Case {
    const char* what;
    int focus;
    std::vector<Letter> letters;
};

// Each case gets its own TypeAhead, so no prefix leaks into the next. The focus returned for one
// letter is handed in with the next, as a table would do.
void expectFocus(const QStringList& lines, const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        TypeAhead typeAhead;
        int focus = c.focus;
        for (const Letter& l : c.letters) {
            focus = typeAhead.type(l.typed, focus, lines, at(l.ms));
            EXPECT_EQ(focus, l.line) << c.what << ": \"" << l.typed.toStdString() << "\" at " << l.ms;
        }
    }
}

TEST(TypeAhead, LettersFindTheNextLineThatStartsWithThem)
{
    expectFocus(colours, {
        {"first letter from no focus", 0, {{"g", 0, 2}}},
        {"the search starts after the focus", 2, {{"g", 0, 7}}},
        {"and wraps past the last line", 10, {{"g", 0, 2}}},
        {"a line without text is passed over", 3, {{"b", 0, 5}}},
        {"the same letter again cycles", 0, {{"g", 0, 2}, {"g", 300, 7}, {"g", 600, 10}, {"g", 900, 2}}},
        {"in either case", 0, {{"r", 0, 6}, {"R", 300, 8}, {"r", 600, 12}, {"R", 900, 6}}},
        {"letters gather into a prefix", 0, {{"g", 0, 2}, {"e", 400, 10}}},
        {"the focus stays while its line matches", 0, {{"r", 0, 6}, {"o", 300, 6}, {"s", 600, 8}, {"a", 900, 8}}},
        {"a whole word", 5, {{"w", 0, 1}, {"e", 200, 1}, {"i", 400, 1}, {"ß", 600, 1}}},
        {"leading blanks do not count", 9, {{"r", 0, 12}, {"u", 300, 12}}},
        {"no line matches: the focus stays", 6, {{"x", 0, 6}, {"g", 300, 6}}},
        {"a key without a letter changes nothing", 0, {{"g", 0, 2}, {"\r", 100, 2}, {"\x1b", 150, 2}, {"", 180, 2}, {"e", 200, 10}}},
        {"blanks are no text", 13, {{" ", 0, 13}}},
    });
}

// The limit itself belongs to the pause: "r" at 999 makes "gr" and stays on Grau, at 1000 it
// stands alone and finds Rot.
TEST(TypeAhead, APauseOfASecondStartsANewPrefix)
{
    expectFocus(colours, {
        {"just within the second", 0, {{"g", 0, 2}, {"r", 999, 2}, {"ü", 1500, 7}}},
        {"a second after the last letter", 0, {{"g", 0, 2}, {"r", 1000, 6}}},
        {"counted from the last letter", 0, {{"g", 0, 2}, {"r", 900, 2}, {"ü", 1800, 7}}},
        {"a new search starts after the focus again", 0, {{"r", 0, 6}, {"o", 2000, 9}}},
    });
}

TEST(TypeAhead, UmlautsMatchInEitherCaseAndEitherForm)
{
    expectFocus(colours, {
        {"small umlaut finds capital", 0, {{"ä", 0, 11}}},
        {"capital umlaut", 0, {{"Ö", 0, 13}}},
        {"an umlaut is not its vowel", 10, {{"o", 0, 9}}},
        {"umlaut typed as two characters", 0, {{QString::fromUtf8("o\xcc\x88"), 0, 13}}},
    });
    // A text whose umlaut is stored as vowel and diaeresis.
    const QStringList decomposed{"Ost", QString::fromUtf8("O\xcc\x88stlich"), "Osten"};
    // The second line begins with a plain O followed by a combining mark, so comparing bare
    // characters would wrongly stop "o" there.
    expectFocus(decomposed, {
        {"typed umlaut, stored as two", 0, {{"ö", 0, 2}}},
        {"plain o passes the umlaut", 1, {{"o", 0, 3}}},
    });
}

// The last letter came at 400, so the prefix lasts through 1399 and is gone at 1400. It keeps the
// case as typed.
TEST(TypeAhead, ThePrefixIsShownUntilThePause)
{
    TypeAhead typeAhead;
    typeAhead.type("g", 0, colours, at(0));
    typeAhead.type("E", 2, colours, at(400));
    EXPECT_EQ(typeAhead.prefix(at(500)), "gE");
    EXPECT_EQ(typeAhead.prefix(at(1399)), "gE");
    EXPECT_EQ(typeAhead.prefix(at(1400)), "");
}

TEST(TypeAhead, ClearStartsANewPrefixAtOnce)
{
    TypeAhead typeAhead;
    EXPECT_EQ(typeAhead.type("g", 0, colours, at(0)), 2);
    typeAhead.clear();
    // Without the clear, "gr" would keep the focus on Grau.
    EXPECT_EQ(typeAhead.type("r", 2, colours, at(100)), 6);
    // Only 100 ms have passed, so it is the clear and not the pause that dropped the "g".
    EXPECT_EQ(typeAhead.prefix(at(100)), "r");
}

TEST(TypeAhead, AnEmptyTableKeepsTheFocus)
{
    TypeAhead typeAhead;
    EXPECT_EQ(typeAhead.type("g", 0, {}, at(0)), 0);
}

} // namespace
