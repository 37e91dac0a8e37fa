// SPDX-License-Identifier: GPL-3.0-or-later
// A small wave writer of the tests' own, able to write broken files as well.
#pragma once

#include "WaveFile.h"

#include <QBuffer>

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

inline std::string LittleEndian(std::uint64_t value, int width)
{
    std::string bytes;
    for (int i = 0; i < width; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

// One sample of each layout, as it stands in a file.
inline std::string Int24(std::int32_t v) { return LittleEndian(static_cast<std::uint32_t>(v), 3); }
inline std::string Int32(std::int32_t v) { return LittleEndian(static_cast<std::uint32_t>(v), 4); }
inline std::string Float32(float v) { return LittleEndian(std::bit_cast<std::uint32_t>(v), 4); }
inline std::string Float64(double v) { return LittleEndian(std::bit_cast<std::uint64_t>(v), 8); }

inline std::string Chunk(const std::string& id, const std::string& payload)
{
    std::string chunk = id + LittleEndian(static_cast<std::uint32_t>(payload.size()), 4) + payload;
    if (payload.size() % 2 != 0)
        chunk += '\0';
    return chunk;
}

constexpr std::uint32_t kExtensible = 0xFFFE;

// The 24 bytes after the common 16 of a WAVE_FORMAT_EXTENSIBLE format chunk.
inline std::string ExtensibleTail(std::uint32_t subFormat, std::uint32_t validBits, std::uint32_t size = 22,
                                  const std::string& guidTail = std::string(
                                      "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14))
{
    return LittleEndian(size, 2) + LittleEndian(validBits, 2) + LittleEndian(0, 4) // speaker positions
           + LittleEndian(subFormat, 2) + guidTail;
}

struct Fmt {
    std::uint32_t format = 1;
    std::uint32_t channels = 1;
    std::uint32_t rate = 8000;
    std::uint32_t bits = 16;
    // 0: worked out from the fields above, as a correct file has it.
    std::uint32_t byteRate = 0;
    std::uint32_t blockAlign = 0;
    std::string extra; // beyond the 16 bytes every format chunk has

    Fmt Format(std::uint32_t v) const { return With(&Fmt::format, v); }
    Fmt Channels(std::uint32_t v) const { return With(&Fmt::channels, v); }
    Fmt Rate(std::uint32_t v) const { return With(&Fmt::rate, v); }
    Fmt Bits(std::uint32_t v) const { return With(&Fmt::bits, v); }
    Fmt ByteRate(std::uint32_t v) const { return With(&Fmt::byteRate, v); }
    Fmt BlockAlign(std::uint32_t v) const { return With(&Fmt::blockAlign, v); }
    Fmt Extra(std::string v) const
    {
        Fmt f = *this;
        f.extra = std::move(v);
        return f;
    }
    // WAVE_FORMAT_EXTENSIBLE with this sub-format (1 PCM, 3 float) and all bits valid.
    Fmt Extensible(std::uint32_t subFormat) const
    {
        return Format(kExtensible).Extra(ExtensibleTail(subFormat, bits));
    }

private:
    Fmt With(std::uint32_t Fmt::*field, std::uint32_t v) const
    {
        Fmt f = *this;
        f.*field = v;
        return f;
    }
};

inline std::string FmtChunk(const Fmt& f)
{
    const std::uint32_t align = f.blockAlign != 0 ? f.blockAlign : f.channels * f.bits / 8;
    const std::uint32_t byteRate = f.byteRate != 0 ? f.byteRate : f.rate * align;
    return Chunk("fmt ", LittleEndian(f.format, 2) + LittleEndian(f.channels, 2) + LittleEndian(f.rate, 4)
                             + LittleEndian(byteRate, 4) + LittleEndian(align, 2) + LittleEndian(f.bits, 2)
                             + f.extra);
}

inline std::string Riff(const std::string& chunks)
{
    return "RIFF" + LittleEndian(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

// A quiet square wave of the given length: any sound serves, the tests only need its size.
inline std::string Samples(const Fmt& f, int milliseconds)
{
    const std::size_t frame = f.channels * f.bits / 8;
    const std::size_t frames = std::size_t(f.rate) * std::size_t(milliseconds) / 1000;
    std::string data(frames * frame, '\0');
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = ((i / frame) / 20) % 2 == 0 ? '\x10' : '\0';
    return data;
}

inline std::string Wave(int milliseconds, const Fmt& f = {})
{
    return Riff(FmtChunk(f) + Chunk("data", Samples(f, milliseconds)));
}

// Given samples, followed by silence up to the given length.
inline std::string Wave(const std::string& samples, int milliseconds, const Fmt& f)
{
    std::string data = Samples(f, milliseconds);
    data.replace(0, samples.size(), samples);
    return Riff(FmtChunk(f) + Chunk("data", data));
}

inline QByteArray Bytes(const std::string& bytes)
{
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

inline std::optional<WaveInfo> ParseBytes(const std::string& bytes)
{
    QByteArray data = Bytes(bytes);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return ReadWaveHeader(buffer);
}
