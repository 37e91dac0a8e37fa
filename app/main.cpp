// SPDX-License-Identifier: GPL-3.0-or-later
// Quillmere: a trainer for the correspondences of the Tree of Life. The program reads and writes
// its files relative to the working directory (the game folder).
#include "AboutDialog.h"
#include "CommandLine.h"
#include "Edition.h"
#include "FontConfigWarmUp.h"
#include "HelpDialog.h"
#include "HighScoreWindow.h"
#include "Language.h"
#include "MainWindow.h"
#include "Options.h"
#include "PulsePlayer.h"
#include "SessionEnd.h"
#include "Translations.h"
#include "WaveSoundBackend.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

#include <memory>
#include <optional>

int main(int argc, char* argv[])
{
    if (const std::optional<int> exitStatus = handleCommandLine(argc, argv))
        return *exitStatus;
    FontConfigWarmUp fontConfig;
    QApplication app(argc, argv);
    fontConfig.wait();
    QApplication::setApplicationName(QStringLiteral("Quillmere"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quillmere.png")));

    // The language is chosen once, at start: the player's choice, or the system's.
    const Language spoken = spokenLanguage(Options().settings().language);
    const Edition edition = editionFor(spoken, [](const std::string& path) {
        return QFile::exists(QFile::decodeName(path.c_str()));
    });
    // Before any window: every window takes its texts when it is built.
    if (spoken == Language::English)
        installEnglishTranslation();

    WaveSoundBackend sound(std::make_unique<PulsePlayer>());
    // The dialogs are built when they are first needed (the documentation reads the help file,
    // the high scores read their file, once each) and live as long as the window.
    std::unique_ptr<AboutDialog> about;
    std::unique_ptr<HelpDialog> help;
    std::unique_ptr<HighScoreWindow> highScores;
    MainWindow window(sound, {
        [&] { return (highScores = std::make_unique<HighScoreWindow>()).get(); },
        [&] { return (about = std::make_unique<AboutDialog>()).get(); },
        [&] { return (help = std::make_unique<HelpDialog>(edition.helpText)).get(); },
    }, edition);
    window.show();
    closeOnSessionEnd(&window);
    return QApplication::exec();
}
