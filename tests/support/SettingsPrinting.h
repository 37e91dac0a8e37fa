// SPDX-License-Identifier: GPL-3.0-or-later
// Readable failures for the typed settings: each value shows as the number the files keep for it.
#pragma once

#include "Settings.h"

#include <ostream>

inline void PrintTo(GameType type, std::ostream* os)
{
    *os << "GameType " << storedNumber(type);
}

inline void PrintTo(Level level, std::ostream* os)
{
    *os << "Level " << storedNumber(level);
}

inline void PrintTo(TimeMode mode, std::ostream* os)
{
    *os << "TimeMode " << storedNumber(mode);
}

inline void PrintTo(WindowState state, std::ostream* os)
{
    *os << "WindowState " << storedNumber(state);
}
