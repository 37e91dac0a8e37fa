// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sound.h"

#include "Settings.h"

// Maps game events to wave names, some chosen by a random draw, and hands them to the back end
// unless the switch for their group is off.
Sound::Sound(SoundBackend& backend, RandomSource& random)
    : backend_(backend)
    , random_(random)
{
    Play("sounds/start2", false);
}

void Sound::Play(const std::string& name, bool noStop)
{
    backend_.Play(name, noStop);
}

// A silenced effect draws no random number, so muting changes nothing else of the game.
void Sound::PlayStart()
{
    if (SystemOff)
        return;
    // An odd draw gives Start, an even one Start2.
    Play(random_.Next() % 2 == 1 ? "sounds/Start" : "sounds/Start2", false);
}

void Sound::PlayHit()
{
    if (!HitOff)
        Play("sounds/hit", false);
}

void Sound::PlayMiss()
{
    if (MissOff)
        return;
    // Draws of 2, 5 or 8 give smash2 and the others exp5, so about one miss in three sounds
    // different.
    Play(random_.Next() % 3 == 2 ? "sounds/smash2" : "sounds/exp5", false);
}

void Sound::PlaySystem()
{
    if (!SystemOff)
        Play("sounds/system", false);
}

void Sound::PlayEnd()
{
    if (SystemOff)
        return;
    Play(random_.Next() % 2 == 0 ? "sounds/end" : "sounds/exit", false);
}

void Sound::PlayClockTick()
{
    if (!SystemOff)
        Play("sounds/clocktick", true);
}

void Sound::SetFromBits(int bits)
{
    SystemOff = !soundOn(bits, SoundSwitch::System);
    HitOff = !soundOn(bits, SoundSwitch::Hit);
    MissOff = !soundOn(bits, SoundSwitch::Miss);
}

int Sound::Bits() const
{
    // The members say "off" while the number says "on": with just the right-answer sound silenced
    // the result is 1 + 0 + 4 = 5.
    return (MissOff ? 0 : 1) + (HitOff ? 0 : 2) + (SystemOff ? 0 : 4);
}
