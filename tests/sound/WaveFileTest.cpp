// SPDX-License-Identifier: GPL-3.0-or-later
// Reading wave headers and turning wave files into 16-bit PCM: what the audio back end relies on
// to judge a file, to learn its length, and to play what Qt cannot play itself.
#include "WaveBytes.h"
#include "WaveConverter.h"
#include "WaveFile.h"

#include <QBuffer>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// Builds wave files in memory from a format description and raw sample bytes, then checks what the
// header reader and the 16-bit converter make of them. Header cases go through ParseBytes;
// converter cases go through Convert, whose output is parsed again with ParseBytes and unpacked
// with SamplesOf, so the reader also checks the writer. Most cases sit in tables whose text is
// printed on failure, and a refused file shows as an empty optional.
std::string WaveOf(const Fmt& f, const std::string& data)
{
    return Riff(FmtChunk(f) + Chunk("data", data));
}

// Outcome of one conversion: info is empty on refusal, while bytes holds whatever was written
// either way, so a test can also see output left behind by a failure.
struct Converted {
    std::optional<WaveInfo> info;
    QByteArray bytes;
};

// Runs the converter between two memory buffers. The output buffer writes straight into
// result.bytes, so nothing has to be copied out afterwards.
Converted Convert(const std::string& wave)
{
    QByteArray input = Bytes(wave);
    QBuffer in(&input);
    in.open(QIODevice::ReadOnly);
    Converted result;
    QBuffer out(&result.bytes);
    out.open(QIODevice::WriteOnly);
    result.info = ConvertToWave16(in, out);
    return result;
}

// Reads the samples of a plain 16-bit file, interleaved by channel. They start at byte 44: 12 for
// the RIFF header, 8 + 16 for the format chunk and 8 for the data chunk's header. Extra format
// bytes or a chunk before the data would shift that. Input of 44 bytes or less gives an empty
// list.
std::vector<qint16> SamplesOf(const QByteArray& wave16)
{
    std::vector<qint16> samples;
    for (qsizetype at = 44; at + 2 <= wave16.size(); at += 2)
        samples.push_back(qFromLittleEndian<qint16>(wave16.constData() + at));
    return samples;
}

const Fmt kFloat = Fmt().Format(3).Bits(32);
// The tail is spelled out because Extensible() would declare all 32 bits valid, and here only 24
// of them are.
const Fmt k24In32 = Fmt().Bits(32).Format(kExtensible).Extra(ExtensibleTail(1, 24));
// Block align and byte rate are given because FmtChunk would work out 0 for both from zero
// channels. With 2 and 8000 * 2 = 16000 they look like 16-bit mono, which leaves the channel count
// as the field at fault.
const Fmt kNoChannels = Fmt().Channels(0).BlockAlign(2).ByteRate(16000);

} // namespace

TEST(WaveHeader, KnowsTheReadableFilesTheirLengthAndWhetherQtPlaysThemAsTheyAre)
{
    const Fmt mono16;
    const Fmt stereo8 = Fmt().Channels(2).Rate(11025).Bits(8);
    const Fmt mono32 = Fmt().Rate(22050).Bits(32);
    const Fmt withExtra = Fmt().Extra(std::string(2, '\0'));
    const Fmt stereo24 = Fmt().Bits(24).Channels(2);
    const std::string data250 = Chunk("data", Samples(mono16, 250));
    struct Case {
        const char* what;
        std::string bytes;
        qint64 durationMs; // -1: not readable
        // Whole frames actually present, which can be less than the size the data chunk claims.
        qint64 dataBytes;
        // True just for the plain integer format with 8 or 16 bits; an extensible header needs
        // converting even around 16-bit samples.
        bool asIs;
    };
    // Durations round down. Cut to 1001 data bytes, 16-bit mono keeps 1000, and at 16000 bytes a
    // second that is 62.5 ms, so 62. For 24-bit stereo a frame has 6 bytes: 65 bytes keep 60, and
    // at 48000 a second that is 1.25 ms, so 1. The rows without channels or sample rate append
    // data250 instead of calling Wave, whose samples would be empty and hide the reason for
    // refusal. With a wrong block align the byte rate is worked out from that same value, so the
    // two agree with each other and contradict just the sample layout.
    const Case cases[] = {
        {"16-bit mono", Wave(250), 250, 4000, true},
        {"8-bit stereo", Wave(1000, stereo8), 1000, 22050, true},
        {"32-bit", Wave(100, mono32), 100, 8820, false},
        {"24-bit", Wave(250, Fmt().Bits(24)), 250, 6000, false},
        {"32-bit floating point", Wave(250, kFloat), 250, 8000, false},
        {"64-bit floating point stereo", Wave(100, Fmt().Format(3).Bits(64).Channels(2)), 100, 12800, false},
        {"extensible, 24-bit PCM", Wave(250, Fmt().Bits(24).Extensible(1)), 250, 6000, false},
        {"extensible, 16-bit PCM stereo", Wave(100, Fmt().Channels(2).Rate(44100).Extensible(1)), 100, 17640,
         false},
        {"extensible, 8-bit PCM", Wave(250, Fmt().Bits(8).Extensible(1)), 250, 2000, false},
        {"extensible, 24 valid bits in 32", Wave(250, k24In32), 250, 8000, false},
        {"extensible, floating point", Wave(250, Fmt().Bits(32).Extensible(3)), 250, 8000, false},
        {"extensible, valid bits not given", Wave(250, Fmt().Format(kExtensible).Extra(ExtensibleTail(1, 0))),
         250, 4000, false},
        {"format chunk with extra bytes", Wave(250, withExtra), 250, 4000, true},
        {"other chunks before, between, with odd length",
         Riff(Chunk("LIST", "INFOabc") + FmtChunk(mono16) + Chunk("junk", "x") + data250), 250, 4000, true},
        {"data cut short: what is there", Wave(250).substr(0, 44 + 1000), 62, 1000, true},
        {"a torn last frame is left out", Wave(250).substr(0, 44 + 1001), 62, 1000, true},
        {"a torn last 24-bit stereo frame is left out", Wave(250, stereo24).substr(0, 44 + 65), 1, 60, false},
        {"not a RIFF file", "this is no sound at all, just some text in a file", -1, 0, false},
        {"RIFF but not WAVE", "RIFF" + LittleEndian(4, 4) + "AVI " + FmtChunk(mono16) + data250, -1, 0, false},
        {"compressed (ADPCM)", Wave(250, Fmt().Format(2)), -1, 0, false},
        {"an unknown format tag", Wave(250, Fmt().Format(0x1234)), -1, 0, false},
        {"16-bit floating point", Wave(250, Fmt().Format(3).Bits(16)), -1, 0, false},
        {"12-bit samples", Wave(250, Fmt().Bits(12)), -1, 0, false},
        {"64-bit integers", Wave(100, Fmt().Bits(64)), -1, 0, false},
        {"no channels", Riff(FmtChunk(kNoChannels) + data250), -1, 0, false},
        {"no sample rate", Riff(FmtChunk(Fmt().Rate(0)) + data250), -1, 0, false},
        {"byte rate contradicts the layout", Wave(250, Fmt().ByteRate(44100)), -1, 0, false},
        {"block align contradicts the layout", Wave(250, Fmt().BlockAlign(4)), -1, 0, false},
        {"odd block align for 24-bit stereo", Wave(250, stereo24.BlockAlign(7)), -1, 0, false},
        {"format chunk too short", Riff(Chunk("fmt ", std::string(12, '\1')) + data250), -1, 0, false},
        {"format chunk longer than the file",
         Riff("fmt " + LittleEndian(1'000'000, 4) + FmtChunk(mono16).substr(8)), -1, 0, false},
        {"extensible without its extension", Wave(250, Fmt().Format(kExtensible)), -1, 0, false},
        {"extensible, extension cut short",
         Wave(250, Fmt().Format(kExtensible).Extra(ExtensibleTail(1, 16).substr(0, 20))), -1, 0, false},
        {"extensible, extension said to be too short",
         Wave(250, Fmt().Format(kExtensible).Extra(ExtensibleTail(1, 16, 20))), -1, 0, false},
        {"extensible, compressed sub-format", Wave(250, Fmt().Extensible(2)), -1, 0, false},
        {"extensible, a GUID of another kind",
         Wave(250, Fmt().Format(kExtensible).Extra(ExtensibleTail(1, 16, 22, std::string(14, '\7')))), -1, 0,
         false},
        {"extensible, more valid bits than the container",
         Wave(250, Fmt().Format(kExtensible).Extra(ExtensibleTail(1, 24))), -1, 0, false},
        {"data before the format", Riff(data250 + FmtChunk(mono16)), -1, 0, false},
        {"no data chunk", Riff(FmtChunk(mono16) + Chunk("LIST", "INFO")), -1, 0, false},
        {"no samples", Riff(FmtChunk(mono16) + Chunk("data", "")), -1, 0, false},
        {"less than one 24-bit stereo frame", Riff(FmtChunk(stereo24) + Chunk("data", "abcde")), -1, 0, false},
        {"a chunk longer than the file", Riff("LIST" + LittleEndian(100000, 4) + "INFO"), -1, 0, false},
        {"empty", "", -1, 0, false},
    };
    for (const Case& c : cases) {
        const std::optional<WaveInfo> info = ParseBytes(c.bytes);
        if (c.durationMs < 0) {
            EXPECT_FALSE(info.has_value()) << c.what;
            continue;
        }
        ASSERT_TRUE(info.has_value()) << c.what;
        EXPECT_EQ(info->DurationMs(), c.durationMs) << c.what;
        EXPECT_EQ(info->dataBytes, c.dataBytes) << c.what;
        EXPECT_EQ(info->PlayableAsIs(), c.asIs) << c.what;
    }
}

TEST(WaveConverter, WritesTheSamplesAs16BitPcm)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        std::string wave;
        int channels;
        int rate;
        std::vector<qint16> samples;
    };
    // Integers keep their top 16 bits, rounding towards minus infinity: -0x123456 becomes -0x1235
    // and -1 stays -1, while 0xFF becomes 0. Unsigned 8-bit values are centred on 128 and
    // multiplied by 256, so 0xFF gives 127 * 256 = 32512. Floats are multiplied by 32768 and
    // clamped: 0.5 gives 16384, but 1.0 would give 32768 and ends at 32767. Int32(0xFFFE0001) is
    // one 16-bit stereo frame, since its low half comes first in the file: 1, then -2.
    const Case cases[] = {
        {"24-bit mono: the top 16 bits",
         WaveOf(Fmt().Bits(24).Rate(44100), Int24(0x7FFFFF) + Int24(-0x800000) + Int24(0x123456)
                                                + Int24(-0x123456) + Int24(-1) + Int24(0xFF) + Int24(0)),
         1, 44100, {32767, -32768, 0x1234, -0x1235, -1, 0, 0}},
        {"32-bit float stereo: scaled, clamped to full scale, NaN silent",
         WaveOf(kFloat.Channels(2).Rate(48000),
                Float32(0.5f) + Float32(-0.5f) + Float32(1.0f) + Float32(-1.0f) + Float32(1.5f) + Float32(-7.0f)
                    + Float32(0.25f) + Float32(inf) + Float32(0.0f) + Float32(nan)),
         2, 48000, {16384, -16384, 32767, -32768, 32767, -32768, 8192, 32767, 0, 0}},
        {"32-bit integers",
         WaveOf(Fmt().Bits(32), Int32(std::numeric_limits<std::int32_t>::max())
                                    + Int32(std::numeric_limits<std::int32_t>::min()) + Int32(0x10000)
                                    + Int32(0xFFFF)),
         1, 8000, {32767, -32768, 1, 0}},
        {"8-bit, which is unsigned", WaveOf(Fmt().Bits(8), std::string("\x00\x80\xFF\x81", 4)), 1, 8000,
         {-32768, 0, 32512, 256}},
        {"16-bit stays as it is", WaveOf(Fmt().Rate(11025), LittleEndian(0x1234, 2) + LittleEndian(0x8000, 2)),
         1, 11025, {0x1234, -32768}},
        {"64-bit float", WaveOf(Fmt().Format(3).Bits(64), Float64(0.25) + Float64(-2.0)), 1, 8000,
         {8192, -32768}},
        {"extensible, 24-bit PCM",
         WaveOf(Fmt().Bits(24).Extensible(1), Int24(0x7FFFFF) + Int24(-0x800000) + Int24(0x400000)), 1, 8000,
         {32767, -32768, 16384}},
        {"extensible, 24 valid bits in 32",
         WaveOf(k24In32, Int32(0x7FFFFF00) + Int32(-256)), 1, 8000, {32767, -1}},
        {"extensible, float stereo",
         WaveOf(Fmt().Bits(32).Channels(2).Rate(22050).Extensible(3), Float32(0.5f) + Float32(2.0f)), 2, 22050,
         {16384, 32767}},
        {"extensible, 16-bit stereo", WaveOf(Fmt().Channels(2).Rate(96000).Extensible(1), Int32(0xFFFE0001)), 2,
         96000, {1, -2}},
        {"extensible, 8-bit", WaveOf(Fmt().Bits(8).Extensible(1), std::string("\x00\xFF", 2)), 1, 8000,
         {-32768, 32512}},
        {"a torn last frame is left out",
         WaveOf(Fmt().Bits(24).Channels(2), Int24(0x100) + Int24(0x200) + "abcde"), 2, 8000, {1, 2}},
        {"a data chunk longer than the file: what is there",
         Riff(FmtChunk(Fmt().Bits(24)) + "data" + LittleEndian(3000, 4) + Int24(0x7FFFFF) + Int24(0x200)),
         1, 8000, {32767, 2}},
        {"other chunks around the samples",
         Riff(Chunk("LIST", "INFOabc") + FmtChunk(kFloat) + Chunk("junk", "x") + Chunk("data", Float32(0.5f))
              + Chunk("LIST", "INFO")),
         1, 8000, {16384}},
    };
    for (const Case& c : cases) {
        const Converted converted = Convert(c.wave);
        ASSERT_TRUE(converted.info.has_value()) << c.what;
        const auto dataBytes = qint64(c.samples.size() * 2);
        // The returned info describes the copy, not the source: channels and rate carry over, but
        // the sample size is 16 bits whatever went in.
        EXPECT_EQ(converted.info->channels, c.channels) << c.what;
        EXPECT_EQ(converted.info->sampleRate, c.rate) << c.what;
        EXPECT_EQ(converted.info->bitsPerSample, 16) << c.what;
        EXPECT_EQ(converted.info->dataBytes, dataBytes) << c.what;
        // What was written is a plain 16-bit file of exactly those samples, which Qt takes as it is.
        const std::optional<WaveInfo> written = ParseBytes(converted.bytes.toStdString());
        ASSERT_TRUE(written.has_value()) << c.what;
        EXPECT_TRUE(written->PlayableAsIs()) << c.what;
        EXPECT_EQ(written->channels, c.channels) << c.what;
        EXPECT_EQ(written->sampleRate, c.rate) << c.what;
        EXPECT_EQ(written->bitsPerSample, 16) << c.what;
        EXPECT_EQ(written->dataBytes, dataBytes) << c.what;
        EXPECT_EQ(written->DurationMs(), converted.info->DurationMs()) << c.what;
        // The exact size shows that chunks such as LIST are not carried over. No pad byte is due,
        // as 16-bit data has an even length.
        EXPECT_EQ(converted.bytes.size(), 44 + dataBytes) << c.what;
        EXPECT_EQ(SamplesOf(converted.bytes), c.samples) << c.what;
    }
}

// Far more samples than fit in one block, with a value for every frame and channel, so that a
// sample lost or repeated at a block's edge shows; the low byte is noise below 16 bits.
TEST(WaveConverter, LongFilesComeThroughWhole)
{
    constexpr int kFrames = 50'000;
    std::string data;
    std::vector<qint16> expected;
    for (int frame = 0; frame < kFrames; ++frame) {
        for (int channel = 0; channel < 2; ++channel) {
            // Stays within -32768 to 32767. The channels differ by 13 in each frame, so swapped
            // channels show up too: frame 0 holds -32768 and -32755.
            const int value = (frame * 7 + channel * 13) % 65536 - 32768;
            // The noise fills just the low byte, so the top 16 bits remain value even when it is
            // negative. The largest result, 32767 * 256 + 255, is the 24-bit maximum.
            data += Int24(value * 256 + (frame & 0xFF));
            expected.push_back(static_cast<qint16>(value));
        }
    }
    const Fmt stereo24 = Fmt().Bits(24).Channels(2).Rate(44100);
    const Converted converted = Convert(WaveOf(stereo24, data));
    ASSERT_TRUE(converted.info.has_value());
    // Whole milliseconds, rounded down: 50000000 / 44100 gives 1133.
    EXPECT_EQ(converted.info->DurationMs(), kFrames * 1000 / 44100);
    EXPECT_EQ(SamplesOf(converted.bytes), expected);
}

TEST(WaveConverter, RefusesWhatItCannotReadAndWhatIsTooLarge)
{
    struct Case {
        const char* what;
        std::string wave;
    };
    // The s suffix keeps the zero bytes in the first literal, where a plain C string would end at
    // the first of them. That row has valid RIFF and WAVE marks but text in place of chunks. The
    // row without a whole frame offers 2 bytes where a frame takes 3.
    const Case cases[] = {
        {"not a wave file", "RIFF\x10\0\0\0WAVEgarbage, not a sound"s},
        {"compressed", Wave(250, Fmt().Format(2))},
        {"extensible, compressed sub-format", Wave(250, Fmt().Extensible(2))},
        {"no channels", Riff(FmtChunk(kNoChannels) + Chunk("data", "abcd"))},
        {"no whole frame", Riff(FmtChunk(Fmt().Bits(24)) + Chunk("data", "ab"))},
        // 8-bit samples double in size: one more than fits.
        {"too large a copy", WaveOf(Fmt().Bits(8), std::string(kMaxConvertedBytes / 2 + 1, '\x80'))},
    };
    for (const Case& c : cases) {
        const Converted converted = Convert(c.wave);
        EXPECT_FALSE(converted.info.has_value()) << c.what;
        // A refusal must come before the first byte is written, also for the oversized copy, so
        // that no partial file is left.
        EXPECT_TRUE(converted.bytes.isEmpty()) << c.what;
    }
}

TEST(WaveConverter, FailsWhenItCannotWrite)
{
    // One whole, readable frame, so that the failure can come from the output alone.
    QByteArray input = Bytes(WaveOf(Fmt().Bits(24), Int24(1)));
    QBuffer in(&input);
    in.open(QIODevice::ReadOnly);
    QByteArray output;
    QBuffer out(&output);
    // Opened for reading, the buffer rejects writes, which stands in for a device that fails.
    out.open(QIODevice::ReadOnly);
    EXPECT_FALSE(ConvertToWave16(in, out).has_value());
}
