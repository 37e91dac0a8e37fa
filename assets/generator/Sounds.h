// SPDX-License-Identifier: GPL-3.0-or-later
// Every sound of the game folder, synthesised as 16-bit PCM wave files.
#pragma once

#include <QDir>
#include <QString>

// Writes all sounds into gameDir/sounds; false with a message in error when a file cannot be
// written.
bool writeSounds(const QDir& gameDir, QString* error);
