// SPDX-License-Identifier: GPL-3.0-or-later
// The audio back end: how names find their wave files, the fallback tone, the 16-bit clips made
// of every layout, and the one current sound with the clock tick that gives way (reading and
// converting wave files is tested in WaveFileTest.cpp); what it hands on is heard by a recording
// player. The sound server's player runs here with no server on purpose: it makes no noise on a
// developer's desktop, and it proves that the game stays silent rather than failing there (the
// real server is tested by pulse-test-server.sh).
#include "DefaultTone.h"
#include "PulsePlayer.h"
#include "TempDir.h"
#include "WaveBytes.h"
#include "WaveFile.h"
#include "WaveSoundBackend.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// Before any player looks for a server.
const bool kNoSoundServer = [] {
    qputenv("PULSE_SERVER", "unix:/nonexistent/quillmere-test-no-sound-server");
    return true;
}();

} // namespace

TEST(DefaultTone, IsAShortSoftToneThatStartsAndEndsQuietly)
{
    const std::vector<std::int16_t> samples = DefaultToneSamples();
    const double seconds = double(samples.size()) / kDefaultToneRate;
    EXPECT_NEAR(seconds, 0.15, 0.01);
    int peak = 0;
    int crossings = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        peak = std::max(peak, std::abs(int(samples[i])));
        if (i > 0 && (samples[i - 1] < 0) != (samples[i] < 0))
            ++crossings;
    }
    // Soft: well below full scale, yet clearly audible.
    EXPECT_GT(peak, 0.15 * 32767);
    EXPECT_LT(peak, 0.4 * 32767);
    // A tone, not noise: about two zero crossings per period of its 660 Hz.
    EXPECT_NEAR(crossings, 2 * 660 * seconds, 20);
    // No click at either end.
    EXPECT_LT(std::abs(int(samples.front())), 0.01 * 32767);
    EXPECT_LT(std::abs(int(samples.back())), 0.01 * 32767);

    const QByteArray wave = DefaultToneWave();
    const std::optional<WaveInfo> info = ParseBytes(wave.toStdString());
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->sampleRate, kDefaultToneRate);
    EXPECT_EQ(info->bitsPerSample, 16);
    EXPECT_EQ(info->dataBytes, qint64(samples.size() * 2));
    EXPECT_EQ(wave.size(), 44 + qint64(samples.size() * 2));
}

namespace {

// Hears what the back end hands on, in order.
class RecordingPlayer final : public ClipPlayer {
public:
    void Play(std::shared_ptr<const Clip> clip) override { played.push_back(std::move(clip)); }
    std::vector<std::shared_ptr<const Clip>> played;
};

// A game folder of the test's own, made the working directory for the test's lifetime. The
// lengths are far apart so that a mix-up shows.
class WaveSoundBackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        oldCurrent_ = QDir::currentPath();
        QDir(QString::fromStdString(dir_.path(""))).mkpath("sounds");
        dir_.write("sounds/Start2.wav", Wave(2000));
        dir_.write("sounds/hit.wav", Wave(1000));
        dir_.write("sounds/clocktick.wav", Wave(200));
        // Unplayable: a folder by a sound's name, garbage behind a RIFF header, compressed samples.
        QDir(QString::fromStdString(dir_.path(""))).mkpath("bad/hit.wav");
        QDir(QString::fromStdString(dir_.path(""))).mkpath("junk");
        dir_.write("junk/HIT.WAV", "RIFF\x10\0\0\0WAVEgarbage, not a sound"s);
        dir_.write("junk/adpcm.wav", Wave(250, Fmt().Extensible(2)));
        dir_.write("junk/torn.wav", Riff(FmtChunk(Fmt().Bits(24).Channels(2)) + Chunk("data", "abcde")));
        dir_.write("junk/mute.wav", Riff(FmtChunk(Fmt().Channels(0).BlockAlign(2).ByteRate(16000))
                                         + Chunk("data", Samples(Fmt(), 250))));
        // Every layout a player may drop into the game, with known first samples and lengths
        // unlike the others'.
        dir_.write("sounds/plain16.wav", Wave(LittleEndian(0x1234, 2) + LittleEndian(0x8000, 2), 600,
                                              Fmt().Channels(2).Rate(11025)));
        dir_.write("sounds/low8.wav", Wave(LittleEndian(0xFF, 1) + LittleEndian(0x00, 1) + LittleEndian(0x80, 1),
                                           800, Fmt().Bits(8)));
        dir_.write("sounds/right24.wav",
                   Wave(Int24(0x7FFFFF) + Int24(-0x800000) + Int24(0x400000), 700, Fmt().Bits(24).Rate(44100)));
        dir_.write("sounds/wrongfloat.wav",
                   Wave(Float32(0.5f) + Float32(-0.5f) + Float32(1.5f) + Float32(-1.0f), 400,
                        Fmt().Format(3).Bits(32).Channels(2).Rate(48000)));
        dir_.write("sounds/ext24.wav", Wave(Int24(-0x800000) + Int24(0x7FFFFF), 300,
                                            Fmt().Bits(24).Channels(2).Rate(22050).Extensible(1)));
        dir_.write("sounds/extfloat.wav",
                   Wave(Float32(0.25f) + Float32(-2.0f), 500, Fmt().Bits(32).Extensible(3)));
        ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(dir_.path(""))));
    }
    void TearDown() override { QDir::setCurrent(oldCurrent_); }

    // The file a clip was read from, relative to the game folder; "<default>" for the tone.
    std::string FileOf(const std::shared_ptr<const Clip>& clip) const
    {
        if (clip == nullptr)
            return "<nothing>";
        if (clip->file.isEmpty())
            return "<default>";
        const QString root = QFileInfo(QString::fromStdString(dir_.path(""))).canonicalFilePath();
        return QDir(root).relativeFilePath(QFileInfo(clip->file).canonicalFilePath()).toStdString();
    }

    // A back end whose player records into recorder_, on the given clock.
    std::unique_ptr<WaveSoundBackend> Backend(WaveSoundBackend::Clock clock = WaveSoundBackend::SteadyClock())
    {
        auto player = std::make_unique<RecordingPlayer>();
        recorder_ = player.get();
        return std::make_unique<WaveSoundBackend>(std::move(player), std::move(clock));
    }

    TempDir dir_;
    QString oldCurrent_;
    RecordingPlayer* recorder_ = nullptr;
};

} // namespace

TEST_F(WaveSoundBackendTest, NamesFindTheirFilesWithoutRegardToCase)
{
    struct Case {
        std::string name;
        std::string plays;
    };
    const Case cases[] = {
        {"sounds/start2", "sounds/Start2.wav"},
        {"sounds/Start2", "sounds/Start2.wav"},
        {"SOUNDS/START2", "sounds/Start2.wav"},
        {"sounds\\hit", "sounds/hit.wav"},
        {"./sounds/../sounds/clocktick", "sounds/clocktick.wav"},
        {"sounds/start", "<default>"},
        {"sounds/hit.wav", "<default>"},
        {"nosuchfolder/hit", "<default>"},
        {"", "<default>"},
        {"bad/hit", "<default>"},    // a folder by the file's name
        {"junk/hit", "<default>"},   // garbage behind a RIFF header
        {"junk/adpcm", "<default>"}, // compressed
        {"junk/torn", "<default>"},  // not one whole frame
        {"junk/mute", "<default>"},  // no channels
        {"sounds/wrongfloat", "sounds/wrongfloat.wav"}, // floating point, made 16-bit
    };
    const auto backend = Backend();
    for (const Case& c : cases) {
        backend->Play(c.name, false);
        EXPECT_EQ(FileOf(backend->Current()), c.plays) << c.name;
        ASSERT_FALSE(recorder_->played.empty()) << c.name;
        EXPECT_EQ(recorder_->played.back(), backend->Current()) << c.name;
        EXPECT_FALSE(backend->Current()->samples.isEmpty()) << c.name;
    }
    EXPECT_EQ(recorder_->played.size(), std::size(cases));
}

TEST_F(WaveSoundBackendTest, TheWorkingDirectoryAtTheTimeOfTheCallCounts)
{
    const auto backend = Backend();
    backend->Play("sounds/hit", false);
    EXPECT_EQ(FileOf(backend->Current()), "sounds/hit.wav");
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(dir_.path("bad"))));
    backend->Play("sounds/hit", false);
    EXPECT_EQ(FileOf(backend->Current()), "<default>");
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(dir_.path("sounds"))));
    backend->Play("../SOUNDS/hit", false);
    EXPECT_EQ(FileOf(backend->Current()), "sounds/hit.wav");
}

TEST_F(WaveSoundBackendTest, EachFileIsReadOnceAndReused)
{
    const auto backend = Backend();
    backend->Play("sounds/hit", false);
    const std::shared_ptr<const Clip> hit = backend->Current();
    backend->Play("sounds/nothing", false);
    const std::shared_ptr<const Clip> tone = backend->Current();

    // Every second a tick, now and then an answer: the same clips, and the file is not read again
    // (gone from the folder, it still plays).
    ASSERT_TRUE(QFile::remove(QString::fromStdString(dir_.path("sounds/hit.wav"))));
    for (int second = 0; second < 100; ++second) {
        backend->Play("sounds/clocktick", false);
        if (second % 10 == 0) {
            backend->Play(second % 20 == 0 ? "SOUNDS/HIT" : "sounds/hit", false);
            EXPECT_EQ(backend->Current(), hit);
            backend->Play("sounds/still-nothing", false);
            EXPECT_EQ(backend->Current(), tone);
        }
    }
    EXPECT_EQ(recorder_->played.size(), 2u + 100 + 20);
}

// Each case is a little scene on the back end's clock: at a time, a name is asked for, with or
// without noStop, and afterwards one file is the current sound. A sound that is not dropped goes
// to the player, which cuts off the one before.
TEST_F(WaveSoundBackendTest, ASoundThatMustNotInterruptGivesWayForTheCurrentSoundsLength)
{
    struct Step {
        qint64 atMs;
        std::string name;
        bool noStop;
        std::string current;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"a tick while the right-answer sound plays is dropped",
         {{0, "sounds/hit", false, "sounds/hit.wav"}, {999, "sounds/clocktick", true, "sounds/hit.wav"}}},
        {"once its length has passed the tick starts",
         {{0, "sounds/hit", false, "sounds/hit.wav"}, {1000, "sounds/clocktick", true, "sounds/clocktick.wav"}}},
        {"with nothing played yet the tick starts at once",
         {{0, "sounds/clocktick", true, "sounds/clocktick.wav"}}},
        {"a tick gives way to a tick, and lengths count from the last start",
         {{0, "sounds/clocktick", true, "sounds/clocktick.wav"},
          {150, "sounds/hit", true, "sounds/clocktick.wav"},
          {200, "sounds/hit", true, "sounds/hit.wav"},
          {1199, "sounds/clocktick", true, "sounds/hit.wav"},
          {1200, "sounds/clocktick", true, "sounds/clocktick.wav"},
          {1250, "sounds/clocktick", true, "sounds/clocktick.wav"},
          {1400, "sounds/clocktick", true, "sounds/clocktick.wav"},
          {1599, "sounds/hit", true, "sounds/clocktick.wav"}}},
        {"a sound without noStop always cuts in",
         {{0, "sounds/hit", false, "sounds/hit.wav"},
          {10, "sounds/start2", false, "sounds/Start2.wav"},
          {20, "sounds/clocktick", true, "sounds/Start2.wav"},
          {30, "sounds/hit", false, "sounds/hit.wav"}}},
        {"the default tone lasts its own 0.15 s",
         {{0, "sounds/missing", false, "<default>"},
          {149, "sounds/clocktick", true, "<default>"},
          {150, "sounds/clocktick", true, "sounds/clocktick.wav"}}},
        {"a 24-bit file lasts as long as its file",
         {{0, "sounds/right24", false, "sounds/right24.wav"},
          {699, "sounds/clocktick", true, "sounds/right24.wav"},
          {700, "sounds/clocktick", true, "sounds/clocktick.wav"}}},
        {"a floating-point stereo file lasts as long as its file",
         {{0, "sounds/wrongfloat", false, "sounds/wrongfloat.wav"},
          {399, "sounds/clocktick", true, "sounds/wrongfloat.wav"},
          {400, "sounds/clocktick", true, "sounds/clocktick.wav"}}},
        {"a tick for a missing file gives way too, and plays the tone",
         {{0, "sounds/hit", false, "sounds/hit.wav"},
          {500, "sounds/missing", true, "sounds/hit.wav"},
          {1000, "sounds/missing", true, "<default>"}}},
    };
    for (const Case& c : cases) {
        qint64 now = 0;
        const auto backend = Backend([&now] { return now; });
        for (const Step& step : c.steps) {
            now = step.atMs;
            const std::size_t heardBefore = recorder_->played.size();
            const std::shared_ptr<const Clip> before = backend->Current();
            backend->Play(step.name, step.noStop);
            EXPECT_EQ(FileOf(backend->Current()), step.current) << c.what << ", at " << step.atMs;
            // Handed on exactly when it was not dropped.
            const bool dropped = step.noStop && before != nullptr && backend->Current() == before
                                 && recorder_->played.size() == heardBefore;
            EXPECT_EQ(recorder_->played.size(), heardBefore + (dropped ? 0 : 1)) << c.what << ", at " << step.atMs;
            if (!dropped) {
                EXPECT_EQ(recorder_->played.back(), backend->Current()) << c.what << ", at " << step.atMs;
            }
        }
    }
}

// What the player hears is 16-bit PCM of the file: the right format, the right samples.
TEST_F(WaveSoundBackendTest, EveryLayoutBecomesA16BitClip)
{
    struct Case {
        std::string name;
        int channels;
        int rate;
        qint64 durationMs;
        std::vector<qint16> firstSamples;
    };
    const Case cases[] = {
        {"sounds/plain16", 2, 11025, 600, {0x1234, -32768}},
        {"sounds/low8", 1, 8000, 800, {32512, -32768, 0}},
        {"sounds/right24", 1, 44100, 700, {32767, -32768, 16384}},
        {"sounds/wrongfloat", 2, 48000, 400, {16384, -16384, 32767, -32768}},
        {"sounds/ext24", 2, 22050, 300, {-32768, 32767}},
        {"sounds/extfloat", 1, 8000, 500, {8192, -32768}},
    };
    const auto backend = Backend();
    for (const Case& c : cases) {
        backend->Play(c.name, false);
        const std::shared_ptr<const Clip> clip = backend->Current();
        ASSERT_EQ(FileOf(clip), c.name + ".wav");
        EXPECT_EQ(clip->channels, c.channels) << c.name;
        EXPECT_EQ(clip->sampleRate, c.rate) << c.name;
        EXPECT_EQ(clip->durationMs, c.durationMs) << c.name;
        EXPECT_EQ(clip->samples.size(), qsizetype(c.rate) * c.channels * 2 * c.durationMs / 1000) << c.name;
        std::vector<qint16> first;
        for (std::size_t i = 0; i < c.firstSamples.size(); ++i)
            first.push_back(qFromLittleEndian<qint16>(clip->samples.constData() + 2 * i));
        EXPECT_EQ(first, c.firstSamples) << c.name;
    }
}

TEST_F(WaveSoundBackendTest, TheDefaultToneIsTheBuiltInTone)
{
    const auto backend = Backend();
    backend->Play("sounds/missing", false);
    const std::shared_ptr<const Clip> tone = backend->Current();
    const std::vector<std::int16_t> samples = DefaultToneSamples();
    EXPECT_EQ(tone->channels, 1);
    EXPECT_EQ(tone->sampleRate, kDefaultToneRate);
    ASSERT_EQ(tone->samples.size(), qsizetype(samples.size() * 2));
    for (std::size_t i = 0; i < samples.size(); i += 997)
        EXPECT_EQ(qFromLittleEndian<qint16>(tone->samples.constData() + 2 * i), samples[i]) << i;
}

// With no sound server the game plays on in silence: playing returns, nothing is heard, and the
// player goes cleanly (a hang would be caught by the test's time limit).
TEST_F(WaveSoundBackendTest, WithoutASoundServerTheGameStaysSilent)
{
    auto owned = std::make_unique<PulsePlayer>();
    PulsePlayer& player = *owned;
    {
        WaveSoundBackend backend(std::move(owned));
        for (int i = 0; i < 20; ++i) {
            backend.Play(i % 2 == 0 ? "sounds/hit" : "sounds/missing", false);
            backend.Play("sounds/clocktick", true);
        }
        EXPECT_EQ(player.ClipsPlayedOut(), 0);
        EXPECT_EQ(FileOf(backend.Current()), "<default>");
    }
}
