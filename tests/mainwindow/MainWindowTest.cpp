// SPDX-License-Identifier: GPL-3.0-or-later
// The main window played like a player does: clicks on the falcon, the tree and the table, moves
// of the mouse, menu commands, the clock driven tick by tick, in a game folder of its own. The
// whole games of the easy level, played at 100 % and at 200 %, are in PlayedGameTest.cpp.
#include "FileSizeLimit.h"
#include "TestKnowledgeBase.h"
#include "WindowFixture.h"

#include <algorithm>

namespace {

const QColor white(255, 255, 255);
const QColor blue(0, 0, 255);

FolderFiles testFiles(const std::string& options = {})
{
    return {.knowledgeBase = testKnowledgeBase(), .options = options};
}

TEST(MainWindow, StartsWithTheIntroAndTheHeader)
{
    WindowFixture g(testFiles());
    MainWindowProbe& p = g.probe();
    Intro& intro = g.w->window.intro();
    EXPECT_FALSE(p.paintBusy());
    EXPECT_TRUE(intro.running());
    EXPECT_EQ(p.wanted()[0], "Bestimme Pfad");
    EXPECT_EQ(p.wanted()[1], "Level: leicht");
    EXPECT_EQ(p.columnItem(1)->text(), QStringLiteral("Farbe"));
    EXPECT_EQ(p.columnItem(2)->text(), QStringLiteral("Zeichen"));
    EXPECT_EQ(p.columnItem(5)->text(), QStringLiteral("5"));
    EXPECT_FALSE(p.columnItem(17)->isVisible());
    EXPECT_EQ(g.w->sound.played.front(), "sounds/start2");

    intro.tick();
    EXPECT_TRUE(intro.running());
    EXPECT_FALSE(p.game().IsRunning());
}

TEST(MainWindow, SameTextWithAnotherPictureIsAnotherAnswer)
{
    WindowFixture g(testFiles());
    Window& w = *g.w;
    MainWindowProbe& p = g.probe();
    w.clickFalcon();
    while (p.game().IsRunning() && p.curRow() != 11 && p.curRow() != 16)
        w.clickTree(p.curRow());
    ASSERT_TRUE(p.game().IsRunning());
    const int points = p.game().GetPoints();
    w.clickTree(p.curRow() == 11 ? 16 : 11);
    EXPECT_EQ(p.game().GetPoints(), points);
}

TEST(MainWindow, RefusedClicksKeepTheQuestion)
{
    WindowFixture g(testFiles());
    Window& w = *g.w;
    MainWindowProbe& p = g.probe();
    w.clickTree(13);
    EXPECT_EQ(p.result()[1], "Spiel l\xE4uft nicht. Bitte auf den Falken clicken!");
    EXPECT_EQ(w.sound.played.back(), "sounds/system");

    w.clickFalcon();
    const int row = p.curRow();
    struct Case {
        QPoint at;
        const char* caption;
    };
    const Case cases[] = {{{5, 480}, "Kein Pfad getroffen."}, {{140, 80}, "Auswahl mehrdeutig."}};
    for (const Case& c : cases) {
        w.clickTree(c.at);
        EXPECT_EQ(p.result()[0], c.caption);
        EXPECT_EQ(p.result()[1], "Noch einmal versuchen!");
        EXPECT_EQ(p.curRow(), row);
        EXPECT_EQ(p.game().QuestionIndex, 1);
        EXPECT_EQ(w.sound.played.back(), "sounds/system");
    }
    // Without the blocking, the overlap answers with the lower-numbered element.
    w.trigger(QStringLiteral("Blockiere Mehrdeutigkeit"));
    EXPECT_FALSE(p.tree().BlockAmbiguity);
    w.clickTree(QPoint(140, 80));
    EXPECT_EQ(p.result()[1], p.db().GetCellText(1, 13) == KnowledgeBase::NoValue ? "" : p.db().GetCellText(1, 13));
}

TEST(MainWindow, TableClicksWithoutAGameGoToTheQuestionBox)
{
    WindowFixture g(testFiles());
    Window& w = *g.w;
    w.trigger(QStringLiteral("Pfad-->Eigenschaft"));
    QTest::mouseClick(w.probe.tableBox(), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(w.probe.wanted()[1], "Spiel l\xE4uft nicht. Bitte auf den Falken clicken!");
}

TEST(MainWindow, TutorialCountsSecondsAndPreviewsWithoutPoints)
{
    WindowFixture g(testFiles());
    Window& w = *g.w;
    MainWindowProbe& p = g.probe();
    w.trigger(QStringLiteral("Lernmodus"));
    w.clickFalcon();
    ASSERT_TRUE(p.game().IsRunning());
    EXPECT_EQ(w.highScores.showings, 0);
    EXPECT_FALSE(p.timeBar()->isVisible());
    p.tick();
    p.tick();
    EXPECT_EQ(p.points(), 2);

    w.moveOverTree(w.pointOf(12));
    EXPECT_EQ(p.hoverItem(), 12);
    EXPECT_EQ(p.result()[1], "Blau ");
    EXPECT_EQ(p.tree().Record(12).Mark, TreeMark::None);
    EXPECT_EQ(w.pathColour(12), blue);
    w.moveOverTree(QPoint(5, 480));
    EXPECT_EQ(p.result()[1], "");
    EXPECT_EQ(w.pathColour(12), white);

    w.clickTree(p.curRow());
    EXPECT_EQ(p.game().GetPoints(), 0);
}

TEST(MainWindow, HardLevelFlashesWithoutMarks)
{
    WindowFixture g(testFiles());
    Window& w = *g.w;
    MainWindowProbe& p = g.probe();
    w.trigger(QStringLiteral("schwer (156 Fragen)"));
    w.clickFalcon();
    ASSERT_TRUE(p.game().IsRunning());
    const int column = p.curCol();
    const int row = p.curRow();
    const int wrong = wrongRowFor(p);
    ASSERT_NE(wrong, 0);
    w.clickTree(wrong);
    EXPECT_EQ(p.tree().Record(wrong).Mark, TreeMark::None);
    EXPECT_EQ(p.tree().Record(row).Mark, TreeMark::None);
    EXPECT_EQ(w.pauses, (std::vector<int>{60, 200}));
    (void)column;
}

TEST(MainWindow, TimeUpAfterTheBudgetEndsTheGame)
{
    WindowFixture g(testFiles());
    Window& w = *g.w;
    MainWindowProbe& p = g.probe();
    w.trigger(QStringLiteral("zu wenig"));
    w.clickFalcon();
    ASSERT_TRUE(p.game().IsRunning());
    EXPECT_TRUE(p.timeBar()->isVisible());
    EXPECT_EQ(p.timeBar()->maximum(), 64);
    w.clickTree(p.curRow());
    for (int tick = 1; tick <= 64; ++tick)
        p.tick();
    EXPECT_TRUE(p.game().IsRunning());
    EXPECT_EQ(p.game().SecondsLeft, 0);
    p.tick();
    EXPECT_FALSE(p.game().IsRunning());
    EXPECT_EQ(p.wanted()[0], "Time:");
    EXPECT_EQ(p.wanted()[1], "Zeit ist um!");
    EXPECT_EQ(w.highScores.results.back(), (std::pair<int, int>{1, 0}));
    EXPECT_EQ(w.highScores.showings, 1);
    EXPECT_FALSE(p.clock()->isActive());
}

TEST(MainWindow, TimeUpWhileTheHighScoresAreOpenOnlyFillsThemIn)
{
    WindowFixture g(testFiles());
    Window& w = *g.w;
    MainWindowProbe& p = g.probe();
    w.trigger(QStringLiteral("zu wenig"));
    w.clickFalcon();
    w.trigger(QStringLiteral("HighScores"));
    EXPECT_EQ(w.highScores.showings, 1);
    EXPECT_TRUE(p.game().IsRunning());
    w.highScores.shown = true;
    for (int tick = 0; tick <= 64; ++tick)
        p.tick();
    EXPECT_FALSE(p.game().IsRunning());
    EXPECT_EQ(w.highScores.showings, 1);
    EXPECT_EQ(w.highScores.results.back(), (std::pair<int, int>{0, 0}));
}

TEST(MainWindow, AnEmptyColumnStartsNoGame)
{
    WindowFixture g(testFiles());
    Window& w = *g.w;
    w.probe.columnItem(4)->trigger();
    w.clickFalcon();
    EXPECT_FALSE(w.probe.game().IsRunning());
    EXPECT_EQ(w.probe.wanted()[1], "Diese Spalte hat keine Fragen.");
    w.clickTree(13);
    EXPECT_EQ(w.probe.result()[1], "Spiel l\xE4uft nicht. Bitte auf den Falken clicken!");
}

TEST(MainWindow, WithoutAKnowledgeBaseTheWindowStillRuns)
{
    GameFolder folder;
    folder.remove("Daten/Kabb.odb");
    Window w;
    EXPECT_EQ(w.probe.debugList()->item(0)->text(), QStringLiteral("Kann kabb.odb nicht lesen"));
    EXPECT_EQ(w.probe.columnItem(1)->text(), QStringLiteral("1"));
    w.clickFalcon();
    EXPECT_FALSE(w.probe.game().IsRunning());
}

TEST(MainWindow, MenuCommandsSetMarksAndTheOptionsFile)
{
    WindowFixture g(testFiles());
    Window& w = *g.w;
    MainWindowProbe& p = g.probe();
    w.trigger(QStringLiteral("Pfad-->Eigenschaft"));
    w.trigger(QStringLiteral("genug Zeit"));
    w.trigger(QStringLiteral("mittel    (93 Fragen)"));
    p.columnItem(3)->trigger();
    EXPECT_TRUE(p.action(QStringLiteral("Pfad-->Eigenschaft"))->isChecked());
    EXPECT_FALSE(p.action(QStringLiteral("Eigenschaft-->Pfad"))->isChecked());
    EXPECT_TRUE(p.action(QStringLiteral("genug Zeit"))->isChecked());
    EXPECT_TRUE(p.action(QStringLiteral("mittel    (93 Fragen)"))->isChecked());
    EXPECT_TRUE(p.columnItem(3)->isChecked());
    EXPECT_EQ(p.wanted()[0], "Bestimme Eigenschaft");
    EXPECT_EQ(p.wanted()[1], "Level: mittel");

    w.trigger(QStringLiteral("Gesamten Sound aus"));
    w.trigger(QStringLiteral("Sound: richtige Antwort"));
    EXPECT_FALSE(p.action(QStringLiteral("Sound: Sytem "))->isChecked());
    EXPECT_TRUE(p.action(QStringLiteral("Sound: richtige Antwort"))->isChecked());
    EXPECT_FALSE(p.action(QStringLiteral("Sound: falsche Antwort "))->isChecked());

    w.trigger(QStringLiteral("Hervorhebung unter Maus"));
    EXPECT_FALSE(p.action(QStringLiteral("Letzter hervorgehobener Pfad"))->isEnabled());
    w.trigger(QStringLiteral("Schattierung der Ausgabebox"));
    w.trigger(QStringLiteral("Blockiere Mehrdeutigkeit"));

    Options saved("Daten/options.cfg");
    EXPECT_EQ(saved.Stored.GameType, 1);
    EXPECT_EQ(saved.Stored.Time, 1);
    EXPECT_EQ(saved.Stored.Level, 1);
    EXPECT_EQ(saved.Stored.StartCol, 3);
    EXPECT_EQ(saved.Stored.SoundBits, 2);
    EXPECT_FALSE(saved.Stored.Highlight);
    EXPECT_TRUE(saved.Stored.Shade);
    EXPECT_FALSE(saved.Stored.DBlock);
}

// A window created but not shown yet, with its error reports kept.
struct UnshownWindow {
    UnshownWindow() { window.setErrorReport([this](const QString& message) { errors.push_back(message); }); }
    void showAndPaint()
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitFor([this] { return probe.firstPaintDone(); }));
    }

    GameFolder folder;
    RecordingSound sound;
    MainWindow window{sound, {}};
    MainWindowProbe probe{window};
    std::vector<QString> errors;
};

// The window loads its pictures on a second thread from the moment it is created: once that has
// finished, the picture folders can go, and the first paint still has every picture.
TEST(MainWindow, TheFirstPaintTakesThePicturesLoadedAhead)
{
    UnshownWindow w;
    w.probe.waitForPicturesAhead();
    for (const char* pictures : {"Bauteile", "himmelAssia", "hebWord", "Buchstaben", "Symbol", "Sephs"})
        ASSERT_TRUE(QDir(QString::fromLatin1(pictures)).removeRecursively());
    w.showAndPaint();
    EXPECT_TRUE(w.errors.empty()) << w.errors.front().toStdString();
    EXPECT_FALSE(w.probe.paintBusy());
    EXPECT_FALSE(w.probe.cartoucheR().isNull());
    EXPECT_EQ(w.probe.falcon()->picture().size(), QSize(84, 104));
}

// Loaded for the wrong screen, the pictures are loaded again for the window's own: a missing
// file is then found at the first paint.
TEST(MainWindow, PicturesLoadedAheadForAnotherRatioAreLoadedAgain)
{
    UnshownWindow w;
    w.probe.loadPicturesAheadFor(3.0);
    w.probe.waitForPicturesAhead();
    ASSERT_TRUE(QFile::remove(QStringLiteral("Symbol/07.bmp")));
    w.showAndPaint();
    ASSERT_EQ(w.errors.size(), 1u);
    EXPECT_TRUE(w.errors.front().contains(QStringLiteral("07.bmp")));
    EXPECT_TRUE(w.probe.paintBusy());
}

// The background is kept once, at its box's design size: the box shows it as it is there, a
// larger box shows it stretched, and back at design size it is the same picture again.
TEST(MainWindow, KeepsTheBackgroundOnceAtItsBoxSize)
{
    UnshownWindow w;
    w.showAndPaint();
    PictureBox& box = *w.probe.background();
    const QSize design = MainWindow::DesignBackgroundSize;
    ASSERT_EQ(box.size(), design);
    EXPECT_EQ(box.picture().deviceIndependentSize().toSize(), design) << "not the file's own size";
    const auto shown = [&box] { return box.grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage atDesign = shown();
    EXPECT_EQ(atDesign, box.picture().convertToFormat(QImage::Format_RGB32));

    const QSize windowSize = w.window.size();
    w.window.resize(windowSize + QSize(120, 40));
    ASSERT_TRUE(QTest::qWaitFor([&] { return box.size() == design + QSize(120, 40); }));
    EXPECT_EQ(shown(), stretchPicture(box.picture(), box.size(), 1.0).convertToFormat(QImage::Format_RGB32));

    w.window.resize(windowSize);
    ASSERT_TRUE(QTest::qWaitFor([&] { return box.size() == design; }));
    EXPECT_EQ(shown(), atDesign);
}

// The high-score dialog reads its file and builds its table only when a game first needs it, and
// only then has a table to release at the end.
TEST(MainWindow, BuildsTheHighScoreDialogWhenAGameFirstNeedsIt)
{
    GameFolder folder;
    Window w;
    w.trigger(QStringLiteral("Lernmodus"));
    w.trigger(QStringLiteral("Neues Spiel"));
    EXPECT_EQ(w.highScoreBuilds, 0) << "the tutorial keeps no scores";

    w.trigger(QStringLiteral("leicht    (Eine Spalte)"));
    w.trigger(QStringLiteral("Neues Spiel"));
    EXPECT_EQ(w.highScoreBuilds, 1);
    EXPECT_EQ(w.highScores.results.size(), 1u);
    w.trigger(QStringLiteral("HighScores"));
    w.trigger(QStringLiteral("Neues Spiel"));
    EXPECT_EQ(w.highScoreBuilds, 1);
    EXPECT_EQ(w.highScores.showings, 1);

    w.trigger(QStringLiteral("Beenden"));
    EXPECT_EQ(w.highScores.destroyed, 1);
}

TEST(MainWindow, SettingsSurviveARestartAndBeendenSavesOnce)
{
    WindowFixture g(testFiles());
    g.w->trigger(QStringLiteral("HighScores"));
    g.w->trigger(QStringLiteral("Pfad-->Eigenschaft"));
    g.w->trigger(QStringLiteral("zu wenig"));
    g.w->trigger(QStringLiteral("Lernmodus"));
    g.w->trigger(QStringLiteral("Letzter hervorgehobener Pfad"));
    g.w->trigger(QStringLiteral("Beenden"));
    const std::string afterExit = g.folder.read("Daten/options.cfg");
    // A later shutdown (the window's destruction) must not write again.
    g.folder.write("Daten/options.cfg", afterExit + "# marker\n");
    EXPECT_EQ(g.w->highScores.destroyed, 1);
    g.w.reset();
    EXPECT_EQ(g.folder.read("Daten/options.cfg"), afterExit + "# marker\n");

    Window again;
    MainWindowProbe& p = again.probe;
    EXPECT_EQ(p.game().GetGameType(), GameType::FindProperty);
    EXPECT_EQ(p.game().TimeMode, TimeMode::Tight);
    EXPECT_EQ(p.game().GetLevel(), Level::Tutorial);
    EXPECT_TRUE(p.lastPathOn());
    EXPECT_TRUE(p.action(QStringLiteral("Lernmodus"))->isChecked());
    EXPECT_TRUE(p.action(QStringLiteral("zu wenig"))->isChecked());
}

TEST(MainWindow, SettingsOutsideTheirRangesFallBackToDefaults)
{
    WindowFixture g(testFiles("level               7\n"
                              "gametype            5\n"
                              "time                9\n"
                              "startcol            19\n"
                              "winstate            1\n"));
    MainWindowProbe& p = g.probe();
    EXPECT_EQ(p.game().GetLevel(), Level::Easy);
    EXPECT_EQ(p.game().GetGameType(), GameType::FindPath);
    EXPECT_EQ(p.game().TimeMode, TimeMode::NoLimit);
    EXPECT_EQ(p.game().GetStartColumn(), 1);
    EXPECT_FALSE(g.w->window.isMinimized());
}

TEST(MainWindow, ResizeKeepsTheCartouchesAndRedrawsThePanels)
{
    WindowFixture g(testFiles());
    Window& w = *g.w;
    MainWindowProbe& p = g.probe();
    const int slotBefore = p.slotWanted();
    w.window.resize(w.window.width() + 120, w.window.height() + 40);
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.tableBox()->width() == WindowGeometry::Table.design.width() + 120; }));
    QCoreApplication::processEvents();
    EXPECT_NE(p.slotWanted(), Compositor::NoSlot);
    (void)slotBefore;
    EXPECT_EQ(p.wanted()[1], "Level: leicht");
    // The cartouche's own pixels are on the question box again.
    const QImage& cartouche = p.cartoucheR();
    int matching = 0;
    int opaque = 0;
    for (int y = 0; y < cartouche.height(); y += 3) {
        for (int x = 0; x < cartouche.width(); x += 3) {
            if (qAlpha(cartouche.pixel(x, y)) < 255)
                continue;
            ++opaque;
            matching += p.wantedBox()->canvas().Pixel(x, y).rgb() == QColor(cartouche.pixel(x, y)).rgb() ? 1 : 0;
        }
    }
    ASSERT_GT(opaque, 20);
    EXPECT_GT(matching, opaque * 9 / 10);
}

TEST(MainWindow, LastLitPathStaysLitUntilAnotherIsLit)
{
    WindowFixture g(testFiles());
    Window& w = *g.w;
    MainWindowProbe& p = g.probe();
    w.trigger(QStringLiteral("Letzter hervorgehobener Pfad"));
    w.clickFalcon();
    w.moveOverTree(w.pointOf(13));
    EXPECT_EQ(w.pathColour(13), blue);
    w.moveOverTree(QPoint(5, 480));
    EXPECT_EQ(w.pathColour(13), blue);
    EXPECT_EQ(p.hoverItem(), 13);
    w.moveOverTree(w.pointOf(14));
    EXPECT_EQ(w.pathColour(13), white);
    EXPECT_EQ(w.pathColour(14), blue);
    // A click anywhere answers with the element lit last.
    const int row = p.curRow();
    w.clickTree(QPoint(5, 480));
    EXPECT_EQ(p.result()[0], "Gew\xE4hlt:");
    EXPECT_EQ(p.tree().Record(14).Mark, p.db().GetCell(1, 14) == p.db().GetCell(1, row)
                                             ? TreeMark::Right
                                             : TreeMark::Wrong);
}

TEST(MainWindow, TableHoverFindsTheLineAndPlacesTheCursor)
{
    WindowFixture g(testFiles());
    Window& w = *g.w;
    MainWindowProbe& p = g.probe();
    w.trigger(QStringLiteral("Pfad-->Eigenschaft"));
    p.columnItem(3)->trigger();
    w.clickFalcon();
    ASSERT_EQ(p.table().code(), 0);
    struct Case {
        int y;
        int line;
    };
    // One column of 32 lines in 470 pixels: lines start every 14 or 15 pixels.
    for (const Case& c : {Case{0, 1}, Case{14, 1}, Case{15, 2}, Case{44, 3}, Case{45, 4}}) {
        QTest::mouseMove(p.tableBox(), QPoint(40, c.y));
        EXPECT_EQ(p.hoverItem(), c.line) << c.y;
    }
    QTest::mouseMove(p.tableBox(), QPoint(40, 15));
    ASSERT_NE(p.cursor().slot(), Compositor::NoSlot);
    const Compositor::Slot& cursor = p.compositor().Slots[static_cast<std::size_t>(p.cursor().slot())];
    EXPECT_EQ(cursor.X, -10);
    EXPECT_EQ(cursor.Y, 10);
    // Column 3 lists four rows: line 5 and below are no answers.
    QTest::mouseMove(p.tableBox(), QPoint(40, 80));
    EXPECT_EQ(p.hoverItem(), 0);
    QTest::mouseClick(p.tableBox(), Qt::LeftButton, {}, QPoint(40, 80));
    EXPECT_EQ(p.game().QuestionIndex, 1);
}

// The table's cursor shares the compositor with the boxes: when it finds no slot free, it goes
// without its picture and leaves every other slot as it was, and the hover still follows the mouse.
TEST(MainWindow, ACursorWithoutASlotTakesNoOtherPartsSlot)
{
    WindowFixture g(testFiles());
    Window& w = *g.w;
    MainWindowProbe& p = g.probe();
    w.trigger(QStringLiteral("Pfad-->Eigenschaft"));
    p.columnItem(3)->trigger();
    w.clickFalcon();
    Compositor& compositor = p.compositor();
    Canvas elsewhere(QSize(20, 20));
    while (compositor.SaveRegion(&elsewhere, 0, 0, 10, 10) != Compositor::NoSlot) {
    }
    std::vector<const Bitmap*> saved;
    for (const Compositor::Slot& slot : compositor.Slots)
        saved.push_back(slot.Saved.get());
    const int questionSlot = p.slotWanted();

    QTest::mouseMove(p.tableBox(), QPoint(40, 15));
    EXPECT_EQ(p.hoverItem(), 2);
    EXPECT_EQ(p.cursor().slot(), Compositor::NoSlot);
    EXPECT_EQ(p.slotWanted(), questionSlot);
    for (std::size_t slot = 0; slot < compositor.Slots.size(); ++slot) {
        EXPECT_FALSE(compositor.Slots[slot].Free) << slot;
        EXPECT_EQ(compositor.Slots[slot].Saved.get(), saved[slot]) << slot;
    }
}

TEST(MainWindow, ARedrawnTableGetsNoPatchOfTheOldTableBack)
{
    // The cursor keeps the table under it to restore when it moves on. A table drawn anew (for a
    // new column, here after the shading was switched on) must not get that old patch back.
    WindowFixture g(testFiles());
    Window& w = *g.w;
    MainWindowProbe& p = g.probe();
    w.trigger(QStringLiteral("Pfad-->Eigenschaft"));
    p.columnItem(2)->trigger();
    w.clickFalcon();
    ASSERT_EQ(p.table().code(), 1);
    QTest::mouseMove(p.tableBox(), w.pointOfLine(1));
    ASSERT_NE(p.cursor().slot(), Compositor::NoSlot);
    const Compositor::Slot& saved = p.compositor().Slots[static_cast<std::size_t>(p.cursor().slot())];
    const QRect cursorArea(saved.X, saved.Y, saved.Width, saved.Height);

    w.trigger(QStringLiteral("Schattierung der Ausgabebox"));
    p.redrawTable();
    const QImage redrawn = p.tableBox()->canvas().Image().copy(cursorArea);
    QTest::mouseMove(p.tableBox(), w.pointOfLine(2));
    EXPECT_EQ(p.hoverItem(), 2);
    EXPECT_TRUE(p.tableBox()->canvas().Image().copy(cursorArea) == redrawn);
    // The cursor is drawn on the new table all the same.
    QTest::mouseMove(p.tableBox(), w.pointOfLine(1));
    EXPECT_FALSE(p.tableBox()->canvas().Image().copy(cursorArea) == redrawn);
}

TEST(MainWindow, TheTableDrawsEveryPictureThatStartsInsideTheBox)
{
    // Seven symbols on a line of the two-column table: the box is wide enough for all of them.
    KbFileBuilder file(1, 40);
    file.name(1, "Bilder<1>");
    for (int row = 11; row <= 13; ++row)
        file.cell(1, row, "B" + std::to_string(row) + "<astro:1+2+3+4+5+6+7>");
    WindowFixture g({.knowledgeBase = file.text()});
    Window& w = *g.w;
    MainWindowProbe& p = g.probe();
    w.trigger(QStringLiteral("Pfad-->Eigenschaft"));
    w.clickFalcon();
    ASSERT_EQ(p.table().code(), 1);
    ASSERT_NE(p.slotTableBack(), Compositor::NoSlot);
    const QImage& backdrop = p.compositor().Slots[static_cast<std::size_t>(p.slotTableBack())].Saved->Image();
    const QImage& table = p.tableBox()->canvas().Image();
    const int lineTop = (w.lineOf(12) - 1) * p.tableBox()->height() / 11;
    for (int k = 0; k < 7; ++k) {
        const QRect picture = QRect(25 + 45 * k, lineTop - 10, 40, 40).intersected(table.rect());
        EXPECT_FALSE(table.copy(picture) == backdrop.copy(picture)) << "picture " << k + 1 << " is missing";
    }
}

TEST(MainWindow, ADoubleClickOnTheFalconStartsOneGame)
{
    WindowFixture g(testFiles());
    Window& w = *g.w;
    MainWindowProbe& p = g.probe();
    auto starts = [&] {
        return std::count_if(w.sound.played.begin(), w.sound.played.end(),
            [](const std::string& name) { return name == "sounds/Start" || name == "sounds/Start2"; });
    };
    w.sound.played.clear();
    const QPoint onFalcon = p.falcon()->mapTo(&w.window, QPoint(40, 50));
    QTest::mouseDClick(w.window.windowHandle(), Qt::LeftButton, {}, onFalcon);
    EXPECT_EQ(starts(), 1);
    EXPECT_TRUE(p.game().IsRunning());

    // Pressed on the falcon but let go elsewhere: no click, no new game.
    w.sound.played.clear();
    QTest::mousePress(w.window.windowHandle(), Qt::LeftButton, {}, onFalcon);
    QTest::mouseRelease(w.window.windowHandle(), Qt::LeftButton, {}, onFalcon + QPoint(300, 300));
    EXPECT_EQ(starts(), 0);
}

TEST(MainWindow, SettingsThatCannotBeSavedAreToldOnceAndPlayGoesOn)
{
    WindowFixture g(testFiles());
    Window& w = *g.w;
    MainWindowProbe& p = g.probe();
    EXPECT_TRUE(w.notices.empty());
    {
        const FileSizeLimit fullDisk(0);
        ASSERT_TRUE(fullDisk.ok());
        w.trigger(QStringLiteral("genug Zeit"));
        w.trigger(QStringLiteral("Pfad-->Eigenschaft"));
        w.clickFalcon();
    }
    ASSERT_EQ(w.notices.size(), 1u);
    EXPECT_EQ(w.notices[0], QStringLiteral("Die Einstellungen konnten nicht gespeichert werden "
                                           "(Daten/options.cfg: Die Datei ist zu gro\u00DF)."));
    EXPECT_TRUE(p.game().IsRunning());
    EXPECT_EQ(p.game().GetGameType(), GameType::FindProperty);

    // Once the disk has room the next save brings the session's settings out, without a word.
    w.trigger(QStringLiteral("mittel    (93 Fragen)"));
    EXPECT_EQ(w.notices.size(), 1u);
    const Options saved("Daten/options.cfg");
    EXPECT_EQ(saved.Stored.Time, 1);
    EXPECT_EQ(saved.Stored.GameType, 1);
    EXPECT_EQ(saved.Stored.Level, 1);
}

} // namespace
