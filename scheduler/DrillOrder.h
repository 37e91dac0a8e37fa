// SPDX-License-Identifier: GPL-3.0-or-later
// Which cells a drill asks, and in which order: first what the player is about to forget, then
// what they often get wrong, then what they have never seen.
#pragma once

#include "Fsrs.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

struct DrillCandidate {
    int id = 0;  // the caller's index
    bool asked = false;  // ever asked
    int timesAsked = 0;
    int timesRight = 0;
    MemoryState memory;  // stability 0: no memory state yet (asked before the scheduler existed)
    double daysSinceLast = 0;
    // False when the history holds no time of the last answer (asked before it kept times).
    bool lastTimeKnown = true;
    // The last answers (up to RecentAnswers of them) when all of these are known; recentAsked 0:
    // unknown, the whole-life counts stand in.
    int recentAsked = 0;
    int recentRight = 0;
    // In the column the player starts games in: a new cell of it comes before other new ones.
    bool inStartColumn = false;
};

// "Often missed" looks at this many of the latest answers: what the player got wrong months ago
// and right since says little now.
constexpr int RecentAnswers = 5;

// A cell answered less than ten minutes ago rests: a drill started right after another does not
// ask it again. In days, as daysSinceLast counts (seconds / 86 400).
constexpr double RestingDays = 600.0 / 86400.0;

// A cell is often missed when it was answered right on fewer than four of five askings.
constexpr double OftenMissedBelow = 0.8;
bool oftenMissed(int timesAsked, int timesRight);
// By the recent answers when they are known, else by the whole-life counts.
bool oftenMissed(const DrillCandidate& candidate);

// Up to limit ids, in three groups:
// 1. due: a memory state whose predicted recall is below the target retention, lowest recall first;
// 2. asked, not due and often missed over the recent answers (over the whole-life counts when
//    those are unknown), lowest right/asked ratio first, more misses first on a tie;
// 3. never asked, those of the start column first, each part in the given order, at most maxNew.
// Ties go to the lower id. Cells asked, not due and not often missed are not drilled at all, nor
// are cells answered less than RestingDays ago.
std::vector<int> drillOrder(const std::vector<DrillCandidate>& candidates, const Fsrs& fsrs, std::size_t limit = 20,
                            std::size_t maxNew = SIZE_MAX);

// How many days after its last answer a cell that drillOrder leaves out now comes into the drill:
// when it falls due or, often missed, when it stops resting; a resting due cell when it stops
// resting. Nothing for a cell that never will without another answer (never asked, no time of
// its last answer, or neither a memory state nor often missed).
std::optional<double> daysUntilDrilled(const DrillCandidate& candidate, const Fsrs& fsrs);
