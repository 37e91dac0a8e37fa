// The reference windows of bench/startup: the least a Qt Widgets program does before its window
// appears, to compare the game's start-up with. Built twice: startup_window is a bare main window;
// startup_window_sound also links Qt Multimedia and gives one QSoundEffect a wave file (its first
// argument), as the game does for its sounds. The titles are what bench/startup looks for.
#include <QApplication>
#include <QMainWindow>

#ifdef STARTUP_WINDOW_SOUND
#include <QSoundEffect>
#include <QUrl>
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
#else
    const QString title = QStringLiteral("Startup reference");
#endif

    QMainWindow window;
    window.setWindowTitle(title);
    window.show();
    return QApplication::exec();
}
