// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColourVision.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace colourvision {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes 2009, severity 1.0.
constexpr Matrix Protanopia{{
    {0.152286, 1.052583, -0.204868},
    {0.114503, 0.786281, 0.099216},
    {-0.003882, -0.048116, 1.051998},
}};
// Each row gives one output channel from linear red, green and blue. The rows sum to 1 but for
// rounding, which keeps greys grey.
constexpr Matrix Deuteranopia{{
    {0.367322, 0.860646, -0.227968},
    {0.280085, 0.672501, 0.047413},
    {-0.011820, 0.042940, 0.968881},
}};

double decode(double channel)
{
    const double c = channel / 255;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The matrices can leave the gamut: pure red under protanopia has a linear blue of -0.003882,
// which unclamped would encode to about -12.8. The result is not rounded to a whole channel value.
double encode(double linear)
{
    const double c = std::clamp(linear, 0.0, 1.0);
    return 255 * (c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055);
}

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

double degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

// atan2 as an angle of 0..360 degrees.
double hueAngle(double b, double a)
{
    // With signed zeros atan2 may give 180 degrees, so a colour without hue is pinned to 0, which
    // the hue mean in ciede2000 relies on.
    if (a == 0 && b == 0)
        return 0;
    const double h = degrees(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
}

double pow7(double x)
{
    return std::pow(x, 7);
}

} // namespace

Rgb rgbOf(const QColor& colour)
{
    return {double(colour.red()), double(colour.green()), double(colour.blue())};
}

Rgb seenAs(Vision vision, Rgb colour)
{
    if (vision == Vision::Normal)
        return colour;
    // Every vision but Normal and Protanopia takes the Deuteranopia matrix, so a further
    // enumerator needs its own choice here.
    const Matrix& m = vision == Vision::Protanopia ? Protanopia : Deuteranopia;
    const std::array<double, 3> linear{decode(colour.r), decode(colour.g), decode(colour.b)};
    std::array<double, 3> seen{};
    for (std::size_t row = 0; row < 3; ++row)
        seen[row] = m[row][0] * linear[0] + m[row][1] * linear[1] + m[row][2] * linear[2];
    return {encode(seen[0]), encode(seen[1]), encode(seen[2])};
}

Lab labOf(Rgb colour)
{
    const double r = decode(colour.r);
    const double g = decode(colour.g);
    const double b = decode(colour.b);
    // sRGB to XYZ, then relative to the D65 white.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    // No division here: the white's Y is 1, the sum of these coefficients.
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    // The two branches meet at epsilon: kappa * epsilon is 8, and (8 + 16) / 116 equals the cube
    // root, 6/29.
    const auto f = [](double t) {
        constexpr double epsilon = 216.0 / 24389;
        constexpr double kappa = 24389.0 / 27;
        return t > epsilon ? std::cbrt(t) : (kappa * t + 16) / 116;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double ciede2000(Lab first, Lab second)
{
    const double c1 = std::hypot(first.a, first.b);
    const double c2 = std::hypot(second.a, second.b);
    const double cMean = (c1 + c2) / 2;
    // Stretches the a axis for weak colours: g nears 0.5 at chroma 0 and falls towards 0 for
    // strong ones. Chroma and hue are then taken afresh from the stretched values.
    const double g = 0.5 * (1 - std::sqrt(pow7(cMean) / (pow7(cMean) + pow7(25))));
    const double a1 = (1 + g) * first.a;
    const double a2 = (1 + g) * second.a;
    const double cp1 = std::hypot(a1, first.b);
    const double cp2 = std::hypot(a2, second.b);
    const double h1 = hueAngle(first.b, a1);
    const double h2 = hueAngle(second.b, a2);
    const bool achromatic = cp1 * cp2 == 0;

    const double dL = second.L - first.L;
    const double dC = cp2 - cp1;
    // The hue difference goes the shorter way round: from 350 to 10 degrees is -340, which becomes
    // 20.
    double dh = achromatic ? 0 : h2 - h1;
    if (dh > 180)
        dh -= 360;
    else if (dh < -180)
        dh += 360;
    const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(radians(dh / 2));

    const double lMean = (first.L + second.L) / 2;
    const double cpMean = (cp1 + cp2) / 2;
    // If one colour is grey its hue is 0, so the plain sum is already the other's hue and must not
    // be halved.
    double hMean = h1 + h2;
    if (!achromatic) {
        // Hues more than 180 apart average across 0: 350 and 10 give 0, 340 and 10 give 355, not
        // 175.
        if (std::abs(h1 - h2) <= 180)
            hMean = (h1 + h2) / 2;
        else
            hMean = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(radians(hMean - 30)) + 0.24 * std::cos(radians(2 * hMean))
        + 0.32 * std::cos(radians(3 * hMean + 6)) - 0.20 * std::cos(radians(4 * hMean - 63));
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double rC = 2 * std::sqrt(pow7(cpMean) / (pow7(cpMean) + pow7(25)));
    // Lightness differences count fully at a mean of 50 and less towards black or white, where sL
    // reaches about 1.75.
    const double sL = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
    const double sC = 1 + 0.045 * cpMean;
    const double sH = 1 + 0.015 * cpMean * t;
    // Couples chroma and hue for blues, around a mean hue of 275. It stays between -1.74 and 0, so
    // the sum under the final root cannot turn negative.
    const double rT = -std::sin(radians(2 * dTheta)) * rC;
    const double l = dL / sL;
    const double c = dC / sC;
    const double h = dH / sH;
    return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

// The vision is simulated before the change to Lab, since CIEDE2000 itself models normal sight.
double distance(Vision vision, const QColor& first, const QColor& second)
{
    return ciede2000(labOf(seenAs(vision, rgbOf(first))), labOf(seenAs(vision, rgbOf(second))));
}

} // namespace colourvision
