// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the game's sounds reach the audio system: play a wave file by name, in the
// background. Tests record what was played.
#pragma once

#include <string>

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // name is relative to the working directory, without extension and matched without regard to
    // case ("sounds/start2" finds sounds/Start2.wav). A new sound cuts off the one playing; with
    // noStop the new sound is dropped instead while another one still plays.
    virtual void Play(const std::string& name, bool noStop) = 0;
};
