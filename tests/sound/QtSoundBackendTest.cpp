// The Qt Multimedia back end: how names find their wave files, the fallback tone, the one current
// effect and the clock tick that gives way, and the reading of wave headers that all of it
// relies on. The tests run with no sound server on purpose: that is the case where Qt never says
// an effect has ended, it makes no noise on a developer's desktop, and it proves that the game
// stays silent rather than failing there.
#include "DefaultTone.h"
#include "QtSoundBackend.h"
#include "TempDir.h"
#include "WaveFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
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

// --- A small wave writer of the test's own, able to write broken files as well.

std::string LittleEndian(std::uint32_t value, int width)
{
    std::string bytes;
    for (int i = 0; i < width; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

std::string Chunk(const std::string& id, const std::string& payload)
{
    std::string chunk = id + LittleEndian(static_cast<std::uint32_t>(payload.size()), 4) + payload;
    if (payload.size() % 2 != 0)
        chunk += '\0';
    return chunk;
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

private:
    Fmt With(std::uint32_t Fmt::*field, std::uint32_t v) const
    {
        Fmt f = *this;
        f.*field = v;
        return f;
    }
};

std::string FmtChunk(const Fmt& f)
{
    const std::uint32_t align = f.blockAlign != 0 ? f.blockAlign : f.channels * f.bits / 8;
    const std::uint32_t byteRate = f.byteRate != 0 ? f.byteRate : f.rate * align;
    return Chunk("fmt ", LittleEndian(f.format, 2) + LittleEndian(f.channels, 2) + LittleEndian(f.rate, 4)
                             + LittleEndian(byteRate, 4) + LittleEndian(align, 2) + LittleEndian(f.bits, 2)
                             + f.extra);
}

std::string Riff(const std::string& chunks)
{
    return "RIFF" + LittleEndian(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

// A quiet square wave of the given length: any sound serves, the tests only need its size.
std::string Samples(const Fmt& f, int milliseconds)
{
    const std::size_t frame = f.channels * f.bits / 8;
    const std::size_t frames = std::size_t(f.rate) * std::size_t(milliseconds) / 1000;
    std::string data(frames * frame, '\0');
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = ((i / frame) / 20) % 2 == 0 ? '\x10' : '\0';
    return data;
}

std::string Wave(int milliseconds, const Fmt& f = {})
{
    return Riff(FmtChunk(f) + Chunk("data", Samples(f, milliseconds)));
}

std::optional<WaveInfo> ParseBytes(const std::string& bytes)
{
    QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return ReadWaveHeader(buffer);
}

} // namespace

TEST(WaveHeader, KnowsThePlayableFilesAndTheirLength)
{
    const Fmt mono16;
    const Fmt stereo8 = Fmt().Channels(2).Rate(11025).Bits(8);
    const Fmt mono32 = Fmt().Rate(22050).Bits(32);
    const Fmt withExtra = Fmt().Extra(std::string(2, '\0'));
    const std::string data250 = Chunk("data", Samples(mono16, 250));
    struct Case {
        const char* what;
        std::string bytes;
        qint64 durationMs; // -1: not playable
        qint64 dataBytes;
    };
    const Case cases[] = {
        {"16-bit mono", Wave(250), 250, 4000},
        {"8-bit stereo", Wave(1000, stereo8), 1000, 22050},
        {"32-bit", Wave(100, mono32), 100, 8820},
        {"format chunk with extra bytes", Wave(250, withExtra), 250, 4000},
        {"other chunks before, between, with odd length",
         Riff(Chunk("LIST", "INFOabc") + FmtChunk(mono16) + Chunk("junk", "x") + data250), 250, 4000},
        {"data cut short: what is there", Wave(250).substr(0, 44 + 1000), 62, 1000},
        {"a torn last frame is left out", Wave(250).substr(0, 44 + 1001), 62, 1000},
        {"not a RIFF file", "this is no sound at all, just some text in a file", -1, 0},
        {"RIFF but not WAVE", "RIFF" + LittleEndian(4, 4) + "AVI " + FmtChunk(mono16) + data250, -1, 0},
        {"compressed (ADPCM)", Wave(250, Fmt().Format(2)), -1, 0},
        {"floating point samples", Wave(250, Fmt().Format(3).Bits(32)), -1, 0},
        {"24-bit samples", Wave(250, Fmt().Bits(24)), -1, 0},
        {"no channels", Riff(FmtChunk(Fmt().Channels(0).BlockAlign(2).ByteRate(16000)) + data250), -1, 0},
        {"byte rate contradicts the layout", Wave(250, Fmt().ByteRate(44100)), -1, 0},
        {"block align contradicts the layout", Wave(250, Fmt().BlockAlign(4)), -1, 0},
        {"format chunk too short", Riff(Chunk("fmt ", std::string(12, '\1')) + data250), -1, 0},
        {"data before the format", Riff(data250 + FmtChunk(mono16)), -1, 0},
        {"no data chunk", Riff(FmtChunk(mono16) + Chunk("LIST", "INFO")), -1, 0},
        {"no samples", Riff(FmtChunk(mono16) + Chunk("data", "")), -1, 0},
        {"a chunk longer than the file", Riff("LIST" + LittleEndian(100000, 4) + "INFO"), -1, 0},
        {"empty", "", -1, 0},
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
    }
}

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
        ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(dir_.path(""))));
    }
    void TearDown() override { QDir::setCurrent(oldCurrent_); }

    // The file the current effect plays, relative to the game folder; "<default>" for the tone.
    std::string Playing(const QtSoundBackend& backend) const
    {
        const QSoundEffect* effect = backend.CurrentEffect();
        if (effect == nullptr)
            return "<nothing>";
        if (!backend.DefaultToneSource().isEmpty() && effect->source() == backend.DefaultToneSource())
            return "<default>";
        const QString file = QFileInfo(effect->source().toLocalFile()).canonicalFilePath();
        const QString root = QFileInfo(QString::fromStdString(dir_.path(""))).canonicalFilePath();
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
        {"junk/float", "<default>"}, // a wave file that Qt cannot play
    };
    QtSoundBackend backend;
    for (const Case& c : cases) {
        backend.Play(c.name, false);
        EXPECT_EQ(Playing(backend), c.plays) << c.name;
        ASSERT_NE(backend.CurrentEffect(), nullptr) << c.name;
        EXPECT_TRUE(backend.CurrentEffect()->isPlaying()) << c.name;
    }
    // Qt itself takes both the game's files and the tone: they load although no server listens.
    for (const std::string name : {"sounds/hit", "sounds/none"}) {
        backend.Play(name, false);
        const QSoundEffect* effect = backend.CurrentEffect();
        EXPECT_TRUE(QTest::qWaitFor([&] { return effect->status() != QSoundEffect::Loading; }, 5000));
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
