// SPDX-License-Identifier: GPL-3.0-or-later
// Plays one sound of the game folder through the real audio back end and stays alive while it
// sounds, so that a recorder on the sound server can catch it.
//   play_effect <game folder> <name>...      e.g. play_effect build/game sounds/hit
// With several names each starts a tenth of a second after the one before, cutting it off.
// Exits 0 once the server has played the last sound whole (and no other), 1 when it did not.
#include "PulsePlayer.h"
#include "WaveSoundBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: play_effect <game folder> <name>...\n");
        return 2;
    }
    if (!QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "play_effect: no folder %s\n", argv[1]);
        return 2;
    }

    auto owned = std::make_unique<PulsePlayer>();
    PulsePlayer& player = *owned;
    WaveSoundBackend backend(std::move(owned));
    QElapsedTimer clock;
    clock.start();
    for (int i = 2; i < argc; ++i) {
        if (i > 2)
            QThread::msleep(100);
        backend.Play(argv[i], false);
    }
    const std::shared_ptr<const Clip> clip = backend.Current();

    // A stuck sound gives up after a few seconds (all the game's sounds are shorter).
    while (player.ClipsPlayedOut() == 0 && clock.elapsed() < 5000)
        QThread::msleep(10);
    const bool finished = player.ClipsPlayedOut() == 1;
    std::printf("play_effect: %s -> %s, %lld ms long, %s after %lld ms\n", argv[argc - 1],
                clip->file.isEmpty() ? "default-tone.wav" : qPrintable(clip->file),
                static_cast<long long>(clip->durationMs), finished ? "finished" : "NOT finished",
                static_cast<long long>(clock.elapsed()));
    return finished ? 0 : 1;
}
