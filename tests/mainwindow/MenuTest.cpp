// SPDX-License-Identifier: GPL-3.0-or-later
// The menu as the player sees it: one mark in every radio group at every moment, the standard keys
// of a desktop game, and the menus' Alt letters.
#include "WindowFixture.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>

namespace {

// The options a player left behind: table game, tutorial, the shortest time, start column 3.
const char* const restartOptions = "level               -1\n"
                                   "gametype            1\n"
                                   "time                2\n"
                                   "startcol            3\n";

// The caption of every checked item, group by group, in the menu's order.
std::vector<std::vector<QString>> marksByGroup(MainWindow& window)
{
    std::vector<std::vector<QString>> groups;
    for (QMenu* menu : window.menuBar()->findChildren<QMenu*>()) {
        for (QActionGroup* group : menu->findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly)) {
            std::vector<QString> checked;
            for (QAction* item : group->actions())
                if (item->isChecked())
                    checked.push_back(item->text());
            groups.push_back(checked);
        }
    }
    return groups;
}

// Every radio group shows exactly one mark, and it is the group's own checked item.
void expectOneMarkEach(MainWindow& window, const std::string& when)
{
    const auto groups = marksByGroup(window);
    ASSERT_EQ(groups.size(), 6u) << when;
    for (const auto& marks : groups)
        EXPECT_EQ(marks.size(), 1u) << when << ": marked " << marks.size();
    for (QActionGroup* group : window.findChildren<QActionGroup*>())
        EXPECT_TRUE(group->checkedAction() && group->checkedAction()->isChecked()) << when;
}

TEST(Menu, AfterARestartEachRadioGroupShowsTheStoredSettingAlone)
{
    WindowFixture r({.options = restartOptions});
    MainWindowProbe& p = r.w->probe;
    expectOneMarkEach(r.w->window, "after start-up");
    const std::vector<std::vector<QString>> expected{
        {QStringLiteral("Pfad-->Eigenschaft")},
        {QStringLiteral("zu wenig")},
        {QStringLiteral("Lernmodus")},
        {p.columnItem(3)->text()},
        // New cells per day: a file without the line means the default.
        {QStringLiteral("10")},
        // The language: a file without the line leaves it to the system.
        {QStringLiteral("wie das System")},
    };
    EXPECT_EQ(marksByGroup(r.w->window), expected);
}

TEST(Menu, EveryCommandAndEveryStaleItemLeavesOneMarkPerGroup)
{
    WindowFixture r({.options = restartOptions});
    Window& w = *r.w;
    MainWindowProbe& p = w.probe;
    // The design marks of the menu before the first paint, then every radio item in turn.
    const QString items[] = {
        QStringLiteral("Eigenschaft-->Pfad"), QStringLiteral("Ohne Grenze"), QStringLiteral("leicht    (Eine Spalte)"),
        QStringLiteral("genug Zeit"), QStringLiteral("mittel    (93 Fragen)"), QStringLiteral("Pfad-->Eigenschaft"),
        QStringLiteral("schwer (156 Fragen)"), QStringLiteral("zu wenig"), QStringLiteral("Lernmodus"),
        QStringLiteral("Schattierung der Ausgabebox"), QStringLiteral("Gesamten Sound aus"),
    };
    for (const QString& item : items) {
        w.trigger(item);
        expectOneMarkEach(w.window, item.toStdString());
    }
    p.columnItem(1)->trigger();
    expectOneMarkEach(w.window, "column 1");
    EXPECT_EQ(p.game().GetStartColumn(), 1);
    p.columnItem(3)->trigger();
    expectOneMarkEach(w.window, "column 3");
    // A click on the item that is marked already keeps its mark and the setting.
    p.columnItem(3)->trigger();
    expectOneMarkEach(w.window, "column 3 again");
    EXPECT_TRUE(p.columnItem(3)->isChecked());
    EXPECT_EQ(p.game().GetStartColumn(), 3);
    EXPECT_EQ(p.game().GetLevel(), Level::Tutorial);
    EXPECT_EQ(p.game().GetGameType(), GameType::FindProperty);
    EXPECT_EQ(p.game().TimeMode, TimeMode::Tight);
}

TEST(Menu, StandardKeysStartAGameOpenTheDocumentationAndQuit)
{
    GameFolder folder;
    Window w;
    w.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));

    QTest::keyClick(&w.window, Qt::Key_F2);
    EXPECT_TRUE(w.probe.game().IsRunning());

    QSignalSpy documentation(w.probe.action(QStringLiteral("Dokumentation")), &QAction::triggered);
    QTest::keyClick(&w.window, Qt::Key_F1);
    EXPECT_EQ(documentation.count(), 1);

    folder.remove("Daten/options.cfg");
    QTest::keyClick(&w.window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(w.window.isVisible());
    // "Beenden" saved the settings on its way out.
    EXPECT_TRUE(QFile::exists(QStringLiteral("Daten/options.cfg")));
}

TEST(Menu, TheFourMenusOpenWithAltAndKeepTheirCaptions)
{
    GameFolder folder;
    Window w;
    w.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    const QList<QAction*> menus = w.window.menuBar()->actions();
    ASSERT_EQ(menus.size(), 4);
    struct Case {
        QString caption;
        Qt::Key key;
    };
    const Case cases[] = {{QStringLiteral("Datei"), Qt::Key_D}, {QStringLiteral("Spiel"), Qt::Key_S},
                          {QStringLiteral("Optionen"), Qt::Key_O}, {QStringLiteral("Hilfe"), Qt::Key_H}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        QAction* entry = menus[static_cast<qsizetype>(i)];
        EXPECT_EQ(QString(entry->text()).remove(QLatin1Char('&')), cases[i].caption);
        EXPECT_EQ(QKeySequence::mnemonic(entry->text()), QKeySequence(Qt::ALT | cases[i].key));
        QTest::keyClick(&w.window, cases[i].key, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return entry->menu()->isVisible(); })) << cases[i].caption.toStdString();
        entry->menu()->close();
    }
}

} // namespace
