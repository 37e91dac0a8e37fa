// SPDX-License-Identifier: GPL-3.0-or-later
// The reference windows of bench/startup: the least a Qt Widgets program does before its window
// appears, to compare the game's start-up with. startup_window is a bare main window;
// startup_window_sound also links Qt Multimedia and gives one QSoundEffect a wave file (its first
// argument), as Qt programs do for their sounds; startup_window_canberra caches the same file with
// libcanberra instead; startup_window_pulse plays it through the game's own audio back end
// (libpulse). The titles are what bench/startup looks for.
#include <QApplication>
#include <QMainWindow>

#ifdef STARTUP_WINDOW_SOUND
#include <QSoundEffect>
#include <QUrl>
#endif
#ifdef STARTUP_WINDOW_CANBERRA
#include <canberra.h>
#endif
#ifdef STARTUP_WINDOW_PULSE
#include "PulsePlayer.h"
#include "WaveSoundBackend.h"

#include <QFileInfo>
#endif

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

#ifdef STARTUP_WINDOW_SOUND
    // Loaded as the game loads its effects; nothing is played.
    QSoundEffect effect;
    if (argc > 1)
        effect.setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    const QString title = QStringLiteral("Startup reference with sound");
#elif defined(STARTUP_WINDOW_CANBERRA)
    // The wave file goes into the sound server's sample cache, ready to be played by name.
    ca_context* context = nullptr;
    ca_context_create(&context);
    ca_context_open(context);
    if (argc > 1)
        ca_context_cache(context, CA_PROP_EVENT_ID, "start", CA_PROP_MEDIA_FILENAME, argv[1], nullptr);
    const QString title = QStringLiteral("Startup reference with libcanberra");
#elif defined(STARTUP_WINDOW_PULSE)
    // Played as the game plays its greeting.
    WaveSoundBackend sound(std::make_unique<PulsePlayer>());
    if (argc > 1) {
        const QFileInfo wave(QString::fromLocal8Bit(argv[1]));
        sound.Play(wave.absoluteFilePath().chopped(4).toStdString(), false);
    }
    const QString title = QStringLiteral("Startup reference with libpulse");
#else
    const QString title = QStringLiteral("Startup reference");
#endif

    QMainWindow window;
    window.setWindowTitle(title);
    window.show();
    const int result = QApplication::exec();
#ifdef STARTUP_WINDOW_CANBERRA
    ca_context_destroy(context);
#endif
    return result;
}
