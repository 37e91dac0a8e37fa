// Writes the game folder's pictures and sounds: quillmere_assets <game folder>.
#include "Pictures.h"
#include "Sounds.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << "usage: quillmere_assets <game folder>\n";
        return 2;
    }
    const QDir gameDir(args.at(1));
    QString error;
    if (!writePictures(gameDir, &error) || !writeSounds(gameDir, &error)) {
        err << error << "\n";
        return 1;
    }
    return 0;
}
