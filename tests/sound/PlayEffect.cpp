// SPDX-License-Identifier: GPL-3.0-or-later
// Plays one sound of the game folder through the real audio back end and stays alive while it
// sounds, so that a recorder on the sound server can catch it.
//   play_effect <game folder> <name>      e.g. play_effect build/game sounds/hit
// Exits 0 once Qt has handed the whole sound to the server, 1 when it could not.
#include "QtSoundBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSoundEffect>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: play_effect <game folder> <name>\n");
        return 2;
    }
    if (!QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "play_effect: no folder %s\n", argv[1]);
        return 2;
    }

    QtSoundBackend backend;
    QElapsedTimer clock;
    clock.start();
    backend.Play(argv[2], false);
    const QSoundEffect* effect = backend.CurrentEffect();
    if (effect == nullptr) {
        std::fprintf(stderr, "play_effect: nothing to play for %s\n", argv[2]);
        return 1;
    }

    // "playing" turns false when the last samples are with the server; a stuck effect gives up
    // after a few seconds (all the game's sounds are shorter).
    QEventLoop loop;
    QObject::connect(effect, &QSoundEffect::playingChanged, &loop, [&] {
        if (!effect->isPlaying())
            loop.quit();
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    if (effect->isPlaying())
        loop.exec();
    const bool handedOver = !effect->isPlaying() && effect->status() == QSoundEffect::Ready;
    std::printf("play_effect: %s -> %s, status %d, %s after %lld ms\n", argv[2],
                qPrintable(effect->source().toLocalFile()), static_cast<int>(effect->status()),
                handedOver ? "finished" : "NOT finished", static_cast<long long>(clock.elapsed()));
    std::fflush(stdout);

    // The server still has to play out what it buffered before this process may go.
    QTimer::singleShot(500, &app, &QCoreApplication::quit);
    app.exec();
    return handedOver ? 0 : 1;
}
