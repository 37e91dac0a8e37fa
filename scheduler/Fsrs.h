// SPDX-License-Identifier: GPL-3.0-or-later
// The FSRS-5 memory model (Free Spaced Repetition Scheduler): from the grades of a cell's reviews
// and the days between them it keeps the cell's memory state and predicts how likely the player
// still recalls the cell. docs/scheduler.md writes out the formulas.
#pragma once

#include <array>
#include <cstddef>

enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

// The game grades a wrong answer Again and a right one Good.
Grade gradeOf(bool right);

struct MemoryState {
    // Days until the probability of recall falls to 90 %; 0 means no state yet.
    double stability = 0;
    // 1 (easy) .. 10 (hard): how much a review raises the stability.
    double difficulty = 0;

    bool operator==(const MemoryState&) const = default;
};

class Fsrs {
public:
    static constexpr double TargetRetention = 0.9;
    static constexpr double MinStability = 0.01;
    static constexpr double MinDifficulty = 1;
    static constexpr double MaxDifficulty = 10;
    // A review less than this many days after the previous one is a same-day review: recall has
    // hardly fallen, so a miss (Again or Hard) scales the stability by the grade alone. A right
    // answer (Good or Easy) follows the long-term formula and adds little.
    static constexpr double SameDayBelowDays = 1;

    static constexpr std::size_t WeightCount = 19;
    using Weights = std::array<double, WeightCount>;
    // The published FSRS-5 defaults.
    static constexpr Weights DefaultWeights{0.40255, 1.18385, 3.173, 15.69105, 7.1949, 0.5345, 1.4604,
        0.0046, 1.54575, 0.1192, 1.01925, 1.9395, 0.11, 0.29605, 2.2698, 0.2315, 2.9898, 0.51655, 0.6621};

    explicit Fsrs(const Weights& weights = DefaultWeights);

    // The state after the first review with this grade.
    MemoryState first(Grade grade) const;
    // The state after a review elapsedDays after the previous one; below SameDayBelowDays (a
    // clock set back included) a miss is a same-day review. A state without stability (no review
    // under the model yet) takes the review as its first.
    MemoryState next(const MemoryState& state, double elapsedDays, Grade grade) const;
    // Predicted probability of recall elapsedDays after the last review.
    double retrievability(const MemoryState& state, double elapsedDays) const;
    // Days until recall falls to the retention (0 < retention < 1), not rounded; at the target
    // retention it is the stability itself.
    double intervalDays(double stability, double retention = TargetRetention) const;

private:
    static bool lowersStabilitySameDay(Grade grade);
    double initialDifficulty(Grade grade) const;
    double nextDifficulty(double difficulty, Grade grade) const;
    double sameDayStability(double stability, Grade grade) const;
    double stabilityAfterLapse(const MemoryState& state, double recall) const;
    double stabilityAfterRecall(const MemoryState& state, double recall, Grade grade) const;

    Weights w_;
};
