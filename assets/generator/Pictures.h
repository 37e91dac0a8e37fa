// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture of the game folder: letters, symbols, words, colour plates, spheres, the window's
// parts and the intro frames.
#pragma once

#include <QDir>
#include <QString>

// Writes all pictures below gameDir, each at the game's size ("01.bmp") and at twice that size for
// high-resolution screens ("01@2x.png", a PNG where that is the smaller file); false with a
// message in error when a file cannot be written.
bool writePictures(const QDir& gameDir, QString* error);

// The pictures of the dialogs (high scores, documentation, info), written into dir, each at the
// dialog's size and at twice that size ("About.png", "About@2x.png").
bool writeDialogPictures(const QDir& dir, QString* error);
