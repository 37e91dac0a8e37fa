// SPDX-License-Identifier: GPL-3.0-or-later
// Just enough of the RIFF wave format for the audio back end: it judges a file playable, learns
// its format and length, and writes the built-in tone.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QIODevice;

struct WaveInfo {
    int channels = 0;
    int sampleRate = 0;
    // Of each sample's container: 8, 16, 24 or 32 for integers, 32 or 64 for floating point.
    int bitsPerSample = 0;
    qint64 byteRate = 0;
    // The sample bytes the file really holds (a header may promise more than was written).
    qint64 dataBytes = 0;
    bool isFloat = false;
    // WAVE_FORMAT_EXTENSIBLE: the sample format is named by a GUID in the format chunk.
    bool extensible = false;

    qint64 DurationMs() const { return byteRate > 0 ? dataBytes * 1000 / byteRate : 0; }
    int FrameBytes() const { return channels * (bitsPerSample / 8); }
    // A plain PCM format tag with 8 or 16 bits, the layout that wave players commonly take as it
    // is (the game converts every file to 16 bits all the same).
    bool PlayableAsIs() const { return !extensible && !isFloat && bitsPerSample <= 16; }
};

// The format and length of the uncompressed samples in a wave file (integer or floating point,
// plain or WAVE_FORMAT_EXTENSIBLE), or nothing when the file is not one: not RIFF/WAVE,
// compressed, a header that contradicts itself, or no samples. On success the device stands at
// the first sample.
std::optional<WaveInfo> ReadWaveHeader(QIODevice& in);
std::optional<WaveInfo> ReadWaveFile(const QString& path);

// The 44 bytes that start a 16-bit PCM wave file with dataBytes of samples.
QByteArray Wave16Header(int channels, int sampleRate, quint32 dataBytes);

// A complete mono 16-bit PCM wave file.
QByteArray MonoWave16(const std::vector<std::int16_t>& samples, int sampleRate);
