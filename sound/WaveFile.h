// Just enough of the RIFF wave format for the audio back end: it judges a file playable and
// learns its length before handing it to Qt, and it writes the built-in tone.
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
    int bitsPerSample = 0;
    qint64 byteRate = 0;
    // The sample bytes the file really holds (a header may promise more than was written).
    qint64 dataBytes = 0;

    qint64 DurationMs() const { return byteRate > 0 ? dataBytes * 1000 / byteRate : 0; }
};

// The format and length of uncompressed PCM in a wave file, or nothing when the file is not one
// that Qt can play: not RIFF/WAVE, compressed, a header that contradicts itself, or no samples.
std::optional<WaveInfo> ReadWaveHeader(QIODevice& in);
std::optional<WaveInfo> ReadWaveFile(const QString& path);

// A complete mono 16-bit PCM wave file.
QByteArray MonoWave16(const std::vector<std::int16_t>& samples, int sampleRate);
