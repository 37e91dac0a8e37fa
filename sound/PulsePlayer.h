// SPDX-License-Identifier: GPL-3.0-or-later
// Plays clips through the desktop's sound server (PulseAudio, or PipeWire's PulseAudio service).
// All talk with the server happens on libpulse's own thread: a slow or stalled server never holds
// up the window. One clip sounds at a time; a new one cuts off the one before. Without a server
// the game stays silent and tries to reach one again now and then.
#pragma once

#include "ClipPlayer.h"

#include <QElapsedTimer>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

class PulsePlayer final : public ClipPlayer {
public:
    PulsePlayer();
    ~PulsePlayer() override;
    PulsePlayer(const PulsePlayer&) = delete;
    PulsePlayer& operator=(const PulsePlayer&) = delete;

    void Play(std::shared_ptr<const Clip> clip) override;

    // How many clips the server has played to their end.
    int ClipsPlayedOut();

private:
    struct Playback;

    // These run with the main loop locked, on either thread.
    void Connect();
    void Start(std::shared_ptr<const Clip> clip);
    void DropStream();
    void DropContext();
    static void OnContextState(pa_context* context, void* self);
    static void OnWrite(pa_stream* stream, size_t bytes, void* self);
    static void OnDrained(pa_stream* stream, int success, void* self);

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    std::unique_ptr<Playback> playback_;
    // A clip asked for while the server is still being reached: played once it answers.
    std::shared_ptr<const Clip> waiting_;
    QElapsedTimer sinceConnect_;
    int playedOut_ = 0;
};
