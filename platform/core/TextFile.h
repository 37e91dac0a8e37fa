// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the game's small data files byte for byte.
#pragma once

#include "SaveResult.h"

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

class QIODevice;

// The lines of a text file without their line breaks. A line ends at a line feed; one carriage
// return before it belongs to the break, so CR LF and LF files read the same. Characters after the
// last line feed form no line. Reading stops after maxLines lines. Empty when the file cannot be
// opened or read to its end (a folder of that name, a read error halfway): a caller never sees a
// silently shortened file.
std::optional<std::vector<std::string>> readTextLines(
    const std::string& path, std::size_t maxLines = std::numeric_limits<std::size_t>::max());
// The same from an open device.
std::optional<std::vector<std::string>> readTextLines(
    QIODevice& device, std::size_t maxLines = std::numeric_limits<std::size_t>::max());

// Replaces the file's content in one step, so a crash or a full disk leaves either the old or the
// new file, never a mix. False when the file could not be written; the old file then stays whole,
// and whyNot (when given) receives the reason in German, in Windows-1252.
bool writeFileAtomically(const std::string& path, const std::string& data, std::string* whyNot = nullptr);
// The same for one of the game's files: a failure names the file ("path: reason").
SaveResult saveFileAtomically(const std::string& path, const std::string& data);

// Why a file could not be written, from the error number, as the player reads it (German, in
// Windows-1252).
std::string fileErrorReason(int error);
