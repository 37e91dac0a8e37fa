// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: --help and --version print and end the program before any window
// system is reached, so they work on a console without a display; an option the program does not
// know ends it with status 2. Qt's own window options (-platform, -style, ...) pass through to the
// application.
#pragma once

#include <optional>

// Reads the arguments; returns the exit status when the program is to end without playing (after
// printing help, the version or an error), nothing when the game is to start.
std::optional<int> handleCommandLine(int argc, char* argv[]);
