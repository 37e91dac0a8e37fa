// Every setting of an Options as one value, for tests that compare, set and print them; the
// initialisers are the defaults of a start without a file.
#pragma once

#include "Options.h"

#include <ostream>

struct Settings {
    int GameType = 0;
    int Time = 0;
    int Level = 0;
    int StartCol = 1;
    bool Highlight = true;
    bool DBlock = true;
    int SoundBits = 7;
    bool Debug = false;
    bool LastPath = false;
    bool Shade = false;
    int WinState = 0;

    bool operator==(const Settings&) const = default;
};

inline void PrintTo(const Settings& s, std::ostream* os)
{
    *os << "{GameType " << s.GameType << ", Time " << s.Time << ", Level " << s.Level << ", StartCol "
        << s.StartCol << ", Highlight " << s.Highlight << ", DBlock " << s.DBlock << ", SoundBits "
        << s.SoundBits << ", Debug " << s.Debug << ", LastPath " << s.LastPath << ", Shade " << s.Shade
        << ", WinState " << s.WinState << "}";
}

inline Settings settingsOf(const Options& o)
{
    return {o.GameType, o.Time, o.Level, o.StartCol, o.Highlight, o.DBlock, o.SoundBits, o.Debug,
        o.LastPath, o.Shade, o.WinState};
}

inline void apply(const Settings& s, Options& o)
{
    o.GameType = s.GameType;
    o.Time = s.Time;
    o.Level = s.Level;
    o.StartCol = s.StartCol;
    o.Highlight = s.Highlight;
    o.DBlock = s.DBlock;
    o.SoundBits = s.SoundBits;
    o.Debug = s.Debug;
    o.LastPath = s.LastPath;
    o.Shade = s.Shade;
    o.WinState = s.WinState;
}
