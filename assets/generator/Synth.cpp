// SPDX-License-Identifier: GPL-3.0-or-later
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Components above this are left out rather than folded back as aliases.
constexpr double kHighestFrequency = 0.45 * kSampleRate;

void appendLittleEndian(QByteArray& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

} // namespace

Buffer silence(double seconds)
{
    return Buffer(sampleAt(seconds), 0.0);
}

double timeAt(std::size_t i)
{
    return static_cast<double>(i) / kSampleRate;
}

std::size_t sampleAt(double seconds)
{
    return static_cast<std::size_t>(std::ceil(std::max(0.0, seconds) * kSampleRate - 1e-9));
}

double Noise::next()
{
    // Numerical Recipes' constants; the low bits of an LCG are poor, so only the top 24 are used.
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
}

double Noise::between(double low, double high)
{
    return low + (high - low) * (next() + 1.0) / 2.0;
}

Biquad::Biquad(Kind kind, double frequency, double q) : kind_(kind)
{
    tune(frequency, q);
}

void Biquad::tune(double frequency, double q)
{
    const double w0 = kTwoPi * std::clamp(frequency, 1.0, kHighestFrequency) / kSampleRate;
    const double cosW0 = std::cos(w0);
    const double alpha = std::sin(w0) / (2 * q);
    const double a0 = 1 + alpha;
    switch (kind_) {
    case Kind::LowPass:
        b0_ = (1 - cosW0) / 2;
        b1_ = 1 - cosW0;
        b2_ = (1 - cosW0) / 2;
        break;
    case Kind::HighPass:
        b0_ = (1 + cosW0) / 2;
        b1_ = -(1 + cosW0);
        b2_ = (1 + cosW0) / 2;
        break;
    case Kind::BandPass:
        b0_ = alpha;
        b1_ = 0;
        b2_ = -alpha;
        break;
    }
    b0_ /= a0;
    b1_ /= a0;
    b2_ /= a0;
    a1_ = -2 * cosW0 / a0;
    a2_ = (1 - alpha) / a0;
}

double Biquad::process(double x)
{
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

double smoothRise(double t, double length)
{
    if (t <= 0)
        return 0;
    if (t >= length)
        return 1;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / length);
}

double strike(double t, double attack, double decay)
{
    if (t <= 0)
        return 0;
    return smoothRise(t, attack) * std::exp(-t / decay);
}

void addStruck(Buffer& out, double start, double frequency, double gain,
    const std::vector<Partial>& partials, double attack)
{
    for (const Partial& partial : partials) {
        const double f = frequency * partial.ratio;
        if (f >= kHighestFrequency)
            continue;
        // Past a dozen time constants the partial is far below a 16-bit step.
        const std::size_t last = std::min(out.size(), sampleAt(start + attack + 12 * partial.decay));
        for (std::size_t i = sampleAt(start); i < last; ++i) {
            const double t = timeAt(i) - start;
            out[i] += gain * partial.gain * strike(t, attack, partial.decay) * std::sin(kTwoPi * f * t);
        }
    }
}

namespace {

double harmonicGain(const Voice& voice, int k, double level)
{
    double gain = std::pow(1.0 / k, voice.rolloff);
    if (k % 2 == 0)
        gain *= voice.evenGain;
    if (voice.brightensWithLevel)
        gain *= std::pow(level, 0.35 * (k - 1));
    return gain;
}

// One sample of the voice's harmonics at the given phase of the fundamental (radians).
// `frequency` is the highest the fundamental gets; harmonics that would then pass the top of
// the band are left out for the whole note, so none drops out halfway through.
double harmonicSum(const Voice& voice, double phase, double frequency, double level)
{
    double sum = 0;
    for (int k = 1; k <= voice.harmonics && k * frequency < kHighestFrequency; ++k)
        sum += harmonicGain(voice, k, level) * std::sin(k * phase);
    return sum;
}

} // namespace

void addNote(Buffer& out, double start, double length, double frequency, double gain,
    const Voice& voice)
{
    const double maxFrequency = frequency * (1 + voice.vibratoDepth);
    const std::size_t last = std::min(out.size(), sampleAt(start + length + voice.release));
    double phase = 0;
    for (std::size_t i = sampleAt(start); i < last; ++i) {
        const double t = timeAt(i) - start;
        const double level = smoothRise(t, voice.attack) * (1 - smoothRise(t - length, voice.release));
        out[i] += gain * level * harmonicSum(voice, phase, maxFrequency, level);

        double f = frequency;
        if (voice.vibratoRate > 0 && t > voice.vibratoDelay) {
            const double v = t - voice.vibratoDelay;
            // The vibrato fades in over a tenth of a second, as a player's would.
            f *= 1 + voice.vibratoDepth * smoothRise(v, 0.1) * std::sin(kTwoPi * voice.vibratoRate * v);
        }
        phase = std::fmod(phase + kTwoPi * f / kSampleRate, kTwoPi);
    }
}

void addGlide(Buffer& out, double start, double duration, double from, double to, double glide,
    const Voice& voice, const std::function<double(double)>& envelope)
{
    const double highest = std::max(from, to);
    const std::size_t last = std::min(out.size(), sampleAt(start + duration));
    double phase = 0;
    for (std::size_t i = sampleAt(start); i < last; ++i) {
        const double t = timeAt(i) - start;
        const double level = envelope(t);
        out[i] += level * harmonicSum(voice, phase, highest, level);
        const double f = from * std::pow(to / from, std::min(t / glide, 1.0));
        phase = std::fmod(phase + kTwoPi * f / kSampleRate, kTwoPi);
    }
}

void saturate(Buffer& signal, double drive)
{
    double loudest = 0;
    for (const double x : signal)
        loudest = std::max(loudest, std::abs(x));
    if (loudest <= 0 || drive <= 0)
        return;
    for (double& x : signal)
        x = std::tanh(drive * x / loudest) / std::tanh(drive);
}

std::vector<std::int16_t> finish(Buffer signal, double peak, double fadeIn, double fadeOut)
{
    // A low thump leaves a slow offset behind; a gentle high-pass at 20 Hz takes it out
    // without touching anything audible.
    const double r = std::exp(-kTwoPi * 20.0 / kSampleRate);
    double previousIn = 0;
    double previousOut = 0;
    for (double& x : signal) {
        const double y = x - previousIn + r * previousOut;
        previousIn = x;
        previousOut = y;
        x = y;
    }
    // Fading towards the very first and last samples makes both exactly zero: no click when
    // the sound starts, and none when it stops. What is left of the mean is taken out in the
    // shape of the fades, which keeps both ends at zero.
    const std::size_t n = signal.size();
    std::vector<double> fade(n);
    double fadeSum = 0;
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        fade[i] = smoothRise(timeAt(i), fadeIn) * smoothRise(timeAt(n - 1 - i), fadeOut);
        signal[i] *= fade[i];
        fadeSum += fade[i];
        sum += signal[i];
    }
    if (fadeSum > 0) {
        for (std::size_t i = 0; i < n; ++i)
            signal[i] -= sum / fadeSum * fade[i];
    }

    double loudest = 0;
    for (const double x : signal)
        loudest = std::max(loudest, std::abs(x));
    const double scale = loudest > 0 ? peak * 32767.0 / loudest : 0.0;

    std::vector<std::int16_t> samples;
    samples.reserve(n);
    for (const double x : signal) {
        const double value = std::clamp(std::round(x * scale), -32767.0, 32767.0);
        samples.push_back(static_cast<std::int16_t>(value));
    }
    return samples;
}

QByteArray waveFile(const std::vector<std::int16_t>& samples)
{
    constexpr std::uint32_t kChannels = 1;
    constexpr std::uint32_t kBytesPerSample = 2;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);

    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(44 + dataSize));
    bytes.append("RIFF");
    appendLittleEndian(bytes, 36 + dataSize, 4);
    bytes.append("WAVE");

    bytes.append("fmt ");
    appendLittleEndian(bytes, 16, 4);
    appendLittleEndian(bytes, 1, 2);  // integer PCM
    appendLittleEndian(bytes, kChannels, 2);
    appendLittleEndian(bytes, kSampleRate, 4);
    appendLittleEndian(bytes, kSampleRate * kChannels * kBytesPerSample, 4);
    appendLittleEndian(bytes, kChannels * kBytesPerSample, 2);
    appendLittleEndian(bytes, 16, 2);

    bytes.append("data");
    appendLittleEndian(bytes, dataSize, 4);
    for (const std::int16_t sample : samples)
        appendLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
    return bytes;
}

} // namespace synth
