// SPDX-License-Identifier: GPL-3.0-or-later
#include "PulsePlayer.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <utility>

namespace {

// A server that could not be reached is looked for again, at the next clip after this long.
constexpr qint64 kReconnectMs = 5000;
// The server holds this much ahead of what sounds: enough to ride out a busy moment, little
// enough that a clip cut off stops at once.
constexpr pa_usec_t kBufferUsec = 100'000;

// The caller must free the list; Connect and Start do so as soon as libpulse has taken its own
// copy. The context passes null because it belongs to no single clip.
pa_proplist* Properties(const char* mediaName)
{
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Quillmere");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "org.quillmere.Quillmere");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "org.quillmere.Quillmere");
    // Desktops mix and mute event sounds apart from music and speech.
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "event");
    if (mediaName != nullptr)
        pa_proplist_sets(properties, PA_PROP_MEDIA_NAME, mediaName);
    return properties;
}

} // namespace

// The clip being streamed and the number of its bytes already handed over. Start creates it before
// it sets the write callback and DropStream clears it together with stream_, so OnWrite can use it
// without a null test.
struct PulsePlayer::Playback {
    std::shared_ptr<const Clip> clip;
    qsizetype written = 0;
};

PulsePlayer::PulsePlayer()
    : loop_(pa_threaded_mainloop_new())
{
    // A loop that cannot be created or started leaves loop_ null, which turns the public calls
    // into no-ops.
    if (loop_ == nullptr)
        return;
    if (pa_threaded_mainloop_start(loop_) < 0) {
        pa_threaded_mainloop_free(loop_);
        loop_ = nullptr;
        return;
    }
    // The loop thread runs from here on, and its callbacks touch the same members, so the lock is
    // needed even in the constructor.
    pa_threaded_mainloop_lock(loop_);
    Connect();
    pa_threaded_mainloop_unlock(loop_);
}

PulsePlayer::~PulsePlayer()
{
    if (loop_ == nullptr)
        return;
    pa_threaded_mainloop_lock(loop_);
    DropStream();
    waiting_.reset();
    DropContext();
    // Unlocked before the stop: stopping waits for the loop thread, which may itself need the lock
    // to finish.
    pa_threaded_mainloop_unlock(loop_);
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
}

void PulsePlayer::Play(std::shared_ptr<const Clip> clip)
{
    if (loop_ == nullptr)
        return;
    pa_threaded_mainloop_lock(loop_);
    // The old sound and any waiting clip go first, even if the new clip cannot be played, so at
    // most one clip is pending and the newest wins.
    DropStream();
    waiting_.reset();
    const pa_context_state_t state = context_ != nullptr ? pa_context_get_state(context_) : PA_CONTEXT_FAILED;
    if (state == PA_CONTEXT_READY) {
        Start(std::move(clip));
    } else if (PA_CONTEXT_IS_GOOD(state)) {
        waiting_ = std::move(clip);
    } else if (sinceConnect_.elapsed() >= kReconnectMs) {
        // The context is missing or has failed. A clip 3000 ms after the last attempt is dropped
        // silently; one after 5000 ms or more starts a new attempt and waits for its answer.
        Connect();
        waiting_ = std::move(clip);
    }
    pa_threaded_mainloop_unlock(loop_);
}

int PulsePlayer::ClipsPlayedOut()
{
    if (loop_ == nullptr)
        return 0;
    // The count is raised on the loop thread, so it is copied under the lock.
    pa_threaded_mainloop_lock(loop_);
    const int playedOut = playedOut_;
    pa_threaded_mainloop_unlock(loop_);
    return playedOut;
}

// Connecting only starts here; the answer comes to OnContextState.
void PulsePlayer::Connect()
{
    DropContext();
    // Restarted before anything can fail, so that a failed attempt also counts towards the wait in
    // Play.
    sinceConnect_.start();
    pa_proplist* properties = Properties(nullptr);
    context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "Quillmere", properties);
    pa_proplist_free(properties);
    if (context_ == nullptr)
        return;
    pa_context_set_state_callback(context_, &PulsePlayer::OnContextState, this);
    // A game does not start a sound server of its own.
    pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
}

void PulsePlayer::DropContext()
{
    if (context_ == nullptr)
        return;
    // Cleared first, because disconnecting changes the state and would otherwise call back into
    // OnContextState during the teardown.
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
}

void PulsePlayer::OnContextState(pa_context* context, void* self)
{
    auto* player = static_cast<PulsePlayer*>(self);
    const pa_context_state_t state = pa_context_get_state(context);
    if (state == PA_CONTEXT_READY && player->waiting_ != nullptr)
        player->Start(std::exchange(player->waiting_, nullptr));
    else if (!PA_CONTEXT_IS_GOOD(state)) {
        // The failed context itself is kept: Play reads its state and Connect replaces it later.
        player->waiting_.reset();
        player->DropStream();
    }
}

// Needs a ready context, no open stream and a clip that is not null; Play and OnContextState see
// to the first two.
void PulsePlayer::Start(std::shared_ptr<const Clip> clip)
{
    const pa_sample_spec format{PA_SAMPLE_S16LE, static_cast<uint32_t>(clip->sampleRate),
                              static_cast<uint8_t>(clip->channels)};
    // The channel count is tested in its full width because the format holds eight bits: 257 would
    // shrink to 1 and look valid. An empty clip is refused since OnWrite would return before
    // asking for the drain that closes the stream.
    if (clip->channels > int(PA_CHANNELS_MAX) || !pa_sample_spec_valid(&format) || clip->samples.isEmpty())
        return;
    // The temporary from qPrintable lives until this statement ends, which is long enough because
    // the list copies the text. "/game/sounds/Hit.wav" is shown as "Hit.wav".
    pa_proplist* properties = Properties(clip->file.isEmpty() ? "tone" : qPrintable(clip->file.section(u'/', -1)));
    stream_ = pa_stream_new_with_proplist(context_, "Quillmere", &format, nullptr, properties);
    pa_proplist_free(properties);
    if (stream_ == nullptr)
        return;
    playback_ = std::make_unique<Playback>(Playback{std::move(clip)});
    pa_stream_set_write_callback(stream_, &PulsePlayer::OnWrite, this);
    pa_stream_set_state_callback(stream_, [](pa_stream* stream, void* self) {
        auto* player = static_cast<PulsePlayer*>(self);
        if (stream == player->stream_ && !PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
            player->DropStream();
    }, this);
    pa_buffer_attr buffer;
    buffer.maxlength = static_cast<uint32_t>(-1);
    // For 44100 Hz mono this is 4410 frames, or 8820 bytes. The fields set to -1 leave the choice
    // to the server.
    buffer.tlength = static_cast<uint32_t>(pa_usec_to_bytes(kBufferUsec, &format));
    buffer.prebuf = static_cast<uint32_t>(-1);
    buffer.minreq = static_cast<uint32_t>(-1);
    buffer.fragsize = static_cast<uint32_t>(-1);
    if (pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0)
        DropStream();
}

// The server asks for more as it plays; the last part is followed by a drain, which also starts a
// clip shorter than the buffer.
void PulsePlayer::OnWrite(pa_stream* stream, size_t bytes, void* self)
{
    auto* player = static_cast<PulsePlayer*>(self);
    if (stream != player->stream_)
        return;
    Playback& playback = *player->playback_;
    const QByteArray& samples = playback.clip->samples;
    // With 20000 bytes in the clip, 19000 written and 8820 asked for, 1000 are sent. Later
    // requests give 0 and return, so the drain is not asked for twice.
    const auto count = static_cast<qsizetype>(std::min<size_t>(bytes, size_t(samples.size() - playback.written)));
    if (count == 0)
        return;
    // Copied by libpulse: the clip may go before the server has taken every byte.
    pa_stream_write(stream, samples.constData() + playback.written, size_t(count), nullptr, 0, PA_SEEK_RELATIVE);
    playback.written += count;
    if (playback.written == samples.size()) {
        // Only our reference to the operation is released; the drain goes on and reports to
        // OnDrained.
        if (pa_operation* drain = pa_stream_drain(stream, &PulsePlayer::OnDrained, self))
            pa_operation_unref(drain);
    }
}

void PulsePlayer::OnDrained(pa_stream* stream, int success, void* self)
{
    auto* player = static_cast<PulsePlayer*>(self);
    if (stream != player->stream_)
        return;
    // A failed drain is not counted, but the stream is closed either way.
    if (success)
        ++player->playedOut_;
    player->DropStream();
}

void PulsePlayer::DropStream()
{
    if (stream_ == nullptr)
        return;
    // Both callbacks go before the disconnect, whose state change would otherwise enter DropStream
    // again while stream_ is still set.
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    stream_ = nullptr;
    playback_.reset();
}
