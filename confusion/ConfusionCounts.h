// SPDX-License-Identifier: GPL-3.0-or-later
// How often the player confused two elements in a column, counted from the answer journal: a
// wrong answer confuses the row asked with the row chosen. The pairs are ordered (asked → chosen):
// taking Gimel for Daleth is another mistake than taking Daleth for Gimel, and the Lernstand and
// the review name them that way. As for the learning history, answers in the tutorial and answers
// taken back as slips do not count.
#pragma once

#include "AnswerJournal.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// One ordered pair of a column and how often it was confused.
struct Confusion {
    int asked = 0;   // the row asked, 1..32
    int chosen = 0;  // the row chosen instead, 1..32
    int count = 0;

    bool operator==(const Confusion&) const = default;
};

class ConfusionCounts {
public:
    // The ten spheres and the twenty-two paths.
    static constexpr int Rows = 32;

    // The counts of the journal's file; none when there is no file. One pass over the file.
    static ConfusionCounts read(const AnswerJournal& journal);
    // The same from the file's bytes.
    static ConfusionCounts parse(std::string_view data);

    // How often the row asked in the column (its title, as in CellKey) was answered with the row
    // chosen; 0 for anything outside the table.
    int count(std::string_view column, int asked, int chosen) const;
    // The column's confused pairs, the most often first, then by the row asked and the row chosen;
    // at most limit of them.
    std::vector<Confusion> mostConfused(std::string_view column, int limit) const;
    // Counts one confusion less (never below none): for answers the journal holds that should
    // not count, such as those of the game just played.
    void takeAway(std::string_view column, int asked, int chosen);
    bool empty() const { return columns_.empty(); }

    // One more confusion: asked and chosen must differ and lie within 1..Rows.
    void add(std::string_view column, int asked, int chosen);

private:
    // Per column the counts of every ordered pair, indexed (asked - 1) * Rows + (chosen - 1).
    using Pairs = std::array<int, Rows * Rows>;
    std::map<std::string, Pairs, std::less<>> columns_;
};
