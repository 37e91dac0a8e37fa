#include "WaveFile.h"

#include <QFile>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>

namespace {

constexpr quint16 kFormatPcm = 1;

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

void AppendLittleEndian(QByteArray& bytes, quint32 value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

// Qt's wave decoder looks for "fmt " and then for "data", skipping any other chunk, and takes
// only plain PCM of 8, 16 or 32 bits; a file it would refuse is refused here already, so that
// the fallback tone sounds at the moment the file was asked for.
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
            const qint64 next = in.pos() + chunk->size + (chunk->size & 1);
            const QByteArray fmt = in.read(16);
            if (chunk->size < 16 || fmt.size() != 16)
                return std::nullopt;
            const char* p = fmt.constData();
            const auto format = qFromLittleEndian<quint16>(p);
            const auto channels = qFromLittleEndian<quint16>(p + 2);
            const auto rate = qFromLittleEndian<quint32>(p + 4);
            const auto byteRate = qFromLittleEndian<quint32>(p + 8);
            const auto blockAlign = qFromLittleEndian<quint16>(p + 12);
            const auto bits = qFromLittleEndian<quint16>(p + 14);
            if (format != kFormatPcm || channels == 0 || rate == 0 || rate > 1'000'000
                || (bits != 8 && bits != 16 && bits != 32))
                return std::nullopt;
            // The length of a sound is worked out from the byte rate, so it must agree with the
            // sample layout; a header that contradicts itself is as good as unreadable.
            if (blockAlign != channels * (bits / 8) || byteRate != quint64(rate) * blockAlign)
                return std::nullopt;
            info = WaveInfo{channels, static_cast<int>(rate), bits, byteRate, 0};
            if (next > in.size() || !in.seek(next))
                return std::nullopt;
        } else if (chunk->id == "data") {
            if (!info)
                return std::nullopt;
            const qint64 present = in.size() - in.pos();
            info->dataBytes = std::min<qint64>(chunk->size, present);
            // Whole sample frames only: a torn last frame is not played.
            info->dataBytes -= info->dataBytes % (info->channels * (info->bitsPerSample / 8));
            if (info->dataBytes <= 0)
                return std::nullopt;
            return info;
        } else {
            const qint64 next = in.pos() + chunk->size + (chunk->size & 1);
            if (next > in.size() || !in.seek(next))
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

QByteArray MonoWave16(const std::vector<std::int16_t>& samples, int sampleRate)
{
    const auto dataBytes = static_cast<quint32>(samples.size() * 2);
    const auto rate = static_cast<quint32>(sampleRate);
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(44 + dataBytes));
    bytes.append("RIFF");
    AppendLittleEndian(bytes, 36 + dataBytes, 4);
    bytes.append("WAVEfmt ");
    AppendLittleEndian(bytes, 16, 4);
    AppendLittleEndian(bytes, kFormatPcm, 2);
    AppendLittleEndian(bytes, 1, 2);        // channels
    AppendLittleEndian(bytes, rate, 4);
    AppendLittleEndian(bytes, rate * 2, 4); // byte rate
    AppendLittleEndian(bytes, 2, 2);        // block align
    AppendLittleEndian(bytes, 16, 2);       // bits per sample
    bytes.append("data");
    AppendLittleEndian(bytes, dataBytes, 4);
    for (const std::int16_t sample : samples)
        AppendLittleEndian(bytes, static_cast<quint16>(sample), 2);
    return bytes;
}
