// SPDX-License-Identifier: GPL-3.0-or-later
// The confusions counted from the answer journal: which answers count, which pairs they make and
// the order of a column's most confused pairs.
#include "ConfusionCounts.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A fixed offset of one hour from UTC keeps the times independent of the time zone of the machine
// running the tests.
const QDateTime start(QDate(2026, 3, 1), QTime(9, 0), Qt::OffsetFromUTC, 3600);

// The third part follows from the row, as "c13" for 13, so an answer and a slip built from the
// same column and row name the same cell.
CellKey keyOf(const std::string& column, int row)
{
    return {column, row, "c" + std::to_string(row)};
}

// An answer second seconds after the start.
JournalAnswer answer(const std::string& column, int asked, int chosen, int second, AnswerMode mode = AnswerMode::Easy)
{
    // Whether the answer is right is derived from the rows: asked 13 and chosen 14 is wrong, 13
    // and 13 is right.
    return {start.addSecs(second), keyOf(column, asked), chosen, chosen == asked, GameType::FindPath, mode, 1500};
}

// The answer of that second and cell taken back.
JournalSlip slip(const std::string& column, int asked, int second)
{
    // The first time is that of the answer taken back, so a slip with second 1 matches the answer
    // with second 1. The last time is the same for every slip.
    return {start.addSecs(second), keyOf(column, asked), start.addSecs(600)};
}

// Builds the journal's text in memory, the first lines and then one line per entry in the given
// order, so a case can place a slip before its answer. An entry that yields an empty line fails
// the running test but does not stop it.
std::string journalOf(const std::vector<JournalEntry>& entries)
{
    std::string text = AnswerJournal::firstLines();
    for (const JournalEntry& entry : entries) {
        const std::string line = AnswerJournal::lineOf(entry);
        EXPECT_FALSE(line.empty());
        text += line + '\n';
    }
    return text;
}

struct Case {
    const char* name;
    std::vector<JournalEntry> entries;
    // Of the column "Farbe", at most Limit.
    std::vector<Confusion> expected;
};

// Smaller than the five different pairs of the last case, so that the cut shows.
constexpr int Limit = 3;

std::vector<Case> cases()
{
    // Seconds differ between the answers of a case because a slip finds its answer by second and
    // cell. In the last case 30 → 2 leads with 2, then 5 → 6 comes before 5 → 7 by the row chosen,
    // and 9 → 1 and 20 → 21 fall beyond the limit. "Farbe " with a trailing space is a column of
    // its own.
    return {
        {"no answers", {}, {}},
        {"right answers confuse nothing", {answer("Farbe", 13, 13, 1), answer("Farbe", 14, 14, 2)}, {}},
        {"a wrong answer", {answer("Farbe", 13, 14, 1)}, {{13, 14, 1}}},
        {"a slip after its answer takes it back",
            {answer("Farbe", 13, 14, 1), answer("Farbe", 13, 14, 2), slip("Farbe", 13, 1)}, {{13, 14, 1}}},
        {"a slip takes its answer back wherever it stands",
            {slip("Farbe", 13, 1), answer("Farbe", 13, 14, 1)}, {}},
        {"a slip of another second or another cell takes nothing back",
            {answer("Farbe", 13, 14, 1), slip("Farbe", 13, 2), slip("Farbe", 14, 1), slip("Name", 13, 1)},
            {{13, 14, 1}}},
        {"the tutorial does not count, a drill does",
            {answer("Farbe", 13, 14, 1, AnswerMode::Tutorial), answer("Farbe", 15, 16, 2, AnswerMode::Drill),
                answer("Farbe", 17, 18, 3, AnswerMode::Hard)},
            {{15, 16, 1}, {17, 18, 1}}},
        {"another column's answers are its own",
            {answer("Name", 13, 14, 1), answer("Name", 13, 14, 2), answer("Farbe", 13, 14, 3), answer("Farbe ", 13, 14, 4)},
            {{13, 14, 1}}},
        {"a pair in both directions is two pairs",
            {answer("Farbe", 13, 14, 1), answer("Farbe", 14, 13, 2), answer("Farbe", 14, 13, 3)},
            {{14, 13, 2}, {13, 14, 1}}},
        {"the most often first, then by the row asked and the row chosen, at most the limit",
            {answer("Farbe", 20, 21, 1), answer("Farbe", 5, 7, 2), answer("Farbe", 5, 6, 3), answer("Farbe", 30, 2, 4),
                answer("Farbe", 30, 2, 5), answer("Farbe", 9, 1, 6)},
            {{30, 2, 2}, {5, 6, 1}, {5, 7, 1}}},
    };
}

TEST(ConfusionCountsTest, CountsTheWrongAnswersThatCount)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const ConfusionCounts counts = ConfusionCounts::parse(journalOf(c.entries));
        EXPECT_EQ(counts.mostConfused("Farbe", Limit), c.expected);
        // Looking up each expected pair singly must agree with the sorted list.
        for (const Confusion& pair : c.expected)
            EXPECT_EQ(counts.count("Farbe", pair.asked, pair.chosen), pair.count);
    }
}

TEST(ConfusionCountsTest, CountsOfOtherCellsAndLimitsAreNone)
{
    const ConfusionCounts counts = ConfusionCounts::parse(journalOf({answer("Farbe", 13, 14, 1)}));
    EXPECT_EQ(counts.count("Farbe", 14, 13), 0);
    EXPECT_EQ(counts.count("Name", 13, 14), 0);
    // Rows 0 and 33 are answered with a count of 0, like a pair that never occurred.
    EXPECT_EQ(counts.count("Farbe", 0, 14), 0);
    EXPECT_EQ(counts.count("Farbe", 13, 33), 0);
    EXPECT_TRUE(counts.mostConfused("Farbe", 0).empty());
    EXPECT_TRUE(counts.mostConfused("Name", Limit).empty());
}

TEST(ConfusionCountsTest, ReadsTheFileAndItsDamage)
{
    TempDir dir;
    // Nothing has been written at this path yet, and reading it gives empty counts.
    const AnswerJournal missing(dir.path("antworten.tsv"));
    EXPECT_TRUE(ConfusionCounts::read(missing).empty());

    // A damaged line between two answers, and a last line cut short by a crash.
    std::string text = journalOf({answer("Farbe", 13, 14, 1)});
    text += "Antwort\tkaputt\n";
    text += AnswerJournal::lineOf(answer("Farbe", 13, 14, 2)) + '\n';
    const std::string cut = AnswerJournal::lineOf(answer("Farbe", 13, 14, 3));
    // Three characters and the line break are missing, so this answer is not counted. The one
    // after the damaged line is, which makes 2 of the three.
    text += cut.substr(0, cut.size() - 3);
    const AnswerJournal journal(dir.write("antworten.tsv", text));
    EXPECT_EQ(ConfusionCounts::read(journal).mostConfused("Farbe", Limit), (std::vector<Confusion>{{13, 14, 2}}));
}

TEST(ConfusionCountsTest, TakingAwayStopsAtNoneAndLeavesTheOtherPairs)
{
    ConfusionCounts counts;
    counts.add("Farbe", 13, 14);
    counts.add("Farbe", 13, 14);
    counts.add("Farbe", 14, 13);
    counts.add("Name", 13, 14);
    counts.takeAway("Farbe", 13, 14);
    // Both pairs now stand at 1, so the row asked decides: 13 comes before 14.
    EXPECT_EQ(counts.mostConfused("Farbe", Limit), (std::vector<Confusion>{{13, 14, 1}, {14, 13, 1}}));
    counts.takeAway("Farbe", 13, 14);
    // The call before brought the pair from 1 to 0, so this one finds nothing to take and must not
    // push the count below zero.
    counts.takeAway("Farbe", 13, 14);
    counts.takeAway("Farbe", 14, 13);
    EXPECT_TRUE(counts.mostConfused("Farbe", Limit).empty());
    EXPECT_EQ(counts.count("Name", 13, 14), 1);
    counts.takeAway("Name", 13, 14);
    // Pairs taken back to zero must not keep the counts from being empty.
    EXPECT_TRUE(counts.empty());
}

TEST(ConfusionCountsTest, AddingIgnoresNoPairs)
{
    ConfusionCounts counts;
    // A row confused with itself is a right answer, and rows 0 and 33 are not accepted either.
    // Each call must leave the counts empty.
    counts.add("Farbe", 13, 13);
    counts.add("Farbe", 0, 13);
    counts.add("Farbe", 13, 33);
    EXPECT_TRUE(counts.empty());
}

} // namespace
