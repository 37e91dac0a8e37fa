// SPDX-License-Identifier: GPL-3.0-or-later
// The random source draws exactly the documented 64-bit congruential sequence; the expected values
// were computed separately from the rule, not by this code.
#include "RandomSource.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Takes the source by reference, so the caller's source moves on by n draws and a second call
// would continue the sequence.
std::vector<int> draws(RandomSource& random, int n)
{
    std::vector<int> values;
    for (int i = 0; i < n; ++i)
        values.push_back(random.Next());
    return values;
}

TEST(RandomSource, DrawsFollowTheRuleForSeveralSeeds)
{
    struct Case {
        std::uint32_t seed;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {1, {1410184549, 672584604, 1915668986, 576821944, 167078712}},
        {12345, {1220244142, 1374406965, 308141128, 1558318993, 598390725}},
        {1765800000, {1884297446, 1024716420, 1698210251}},
    };
    for (const Case& c : cases) {
        // A new source for each case keeps state left by the previous case's draws out of the next
        // sequence.
        RandomSource random;
        random.Seed(c.seed);
        EXPECT_EQ(draws(random, static_cast<int>(c.expected.size())), c.expected) << c.seed;
    }
}

TEST(RandomSource, BeforeSeedingBehavesAsSeededWithOne)
{
    RandomSource fresh;
    RandomSource seeded;
    seeded.Seed(1);
    EXPECT_EQ(draws(fresh, 20), draws(seeded, 20));
}

TEST(RandomSource, SeedingSetsOnlyTheLowHalfOfTheState)
{
    RandomSource random;
    // The largest seed overflows 32 bits when multiplied. The state read back is already the
    // product plus one, not the seed itself.
    random.Seed(0xFFFFFFFFu);
    // 0xFFFFFFFF * 22695477 + 1 modulo 2^32
    EXPECT_EQ(random.State(), 0xFEA5B1CCu);
}

TEST(RandomSource, RowsAndColumnsAreTheDrawModuloTheirCountPlusOne)
{
    RandomSource random;
    // An unseeded source draws as seed 1 does: 1410184549 modulo 32 is 5, plus one gives row 6.
    const int rows[] = {6, 29, 27, 25, 25, 4, 13, 31};
    for (const int row : rows)
        EXPECT_EQ(random.NextRow(), row);

    RandomSource columns;
    columns.Seed(12345);
    // The first draw for seed 12345 is 1220244142; modulo 17 that is 3, plus one gives column 4.
    EXPECT_EQ(columns.NextColumn(), 4);
    EXPECT_EQ(columns.NextColumn(), 10);
}

} // namespace
