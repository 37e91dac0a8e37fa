// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaveSoundBackend.h"

#include <QElapsedTimer>

WaveSoundBackend::WaveSoundBackend(std::unique_ptr<ClipPlayer> player, Clock clock)
    : player_(std::move(player))
    , clock_(std::move(clock))
{
}

WaveSoundBackend::Clock WaveSoundBackend::SteadyClock()
{
    QElapsedTimer timer;
    timer.start();
    return [timer] { return timer.elapsed(); };
}

void WaveSoundBackend::Play(const std::string& name, bool noStop)
{
    // Decided before anything is looked up: the clock tick asks every second and is mostly dropped.
    if (noStop && current_ != nullptr && clock_() - startedMs_ < current_->durationMs)
        return;
    current_ = library_.ClipFor(name);
    startedMs_ = clock_();
    player_->Play(current_);
}
