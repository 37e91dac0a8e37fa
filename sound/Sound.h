// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sound effects in three groups that the player can silence: system sounds (start,
// end, clock tick, refused click), the right-answer sound and the wrong-answer sounds.
#pragma once

#include "RandomSource.h"
#include "SoundBackend.h"

#include <string>

class Sound {
public:
    // Plays the greeting at once, whatever the switches will say. Neither argument is owned.
    Sound(SoundBackend& backend, RandomSource& random);

    void PlayStart();
    void PlayHit();
    void PlayMiss();
    void PlaySystem();
    void PlayEnd();
    // Dropped when another sound still plays.
    void PlayClockTick();

    // The only call into the audio back end.
    void Play(const std::string& name, bool noStop);

    // The switches that the options file keeps as one number: 4 = system sounds on, plus 2 = the
    // right-answer sound on, plus 1 = the wrong-answer sounds on.
    void SetFromBits(int bits);
    int Bits() const;

    bool SystemOff = false;
    bool HitOff = false;
    bool MissOff = false;

private:
    SoundBackend& backend_;
    RandomSource& random_;
};
