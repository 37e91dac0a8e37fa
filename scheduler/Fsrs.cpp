// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fsrs.h"

#include <algorithm>
#include <cmath>

namespace {

// Recall falls as a power law of the days since the review: R(t) = (1 + Factor * t / S)^Decay.
// Factor makes R(S) = 0.9, so the stability is the 90 % interval: 0.9^(1 / Decay) - 1 = 19 / 81.
constexpr double Decay = -0.5;
constexpr double Factor = 19.0 / 81.0;

double value(Grade grade)
{
    return static_cast<double>(static_cast<int>(grade));
}

double clampDifficulty(double difficulty)
{
    return std::clamp(difficulty, Fsrs::MinDifficulty, Fsrs::MaxDifficulty);
}

} // namespace

Grade gradeOf(bool right)
{
    return right ? Grade::Good : Grade::Again;
}

Fsrs::Fsrs(const Weights& weights)
    : w_(weights)
{
}

// Unclamped: the mean reversion pulls towards the initial difficulty of Easy as it is.
double Fsrs::initialDifficulty(Grade grade) const
{
    return w_[4] - std::exp(w_[5] * (value(grade) - 1)) + 1;
}

MemoryState Fsrs::first(Grade grade) const
{
    const double stability = w_[static_cast<std::size_t>(static_cast<int>(grade) - 1)];
    return {std::max(stability, MinStability), clampDifficulty(initialDifficulty(grade))};
}

MemoryState Fsrs::next(const MemoryState& state, double elapsedDays, Grade grade) const
{
    if (state.stability <= 0)
        return first(grade);
    double stability = 0;
    if (elapsedDays < SameDayBelowDays && lowersStabilitySameDay(grade)) {
        stability = sameDayStability(state.stability, grade);
    } else {
        // A right answer on the same day takes this path too: recall has hardly fallen, so it adds
        // little, and a player who plays several games a day does not inflate the stability.
        const double recall = retrievability(state, elapsedDays);
        stability = grade == Grade::Again ? stabilityAfterLapse(state, recall)
                                          : stabilityAfterRecall(state, recall, grade);
    }
    return {std::max(stability, MinStability), nextDifficulty(state.difficulty, grade)};
}

// Again, and Hard, whose recall was strained: with the defaults, the grades whose same-day factor
// is below 1.
bool Fsrs::lowersStabilitySameDay(Grade grade)
{
    return grade == Grade::Again || grade == Grade::Hard;
}

// Steps shrink as the difficulty nears 10, and it reverts a little towards that of Easy.
double Fsrs::nextDifficulty(double difficulty, Grade grade) const
{
    const double step = -w_[6] * (value(grade) - 3);
    const double damped = difficulty + step * (10 - difficulty) / 9;
    return clampDifficulty(w_[7] * initialDifficulty(Grade::Easy) + (1 - w_[7]) * damped);
}

// Within a day the recall has barely fallen, so the relearning formula would see a miss of a memory
// at full strength and throw away nearly all of a strong cell's stability. The same-day rule scales
// the stability by the grade instead; with the defaults a miss halves it and a Hard keeps 0.84 of it.
double Fsrs::sameDayStability(double stability, Grade grade) const
{
    return stability * std::exp(w_[17] * (value(grade) - 3 + w_[18]));
}

// For a weak cell missed after a long time the relearning formula alone would give more stability
// than the cell had. A lapse keeps at most the stability divided by e^(w17 w18), about 1.41 with
// the defaults.
double Fsrs::stabilityAfterLapse(const MemoryState& state, double recall) const
{
    const double s = state.stability;
    const double relearned =
        w_[11] * std::pow(state.difficulty, -w_[12]) * (std::pow(s + 1, w_[13]) - 1) * std::exp(w_[14] * (1 - recall));
    return std::min(relearned, s / std::exp(w_[17] * w_[18]));
}

// The lower the recall at the review, the more a success adds: a review that was nearly
// forgotten teaches the most.
double Fsrs::stabilityAfterRecall(const MemoryState& state, double recall, Grade grade) const
{
    const double s = state.stability;
    const double hardPenalty = grade == Grade::Hard ? w_[15] : 1;
    const double easyBonus = grade == Grade::Easy ? w_[16] : 1;
    return s
           * (1 + std::exp(w_[8]) * (11 - state.difficulty) * std::pow(s, -w_[9]) * (std::exp(w_[10] * (1 - recall)) - 1)
                  * hardPenalty * easyBonus);
}

double Fsrs::retrievability(const MemoryState& state, double elapsedDays) const
{
    // A clock set back must not predict better than perfect recall.
    const double t = std::max(elapsedDays, 0.0);
    return std::pow(1 + Factor * t / std::max(state.stability, MinStability), Decay);
}

double Fsrs::intervalDays(double stability, double retention) const
{
    return stability / Factor * (std::pow(retention, 1 / Decay) - 1);
}
