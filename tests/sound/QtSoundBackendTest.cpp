// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt Multimedia back end: how names find their wave files, the fallback tone, the 16-bit
// copies of files Qt cannot play itself, the one current effect and the clock tick that gives
// way (reading and converting wave files is tested in WaveFileTest.cpp). The tests run with no
// sound server on purpose: that is the case where Qt never says an effect has ended, it makes no
// noise on a developer's desktop, and it proves that the game stays silent rather than failing
// there.
#include "DefaultTone.h"
#include "QtSoundBackend.h"
#include "TempDir.h"
#include "WaveBytes.h"
#include "WaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <QSoundEffect>
#include <QTest>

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

// Before QApplication exists, so before Qt Multimedia first looks for a server.
const bool kNoSoundServer = [] {
    qputenv("PULSE_SERVER", "unix:/nonexistent/quillmere-test-no-sound-server");
    return true;
}();

} // namespace

TEST(StillPlaying, QtsWordCountsOnlyWithinTheSoundsLength)
{
    struct Case {
        bool effectSaysPlaying;
        qint64 elapsedMs;
        qint64 durationMs;
        bool stillPlaying;
    };
    const Case cases[] = {
        {true, 0, 500, true},      {true, 499, 500, true},    {true, 500, 500, false},
        {true, 86400000, 500, false}, {false, 0, 500, false}, {false, 499, 500, false},
        {true, 0, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StillPlaying(c.effectSaysPlaying, c.elapsedMs, c.durationMs), c.stillPlaying)
            << c.effectSaysPlaying << " " << c.elapsedMs << " " << c.durationMs;
}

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

// A game folder of the test's own, made the working directory for the test's lifetime. The
// lengths are far apart so that a mix-up shows.
class QtSoundBackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        oldCurrent_ = QDir::currentPath();
        QDir(QString::fromStdString(dir_.path(""))).mkpath("sounds");
        dir_.write("sounds/Start2.wav", Wave(2000));
        dir_.write("sounds/hit.wav", Wave(1000));
        dir_.write("sounds/clocktick.wav", Wave(200));
        // Unplayable: a folder by a sound's name, garbage behind a RIFF header, samples Qt refuses.
        QDir(QString::fromStdString(dir_.path(""))).mkpath("bad/hit.wav");
        QDir(QString::fromStdString(dir_.path(""))).mkpath("junk");
        dir_.write("junk/HIT.WAV", "RIFF\x10\0\0\0WAVEgarbage, not a sound"s);
        dir_.write("junk/float.wav", Wave(250, Fmt().Format(3).Bits(32)));
        dir_.write("junk/adpcm.wav", Wave(250, Fmt().Extensible(2)));
        dir_.write("junk/torn.wav", Riff(FmtChunk(Fmt().Bits(24).Channels(2)) + Chunk("data", "abcde")));
        dir_.write("junk/mute.wav", Riff(FmtChunk(Fmt().Channels(0).BlockAlign(2).ByteRate(16000))
                                         + Chunk("data", Samples(Fmt(), 250))));
        // Formats Qt cannot play itself, with known first samples and lengths unlike the others'.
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

    // The file the current effect plays, relative to the game folder; "<default>" for the tone,
    // "<copy>" for a file outside the game folder (a 16-bit copy).
    std::string Playing(const QtSoundBackend& backend) const
    {
        const QSoundEffect* effect = backend.CurrentEffect();
        if (effect == nullptr)
            return "<nothing>";
        if (!backend.DefaultToneSource().isEmpty() && effect->source() == backend.DefaultToneSource())
            return "<default>";
        const QString file = QFileInfo(effect->source().toLocalFile()).canonicalFilePath();
        const QString root = QFileInfo(QString::fromStdString(dir_.path(""))).canonicalFilePath();
        if (!file.startsWith(root + u'/'))
            return "<copy>";
        return QDir(root).relativeFilePath(file).toStdString();
    }

    TempDir dir_;
    QString oldCurrent_;
};

} // namespace

TEST_F(QtSoundBackendTest, NamesFindTheirFilesWithoutRegardToCase)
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
        {"bad/hit", "<default>"},   // a folder by the file's name
        {"junk/hit", "<default>"},  // garbage behind a RIFF header
        {"junk/adpcm", "<default>"}, // compressed
        {"junk/torn", "<default>"},  // not one whole frame
        {"junk/mute", "<default>"},  // no channels
        {"junk/float", "<copy>"},    // a wave file that Qt cannot play itself
    };
    QtSoundBackend backend;
    for (const Case& c : cases) {
        backend.Play(c.name, false);
        EXPECT_EQ(Playing(backend), c.plays) << c.name;
        ASSERT_NE(backend.CurrentEffect(), nullptr) << c.name;
        EXPECT_TRUE(backend.CurrentEffect()->isPlaying()) << c.name;
    }
    // Qt itself takes both the game's files and the tone: they load although no server listens.
    for (const std::string name : {"sounds/hit", "sounds/none", "sounds/right24", "sounds/extfloat"}) {
        backend.Play(name, false);
        const QSoundEffect* effect = backend.CurrentEffect();
        EXPECT_TRUE(QTest::qWaitFor([&] { return effect->status() != QSoundEffect::Loading; }, 30000));
        EXPECT_EQ(effect->status(), QSoundEffect::Ready) << name;
    }
}

TEST_F(QtSoundBackendTest, TheWorkingDirectoryAtTheTimeOfTheCallCounts)
{
    QtSoundBackend backend;
    backend.Play("sounds/hit", false);
    EXPECT_EQ(Playing(backend), "sounds/hit.wav");
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(dir_.path("bad"))));
    backend.Play("sounds/hit", false);
    EXPECT_EQ(Playing(backend), "<default>");
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(dir_.path("sounds"))));
    backend.Play("../SOUNDS/hit", false);
    EXPECT_EQ(Playing(backend), "sounds/hit.wav");
}

TEST_F(QtSoundBackendTest, EachFileIsLoadedOnceAndReused)
{
    QtSoundBackend backend;
    backend.Play("sounds/hit", false);
    QSoundEffect* hit = backend.CurrentEffect();
    backend.Play("sounds/nothing", false);
    QSoundEffect* tone = backend.CurrentEffect();
    ASSERT_NE(hit, nullptr);
    ASSERT_NE(tone, nullptr);
    const QUrl toneSource = backend.DefaultToneSource();
    EXPECT_TRUE(QFileInfo::exists(toneSource.toLocalFile()));

    // Every second a tick, now and then an answer: no new effect, no new tone file.
    for (int second = 0; second < 100; ++second) {
        backend.Play("sounds/clocktick", false);
        if (second % 10 == 0) {
            backend.Play(second % 20 == 0 ? "SOUNDS/HIT" : "sounds/hit", false);
            EXPECT_EQ(backend.CurrentEffect(), hit);
            backend.Play("sounds/still-nothing", false);
            EXPECT_EQ(backend.CurrentEffect(), tone);
        }
    }
    EXPECT_EQ(backend.findChildren<QSoundEffect*>().size(), 3);
    EXPECT_EQ(backend.DefaultToneSource(), toneSource);
}

TEST_F(QtSoundBackendTest, ANewSoundCutsOffTheCurrentOne)
{
    QtSoundBackend backend;
    backend.Play("sounds/Start2", false);
    QSoundEffect* start = backend.CurrentEffect();
    ASSERT_TRUE(start->isPlaying());
    backend.Play("sounds/hit", false);
    EXPECT_FALSE(start->isPlaying());
    EXPECT_TRUE(backend.CurrentEffect()->isPlaying());
    EXPECT_EQ(Playing(backend), "sounds/hit.wav");
}

// Each case is a little scene on the back end's clock: at a time, a name is asked for, with or
// without noStop, and afterwards one file is the current sound. A sound that was cut off has
// stopped; one that a dropped sound left alone still plays.
TEST_F(QtSoundBackendTest, ASoundThatMustNotInterruptGivesWayForTheCurrentSoundsLength)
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
        {"once its length has passed the tick starts, though Qt still says it plays",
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
        {"a copy lasts as long as its file: 24-bit mono",
         {{0, "sounds/right24", false, "<copy>"},
          {699, "sounds/clocktick", true, "<copy>"},
          {700, "sounds/clocktick", true, "sounds/clocktick.wav"}}},
        {"a copy lasts as long as its file: float stereo",
         {{0, "sounds/wrongfloat", false, "<copy>"},
          {399, "sounds/clocktick", true, "<copy>"},
          {400, "sounds/clocktick", true, "sounds/clocktick.wav"}}},
        {"a tick for a missing file gives way too, and plays the tone",
         {{0, "sounds/hit", false, "sounds/hit.wav"},
          {500, "sounds/missing", true, "sounds/hit.wav"},
          {1000, "sounds/missing", true, "<default>"}}},
    };
    for (const Case& c : cases) {
        qint64 now = 0;
        QtSoundBackend backend([&now] { return now; });
        for (const Step& step : c.steps) {
            now = step.atMs;
            QSoundEffect* before = backend.CurrentEffect();
            backend.Play(step.name, step.noStop);
            QSoundEffect* after = backend.CurrentEffect();
            EXPECT_EQ(Playing(backend), step.current) << c.what << ", at " << step.atMs;
            ASSERT_NE(after, nullptr);
            EXPECT_TRUE(after->isPlaying()) << c.what << ", at " << step.atMs;
            if (before != nullptr && before != after) {
                EXPECT_FALSE(before->isPlaying()) << c.what << ", at " << step.atMs;
            }
        }
    }
}

TEST_F(QtSoundBackendTest, ASoundThatHasEndedMakesWayAtOnce)
{
    qint64 now = 0;
    QtSoundBackend backend([&now] { return now; });
    backend.Play("sounds/Start2", false);
    now = 10;
    backend.Play("sounds/clocktick", true);
    EXPECT_EQ(Playing(backend), "sounds/Start2.wav");
    // What the end of playback looks like to the back end.
    backend.CurrentEffect()->stop();
    now = 20;
    backend.Play("sounds/clocktick", true);
    EXPECT_EQ(Playing(backend), "sounds/clocktick.wav");
}

// What the player hears is the 16-bit copy of the file: the right format, the right samples.
TEST_F(QtSoundBackendTest, FilesQtCannotPlayItselfPlayFromA16BitCopy)
{
    struct Case {
        std::string name;
        int channels;
        int rate;
        qint64 durationMs;
        std::vector<qint16> firstSamples;
    };
    const Case cases[] = {
        {"sounds/right24", 1, 44100, 700, {32767, -32768, 16384}},
        {"sounds/wrongfloat", 2, 48000, 400, {16384, -16384, 32767, -32768}},
        {"sounds/ext24", 2, 22050, 300, {-32768, 32767}},
        {"sounds/extfloat", 1, 8000, 500, {8192, -32768}},
    };
    auto backend = std::make_unique<QtSoundBackend>();
    QStringList copies;
    for (const Case& c : cases) {
        backend->Play(c.name, false);
        ASSERT_EQ(Playing(*backend), "<copy>") << c.name;
        EXPECT_TRUE(backend->CurrentEffect()->isPlaying()) << c.name;
        const QString copy = backend->CurrentEffect()->source().toLocalFile();
        EXPECT_FALSE(copies.contains(copy)) << c.name;
        copies.append(copy);

        QFile file(copy);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
        const QByteArray bytes = file.readAll();
        const std::optional<WaveInfo> info = ParseBytes(bytes.toStdString());
        ASSERT_TRUE(info.has_value()) << c.name;
        EXPECT_TRUE(info->PlayableAsIs()) << c.name;
        EXPECT_EQ(info->bitsPerSample, 16) << c.name;
        EXPECT_EQ(info->channels, c.channels) << c.name;
        EXPECT_EQ(info->sampleRate, c.rate) << c.name;
        EXPECT_EQ(info->DurationMs(), c.durationMs) << c.name;
        std::vector<qint16> first;
        for (std::size_t i = 0; i < c.firstSamples.size(); ++i)
            first.push_back(qFromLittleEndian<qint16>(bytes.constData() + 44 + 2 * i));
        EXPECT_EQ(first, c.firstSamples) << c.name;
    }

    // Converted once: asked for again, the same effect plays the same copy.
    backend->Play("sounds/right24", false);
    QSoundEffect* effect = backend->CurrentEffect();
    backend->Play("sounds/hit", false);
    backend->Play("SOUNDS/RIGHT24", false);
    EXPECT_EQ(backend->CurrentEffect(), effect);
    EXPECT_EQ(effect->source().toLocalFile(), copies.front());
    EXPECT_EQ(QDir(QFileInfo(copies.front()).path()).entryList(QDir::Files).size(),
              qsizetype(std::size(cases)));

    // The copies go with the back end.
    for (const QString& copy : copies)
        EXPECT_TRUE(QFileInfo::exists(copy));
    backend.reset();
    for (const QString& copy : copies)
        EXPECT_FALSE(QFileInfo::exists(copy));
}
