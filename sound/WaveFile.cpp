// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaveFile.h"

#include <QByteArrayView>
#include <QFile>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>

namespace {

constexpr quint16 kFormatPcm = 1;
constexpr quint16 kFormatFloat = 3;
constexpr quint16 kFormatExtensible = 0xFFFE;
// The 16 bytes of the plain, float and extensible format chunk, and of the extension after them.
constexpr qsizetype kFormatBytes = 16;
constexpr qsizetype kExtensibleBytes = 40;
// An extensible sub-format GUID is a format tag followed by these bytes.
constexpr QByteArrayView kGuidTail("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);

struct ChunkHeader {
    QByteArray id;
    quint32 size = 0;
};

std::optional<ChunkHeader> ReadChunkHeader(QIODevice& in)
{
    const QByteArray bytes = in.read(8);
    if (bytes.size() != 8)
        return std::nullopt;
    return ChunkHeader{bytes.left(4), qFromLittleEndian<quint32>(bytes.constData() + 4)};
}

// Past a chunk whose header was just read and of which `read` bytes were; false when it claims
// more than the file holds.
bool SkipRest(QIODevice& in, const ChunkHeader& chunk, qint64 read)
{
    const qint64 next = in.pos() - read + chunk.size + (chunk.size & 1);
    return next <= in.size() && in.seek(next);
}

// The sample layout of a format chunk, or nothing for one this program cannot decode.
std::optional<WaveInfo> ParseFormat(const QByteArray& fmt)
{
    if (fmt.size() < kFormatBytes)
        return std::nullopt;
    const char* p = fmt.constData();
    auto format = qFromLittleEndian<quint16>(p);
    const auto channels = qFromLittleEndian<quint16>(p + 2);
    const auto rate = qFromLittleEndian<quint32>(p + 4);
    const auto byteRate = qFromLittleEndian<quint32>(p + 8);
    const auto blockAlign = qFromLittleEndian<quint16>(p + 12);
    const auto bits = qFromLittleEndian<quint16>(p + 14);
    const bool extensible = format == kFormatExtensible;
    if (extensible) {
        // Size of the extension, the bits that carry sound (at most the container's), the
        // speaker positions, and the GUID whose first two bytes are the format that counts.
        if (fmt.size() < kExtensibleBytes || qFromLittleEndian<quint16>(p + 16) < 22
            || qFromLittleEndian<quint16>(p + 18) > bits || QByteArrayView(p + 26, 14) != kGuidTail)
            return std::nullopt;
        format = qFromLittleEndian<quint16>(p + 24);
    }
    const bool isFloat = format == kFormatFloat;
    const bool knownLayout = format == kFormatPcm ? bits == 8 || bits == 16 || bits == 24 || bits == 32
                                                  : isFloat && (bits == 32 || bits == 64);
    if (!knownLayout || channels == 0 || rate == 0 || rate > 1'000'000)
        return std::nullopt;
    // The length of a sound is worked out from the byte rate and the samples are found by the
    // block align, so both must agree with the sample layout; a header that contradicts itself
    // is as good as unreadable.
    if (blockAlign != channels * (bits / 8) || byteRate != quint64(rate) * blockAlign)
        return std::nullopt;
    return WaveInfo{channels, static_cast<int>(rate), bits, byteRate, 0, isFloat, extensible};
}

void AppendLittleEndian(QByteArray& bytes, quint32 value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

// Looks for "fmt " and then for "data", skipping any other chunk, as wave players do.
std::optional<WaveInfo> ReadWaveHeader(QIODevice& in)
{
    const QByteArray riff = in.read(12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return std::nullopt;

    std::optional<WaveInfo> info;
    while (true) {
        const std::optional<ChunkHeader> chunk = ReadChunkHeader(in);
        if (!chunk)
            return std::nullopt;
        if (chunk->id == "fmt ") {
            // Only as much as a format can use: the size is the file's word, not a promise.
            const QByteArray fmt = in.read(std::min<qint64>(chunk->size, kExtensibleBytes));
            info = ParseFormat(fmt);
            if (!info || !SkipRest(in, *chunk, fmt.size()))
                return std::nullopt;
        } else if (chunk->id == "data") {
            if (!info)
                return std::nullopt;
            const qint64 present = in.size() - in.pos();
            info->dataBytes = std::min<qint64>(chunk->size, present);
            // Whole sample frames only: a torn last frame is not played.
            info->dataBytes -= info->dataBytes % info->FrameBytes();
            if (info->dataBytes <= 0)
                return std::nullopt;
            return info;
        } else if (!SkipRest(in, *chunk, 0)) {
            return std::nullopt;
        }
    }
}

std::optional<WaveInfo> ReadWaveFile(const QString& path)
{
    QFile file(path);
    // A folder opens as a file on Linux; its size tells it apart.
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 0)
        return std::nullopt;
    return ReadWaveHeader(file);
}

QByteArray Wave16Header(int channels, int sampleRate, quint32 dataBytes)
{
    const auto rate = static_cast<quint32>(sampleRate);
    const auto blockAlign = static_cast<quint32>(channels) * 2;
    QByteArray bytes;
    bytes.reserve(44);
    bytes.append("RIFF");
    AppendLittleEndian(bytes, 36 + dataBytes, 4);
    bytes.append("WAVEfmt ");
    AppendLittleEndian(bytes, 16, 4);
    AppendLittleEndian(bytes, kFormatPcm, 2);
    AppendLittleEndian(bytes, static_cast<quint32>(channels), 2);
    AppendLittleEndian(bytes, rate, 4);
    AppendLittleEndian(bytes, rate * blockAlign, 4); // byte rate
    AppendLittleEndian(bytes, blockAlign, 2);
    AppendLittleEndian(bytes, 16, 2); // bits per sample
    bytes.append("data");
    AppendLittleEndian(bytes, dataBytes, 4);
    return bytes;
}

QByteArray MonoWave16(const std::vector<std::int16_t>& samples, int sampleRate)
{
    const auto dataBytes = static_cast<quint32>(samples.size() * 2);
    QByteArray bytes = Wave16Header(1, sampleRate, dataBytes);
    bytes.reserve(static_cast<qsizetype>(44 + dataBytes));
    for (const std::int16_t sample : samples)
        AppendLittleEndian(bytes, static_cast<quint16>(sample), 2);
    return bytes;
}
