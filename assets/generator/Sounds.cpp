// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sounds.h"

#include "Synth.h"

#include <QSaveFile>

#include <cmath>
#include <numbers>

using namespace synth;

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Every effect peaks at about -1 dBFS, which leaves room for the resampling in the sound
// server. A held tone is much louder than a noise burst of the same peak, so the sustained
// game-over phrase is set lower to match the others; the clock tick, which sounds every second
// of a game, stays well below them all.
constexpr double kPeak = 0.89;
constexpr double kSustainedPeak = 0.75;
constexpr double kTickPeak = 0.5;

// Equal-tempered pitches, Hz.
constexpr double kC3 = 130.81;
constexpr double kC4 = 261.63;
constexpr double kEb4 = 311.13;
constexpr double kG4 = 392.00;
constexpr double kC5 = 523.25;
constexpr double kD5 = 587.33;
constexpr double kE5 = 659.26;
constexpr double kFs5 = 739.99;
constexpr double kG5 = 783.99;
constexpr double kA5 = 880.00;
constexpr double kD6 = 1174.66;
constexpr double kE6 = 1318.51;

// Game start: a bugle-like rising arpeggio, G C E and a held G.
Buffer startFanfare()
{
    Voice brass;
    brass.harmonics = 10;
    brass.brightensWithLevel = true;
    brass.attack = 0.025;
    brass.release = 0.03;

    Buffer out = silence(0.95);
    const double notes[] = {kG4, kC5, kE5};
    for (int i = 0; i < 3; ++i)
        addNote(out, 0.11 * i, 0.09, notes[i], 0.8, brass);

    Voice held = brass;
    held.release = 0.15;
    held.vibratoRate = 5.5;
    held.vibratoDepth = 0.004;
    held.vibratoDelay = 0.15;
    addNote(out, 0.33, 0.45, kG5, 1.0, held);
    return out;
}

// The other game start, also the greeting when the program opens: a D major chord on chimes,
// struck one after another, over a soft pad that swells and dies away.
Buffer startChimes()
{
    Buffer out = silence(1.15);
    const std::vector<Partial> chime = {
        {1.0, 1.0, 0.9}, {2.0, 0.45, 0.5}, {3.0, 0.22, 0.3}, {4.2, 0.12, 0.18}, {5.4, 0.07, 0.1}};
    const double chord[] = {kD5, kFs5, kA5, kD6};
    for (int i = 0; i < 4; ++i)
        addStruck(out, 0.06 * i, chord[i], 0.5, chime);

    for (const double f : chord) {
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = timeAt(i);
            const double swell = smoothRise(t, 0.45) * (1 - smoothRise(t - 0.55, 0.55));
            out[i] += 0.3 * swell * (std::sin(kTwoPi * f * t) + 0.25 * std::sin(kTwoPi * 2 * f * t));
        }
    }
    return out;
}

// Right answer: two quick bell strokes, a fifth apart, going up.
Buffer hitDing()
{
    Buffer out = silence(0.34);
    const std::vector<Partial> bell = {
        {1.0, 1.0, 0.1}, {2.0, 0.35, 0.07}, {3.0, 0.12, 0.045}, {4.2, 0.08, 0.03}};
    addStruck(out, 0.0, kA5, 0.8, bell);
    addStruck(out, 0.075, kE6, 1.0, bell);
    return out;
}

// Wrong answer: a small explosion. Noise whose brightness falls away quickly, a rumble that
// lasts a little longer, a pitch-dropping thump underneath and a few crackles at the start.
Buffer explosion()
{
    Buffer out = silence(0.65);
    Noise noise(0x45585035u);

    Biquad body(Biquad::Kind::LowPass, 4000, 0.7);
    Biquad rumble1(Biquad::Kind::LowPass, 150, 0.7);
    Biquad rumble2(Biquad::Kind::LowPass, 150, 0.7);
    Biquad crackleTone(Biquad::Kind::BandPass, 2500, 1.5);
    double thumpPhase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(i);
        if (i % 32 == 0)
            body.tune(4000 * std::pow(250.0 / 4000.0, std::min(t / 0.5, 1.0)), 0.7);
        double x = 1.0 * strike(t, 0.004, 0.14) * body.process(noise.next());
        x += 2.5 * strike(t, 0.01, 0.25) * rumble2.process(rumble1.process(noise.next()));

        const double thumpFrequency = 45 + 75 * std::exp(-t / 0.08);
        x += 0.9 * strike(t, 0.003, 0.12) * std::sin(thumpPhase);
        thumpPhase = std::fmod(thumpPhase + kTwoPi * thumpFrequency / kSampleRate, kTwoPi);

        const double crackleChance = 0.5 * (noise.next() + 1.0);
        const double impulse = crackleChance < 0.002 * std::exp(-t / 0.1) ? noise.next() : 0.0;
        x += 3.0 * crackleTone.process(impulse);
        out[i] = x;
    }
    saturate(out, 2.5);
    return out;
}

// The other wrong answer: breaking glass. A short knock, a bright hiss, and shards ringing at
// random high pitches, most of them early.
Buffer glassSmash()
{
    Buffer out = silence(0.5);
    Noise noise(0x534d4153u);

    Biquad knock(Biquad::Kind::BandPass, 1200, 0.8);
    Biquad hiss(Biquad::Kind::HighPass, 2500, 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(i);
        out[i] = 1.2 * strike(t, 0.001, 0.025) * knock.process(noise.next())
            + 0.9 * strike(t, 0.002, 0.09) * hiss.process(noise.next());
    }

    for (int shard = 0; shard < 14; ++shard) {
        const double u = noise.between(0, 1);
        const double start = 0.18 * u * u;
        const double frequency = noise.between(2500, 9000);
        const double gain = noise.between(0.15, 0.4);
        const double decay = noise.between(0.02, 0.09);
        addStruck(out, start, frequency, gain, {{1.0, 1.0, decay}, {2.76, 0.3, decay / 2}}, 0.001);
    }
    saturate(out, 2.5);
    return out;
}

// A click that is not taken: a dull, low buzz with a quick decay. The pitch sags a little,
// which makes it sound like a refusal rather than a note.
Buffer refusal()
{
    Buffer out = silence(0.18);
    Biquad dull(Biquad::Kind::LowPass, 900, 0.7);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(i);
        // A square wave built from its odd harmonics, so nothing aliases.
        double square = 0;
        for (int k = 1; k <= 15; k += 2)
            square += std::sin(k * phase) / k;
        out[i] = strike(t, 0.003, 0.08) * dull.process(square);
        const double frequency = 120 + 20 * std::exp(-t / 0.1);
        phase = std::fmod(phase + kTwoPi * frequency / kSampleRate, kTwoPi);
    }
    return out;
}

// Game over: three notes falling down a C minor chord on a hollow, reedy voice.
Buffer fallingPhrase()
{
    Voice reed;
    reed.harmonics = 9;
    reed.rolloff = 1.3;
    reed.evenGain = 0.35;
    reed.attack = 0.03;
    reed.release = 0.06;

    Buffer out = silence(1.3);
    addNote(out, 0.0, 0.24, kG4, 0.9, reed);
    addNote(out, 0.3, 0.24, kEb4, 0.95, reed);

    Voice last = reed;
    last.release = 0.15;
    last.vibratoRate = 5.0;
    last.vibratoDepth = 0.005;
    last.vibratoDelay = 0.15;
    addNote(out, 0.6, 0.5, kC4, 1.0, last);
    return out;
}

// The other game over: a soft tone sliding down two octaves, ending on a low C that rings out.
Buffer slideDown()
{
    Voice soft;
    soft.harmonics = 7;
    soft.rolloff = 2.0;
    soft.evenGain = 0.2;

    Buffer out = silence(1.3);
    addGlide(out, 0.0, 0.8, 700, 175, 0.75, soft, [](double t) {
        return 0.8 * smoothRise(t, 0.02) * (1 - 0.6 * smoothRise(t, 0.75))
            * (1 - smoothRise(t - 0.72, 0.08));
    });

    Voice low;
    low.harmonics = 8;
    low.rolloff = 1.2;
    addGlide(out, 0.72, 0.58, kC3, kC3, 1.0, low, [](double t) {
        return 1.1 * strike(t, 0.015, 0.35);
    });
    return out;
}

// The clock: a small wooden tick. A few damped resonances of the block and a short burst of
// noise for the contact.
Buffer clockTick()
{
    Buffer out = silence(0.05);
    addStruck(out, 0.0, 2200, 1.0, {{1.0, 1.0, 0.006}, {1.55, 0.5, 0.004}, {0.52, 0.35, 0.01}}, 0.0005);

    Noise noise(0x7469636bu);
    Biquad contact(Biquad::Kind::BandPass, 4000, 1.0);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] += 0.4 * strike(timeAt(i), 0.0003, 0.0015) * contact.process(noise.next());
    return out;
}

struct Effect {
    const char* fileName;
    Buffer (*make)();
    double peak;
    double fadeIn;
    double fadeOut;
};

// The file names are the ones the game asks for, letter case included.
const Effect kEffects[] = {
    {"Start.wav", startFanfare, kPeak, 0.005, 0.015},
    {"Start2.wav", startChimes, kPeak, 0.005, 0.02},
    {"hit.wav", hitDing, kPeak, 0.005, 0.015},
    {"exp5.wav", explosion, kPeak, 0.005, 0.02},
    {"smash2.wav", glassSmash, kPeak, 0.005, 0.015},
    {"system.wav", refusal, kPeak, 0.005, 0.015},
    {"end.wav", fallingPhrase, kSustainedPeak, 0.005, 0.02},
    {"exit.wav", slideDown, kPeak, 0.005, 0.02},
    // A 5 ms fade would blunt the tick into a thud; 1 ms still keeps it from clicking.
    {"clocktick.wav", clockTick, kTickPeak, 0.001, 0.008},
};

bool writeFile(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace

bool writeSounds(const QDir& gameDir, QString* error)
{
    const QString folder = gameDir.filePath(QStringLiteral("sounds"));
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot create the folder %1").arg(folder);
        return false;
    }
    for (const Effect& effect : kEffects) {
        const auto samples = finish(effect.make(), effect.peak, effect.fadeIn, effect.fadeOut);
        const QString path = QDir(folder).filePath(QString::fromLatin1(effect.fileName));
        if (!writeFile(path, waveFile(samples), error))
            return false;
    }
    return true;
}
