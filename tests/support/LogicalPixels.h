// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of a canvas's pixels by logical pixel, whatever its device pixel ratio.
#pragma once

#include "Canvas.h"

#include <gtest/gtest.h>

#include <string>

inline std::string colourName(const QColor& colour)
{
    return colour.name(QColor::HexArgb).toStdString();
}

// Every image pixel of the logical pixel (x, y) has the colour.
inline ::testing::AssertionResult logicalPixelIs(const Canvas& canvas, int x, int y, QColor colour)
{
    const QRect device = canvas.DeviceRect(QRect(x, y, 1, 1));
    for (int dy = device.top(); dy <= device.bottom(); ++dy) {
        for (int dx = device.left(); dx <= device.right(); ++dx) {
            if (canvas.Image().pixelColor(dx, dy) != colour)
                return ::testing::AssertionFailure() << "image pixel " << dx << "," << dy << " of " << x << "," << y
                                                     << " is " << colourName(canvas.Image().pixelColor(dx, dy))
                                                     << " instead of " << colourName(colour);
        }
    }
    return ::testing::AssertionSuccess();
}
