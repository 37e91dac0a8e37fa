// SPDX-License-Identifier: GPL-3.0-or-later
// How far apart two colours look, for normal sight and for the two kinds of red-green blindness,
// to test the colours of the "Lernstand" window by measure rather than by eye.
//
// - Colour blindness as simulated by Machado, Oliveira and Fernandes (2009) at severity 1.0: their
//   3x3 matrix applied to linear RGB.
// - CIELAB of an sRGB colour, white point D65.
// - The CIEDE2000 colour difference, as set out by Sharma, Wu and Dalal (2005).
#pragma once

#include <QColor>

namespace colourvision {

enum class Vision { Normal, Protanopia, Deuteranopia };

// sRGB with channels 0..255, kept unrounded between the steps.
struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

struct Lab {
    double L = 0;
    double a = 0;
    double b = 0;
};

Rgb rgbOf(const QColor& colour);

// The colour as seen with the given vision: decoded to linear light, through the matrix, clamped
// to the gamut and encoded again.
Rgb seenAs(Vision vision, Rgb colour);

Lab labOf(Rgb colour);

double ciede2000(Lab first, Lab second);

// The CIEDE2000 distance of two colours as seen with the given vision.
double distance(Vision vision, const QColor& first, const QColor& second);

} // namespace colourvision
