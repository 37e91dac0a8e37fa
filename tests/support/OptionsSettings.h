// SPDX-License-Identifier: GPL-3.0-or-later
// Readable failures for the numbers an Options keeps, which the tests compare in one go.
#pragma once

#include "Options.h"

#include <ostream>

inline void PrintTo(const StoredSettings& s, std::ostream* os)
{
    *os << "{GameType " << s.GameType << ", Time " << s.Time << ", Level " << s.Level << ", StartCol "
        << s.StartCol << ", Highlight " << s.Highlight << ", DBlock " << s.DBlock << ", SoundBits "
        << s.SoundBits << ", Debug " << s.Debug << ", LastPath " << s.LastPath << ", Shade " << s.Shade
        << ", WinState " << s.WinState << ", Review " << s.Review << "}";
}
