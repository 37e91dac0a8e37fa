// SPDX-License-Identifier: GPL-3.0-or-later
// Learning from the answers through the real window: the history file every judged answer
// updates, the review of a game's misses, and the option that turns the review off.
#include "AnswerJournal.h"
#include "ConfusedPairsList.h"
#include "ElementCard.h"
#include "StatisticsView.h"
#include "LearningStateDialog.h"
#include "MasteryTreeView.h"
#include "ReviewDialog.h"
#include "WindowFixture.h"

#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QWindow>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>

namespace {

const QColor blue(0, 0, 255);

// Column 1 names the paths 11..16 (Aleph..He, as the game's own table does), column 2 gives them
// colours, column 3 pictures.
std::string reviewKnowledgeBase()
{
    KbFileBuilder file(3, 16);
    file.name(1, "Name").name(2, "Farbe").name(3, "Zeichen<1>");
    const char* names[] = {"Aleph", "Beth", "Gimel", "Daleth", "He", "Waw"};
    const char* colours[] = {"Gelb", "Blau", "Rot", "Gr\xFCn", "Violett", "Orange"};
    for (int i = 0; i < 6; ++i) {
        file.cell(1, 11 + i, names[i]);
        file.cell(2, 11 + i, colours[i]);
        file.cell(3, 11 + i, "Z" + std::to_string(i + 1) + "<astro:" + std::to_string(i + 1) + ">");
    }
    return file.text();
}

FolderFiles reviewFiles(const std::string& options = {})
{
    return {.knowledgeBase = reviewKnowledgeBase(), .options = options};
}

ReviewDialog* reviewOf(WindowFixture& s)
{
    return s.w->window.findChild<ReviewDialog*>();
}

struct Miss {
    int asked;
    int chosen;
};

// Plays the running game to its end, missing every other question; the misses in the order asked.
std::vector<Miss> playMissingEveryOther(WindowFixture& s, bool tableGame)
{
    std::vector<Miss> misses;
    MainWindowProbe& p = s.probe();
    for (int question = 0; p.game().IsRunning(); ++question) {
        const int row = p.curRow();
        const int chosen = question % 2 == 1 ? wrongRowFor(p) : row;
        if (chosen != row)
            misses.push_back({row, chosen});
        if (tableGame)
            s.w->answerInTable(chosen);
        else
            s.w->clickTree(chosen);
    }
    return misses;
}

QString pathLabel(int row)
{
    const char* names[] = {"Aleph", "Beth", "Gimel", "Daleth", "He", "Waw"};
    return QStringLiteral("Pfad %1 (%2)").arg(row).arg(QLatin1String(names[row - 11]));
}

QString colourOf(int row)
{
    const char* colours[] = {"Gelb", "Blau", "Rot", "Grün", "Violett", "Orange"};
    return QString::fromUtf8(colours[row - 11]);
}

void closeWithEscape(ReviewDialog* review)
{
    QPointer<ReviewDialog> watched(review);
    QTest::keyClick(review, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return watched.isNull(); }));
}

std::vector<TreeMark> treeStates(MainWindowProbe& p)
{
    std::vector<TreeMark> states;
    for (int element = 1; element <= Element::Count; ++element)
        states.push_back(p.tree().Record(element).Mark);
    return states;
}

TEST(Review, AfterATreeGameItListsTheMissesInOrderAndLightsTheRightPath)
{
    WindowFixture s(reviewFiles());
    Window& w = *s.w;
    MainWindowProbe& p = s.probe();
    w.probe.columnItem(2)->trigger();
    w.clickFalcon();
    ASSERT_TRUE(p.game().IsRunning());
    EXPECT_EQ(reviewOf(s), nullptr);
    const std::vector<Miss> misses = playMissingEveryOther(s, false);
    ASSERT_EQ(misses.size(), 3u);
    EXPECT_EQ(w.highScores.showings, 1);

    ReviewDialog* review = reviewOf(s);
    ASSERT_NE(review, nullptr);
    EXPECT_TRUE(review->isVisible());
    EXPECT_EQ(review->windowTitle(), QStringLiteral("Rückblick"));
    QTreeWidget* list = review->list();
    ASSERT_EQ(list->topLevelItemCount(), 3);
    for (int line = 0; line < 3; ++line) {
        SCOPED_TRACE(line);
        const Miss& miss = misses[static_cast<std::size_t>(line)];
        const QTreeWidgetItem* item = list->topLevelItem(line);
        EXPECT_EQ(item->text(0), QStringLiteral("Farbe"));
        EXPECT_EQ(item->text(1), colourOf(miss.asked));
        EXPECT_EQ(item->text(2), pathLabel(miss.chosen) + "\n" + colourOf(miss.chosen));
        EXPECT_EQ(item->text(3), pathLabel(miss.asked) + "\n" + colourOf(miss.asked));
    }

    // The tree stays as the game left it until a line is chosen; the chosen line's right path
    // shows blue, and every mark comes back when the window closes.
    const std::vector<TreeMark> marks = treeStates(p);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(2)).center());
    EXPECT_EQ(p.tree().Record(misses[2].asked).Mark, TreeMark::Asked);
    EXPECT_EQ(w.pathColour(misses[2].asked), blue);
    QTest::keyClick(list, Qt::Key_Home);
    EXPECT_EQ(p.tree().Record(misses[0].asked).Mark, TreeMark::Asked);
    EXPECT_EQ(p.tree().Record(misses[2].asked).Mark, marks[static_cast<std::size_t>(misses[2].asked - 1)]);
    closeWithEscape(review);
    EXPECT_EQ(treeStates(p), marks);
    EXPECT_NE(w.pathColour(misses[0].asked), blue);
    EXPECT_FALSE(p.game().IsRunning());
}

TEST(Review, AfterATableGameItAsksWithThePathAndShowsThePictures)
{
    WindowFixture s(reviewFiles());
    Window& w = *s.w;
    w.trigger(QStringLiteral("Pfad-->Eigenschaft"));
    w.probe.columnItem(3)->trigger();
    w.clickFalcon();
    const std::vector<Miss> misses = playMissingEveryOther(s, true);
    ASSERT_FALSE(misses.empty());

    ReviewDialog* review = reviewOf(s);
    ASSERT_NE(review, nullptr);
    QTreeWidget* list = review->list();
    ASSERT_EQ(list->topLevelItemCount(), static_cast<int>(misses.size()));
    const QTreeWidgetItem* first = list->topLevelItem(0);
    EXPECT_EQ(first->text(0), QStringLiteral("Zeichen"));
    EXPECT_EQ(first->text(1), pathLabel(misses[0].asked));
    EXPECT_EQ(first->text(2), pathLabel(misses[0].chosen) + QStringLiteral("\nZ%1").arg(misses[0].chosen - 10));
    EXPECT_EQ(first->text(3), pathLabel(misses[0].asked) + QStringLiteral("\nZ%1").arg(misses[0].asked - 10));
    // The symbols come from the same pictures as the panels': 50 pixels high.
    const QPixmap right = first->data(3, Qt::DecorationRole).value<QPixmap>();
    ASSERT_FALSE(right.isNull());
    EXPECT_EQ(right.height(), 50);
    EXPECT_TRUE(first->data(1, Qt::DecorationRole).isNull());

    QPointer<ReviewDialog> watched(review);
    QTest::mouseClick(review->findChild<QPushButton*>(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return watched.isNull(); }));
}

TEST(Review, ComesOnlyAfterMissesAndNotWhenTurnedOff)
{
    // Everything right: no review.
    {
        WindowFixture s(reviewFiles());
        s.w->clickFalcon();
        while (s.probe().game().IsRunning())
            s.w->clickTree(s.probe().curRow());
        EXPECT_EQ(reviewOf(s), nullptr);
    }
    // Turned off in the menu: kept in the options file, and no review after misses.
    {
        WindowFixture s(reviewFiles());
        s.w->trigger(QStringLiteral("Rückblick nach dem Spiel"));
        EXPECT_FALSE(s.probe().action(QStringLiteral("Rückblick nach dem Spiel"))->isChecked());
        EXPECT_FALSE(Options("Daten/options.cfg").settings().review);
        s.w->clickFalcon();
        EXPECT_FALSE(playMissingEveryOther(s, false).empty());
        EXPECT_EQ(reviewOf(s), nullptr);
    }
    // Off in the options file at the start.
    {
        WindowFixture s(reviewFiles("review              0\n"));
        EXPECT_FALSE(s.probe().action(QStringLiteral("Rückblick nach dem Spiel"))->isChecked());
        s.w->clickFalcon();
        EXPECT_FALSE(playMissingEveryOther(s, false).empty());
        EXPECT_EQ(reviewOf(s), nullptr);
    }
}

TEST(Review, TheTutorialEndsWithItsReviewToo)
{
    WindowFixture s(reviewFiles());
    s.w->trigger(QStringLiteral("Lernmodus"));
    s.w->clickFalcon();
    EXPECT_EQ(playMissingEveryOther(s, false).size(), 3u);
    EXPECT_EQ(s.w->highScores.showings, 0);
    ASSERT_NE(reviewOf(s), nullptr);
    EXPECT_EQ(reviewOf(s)->list()->topLevelItemCount(), 3);
}

// A game that ends while the high scores are open from the menu shows its review when they close.
TEST(Review, WaitsForTheHighScoresOpenedFromTheMenu)
{
    WindowFixture s(reviewFiles());
    Window& w = *s.w;
    w.trigger(QStringLiteral("zu wenig"));
    w.clickFalcon();
    w.clickTree(wrongRowFor(s.probe()));
    w.highScores.shown = true;
    for (int tick = 0; tick <= 64 && s.probe().game().IsRunning(); ++tick)
        s.probe().tick();
    ASSERT_FALSE(s.probe().game().IsRunning());
    EXPECT_EQ(reviewOf(s), nullptr);
    // The menu's showing returns when the player closes the high scores.
    w.highScores.shown = false;
    w.trigger(QStringLiteral("HighScores"));
    ASSERT_NE(reviewOf(s), nullptr);
    EXPECT_EQ(reviewOf(s)->list()->topLevelItemCount(), 1);
}

// A miss marked as a slip in the review, by keyboard alone, is taken back from the learning
// history: the Lernstand shows its cell as never asked, the journal keeps the answer and its
// correction, and the points and the high-score entry stay as the game left them.
TEST(Review, AMissMarkedAsASlipNoLongerCountsForTheLearningHistory)
{
    WindowFixture s(reviewFiles());
    Window& w = *s.w;
    MainWindowProbe& p = s.probe();
    w.probe.columnItem(2)->trigger();
    w.clickFalcon();
    const std::vector<Miss> misses = playMissingEveryOther(s, false);
    ASSERT_EQ(misses.size(), 3u);
    const int points = p.points();
    const std::vector<std::pair<int, int>> results = w.highScores.results;
    ASSERT_FALSE(results.empty());

    ReviewDialog* review = reviewOf(s);
    ASSERT_NE(review, nullptr);
    QTreeWidget* list = review->list();
    QPushButton* takeBack = review->takeBackButton();
    ASSERT_NE(takeBack, nullptr);
    EXPECT_EQ(takeBack->text(), QStringLiteral("&Verklickt – nicht werten"));
    EXPECT_FALSE(takeBack->accessibleDescription().isEmpty());
    for (int line = 0; line < 3; ++line)
        EXPECT_EQ(list->topLevelItem(line)->text(4), QStringLiteral("gewertet")) << line;
    // Nothing chosen, nothing to take back.
    EXPECT_FALSE(takeBack->isEnabled());

    review->windowHandle()->requestActivate();
    ASSERT_TRUE(QTest::qWaitFor([review] { return review->isActiveWindow(); }));
    list->setFocus();
    // The list's first line is current with the focus; Space chooses it.
    QTest::keyClick(list, Qt::Key_Space);
    ASSERT_TRUE(takeBack->isEnabled());
    // The mnemonic presses the button as a click would, a moment later.
    QTest::keyClick(review, Qt::Key_V, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([list] { return list->topLevelItem(0)->text(4) == QStringLiteral("nicht gewertet (verklickt)"); }));
    EXPECT_EQ(list->topLevelItem(1)->text(4), QStringLiteral("gewertet"));
    // Once is enough: the line cannot be taken back again, the next one can.
    EXPECT_FALSE(takeBack->isEnabled());
    EXPECT_TRUE(list->hasFocus());
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_TRUE(takeBack->isEnabled());
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_FALSE(takeBack->isEnabled());

    LearningHistory saved("Daten/lernstand.tsv");
    saved.load();
    EXPECT_EQ(saved.records().size(), 5u);
    EXPECT_EQ(saved.find({"Farbe", misses[0].asked, colourOf(misses[0].asked).toStdString()}), nullptr);
    int slips = 0;
    int answers = 0;
    AnswerJournal("Daten/antworten.tsv").read([&](JournalEntry&& entry) {
        (std::holds_alternative<JournalSlip>(entry) ? slips : answers) += 1;
    });
    EXPECT_EQ(answers, 6);
    EXPECT_EQ(slips, 1);
    closeWithEscape(review);

    EXPECT_EQ(p.points(), points);
    EXPECT_EQ(w.highScores.results, results);
    w.trigger(QStringLiteral("Lernstand…"));
    auto* state = w.window.findChild<LearningStateDialog*>();
    ASSERT_NE(state, nullptr);
    const MasteryTreeView& tree = *state->treeView();
    EXPECT_EQ(tree.elementColour(misses[0].asked), MasteryTreeView::colourOf(Mastery::NeverAsked));
    EXPECT_EQ(tree.elementColour(misses[1].asked), MasteryTreeView::colourOf(Mastery::Weak));
}

// The tutorial's misses count for nothing: the review says so and has nothing to take back.
TEST(Review, TheTutorialsMissesAreShownAsNotGraded)
{
    WindowFixture s(reviewFiles());
    s.w->trigger(QStringLiteral("Lernmodus"));
    s.w->clickFalcon();
    ASSERT_FALSE(playMissingEveryOther(s, false).empty());
    ReviewDialog* review = reviewOf(s);
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(review->takeBackButton(), nullptr);
    EXPECT_EQ(review->list()->topLevelItem(0)->text(4), QStringLiteral("nicht gewertet (Lernmodus)"));
}

// Every question of the running game missed, each with the same wrong row: a second game repeats
// every pair of the first.
void missEverything(WindowFixture& s)
{
    MainWindowProbe& p = s.probe();
    while (p.game().IsRunning())
        s.w->clickTree(wrongRowFor(p));
}

// Pairs confused again: the review says how often before, the Lernstand lists them and rings a
// chosen one on its tree, and both windows open an element's card; the plots are drawn when
// their page is first chosen.
TEST(Review, ConfusedPairsAndTheElementCard)
{
    WindowFixture s(reviewFiles());
    Window& w = *s.w;
    w.probe.columnItem(2)->trigger();
    w.clickFalcon();
    missEverything(s);
    ASSERT_NE(reviewOf(s), nullptr);
    closeWithEscape(reviewOf(s));
    w.clickFalcon();
    missEverything(s);
    ReviewDialog* review = reviewOf(s);
    ASSERT_NE(review, nullptr);
    QTreeWidget* list = review->list();
    ASSERT_EQ(list->topLevelItemCount(), 6);
    for (int line = 0; line < 6; ++line)
        EXPECT_TRUE(list->topLevelItem(line)->text(2).endsWith(QString::fromUtf8("schon 1× verwechselt"))) << line;

    // Enter on a chosen line opens the card of its right element, over the review.
    review->windowHandle()->requestActivate();
    ASSERT_TRUE(QTest::qWaitFor([review] { return review->isActiveWindow(); }));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Space);
    QTest::keyClick(list, Qt::Key_Return);
    auto* card = review->findChild<ElementCard*>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(review->isVisible());
    // The right element of the first line: its path, as the right answer names it.
    EXPECT_TRUE(list->topLevelItem(0)->text(3).startsWith(QStringLiteral("Pfad %1 ").arg(card->element())));
    card->reject();
    closeWithEscape(review);

    w.trigger(QStringLiteral("Lernstand…"));
    auto* state = w.window.findChild<LearningStateDialog*>();
    ASSERT_NE(state, nullptr);
    ConfusedPairsList* pairs = state->confusedPairs();
    ASSERT_EQ(pairs->count(), 6);
    EXPECT_TRUE(pairs->item(0)->text().endsWith(QString::fromUtf8("2×"))) << pairs->item(0)->text().toStdString();
    pairs->setCurrentRow(0);
    const auto [asked, chosen] = state->treeView()->pair();
    EXPECT_TRUE(asked >= 11 && asked <= 16) << asked;
    EXPECT_TRUE(chosen >= 11 && chosen <= 16 && chosen != asked) << chosen;

    // A click on a path of the tree opens its card.
    MasteryTreeView* tree = state->treeView();
    const QPointF at = MasteryTreeView::treeTransform(tree->size()).map(MasteryTreeView::markCentre(13));
    QTest::mouseClick(tree, Qt::LeftButton, {}, at.toPoint());
    ElementCard* stateCard = state->findChild<ElementCard*>();
    ASSERT_NE(stateCard, nullptr);
    EXPECT_EQ(stateCard->element(), 13);
    stateCard->reject();

    EXPECT_EQ(state->statistics(), nullptr);
    state->pages()->setCurrentIndex(1);
    ASSERT_NE(state->statistics(), nullptr);
    EXPECT_EQ(state->pages()->currentWidget(), static_cast<QWidget*>(state->statistics()));
}

// "Lernstand…" in the menu shows the history of the start column on the tree.
TEST(LearningState, TheMenuShowsTheStartColumnAsAnswered)
{
    WindowFixture s(reviewFiles());
    Window& w = *s.w;
    w.probe.columnItem(2)->trigger();
    w.clickFalcon();
    const std::vector<Miss> misses = playMissingEveryOther(s, false);
    ASSERT_FALSE(misses.empty());
    reviewOf(s)->reject();

    w.trigger(QStringLiteral("Lernstand…"));
    auto* state = w.window.findChild<LearningStateDialog*>();
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->isVisible());
    EXPECT_EQ(state->column(), 2);
    const MasteryTreeView& tree = *state->treeView();
    for (int row = 11; row <= 16; ++row) {
        const bool missed = std::any_of(misses.begin(), misses.end(), [row](const Miss& m) { return m.asked == row; });
        // Answered right a moment ago: the model has it fresh in mind.
        EXPECT_EQ(tree.elementColour(row), MasteryTreeView::colourOf(missed ? Mastery::Weak : Mastery::Known)) << row;
    }
    EXPECT_EQ(tree.elementColour(1), MasteryTreeView::emptyColour());
}

// Every judged answer is in the file at once, with the cell's figures; refused clicks are not.
TEST(LearningHistoryFile, EveryJudgedAnswerIsSavedAtOnce)
{
    WindowFixture s(reviewFiles());
    Window& w = *s.w;
    MainWindowProbe& p = s.probe();
    w.probe.columnItem(2)->trigger();
    w.clickFalcon();
    const int first = p.curRow();
    w.clickTree(QPoint(2, 2));  // no path: refused
    EXPECT_FALSE(std::filesystem::exists("Daten/lernstand.tsv"));
    w.clickTree(wrongRowFor(p));
    LearningHistory read("Daten/lernstand.tsv");
    read.load();
    ASSERT_EQ(read.records().size(), 1u);
    const CellRecord& record = read.records()[0];
    EXPECT_EQ(record.key, (CellKey{"Farbe", first, colourOf(first).toStdString()}));
    EXPECT_EQ(record.asked, 1);
    EXPECT_EQ(record.right, 0);
    EXPECT_TRUE(record.lastAsked.isValid());

    while (p.game().IsRunning())
        w.clickTree(p.curRow());
    read.load();
    EXPECT_EQ(read.records().size(), 6u);
    int asked = 0;
    int right = 0;
    for (const CellRecord& r : read.records()) {
        asked += r.asked;
        right += r.right;
    }
    EXPECT_EQ(asked, 6);
    EXPECT_EQ(right, 5);
}

// A history that cannot be saved is told once; the game goes on and its answers count.
TEST(LearningHistoryFile, AHistoryThatCannotBeSavedIsToldOnce)
{
    WindowFixture s(reviewFiles());
    Window& w = *s.w;
    MainWindowProbe& p = s.probe();
    ASSERT_TRUE(std::filesystem::create_directory("Daten/lernstand.tsv"));
    w.clickFalcon();
    w.clickTree(p.curRow());
    w.clickTree(p.curRow());
    ASSERT_EQ(w.notices.size(), 1u);
    EXPECT_TRUE(w.notices[0].startsWith(
        QStringLiteral("Der Lernstand konnte nicht gespeichert werden (Daten/lernstand.tsv: ")))
        << w.notices[0].toStdString();
    EXPECT_EQ(p.game().GetPoints(), 2);
    EXPECT_TRUE(p.game().IsRunning());
}

// What of a damaged history cannot be read is said once in the debug list; the rest counts.
TEST(LearningHistoryFile, ADamagedHistoryIsToldInTheDebugList)
{
    WindowFixture s(reviewFiles());
    s.folder.write("Daten/lernstand.tsv",
        "# Quillmere Lernstand, Version 1\n"
        "Spalte\tZeile\tZelle\tGefragt\tRichtig\tSerie\tZuletzt\n"
        "Farbe\t13\tRot\t4\t1\t0\t2026-12-01 10:00:00\n"
        "Farbe\tdreizehn\tRot\t4\t1\t0\t2026-12-01 10:00:00\n");
    s.w->clickFalcon();
    s.w->clickTree(s.probe().curRow());
    QListWidget* debug = s.probe().debugList();
    ASSERT_GE(debug->count(), 1);
    EXPECT_EQ(debug->item(debug->count() - 1)->text(),
        QStringLiteral("Daten/lernstand.tsv: 1 unlesbare Zeile(n) übergangen"));
    LearningHistory read("Daten/lernstand.tsv");
    read.load();
    const CellRecord* kept = read.find({"Farbe", 13, "Rot"});
    ASSERT_NE(kept, nullptr);
    EXPECT_GE(kept->asked, 4);
}

} // namespace
