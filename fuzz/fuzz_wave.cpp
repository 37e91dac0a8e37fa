// SPDX-License-Identifier: GPL-3.0-or-later
// Any file as a wave file for the sound effects: reading its header and converting it to 16-bit
// PCM. A file the header reader accepts is always converted, into a plain 16-bit file that reads
// back with the same channels, rate and length.
#include "WaveConverter.h"
#include "WaveFile.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>
#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer in(&input);
    in.open(QIODevice::ReadOnly);
    const std::optional<WaveInfo> header = ReadWaveHeader(in);
    in.seek(0);
    QByteArray output;
    QBuffer out(&output);
    out.open(QIODevice::WriteOnly);
    const std::optional<WaveInfo> converted = ConvertToWave16(in, out);
    if (header.has_value() != converted.has_value())
        std::abort();
    if (!converted)
        return 0;
    QBuffer written(&output);
    written.open(QIODevice::ReadOnly);
    const std::optional<WaveInfo> reread = ReadWaveHeader(written);
    if (!reread || !reread->PlayableAsIs() || reread->channels != header->channels
        || reread->sampleRate != header->sampleRate || reread->dataBytes != converted->dataBytes
        || output.size() != 44 + converted->dataBytes || reread->DurationMs() != header->DurationMs())
        std::abort();
    return 0;
}
