// SPDX-License-Identifier: GPL-3.0-or-later
// The sound that stands in for a wave file that is missing or cannot be played: a short, soft
// chime made in code, so that the game needs no file and no system sound for it.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

constexpr int kDefaultToneRate = 44100;

// About 0.15 s of mono samples at kDefaultToneRate, peaking near 0.3 of full scale.
std::vector<std::int16_t> DefaultToneSamples();

// The same samples as a complete wave file.
QByteArray DefaultToneWave();
