// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomSource.h"

void RandomSource::Seed(std::uint32_t seed)
{
    state_ = static_cast<std::uint32_t>(seed * 22695477u + 1u);
}

int RandomSource::Next()
{
    constexpr std::uint64_t multiplier = (std::uint64_t{346} << 32) + 20021;
    state_ = state_ * multiplier + 1;
    return static_cast<int>((state_ >> 32) & 0x7FFFFFFFu);
}
