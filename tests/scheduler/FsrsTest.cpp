// SPDX-License-Identifier: GPL-3.0-or-later
// The FSRS-5 memory model: its values for a few reviews, its curve of recall, and what the
// grades do to a memory. The measure is the table of ReferenceReviews, computed with the public
// reference implementation of FSRS-5; the other expected values come from
// fsrs5_recomputed_values.py, which recomputes them from the published formulas after checking
// that these give that table.
#include "Fsrs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Python prints 17 digits; the two sides differ only in the order of rounding.
constexpr double Tolerance = 1e-12;

void expectClose(double actual, double expected)
{
    EXPECT_NEAR(actual, expected, Tolerance * std::max(1.0, std::abs(expected)));
}

// The interval as a game would schedule it: whole days, at least one.
double scheduledDays(const Fsrs& fsrs, double stability)
{
    return std::max(1.0, std::round(fsrs.intervalDays(stability)));
}

// 'A' Again, 'H' Hard, 'G' Good, 'E' Easy.
Grade gradeOfLetter(char letter)
{
    switch (letter) {
    case 'A': return Grade::Again;
    case 'H': return Grade::Hard;
    case 'E': return Grade::Easy;
    default: return Grade::Good;
    }
}

// The grades of a sequence, in the letters above.
std::vector<Grade> gradesOf(const std::string& letters)
{
    std::vector<Grade> grades;
    for (const char letter : letters)
        grades.push_back(gradeOfLetter(letter));
    return grades;
}

} // namespace

// Computed with py-fsrs 5.1.3 (default weights, long-term reviews) and given there to 4 decimals.
// The state is carried from review to review as it is: rounded to 4 decimals on the way, as the
// history file keeps it, GGG would end at 34.578.
TEST(Fsrs, ReferenceReviews)
{
    struct Case {
        std::string grades;
        std::vector<double> daysBetween;
        MemoryState after;
    };
    const std::vector<Case> cases{
        {"AAAGG", {1, 1, 1, 1}, {2.3682, 8.6297}},
        // The third miss would keep 0.2045 by the relearning formula; the post-lapse limit gives less.
        {"AAA", {1, 1}, {0.1861, 8.6798}},
        {"GGG", {3, 11}, {34.5776, 5.2635}},
    };
    constexpr double FourDecimals = 1e-4;
    const Fsrs fsrs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grades);
        const std::vector<Grade> grades = gradesOf(c.grades);
        ASSERT_EQ(grades.size(), c.daysBetween.size() + 1);
        MemoryState state = fsrs.first(grades[0]);
        for (std::size_t i = 1; i < grades.size(); ++i)
            state = fsrs.next(state, c.daysBetween[i - 1], grades[i]);
        EXPECT_NEAR(state.stability, c.after.stability, FourDecimals);
        EXPECT_NEAR(state.difficulty, c.after.difficulty, FourDecimals);
    }
}

TEST(Fsrs, WorkedReviewsOfOneCell)
{
    struct Review {
        Grade grade;
        double elapsedDays;  // the previous review's interval, rounded
        double recallBefore;  // predicted at the review
        double stability;
        double difficulty;
        double intervalDays;
    };
    const std::vector<Review> reviews{
        {Grade::Good, 0, 1, 3.173, 5.282434422319005, 3.173},
        {Grade::Good, 3, 0.90469821088932723, 10.73892584613159, 5.2729679312874458, 10.73892584613159},
        {Grade::Again, 11, 0.89792858178191837, 2.1857752320392252, 6.7905676945669287, 2.1857752320392252},
        {Grade::Good, 2, 0.90735610146987811, 6.0800111337361509, 6.774163790483029, 6.0800111337361509},
        {Grade::Good, 6, 0.90112726886820038, 16.386496156667224, 6.7578353443579156, 16.386496156667224},
    };
    const Fsrs fsrs;
    MemoryState state;
    for (std::size_t i = 0; i < reviews.size(); ++i) {
        const Review& review = reviews[i];
        SCOPED_TRACE("review " + std::to_string(i + 1));
        if (i > 0) {
            EXPECT_EQ(review.elapsedDays, scheduledDays(fsrs, state.stability));
            expectClose(fsrs.retrievability(state, review.elapsedDays), review.recallBefore);
        }
        state = i == 0 ? fsrs.first(review.grade) : fsrs.next(state, review.elapsedDays, review.grade);
        expectClose(state.stability, review.stability);
        expectClose(state.difficulty, review.difficulty);
        expectClose(fsrs.intervalDays(state.stability), review.intervalDays);
    }
}

TEST(Fsrs, FirstReviewTakesTheGradesInitialValues)
{
    struct Case {
        Grade grade;
        double stability;
        double difficulty;
    };
    const std::vector<Case> cases{
        {Grade::Again, 0.40255, 7.1949},
        {Grade::Hard, 1.18385, 6.488305268471453},
        {Grade::Good, 3.173, 5.282434422319005},
        {Grade::Easy, 15.69105, 3.2245015893713678},
    };
    const Fsrs fsrs;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.grade));
        const MemoryState state = fsrs.first(c.grade);
        expectClose(state.stability, c.stability);
        expectClose(state.difficulty, c.difficulty);
        // A review of a cell without memory state is its first.
        EXPECT_EQ(fsrs.next(MemoryState{}, 12, c.grade), state);
    }
}

TEST(Fsrs, ScheduledIntervalsOfGradeSequences)
{
    struct Case {
        std::string grades;
        std::vector<double> days;  // the rounded interval after each review
    };
    const std::vector<Case> cases{
        {"GGGGG", {3, 11, 35, 101, 269}},
        {"AGGGG", {1, 2, 6, 15, 36}},
        {"GGAGG", {3, 11, 2, 6, 16}},
        {"AAAGG", {1, 1, 1, 1, 2}},
        {"GAGAG", {3, 1, 3, 1, 3}},
        {"EEE", {16, 150, 1252}},
        {"HHHH", {1, 2, 3, 4}},
    };
    const Fsrs fsrs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grades);
        std::vector<double> days;
        MemoryState state;
        for (const char letter : c.grades) {
            const double elapsed = days.empty() ? 0 : days.back();
            state = fsrs.next(state, elapsed, gradeOfLetter(letter));
            days.push_back(scheduledDays(fsrs, state.stability));
        }
        EXPECT_EQ(days, c.days);
    }
}

TEST(Fsrs, GradesMoveStabilityAndDifficultyTheRightWay)
{
    // Long runs and odd gaps, to reach the clamps of the difficulty and very low recall.
    const std::vector<std::string> sequences{
        "GGGGGGGGGGGGGGGGGGGG", "AAAAAAAAAAAAAAAAAAAA", "EEEEEEEEEEEEEEEEEEEE", "HHHHHHHHHHHHHHHHHHHH",
        "GAGAGAGAGAGAGAGAGAGA", "AAAAAAAAAAGGGGGGGGGG", "EEEEEEEEEEAAAAAAAAAA", "HEAGHEAGHEAGHEAG"};
    const std::vector<double> gaps{0.25, 1, 7, 40, 400};
    const Fsrs fsrs;
    for (const std::string& grades : sequences) {
        for (const double gap : gaps) {
            SCOPED_TRACE(grades + " every " + std::to_string(gap) + " days");
            MemoryState state = fsrs.first(gradeOfLetter(grades[0]));
            for (std::size_t i = 1; i < grades.size(); ++i) {
                const Grade grade = gradeOfLetter(grades[i]);
                const MemoryState after = fsrs.next(state, gap, grade);
                EXPECT_GE(after.difficulty, Fsrs::MinDifficulty);
                EXPECT_LE(after.difficulty, Fsrs::MaxDifficulty);
                EXPECT_GE(after.stability, Fsrs::MinStability);
                // On the same day Hard lowers the stability too, to e^(w17 (w18 - 1)) = 0.84 of it.
                if (grade == Grade::Again || (grade == Grade::Hard && gap < Fsrs::SameDayBelowDays))
                    EXPECT_LE(after.stability, state.stability);
                else
                    EXPECT_GT(after.stability, state.stability);
                state = after;
            }
        }
    }
}

TEST(Fsrs, AWorseGradeLeavesAHarderAndLessStableMemory)
{
    const Fsrs fsrs;
    const std::vector<MemoryState> states{fsrs.first(Grade::Good), fsrs.first(Grade::Again), {50, 1}, {50, 10},
        {0.5, 5}, {300, 7}};
    const std::vector<double> gaps{0.5, 3, 30, 365};
    for (const MemoryState& state : states) {
        for (const double gap : gaps) {
            SCOPED_TRACE("S " + std::to_string(state.stability) + " D " + std::to_string(state.difficulty)
                         + " after " + std::to_string(gap) + " days");
            const MemoryState again = fsrs.next(state, gap, Grade::Again);
            const MemoryState hard = fsrs.next(state, gap, Grade::Hard);
            const MemoryState good = fsrs.next(state, gap, Grade::Good);
            const MemoryState easy = fsrs.next(state, gap, Grade::Easy);
            EXPECT_LT(again.stability, hard.stability);
            EXPECT_LT(hard.stability, good.stability);
            EXPECT_LT(good.stability, easy.stability);
            EXPECT_GE(again.difficulty, hard.difficulty);
            EXPECT_GE(hard.difficulty, good.difficulty);
            EXPECT_GE(good.difficulty, easy.difficulty);
        }
    }
}

TEST(Fsrs, ALapseKeepsAtMostTheStabilityOverTheSameDayFactor)
{
    struct Case {
        const char* what;
        MemoryState before;
        double elapsedDays;
        double stability;
    };
    const Fsrs fsrs;
    const MemoryState weak = fsrs.first(Grade::Again);
    // The limit is S / e^(w17 w18) = S / 1.4078.
    const std::vector<Case> cases{
        // The relearning formula would give 0.9386, more than the cell had.
        {"a first miss missed again a month later", weak, 30, 0.28594845226683352},
        // The formula gives 0.2619, less than the limit 0.2859, and stands.
        {"a first miss missed again the next day", weak, 1, 0.26194202215244622},
        // The formula gives 0.2045, the limit 0.1861 (as AAA in ReferenceReviews).
        {"the third miss of AAA", fsrs.next(weak, 1, Grade::Again), 1, 0.18606860220627652},
        // A well-learned cell missed on time keeps the formula's value (the third review of
        // WorkedReviewsOfOneCell): 2.1858, far below the limit of 7.63.
        {"a strong cell missed on time", {10.73892584613159, 5.2729679312874458}, 11, 2.1857752320392252},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectClose(fsrs.next(c.before, c.elapsedDays, Grade::Again).stability, c.stability);
    }
}

// Less than a day after the last answer, recall has hardly fallen: a miss scales the stability by
// e^(w17 (G - 3 + w18)) whatever the time, so Again halves it in place of the collapse the
// relearning formula would bring (3.58 days here), and Hard keeps 0.84 of it. The difficulty moves
// as on any review.
TEST(Fsrs, SameDayMissesScaleTheStabilityByTheGrade)
{
    struct Case {
        Grade grade;
        MemoryState after;
    };
    const MemoryState strong{50, 5};
    const std::vector<Case> cases{
        {Grade::Again, {25.051426209675416, 6.6070351073111082}},
        {Grade::Hard, {41.992068719046593, 5.7994339073111085}},
    };
    // From a clock set back to one second short of a day.
    const std::vector<double> gaps{-2, 0, 5.0 / 1440, 0.5, 1 - 1.0 / 86400};
    const Fsrs fsrs;
    for (const Case& c : cases) {
        for (const double gap : gaps) {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.grade)) + " after " + std::to_string(gap) + " days");
            const MemoryState after = fsrs.next(strong, gap, c.grade);
            expectClose(after.stability, c.after.stability);
            expectClose(after.difficulty, c.after.difficulty);
        }
    }
    // A whole day after, the long-term formulas take over again.
    expectClose(fsrs.next(strong, 1, Grade::Again).stability, 3.598131178666379);
}

// A right answer less than a day after the last one follows the long-term formula: recall has
// hardly fallen, so it adds little. The published same-day factor would multiply the stability
// by 1.41 for Good (2.36 for Easy) however soon the answer came, and so for every game a player
// plays that day.
TEST(Fsrs, SameDayRightAnswersAddLittle)
{
    struct Case {
        const char* what;
        MemoryState before;
        double elapsedDays;
        Grade grade;
        MemoryState after;
    };
    const Fsrs fsrs;
    const MemoryState strong{50, 5};
    const std::vector<Case> cases{
        {"Good, the clock set back", strong, -2, Grade::Good, {50, 4.991832707311108}},
        {"Good at once", strong, 0, Grade::Good, {50, 4.991832707311108}},
        {"Good after five minutes", strong, 5.0 / 1440, Grade::Good, {50.007329393469867, 4.991832707311108}},
        {"Good after half a day", strong, 0.5, Grade::Good, {51.054216883290103, 4.991832707311108}},
        {"Good a second short of a day", strong, 1 - 1.0 / 86400, Grade::Good, {52.105967484760953, 4.991832707311108}},
        {"Easy after five minutes", strong, 5.0 / 1440, Grade::Easy, {50.021913420596206, 4.1842315073111083}},
        {"Easy a second short of a day", strong, 1 - 1.0 / 86400, Grade::Easy, {56.296421585938269, 4.1842315073111083}},
        // Saturn in the history file's test: missed in the morning, right in the evening.
        {"a first miss answered right 44699 s later", fsrs.first(Grade::Again), 44699.0 / 86400, Grade::Good,
            {1.476357138663584, 7.176636167311107}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MemoryState after = fsrs.next(c.before, c.elapsedDays, c.grade);
        expectClose(after.stability, c.after.stability);
        expectClose(after.difficulty, c.after.difficulty);
    }

    // A strong cell answered Good at any hour of the day gains less than 5 %.
    for (int hours = 0; hours < 24; ++hours) {
        SCOPED_TRACE("Good after " + std::to_string(hours) + " hours");
        const double stability = fsrs.next(strong, hours / 24.0, Grade::Good).stability;
        EXPECT_GE(stability, strong.stability);
        EXPECT_LT(stability, 1.05 * strong.stability);
    }

    // A cell first answered right and right again in five more games two hours apart: 4.32 days,
    // where the published factor would give 3.173 x 1.41^5 = 17.54.
    MemoryState played = fsrs.first(Grade::Good);
    for (int game = 0; game < 5; ++game)
        played = fsrs.next(played, 2.0 / 24, Grade::Good);
    expectClose(played.stability, 4.3198688928816615);
    expectClose(played.difficulty, 5.2355354272420715);
}

TEST(Fsrs, RecallFollowsThePowerCurve)
{
    const Fsrs fsrs;
    // R(t) = (1 + 19/81 t/S)^-1/2 is 0.9 at t = S, 1/2 at t = 243/19 S and 1/3 at t = 648/19 S.
    struct Case {
        double daysPerStability;
        double recall;
    };
    const std::vector<Case> cases{{0, 1}, {1, 0.9}, {243.0 / 19, 0.5}, {648.0 / 19, 1.0 / 3}};
    for (const double stability : {0.01, 0.4, 1.0, 3.173, 25.0, 1000.0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE("S " + std::to_string(stability) + " t/S " + std::to_string(c.daysPerStability));
            const MemoryState state{stability, 5};
            expectClose(fsrs.retrievability(state, c.daysPerStability * stability), c.recall);
        }
        expectClose(fsrs.intervalDays(stability), stability);
        for (const double retention : {0.5, 0.7, 0.85, 0.95, 0.99})
            expectClose(fsrs.retrievability({stability, 5}, fsrs.intervalDays(stability, retention)), retention);
        // Recall falls day by day; a clock set back predicts perfect recall.
        EXPECT_GT(fsrs.retrievability({stability, 5}, 1), fsrs.retrievability({stability, 5}, 2));
        EXPECT_EQ(fsrs.retrievability({stability, 5}, -3), 1);
    }
}

TEST(Fsrs, ClampsStabilityAndDifficulty)
{
    struct Case {
        const char* what;
        std::size_t weight;
        double value;
        Grade grade;
        MemoryState expected;
    };
    // D0(G) = w4 - e^(w5 (G - 1)) + 1, so with the default w5: D0(Again) = w4 and D0(Easy) = w4 - 3.9706.
    const std::vector<Case> cases{
        {"no initial stability", 0, 0, Grade::Again, {Fsrs::MinStability, 7.1949}},
        {"a tiny one", 2, 0.001, Grade::Good, {Fsrs::MinStability, 5.282434422319005}},
        {"an easy start", 4, 2, Grade::Easy, {15.69105, Fsrs::MinDifficulty}},
        {"a hard start", 4, 14, Grade::Again, {0.40255, Fsrs::MaxDifficulty}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fsrs::Weights weights = Fsrs::DefaultWeights;
        weights[c.weight] = c.value;
        const MemoryState state = Fsrs(weights).first(c.grade);
        expectClose(state.stability, c.expected.stability);
        expectClose(state.difficulty, c.expected.difficulty);
    }
}

TEST(Fsrs, TheGameGradesWrongAgainAndRightGood)
{
    EXPECT_EQ(gradeOf(false), Grade::Again);
    EXPECT_EQ(gradeOf(true), Grade::Good);
}
