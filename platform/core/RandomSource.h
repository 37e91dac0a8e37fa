// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one random source: question lists and sound choices draw from it, so a seed fixes
// both. A 64-bit linear congruential generator; before any seeding it is seeded with 1.
#pragma once

#include <cstdint>

class RandomSource {
public:
    RandomSource() { Seed(1); }

    void Seed(std::uint32_t seed);
    // 0 to 2^31 - 1: the high 32 bits of the next state without the top bit.
    int Next();

    int NextRow() { return Next() % 32 + 1; }     // 1 to 32
    int NextColumn() { return Next() % 17 + 1; }  // 1 to 17

    std::uint64_t State() const { return state_; }

private:
    std::uint64_t state_ = 0;
};
