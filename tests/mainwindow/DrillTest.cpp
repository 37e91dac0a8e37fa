// "Schwächen üben" through the real window: which cells a drill asks first, that it runs without
// clock and high scores, its review, and what it says when there is nothing to practise.
#include "DrillQuestions.h"
#include "ReviewDialog.h"
#include "WindowFixture.h"

#include <QTreeWidget>

#include <filesystem>

namespace {

const std::string Drill = "Schw\xE4" "chen \xFC" "ben";

// Three columns of six cells on the paths 11..16.
std::string drillKnowledgeBase()
{
    KbFileBuilder file(3, 16);
    file.name(1, "Name").name(2, "Farbe").name(3, "Zahl");
    const char* names[] = {"Aleph", "Beth", "Gimel", "Daleth", "He", "Waw"};
    const char* colours[] = {"Gelb", "Blau", "Rot", "Gruen", "Violett", "Orange"};
    for (int i = 0; i < 6; ++i) {
        file.cell(1, 11 + i, names[i]);
        file.cell(2, 11 + i, colours[i]);
        file.cell(3, 11 + i, std::to_string(i + 1));
    }
    return file.text();
}

FolderFiles drillFiles(const std::string& history = {})
{
    return {.knowledgeBase = drillKnowledgeBase(), .history = history};
}

void drill(Window& w)
{
    w.trigger(QStringLiteral("Schwächen üben"));
}

// A normal game of the column, answered right but for the first question; that question's row.
int playColumnMissingTheFirst(WindowFixture& s, int column)
{
    s.probe().columnItem(column)->trigger();
    s.w->clickFalcon();
    const int missed = s.probe().curRow();
    s.w->clickTree(wrongRowFor(s.probe()));
    while (s.probe().game().IsRunning())
        s.w->clickTree(s.probe().curRow());
    if (auto* review = s.w->window.findChild<ReviewDialog*>())
        review->reject();
    return missed;
}

TEST(Drill, AsksTheMissedCellFirstWithoutClockOrHighScores)
{
    WindowFixture s(drillFiles());
    Window& w = *s.w;
    MainWindowProbe& p = s.probe();
    const int missed = playColumnMissingTheFirst(s, 2);
    w.trigger(QStringLiteral("zu wenig"));
    const auto resultsBefore = w.highScores.results;
    const int showingsBefore = w.highScores.showings;

    drill(*s.w);
    ASSERT_TRUE(p.game().IsRunning());
    EXPECT_EQ(p.curCol(), 2);
    EXPECT_EQ(p.curRow(), missed);
    EXPECT_EQ(p.wanted()[0], Drill + ": Farbe:");
    EXPECT_FALSE(p.clock()->isActive());
    EXPECT_FALSE(p.timeBar()->isVisible());
    // Then the cells never asked: the other two columns; the column answered right is not due.
    EXPECT_EQ(p.game().QuestionCount, 13);
    std::vector<int> columns;
    while (p.game().IsRunning()) {
        columns.push_back(p.curCol());
        w.clickTree(columns.size() == 2 ? wrongRowFor(p) : p.curRow());
        p.tick();
    }
    EXPECT_EQ(std::count(columns.begin(), columns.end(), 2), 1);
    EXPECT_EQ(p.game().GetPoints(), 12);
    EXPECT_EQ(w.highScores.results, resultsBefore);
    EXPECT_EQ(w.highScores.showings, showingsBefore);
    EXPECT_FALSE(std::filesystem::exists("Daten/hscore.hsl"));

    auto* review = w.window.findChild<ReviewDialog*>();
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(review->list()->topLevelItemCount(), 1);
}

TEST(Drill, TheTableDrillShowsEachQuestionsColumn)
{
    WindowFixture s(drillFiles());
    Window& w = *s.w;
    MainWindowProbe& p = s.probe();
    w.trigger(QStringLiteral("Pfad-->Eigenschaft"));
    drill(*s.w);
    ASSERT_TRUE(p.game().IsRunning());
    EXPECT_EQ(p.game().QuestionCount, 18);
    for (int question = 0; p.game().IsRunning(); ++question) {
        SCOPED_TRACE(question);
        EXPECT_EQ(p.wanted()[0], Drill);
        EXPECT_EQ(p.wanted()[1], p.db().GetColumnTitle(p.curCol()));
        EXPECT_EQ(p.tree().Record(p.curRow()).Mark, TreeMark::Asked);
        w.answerInTable(p.curRow());
    }
    EXPECT_EQ(p.game().GetPoints(), 18);
    EXPECT_EQ(w.window.findChild<ReviewDialog*>(), nullptr);
    EXPECT_TRUE(w.highScores.results.empty());
}

TEST(Drill, WithNothingDueAndNothingNewNoGameStarts)
{
    WindowFixture s(drillFiles());
    MainWindowProbe& p = s.probe();
    for (int column = 1; column <= 3; ++column) {
        p.columnItem(column)->trigger();
        s.w->clickFalcon();
        while (p.game().IsRunning())
            s.w->clickTree(p.curRow());
    }
    drill(*s.w);
    EXPECT_FALSE(p.game().IsRunning());
    EXPECT_EQ(p.wanted()[0], "Nichts zu \xFC" "ben:");
    EXPECT_EQ(p.wanted()[1], "Alles gelernt \x96 morgen wieder.");
}

// History lines of cells the knowledge base no longer holds are not asked and stay in the file.
TEST(Drill, CellsThatAreGoneAreLeftOutAndKept)
{
    const std::string gone = "Farbe\t13\tLila\t5\t0\t0\t2026-01-01 10:00:00\n";
    WindowFixture s(drillFiles(
        "# Quillmere Lernstand, Version 1\nSpalte\tZeile\tZelle\tGefragt\tRichtig\tSerie\tZuletzt\n" + gone));
    MainWindowProbe& p = s.probe();
    drill(*s.w);
    ASSERT_TRUE(p.game().IsRunning());
    EXPECT_EQ(p.game().QuestionCount, 18);
    s.w->clickTree(p.curRow());
    EXPECT_NE(s.folder.read("Daten/lernstand.tsv").find("Farbe\t13\tLila\t5\t0\t0\t2026-01-01 10:00:00"),
              std::string::npos);
}

// The order over a prepared history: the due cell first (lowest recall), then the missed, then new.
TEST(DrillQuestions, DueThenMissedThenNew)
{
    GameFolder folder;
    folder.write("Daten/Kabb.odb", drillKnowledgeBase());
    StringLineList debug;
    const KnowledgeBase base(&debug);
    LearningHistory history("unused.tsv");
    const QDateTime start(QDate(2026, 1, 1), QTime(10, 0));
    // Known a month ago, then not seen: due. Right once a week ago: due, but recalled better.
    history.recordAnswer(cellKeyOf(base, 1, 13), true, start);
    history.recordAnswer(cellKeyOf(base, 1, 14), true, start.addDays(23));
    // Missed today: not due, often missed.
    history.recordAnswer(cellKeyOf(base, 2, 12), false, start.addDays(30));
    // Right today: neither.
    history.recordAnswer(cellKeyOf(base, 2, 11), true, start.addDays(30));

    const std::vector<Game::Question> questions = drillQuestions(base, history, start.addDays(30), 5);
    const std::vector<std::pair<int, int>> expected{{1, 13}, {1, 14}, {2, 12}, {1, 11}, {1, 12}};
    std::vector<std::pair<int, int>> got;
    for (const Game::Question& q : questions)
        got.emplace_back(q.Column, q.Row);
    EXPECT_EQ(got, expected);
}

} // namespace
