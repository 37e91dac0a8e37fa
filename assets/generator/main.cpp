// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the game folder's pictures and sounds:
//   quillmere_assets <game folder> [<dialog pictures folder> [<icon theme folder>]]
// The dialogs' own pictures go to the second folder, from where they are compiled in; the
// application icon goes below the third, laid out as a hicolor theme.
#include "Icons.h"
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
    if (args.size() < 2 || args.size() > 4) {
        err << "usage: quillmere_assets <game folder> [<dialog pictures folder> [<icon theme folder>]]\n";
        return 2;
    }
    const QDir gameDir(args.at(1));
    QString error;
    const bool written = writePictures(gameDir, &error) && writeSounds(gameDir, &error)
        && (args.size() < 3 || writeDialogPictures(QDir(args.at(2)), &error))
        && (args.size() < 4 || writeIcons(QDir(args.at(3)), QStringLiteral("org.quillmere.Quillmere"), &error));
    if (!written) {
        err << error << "\n";
        return 1;
    }
    return 0;
}
