// SPDX-License-Identifier: GPL-3.0-or-later
// Where clips are heard: the sound server in the game, a recorder in tests.
#pragma once

#include "ClipLibrary.h"

#include <memory>

class ClipPlayer {
public:
    virtual ~ClipPlayer() = default;
    // Stops what plays and starts the clip; returns at once.
    virtual void Play(std::shared_ptr<const Clip> clip) = 0;
};
