// Quillmere: a trainer for the correspondences of the Tree of Life. The program reads and writes
// its files relative to the working directory (the game folder).
#include "FormMain.h"
#include "QtSoundBackend.h"
#include "SessionEnd.h"
#include "TFHighScore.h"
#include "TForm2.h"
#include "TFormAbout.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Moravel"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quillmere.png")));

    QtSoundBackend sound;
    // The forms in the order the game creates them: the main window, then the dialogs (the
    // documentation reads the help file, the high scores read their file, once each).
    TFormAbout about;
    TForm2 help;
    TFHighScore highScores;
    TFormMain window(sound, {&highScores, &about, &help});
    window.show();
    closeOnSessionEnd(&window);
    return QApplication::exec();
}
