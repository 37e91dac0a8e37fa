// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaveConverter.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

// Samples are converted this many input bytes at a time (at least one frame).
constexpr qint64 kBlockBytes = 64 * 1024;

qint16 FloatSample16(double value)
{
    // NaN would pass through the clamp unchanged, and rounding it has no defined result, so it
    // becomes silence.
    if (std::isnan(value))
        return 0;
    // Clamped before the cast: 1.0 scales to 32768, one too many for 16 bits, and becomes 32767,
    // while -1.0 fits exactly as -32768.
    return static_cast<qint16>(std::lround(std::clamp(value * 32768.0, -32768.0, 32767.0)));
}

// One little-endian sample of `bytes` bytes. An integer is placed at the top of 32 bits, so that
// the top 16 are the result whatever its width; 8-bit PCM alone is unsigned.
qint16 Sample16(const char* p, int bytes, bool isFloat)
{
    if (isFloat) {
        return bytes == 4 ? FloatSample16(std::bit_cast<float>(qFromLittleEndian<quint32>(p)))
                          : FloatSample16(std::bit_cast<double>(qFromLittleEndian<quint64>(p)));
    }
    quint32 word = 0;
    // The 24-bit bytes 56 34 12 are shifted by 8, 16 and 24 to 0x12345600, whose top half is
    // 0x1234.
    for (int i = 0; i < bytes; ++i)
        word |= quint32(static_cast<uchar>(p[i])) << (32 - 8 * (bytes - i));
    // Flipping the top bit moves the unsigned midpoint 0x80 to 0 and 0xFF to 0x7F00.
    if (bytes == 1)
        word ^= 0x8000'0000u;
    return static_cast<qint16>(static_cast<qint32>(word) >> 16);
}

} // namespace

std::optional<WaveInfo> ConvertToWave16(QIODevice& in, QIODevice& out)
{
    const std::optional<WaveInfo> from = ReadWaveHeader(in);
    if (!from)
        return std::nullopt;
    const int frameBytes = from->FrameBytes();
    const int sampleBytes = from->bitsPerSample / 8;
    // The division drops an incomplete frame at the end.
    const qint64 frames = from->dataBytes / frameBytes;
    const WaveInfo to{from->channels, from->sampleRate, 16, qint64(from->sampleRate) * from->channels * 2,
                      frames * from->channels * 2};
    // Tested before the first write, so a refused file leaves the output untouched, and before the
    // size is narrowed for the header.
    if (to.dataBytes > kMaxConvertedBytes)
        return std::nullopt;
    const QByteArray header = Wave16Header(to.channels, to.sampleRate, static_cast<quint32>(to.dataBytes));
    if (out.write(header) != header.size())
        return std::nullopt;

    // Blocks hold whole frames, so no sample is split: frames of 6 bytes give 10922 per block, or
    // 65532 bytes.
    const qint64 blockFrames = std::max<qint64>(1, kBlockBytes / frameBytes);
    QByteArray converted;
    for (qint64 done = 0; done < frames; done += blockFrames) {
        const qint64 wanted = std::min(blockFrames, frames - done) * frameBytes;
        const QByteArray block = in.read(wanted);
        // The header and earlier blocks are already written by now, so on failure the caller must
        // discard the output.
        if (block.size() != wanted)
            return std::nullopt;
        converted.resize(block.size() / sampleBytes * 2);
        char* o = converted.data();
        for (qsizetype i = 0; i < block.size(); i += sampleBytes, o += 2)
            qToLittleEndian(Sample16(block.constData() + i, sampleBytes, from->isFloat), o);
        if (out.write(converted) != converted.size())
            return std::nullopt;
    }
    return to;
}
