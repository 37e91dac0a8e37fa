// Which cells a drill asks, and in which order: first what the player is about to forget, then
// what they often get wrong, then what they have never seen.
#pragma once

#include "Fsrs.h"

#include <cstddef>
#include <vector>

struct DrillCandidate {
    int id = 0;  // the caller's index
    bool asked = false;  // ever asked
    int timesAsked = 0;
    int timesRight = 0;
    MemoryState memory;  // stability 0: no memory state yet (asked before the scheduler existed)
    double daysSinceLast = 0;
};

// A cell is often missed when it was answered right on fewer than four of five askings.
constexpr double OftenMissedBelow = 0.8;
bool oftenMissed(int timesAsked, int timesRight);

// Up to limit ids, in three groups:
// 1. due: a memory state whose predicted recall is below the target retention, lowest recall first;
// 2. asked, not due and often missed (a cell without memory state by its counts alone), lowest
//    right/asked ratio first, more misses first on a tie;
// 3. never asked, in the given order.
// Ties go to the lower id. Cells asked, not due and not often missed are not drilled at all.
std::vector<int> drillOrder(const std::vector<DrillCandidate>& candidates, const Fsrs& fsrs, std::size_t limit = 20);
