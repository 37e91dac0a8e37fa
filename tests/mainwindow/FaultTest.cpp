// SPDX-License-Identifier: GPL-3.0-or-later
// Missing files and the session's end: the game reports what it cannot load and keeps running,
// and a terminated game still saves its settings.
#include "MainWindowFixture.h"

#include <QProcess>

#include <csignal>

namespace {

TEST(MissingFiles, EachPictureFolderOrPartReportsOnceAndTheWindowKeepsRunning)
{
    const char* missing[] = {"Bauteile/cursor.bmp", "Bauteile/Hintergrund.jpg", "Bauteile/balken.bmp",
                             "himmelAssia", "hebWord", "Buchstaben", "Symbol", "Sephs", "Sephs/Virgin07.bmp",
                             "Symbol/blank.bmp"};
    for (const char* part : missing) {
        SCOPED_TRACE(part);
        GameFolder folder;
        QFileInfo info(QString::fromUtf8(part));
        if (info.isDir())
            QDir(info.filePath()).removeRecursively();
        else
            folder.remove(part);
        Window w;
        ASSERT_EQ(w.errors.size(), 1u);
        EXPECT_TRUE(w.errors.front().contains(info.fileName()) || info.isDir()) << w.errors.front().toStdString();
        EXPECT_TRUE(w.probe.paintBusy());
        // The game can still be clicked at without harm.
        w.clickFalcon();
        w.clickTree(QPoint(140, 135));
        w.window.intro().tick();
        w.probe.tick();
        w.window.resize(900, 700);
        QCoreApplication::processEvents();
    }
}

TEST(MissingFiles, ASoundOrTheOptionsMissingChangeNothingVisible)
{
    GameFolder folder;
    folder.remove("sounds/hit.wav");
    folder.remove("Daten/options.cfg");
    Window w;
    EXPECT_TRUE(w.errors.empty());
    EXPECT_FALSE(w.probe.paintBusy());
    w.clickFalcon();
    EXPECT_TRUE(w.probe.game().IsRunning());
    // The first settings synchronisation wrote the whole template.
    const Options saved("Daten/options.cfg");
    EXPECT_EQ(saved.LineCount, 12);
}

// The program itself, terminated by the session: its shutdown still saves the settings.
TEST(SessionEnd, TerminationSavesTheSettings)
{
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        GameFolder folder;
        QProcess game;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        game.setProcessEnvironment(environment);
        game.setWorkingDirectory(QDir::currentPath());
        game.start(QStringLiteral(QUILLMERE_PROGRAM), {});
        ASSERT_TRUE(game.waitForStarted());
        // The first paint saves the settings; wait for that file.
        ASSERT_TRUE(QTest::qWaitFor([] { return QFile::exists(QStringLiteral("Daten/options.cfg")); }, 20000));
        ASSERT_TRUE(QTest::qWaitFor([] { return QFileInfo(QStringLiteral("Daten/options.cfg")).size() > 0; }, 20000));
        // A mark that only the shutdown's save takes away again.
        std::string before = folder.read("Daten/options.cfg");
        folder.write("Daten/options.cfg", before + "winstate            1\n");
        ::kill(static_cast<pid_t>(game.processId()), signal);
        ASSERT_TRUE(game.waitForFinished(20000));
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game.exitCode(), 0);
        const std::string after = folder.read("Daten/options.cfg");
        EXPECT_EQ(after.find("winstate            1"), std::string::npos) << after;
        EXPECT_NE(after.find("winstate            0"), std::string::npos) << after;
    }
}

TEST(SessionEnd, ClosingTheWindowSavesOnce)
{
    GameFolder folder;
    auto w = std::make_unique<Window>();
    w->trigger(QStringLiteral("zu wenig"));
    folder.write("Daten/options.cfg", "marker\n");
    w->window.close();
    EXPECT_NE(folder.read("Daten/options.cfg").find("time                2\n"), std::string::npos);
    // No game ran, so the high-score dialog was never built and has nothing to release.
    EXPECT_EQ(w->highScores.destroyed, 0);
    // The window's destruction does not save a second time.
    folder.write("Daten/options.cfg", "marker\n");
    w.reset();
    EXPECT_EQ(folder.read("Daten/options.cfg"), "marker\n");
}

} // namespace
