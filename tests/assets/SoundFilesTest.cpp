// SPDX-License-Identifier: GPL-3.0-or-later
// The generated sound effects, read back with a wave reader of the test's own. The game's sound
// service decodes the files itself and takes only plain 16-bit PCM, so the format is checked
// strictly; the rest checks that each effect is clean to play (no clicks, no clipping, no DC)
// and has the shape it stands for.
#include "Sounds.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kFullScale = 32768.0;

struct Wave {
    std::vector<std::int16_t> samples;
    double seconds() const { return static_cast<double>(samples.size()) / kRate; }
};

std::uint32_t readLittleEndian(const QByteArray& bytes, qsizetype at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes.at(at + i));
    return value;
}

// Walks the RIFF chunks the way a decoder does; anything but mono 16-bit PCM at 44.1 kHz is
// reported as a problem.
std::optional<Wave> parseWave(const QByteArray& bytes, std::string* problem)
{
    const auto fail = [problem](const std::string& what) {
        *problem = what;
        return std::nullopt;
    };
    if (bytes.size() < 12 || bytes.left(4) != "RIFF" || bytes.mid(8, 4) != "WAVE")
        return fail("no RIFF/WAVE header");
    if (readLittleEndian(bytes, 4, 4) != static_cast<std::uint32_t>(bytes.size() - 8))
        return fail("RIFF size does not match the file size");

    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = readLittleEndian(bytes, at + 4, 4);
        const qsizetype body = at + 8;
        if (body + size > bytes.size())
            return fail("chunk " + id.toStdString() + " runs past the end of the file");
        if (id == "fmt ") {
            if (size < 16)
                return fail("fmt chunk too short");
            const auto format = readLittleEndian(bytes, body, 2);
            const auto channels = readLittleEndian(bytes, body + 2, 2);
            const auto rate = readLittleEndian(bytes, body + 4, 4);
            const auto byteRate = readLittleEndian(bytes, body + 8, 4);
            const auto blockAlign = readLittleEndian(bytes, body + 12, 2);
            const auto bits = readLittleEndian(bytes, body + 14, 2);
            if (format != 1)
                return fail("not integer PCM");
            if (channels != 1 || bits != 16 || rate != kRate)
                return fail("not mono 16-bit 44100 Hz");
            if (blockAlign != 2 || byteRate != 2 * kRate)
                return fail("block align or byte rate inconsistent");
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return fail("data before fmt");
            if (size % 2 != 0)
                return fail("data is not whole samples");
            Wave wave;
            for (qsizetype i = 0; i < size; i += 2)
                wave.samples.push_back(static_cast<std::int16_t>(readLittleEndian(bytes, body + i, 2)));
            return wave;
        }
        at = body + size + (size % 2);
    }
    return fail("no data chunk");
}

double toDb(double amplitude)
{
    return 20 * std::log10(std::max(amplitude, 1e-9) / kFullScale);
}

double rms(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to)
{
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += static_cast<double>(s[i]) * s[i];
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
}

// Loudness as a listener meets it: the loudest 50 ms of the effect.
double loudestWindowDb(const std::vector<std::int16_t>& s, std::size_t window = kRate / 20)
{
    window = std::min(window, s.size());
    double loudest = 0;
    for (std::size_t from = 0; from + window <= s.size(); from += kRate / 200)
        loudest = std::max(loudest, rms(s, from, from + window));
    return toDb(loudest);
}

// The strongest frequency, 50 Hz to 5 kHz, in a Hann-windowed stretch starting at `seconds`.
double dominantFrequency(const std::vector<std::int16_t>& s, double seconds)
{
    constexpr std::size_t kLength = 2048;
    const auto from = static_cast<std::size_t>(seconds * kRate);
    if (from + kLength > s.size())
        return 0;
    std::vector<double> x(kLength);
    for (std::size_t i = 0; i < kLength; ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / kLength);
        x[i] = hann * s[from + i];
    }
    double best = 0;
    double bestPower = -1;
    for (double f = 50; f <= 5000; f += 1) {
        // Goertzel: the power of one DFT bin without computing the others.
        const double coefficient = 2 * std::cos(2 * std::numbers::pi * f / kRate);
        double s1 = 0;
        double s2 = 0;
        for (const double v : x) {
            const double s0 = v + coefficient * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
        if (power > bestPower) {
            bestPower = power;
            best = f;
        }
    }
    return best;
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Limits {
    const char* name;
    double minSeconds;
    double maxSeconds;  // exclusive
    double minPeakDb;
    double maxPeakDb;
};

// The tick sounds every second of a game: short enough to be over long before the next one,
// and quieter than the rest.
const Limits kEffects[] = {
    {"Start.wav", 0.6, 1.0, -3, 0},
    {"Start2.wav", 0.8, 1.5, -3, 0},
    {"hit.wav", 0.2, 0.45, -3, 0},
    {"exp5.wav", 0.4, 0.9, -3, 0},
    {"smash2.wav", 0.35, 0.8, -3, 0},
    {"system.wav", 0.15, 0.2, -3, 0},
    {"end.wav", 0.9, 1.6, -3, 0},
    {"exit.wav", 0.9, 1.6, -3, 0},
    {"clocktick.wav", 0.02, 0.1, -9, -3},
};

class SoundFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        QString error;
        ASSERT_TRUE(writeSounds(QDir(dir_.path()), &error)) << error.toStdString();
    }

    QString path(const QString& name) const { return dir_.path() + "/sounds/" + name; }

    Wave load(const char* name) const
    {
        std::string problem;
        const auto wave = parseWave(readBytes(path(QString::fromLatin1(name))), &problem);
        EXPECT_TRUE(wave.has_value()) << name << ": " << problem;
        return wave.value_or(Wave{});
    }

    QTemporaryDir dir_;
};

TEST_F(SoundFilesTest, FolderHoldsExactlyTheNineEffects)
{
    QStringList expected;
    for (const Limits& effect : kEffects)
        expected << QString::fromLatin1(effect.name);
    expected.sort();
    QStringList written = QDir(dir_.path() + "/sounds").entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    written.sort();
    EXPECT_EQ(written, expected);
}

TEST_F(SoundFilesTest, EveryEffectIsCleanPcmWithinItsLimits)
{
    for (const Limits& effect : kEffects) {
        SCOPED_TRACE(effect.name);
        const Wave wave = load(effect.name);
        const auto& s = wave.samples;
        ASSERT_FALSE(s.empty());

        EXPECT_GE(wave.seconds(), effect.minSeconds);
        EXPECT_LT(wave.seconds(), effect.maxSeconds);

        int peak = 0;
        double sum = 0;
        for (const std::int16_t v : s) {
            peak = std::max(peak, std::abs(static_cast<int>(v)));
            sum += v;
        }
        EXPECT_LT(peak, 32767) << "clipped";
        EXPECT_GE(toDb(peak), effect.minPeakDb);
        EXPECT_LE(toDb(peak), effect.maxPeakDb);

        // A sound that starts or stops away from zero clicks, and so does one that jumps to
        // full level right after a zero first sample: both ends have to ramp.
        EXPECT_LT(std::abs(s.front()), 50);
        EXPECT_LT(std::abs(s.back()), 50);
        const std::size_t ramp = kRate / 4000;
        int startLevel = 0;
        int endLevel = 0;
        for (std::size_t i = 0; i < ramp && i < s.size(); ++i) {
            startLevel = std::max(startLevel, std::abs(static_cast<int>(s[i])));
            endLevel = std::max(endLevel, std::abs(static_cast<int>(s[s.size() - 1 - i])));
        }
        EXPECT_LT(startLevel, 0.15 * peak);
        EXPECT_LT(endLevel, 0.15 * peak);

        EXPECT_GT(toDb(rms(s, 0, s.size())), -40.0) << "close to silence";
        // An offset of 1/1000 of full scale would already thump at start and stop.
        EXPECT_LT(std::abs(sum / static_cast<double>(s.size())), 32.0) << "DC offset";
    }
}

TEST_F(SoundFilesTest, EffectsAreAboutEquallyLoudAndTheTickIsQuieter)
{
    double quietest = 0;
    double loudest = -200;
    for (const Limits& effect : kEffects) {
        if (std::string(effect.name) == "clocktick.wav")
            continue;
        SCOPED_TRACE(effect.name);
        const double db = loudestWindowDb(load(effect.name).samples);
        quietest = std::min(quietest, db);
        loudest = std::max(loudest, db);
    }
    EXPECT_LE(loudest - quietest, 6.0);
    // The tick is shorter than the window; over its own length it has to stay below the rest.
    const Wave tick = load("clocktick.wav");
    EXPECT_LT(toDb(rms(tick.samples, 0, tick.samples.size())), quietest);
}

TEST_F(SoundFilesTest, StruckEffectsDieAway)
{
    for (const char* name : {"hit.wav", "exp5.wav", "smash2.wav", "system.wav", "clocktick.wav"}) {
        SCOPED_TRACE(name);
        const auto s = load(name).samples;
        ASSERT_GT(s.size(), 100u);
        const std::size_t window = s.size() / 10;
        const double start = loudestWindowDb({s.begin(), s.begin() + static_cast<long>(s.size() / 2)}, window);
        const double tail = toDb(rms(s, s.size() - s.size() / 4, s.size()));
        EXPECT_LT(tail, start - 12.0);
    }
}

TEST_F(SoundFilesTest, MelodiesMoveTheWayTheyMean)
{
    struct Contour {
        const char* name;
        double early;   // seconds
        double late;    // seconds
        double minSemitones;
        double maxSemitones;
    };
    // Start climbs an octave G4 to G5, the ding goes up a fifth, the game-over phrases fall.
    const Contour contours[] = {
        {"Start.wav", 0.02, 0.5, 11, 13},
        {"hit.wav", 0.01, 0.15, 6, 8},
        {"end.wav", 0.03, 0.75, -8, -6},
        {"exit.wav", 0.03, 0.9, -30, -20},
    };
    for (const Contour& c : contours) {
        SCOPED_TRACE(c.name);
        const auto s = load(c.name).samples;
        const double early = dominantFrequency(s, c.early);
        const double late = dominantFrequency(s, c.late);
        ASSERT_GT(early, 0);
        ASSERT_GT(late, 0);
        const double semitones = 12 * std::log2(late / early);
        EXPECT_GE(semitones, c.minSemitones) << early << " Hz to " << late << " Hz";
        EXPECT_LE(semitones, c.maxSemitones) << early << " Hz to " << late << " Hz";
    }
}

// The game picks one of two files at random; two copies of one sound would hide that.
TEST_F(SoundFilesTest, AlternativesSoundDifferent)
{
    const std::pair<const char*, const char*> pairs[] = {
        {"Start.wav", "Start2.wav"}, {"exp5.wav", "smash2.wav"}, {"end.wav", "exit.wav"}};
    for (const auto& [first, second] : pairs) {
        SCOPED_TRACE(std::string(first) + " / " + second);
        const auto a = load(first).samples;
        const auto b = load(second).samples;
        const std::size_t n = std::min(a.size(), b.size());
        double ab = 0;
        double aa = 0;
        double bb = 0;
        for (std::size_t i = 0; i < n; ++i) {
            ab += static_cast<double>(a[i]) * b[i];
            aa += static_cast<double>(a[i]) * a[i];
            bb += static_cast<double>(b[i]) * b[i];
        }
        ASSERT_GT(aa * bb, 0);
        EXPECT_LT(std::abs(ab / std::sqrt(aa * bb)), 0.5);
    }
}

TEST_F(SoundFilesTest, TwoRunsWriteIdenticalBytes)
{
    QTemporaryDir again;
    ASSERT_TRUE(again.isValid());
    QString error;
    ASSERT_TRUE(writeSounds(QDir(again.path()), &error)) << error.toStdString();
    for (const Limits& effect : kEffects) {
        SCOPED_TRACE(effect.name);
        const QString name = QString::fromLatin1(effect.name);
        const QByteArray first = readBytes(path(name));
        EXPECT_FALSE(first.isEmpty());
        EXPECT_EQ(first, readBytes(again.path() + "/sounds/" + name));
    }
}

TEST(SoundFilesFailureTest, BlockedPathsAreReported)
{
    // The folder itself taken by a file, and one effect's name taken by a folder.
    QTemporaryDir fileAsFolder;
    ASSERT_TRUE(fileAsFolder.isValid());
    QFile blocker(fileAsFolder.path() + "/sounds");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QTemporaryDir folderAsFile;
    ASSERT_TRUE(folderAsFile.isValid());
    ASSERT_TRUE(QDir().mkpath(folderAsFile.path() + "/sounds/hit.wav"));

    for (const QTemporaryDir* dir : {&fileAsFolder, &folderAsFile}) {
        SCOPED_TRACE(dir->path().toStdString());
        QString error;
        EXPECT_FALSE(writeSounds(QDir(dir->path()), &error));
        EXPECT_FALSE(error.isEmpty());
    }
}

} // namespace
