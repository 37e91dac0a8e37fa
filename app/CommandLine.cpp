// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "Language.h"
#include "Translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <vector>

namespace {

// The options QGuiApplication and QApplication take from the command line themselves: accepted
// and left to them, not shown in the help.
struct QtOption {
    const char* Name;
    bool HasValue;
};
constexpr QtOption QtWindowOptions[] = {
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"display", true}, {"geometry", true}, {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true}, {"style", true}, {"stylesheet", true}, {"session", true},
    {"reverse", false}, {"widgetcount", false}, {"nograb", false}, {"dograb", false}, {"sync", false},
};

void print(std::FILE* stream, const QString& text)
{
    std::fputs(qPrintable(text), stream);
    std::fflush(stream);
}

} // namespace

std::optional<int> handleCommandLine(int argc, char* argv[])
{
    // Without arguments there is nothing to read: the usual start pays nothing for this.
    if (argc <= 1)
        return std::nullopt;

    // A core application names the program in the usage line; it touches no window system. The
    // program is named as the player types it, not by the path the launcher runs it from.
    std::vector<char*> arguments(argv, argv + argc);
    char programName[] = "quillmere";
    arguments[0] = programName;
    int count = argc;
    QCoreApplication core(count, arguments.data());
    QCoreApplication::setApplicationName(QStringLiteral("Quillmere"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLMERE_VERSION));
    // No game folder is read here: the system's language decides.
    if (systemLanguage() == Language::English)
        installEnglishTranslation();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine",
            "Quillmere – Lernspiel zu den Entsprechungen des kabbalistischen Lebensbaums.\n"
            "Der Starter quillmere führt das Spiel im Spielordner ~/.local/share/quillmere\n"
            "aus (oder $XDG_DATA_HOME/quillmere), wo es liest und schreibt."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Zeigt diese Hilfe und endet."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("CommandLine", "Zeigt die Version und endet."));
    parser.addOption(help);
    parser.addOption(version);
    for (const QtOption& qtOption : QtWindowOptions) {
        QCommandLineOption option(QString::fromLatin1(qtOption.Name));
        if (qtOption.HasValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    if (!parser.parse(QCoreApplication::arguments())) {
        print(stderr, QCoreApplication::translate("CommandLine", "quillmere: %1\nMehr mit: quillmere --help\n")
                          .arg(parser.errorText()));
        return 2;
    }
    if (parser.isSet(help)) {
        print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("Quillmere %1\n").arg(QCoreApplication::applicationVersion()));
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        print(stderr, QCoreApplication::translate("CommandLine",
                          "quillmere: Unbekanntes Argument: %1\nMehr mit: quillmere --help\n")
                          .arg(parser.positionalArguments().constFirst()));
        return 2;
    }
    return std::nullopt;
}
