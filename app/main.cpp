// Quillmere: a trainer for the correspondences of the Tree of Life. The program reads and writes
// its files relative to the working directory (the game folder).
#include "FontConfigWarmUp.h"
#include "FormMain.h"
#include "QtSoundBackend.h"
#include "SessionEnd.h"
#include "TFHighScore.h"
#include "TForm2.h"
#include "TFormAbout.h"

#include <QApplication>
#include <QIcon>

#include <memory>

int main(int argc, char* argv[])
{
    FontConfigWarmUp fontConfig;
    QApplication app(argc, argv);
    fontConfig.wait();
    QApplication::setApplicationName(QStringLiteral("Quillmere"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quillmere.png")));

    QtSoundBackend sound;
    // The dialogs are built when they are first needed (the documentation reads the help file,
    // the high scores read their file, once each) and live as long as the window.
    std::unique_ptr<TFormAbout> about;
    std::unique_ptr<TForm2> help;
    std::unique_ptr<TFHighScore> highScores;
    MainWindow window(sound, {
        [&] { return (highScores = std::make_unique<TFHighScore>()).get(); },
        [&] { return (about = std::make_unique<TFormAbout>()).get(); },
        [&] { return (help = std::make_unique<TForm2>()).get(); },
    });
    window.show();
    closeOnSessionEnd(&window);
    return QApplication::exec();
}
