// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's pictures as one set: the single pictures ready to draw and the five image
// lists filled. Loading them means reading and masking some 170 files, so the window loads the
// set on a second thread while it is being built, and its first paint takes it from there.
#pragma once

#include "ImageList.h"

#include <QImage>
#include <QSize>
#include <QString>

struct WindowPictures {
    qreal Ratio = 1.0;
    QImage Cursor;
    QImage CartoucheLeft;
    QImage CartoucheRight;
    // The background stretched to its box's design size (stretchPicture); the box stretches it
    // again for any other size. The file's own pixels are not kept: a second, nearly equal copy.
    QImage Background;
    QImage Falcon;
    QImage Bar;
    ImageList Assia;        // the worlds' pictures ("himmelAssia")
    ImageList HebrewWords;  // the Hebrew names ("hebWord")
    ImageList Letters;      // the Hebrew letters ("Buchstaben")
    ImageList Symbols;      // the signs ("Symbol")
    ImageList Spheres;      // a blank, then the ten spheres lit, unlit, highlighted, untouched
    // The first file that could not be loaded, as the error box says it; the pictures after it
    // stay empty.
    QString Error;
};

// Loads the set for a device pixel ratio, file by file in a fixed order, and stretches the
// background for its box at backgroundBox (logical pixels, the design size). Touches no widget:
// safe on any thread.
WindowPictures loadWindowPictures(qreal ratio, QSize backgroundBox);
