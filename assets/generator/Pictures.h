// Every picture of the game folder: letters, symbols, words, colour plates, spheres, the window's
// parts and the intro frames.
#pragma once

#include <QDir>
#include <QString>

// Writes all pictures below gameDir; false with a message in error when a file cannot be written.
bool writePictures(const QDir& gameDir, QString* error);

// The pictures of the dialogs (high scores, documentation, info), written into dir.
bool writeDialogPictures(const QDir& dir, QString* error);
