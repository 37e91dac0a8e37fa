// SPDX-License-Identifier: GPL-3.0-or-later
// The game plays 16-bit PCM; players drop 8-, 24-, 32-bit, floating point and
// WAVE_FORMAT_EXTENSIBLE files into the game as well. This turns any of them into plain 16-bit PCM
// with the same channels and sample rate.
#pragma once

#include "WaveFile.h"

#include <optional>

class QIODevice;

// A sound effect lasts seconds: a file whose 16-bit copy would be larger than this (about six
// minutes of CD-quality stereo) is not copied.
constexpr qint64 kMaxConvertedBytes = 64 * 1024 * 1024;

// Writes the wave file `in` to `out` as a complete 16-bit PCM wave file and returns what it
// wrote: integers keep their top 16 bits, floating point is clamped to full scale. Nothing when
// ReadWaveHeader refuses `in`, the copy would be too large or a read or write fails; `out` may
// then hold part of a file. Works a block at a time, so memory stays small whatever the file.
std::optional<WaveInfo> ConvertToWave16(QIODevice& in, QIODevice& out);
