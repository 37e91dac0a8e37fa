// SPDX-License-Identifier: GPL-3.0-or-later
// Building blocks for the synthesised sound effects. Everything works on mono buffers in
// floating point at one fixed rate and is turned into 16-bit samples only at the very end, so
// that mixing never clips on the way.
#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 44100;

using Buffer = std::vector<double>;

// A silent buffer of the given length.
Buffer silence(double seconds);

// Time of sample i, in seconds.
double timeAt(std::size_t i);

// The first sample at or after the given time.
std::size_t sampleAt(double seconds);

// Noise from a fixed seed. Our own generator rather than std::rand or a <random>
// distribution: those differ between standard libraries, and the sounds must come out
// byte-identical on every build.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}

    // Uniform in [-1, 1).
    double next();
    // Uniform in [low, high).
    double between(double low, double high);

private:
    std::uint32_t state_;
};

// The usual second-order audio filter. Coefficients may be changed while it runs, which the
// swept filters rely on; the state carries over.
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };

    Biquad(Kind kind, double frequency, double q);
    void tune(double frequency, double q);
    double process(double x);

private:
    Kind kind_;
    double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Rises from 0 to 1 along half a cosine over `length` seconds; 1 afterwards. Smooth at both
// ends, so an attack shaped by it does not click.
double smoothRise(double t, double length);

// A struck sound: a smooth attack, then an exponential decay with time constant `decay`.
double strike(double t, double attack, double decay);

// One sine component of a struck tone (bell, chime, wood).
struct Partial {
    double ratio;  // frequency relative to the tone's fundamental
    double gain;
    double decay;  // time constant of the exponential decay, seconds
};

// Adds a struck tone made of decaying sines starting at `start` seconds.
void addStruck(Buffer& out, double start, double frequency, double gain,
    const std::vector<Partial>& partials, double attack = 0.002);

// How a held note sounds; harmonic k has the gain (1/k)^rolloff.
struct Voice {
    int harmonics = 8;
    double rolloff = 1.0;
    double evenGain = 1.0;  // below 1 hollows the tone towards a clarinet
    // A brass player's note gets brighter as it gets louder: the upper harmonics are scaled
    // by the envelope to a power that grows with their number.
    bool brightensWithLevel = false;
    double attack = 0.02;
    double release = 0.05;
    double vibratoRate = 0;   // Hz
    double vibratoDepth = 0;  // relative frequency swing
    double vibratoDelay = 0;  // seconds after the start before the vibrato sets in
};

// Adds a held note: `length` seconds at full level, then the voice's release.
void addNote(Buffer& out, double start, double length, double frequency, double gain,
    const Voice& voice);

// Adds a note whose pitch moves from `from` to `to` (Hz) along an exponential curve over
// `glide` seconds and then stays. Its level over time comes from `envelope` alone; the
// voice's attack, release and vibrato play no part.
void addGlide(Buffer& out, double start, double duration, double from, double to, double glide,
    const Voice& voice, const std::function<double(double)>& envelope);

// Soft saturation: the loudest spikes are rounded off, so that a noisy sound normalised to its
// peak is not much quieter than a tone. `drive` 0 leaves the signal unchanged.
void saturate(Buffer& signal, double drive);

// Ready-to-write samples: removes any DC, fades in and out (so the file starts and ends on
// zero), and scales the result to the given peak (a fraction of full scale).
std::vector<std::int16_t> finish(Buffer signal, double peak, double fadeIn, double fadeOut);

// A complete RIFF/WAVE file: PCM, 16 bits, mono, kSampleRate.
QByteArray waveFile(const std::vector<std::int16_t>& samples);

} // namespace synth
