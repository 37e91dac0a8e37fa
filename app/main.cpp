// Quillmere: a trainer for the correspondences of the Tree of Life. The program reads and writes
// its files relative to the working directory (the game folder).
#include "FormMain.h"
#include "PendingDialogs.h"
#include "SoundBackend.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Moravel"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quillmere.png")));

    SilentSoundBackend sound;
    RecordedHighScoreDialog highScores;
    TFormMain window(sound, {&highScores, nullptr, nullptr});
    window.show();
    return QApplication::exec();
}
