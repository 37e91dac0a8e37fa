// SPDX-License-Identifier: GPL-3.0-or-later
// The program's options, run as a separate process on a console without a display: what would
// need a window system fails there, so a test that passes shows the option opened no window.
#include <gtest/gtest.h>

#include <QProcess>
#include <QDir>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

namespace {

struct ProgramRun {
    int ExitCode = -1;
    QString Out;
    QString Error;
};

ProgramRun runProgram(const QStringList& arguments)
{
    QTemporaryDir folder;  // an empty working directory: nothing to read or write there
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder.path());
    process.start(QStringLiteral(QUILLMERE_PROGRAM), arguments);
    EXPECT_TRUE(process.waitForFinished(20000)) << "the program did not end";
    ProgramRun run;
    run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Out = QString::fromUtf8(process.readAllStandardOutput());
    run.Error = QString::fromUtf8(process.readAllStandardError());
    EXPECT_TRUE(QDir(folder.path()).isEmpty()) << "the program wrote into its working directory";
    return run;
}

} // namespace

TEST(CommandLine, HelpListsTheOptionsAndEnds)
{
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const ProgramRun run = runProgram({option});
        EXPECT_EQ(run.ExitCode, 0) << option.toStdString() << run.Error.toStdString();
        EXPECT_TRUE(run.Out.startsWith(QStringLiteral("Usage: quillmere [options]"))) << run.Out.toStdString();
        EXPECT_TRUE(run.Out.contains(QStringLiteral("--version"))) << run.Out.toStdString();
        EXPECT_TRUE(run.Out.contains(QStringLiteral("--help"))) << run.Out.toStdString();
        // Qt's own window options are taken, not advertised.
        EXPECT_FALSE(run.Out.contains(QStringLiteral("platform"))) << run.Out.toStdString();
        EXPECT_TRUE(run.Error.isEmpty()) << run.Error.toStdString();
    }
}

TEST(CommandLine, VersionPrintsTheProgramsVersion)
{
    for (const QStringList& arguments : {QStringList{QStringLiteral("--version")}, QStringList{QStringLiteral("-v")},
                                         QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                                                     QStringLiteral("--version")}}) {
        const ProgramRun run = runProgram(arguments);
        EXPECT_EQ(run.ExitCode, 0) << arguments.join(' ').toStdString() << run.Error.toStdString();
        EXPECT_EQ(run.Out, QStringLiteral("Quillmere " QUILLMERE_VERSION "\n"));
    }
}

TEST(CommandLine, WrongArgumentsEndWithStatusTwo)
{
    struct Case {
        QStringList Arguments;
        QString Named;  // what the message must name
    };
    const Case cases[] = {
        {{QStringLiteral("--bogus")}, QStringLiteral("bogus")},
        {{QStringLiteral("-x")}, QStringLiteral("x")},
        {{QStringLiteral("Spielstand.txt")}, QStringLiteral("Spielstand.txt")},
        {{QStringLiteral("-platform")}, QStringLiteral("platform")},  // its value is missing
    };
    for (const Case& wrong : cases) {
        const ProgramRun run = runProgram(wrong.Arguments);
        EXPECT_EQ(run.ExitCode, 2) << wrong.Arguments.join(' ').toStdString();
        EXPECT_TRUE(run.Out.isEmpty()) << run.Out.toStdString();
        EXPECT_TRUE(run.Error.contains(wrong.Named)) << run.Error.toStdString();
        EXPECT_TRUE(run.Error.contains(QStringLiteral("quillmere --help"))) << run.Error.toStdString();
    }
}
