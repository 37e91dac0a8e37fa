// Reading and writing the game's small data files byte for byte.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

// The lines of a text file without their line breaks. A line ends at a line feed; one carriage
// return before it belongs to the break, so CR LF and LF files read the same. Characters after the
// last line feed form no line. Reading stops after maxLines lines. Empty when the file cannot be
// opened.
std::optional<std::vector<std::string>> readTextLines(
    const std::string& path, std::size_t maxLines = std::numeric_limits<std::size_t>::max());

// Replaces the file's content in one step, so a crash or a full disk leaves either the old or the
// new file, never a mix. False when the file could not be written; the old file then stays whole.
bool writeFileAtomically(const std::string& path, const std::string& data);
