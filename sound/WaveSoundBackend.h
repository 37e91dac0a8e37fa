// SPDX-License-Identifier: GPL-3.0-or-later
// The audio back end of the real program: finds the game's wave files by name and plays them one
// at a time. A new sound cuts off the current one, except a sound that must not interrupt (the
// clock tick), which is dropped while the current one still sounds by its length.
#pragma once

#include "ClipLibrary.h"
#include "ClipPlayer.h"
#include "SoundBackend.h"

#include <functional>
#include <memory>
#include <string>

class WaveSoundBackend final : public SoundBackend {
public:
    // Milliseconds on a steady clock; the back end measures how long the current sound has played.
    using Clock = std::function<qint64()>;

    explicit WaveSoundBackend(std::unique_ptr<ClipPlayer> player, Clock clock = SteadyClock());

    // Returns at once; the sound plays in the background.
    void Play(const std::string& name, bool noStop) override;

    // The clip started last, whether or not it still sounds; null before the first sound.
    std::shared_ptr<const Clip> Current() const { return current_; }

    static Clock SteadyClock();

private:
    ClipLibrary library_;
    std::unique_ptr<ClipPlayer> player_;
    Clock clock_;
    std::shared_ptr<const Clip> current_;
    qint64 startedMs_ = 0;
};
