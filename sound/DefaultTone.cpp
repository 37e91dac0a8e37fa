// SPDX-License-Identifier: GPL-3.0-or-later
#include "DefaultTone.h"

#include "WaveFile.h"

#include <cmath>
#include <numbers>

std::vector<std::int16_t> DefaultToneSamples()
{
    constexpr double kSeconds = 0.15;
    constexpr double kFrequency = 660.0; // E5: clear without being shrill
    constexpr double kPeak = 0.3;
    constexpr double kAttack = 0.005;
    constexpr double kRelease = 0.02;
    const auto count = static_cast<std::size_t>(kSeconds * kDefaultToneRate);
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kDefaultToneRate;
        // A quick rise and a gentle decay, then a short fade so the sound ends without a click.
        double envelope = std::exp(-t * 12.0);
        if (t < kAttack)
            envelope *= t / kAttack;
        if (t > kSeconds - kRelease)
            envelope *= (kSeconds - t) / kRelease;
        // A little of the octave gives the sine the colour of a small bell.
        const double phase = 2.0 * std::numbers::pi * kFrequency * t;
        const double wave = 0.85 * std::sin(phase) + 0.15 * std::sin(2.0 * phase);
        samples[i] = static_cast<std::int16_t>(std::lround(kPeak * envelope * wave * 32767.0));
    }
    return samples;
}

QByteArray DefaultToneWave()
{
    return MonoWave16(DefaultToneSamples(), kDefaultToneRate);
}
