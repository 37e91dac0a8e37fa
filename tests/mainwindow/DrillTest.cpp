// SPDX-License-Identifier: GPL-3.0-or-later
// "Schwächen üben" through the real window: which cells a drill asks first, that it runs without
// clock and high scores, its review, and what it says when there is nothing to practise.
#include "DrillQuestions.h"
#include "Fsrs.h"
#include "LearningHistory.h"
#include "ReviewDialog.h"
#include "TestKnowledgeBase.h"
#include "WindowFixture.h"

#include "RandomSource.h"

#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

const std::string Drill = "Schw\xE4" "chen \xFC" "ben";

// Drills from every column, with room for every new cell: what most tests here look at. A file
// without these lines drills the start column, at most ten new cells a day.
const std::string EveryColumnAndNewCell = "drillall            1\nnewperday           20\n";

FolderFiles drillFiles(const std::string& history = {}, const std::string& options = EveryColumnAndNewCell)
{
    return {.knowledgeBase = namesColoursNumbersKnowledgeBase(), .options = options, .history = history};
}

const std::string HistoryHeader = "# Quillmere Lernstand, Version 2\nSpalte\tZeile\tZelle\tGefragt\tRichtig\tSerie\t"
                                  "Zuletzt\tUTC-Versatz\tStabilit\u00e4t\tSchwierigkeit\tLetzte Antworten\n";

// Zuletzt and UTC-Versatz of the time.
std::string timeFields(const QDateTime& when)
{
    const int offset = when.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    return when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString() + "\t" + (offset < 0 ? "-" : "+")
        + QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0')).toStdString();
}

std::vector<std::pair<int, int>> cellsOf(const std::vector<Game::Question>& questions)
{
    std::vector<std::pair<int, int>> cells;
    for (const Game::Question& q : questions)
        cells.emplace_back(q.Column, q.Row);
    return cells;
}

// The drill's knowledge base, read from a game folder.
struct DrillBase {
    GameFolder folder;
    StringLineList debug;
    std::optional<KnowledgeBase> base;

    DrillBase()
    {
        folder.write("Daten/Kabb.odb", namesColoursNumbersKnowledgeBase());
        base.emplace(&debug);
    }
};

// The time the tests of drillCells and nextDrillTime drill at, at a fixed offset.
const QDateTime DrillAt(QDate(2026, 12, 16), QTime(14, 0), Qt::OffsetFromUTC, 3600);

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

// Right after a game its cells rest, the one missed too: the drill asks the new cells of the other
// columns.
TEST(Drill, LeavesTheCellsJustAnsweredForLaterWithoutClockOrHighScores)
{
    WindowFixture s(drillFiles());
    Window& w = *s.w;
    MainWindowProbe& p = s.probe();
    playColumnMissingTheFirst(s, 2);
    w.trigger(QStringLiteral("zu wenig"));
    const auto resultsBefore = w.highScores.results;
    const int showingsBefore = w.highScores.showings;

    drill(*s.w);
    ASSERT_TRUE(p.game().IsRunning());
    EXPECT_EQ(p.wanted()[0], Drill + ": " + p.db().GetColumnTitle(p.curCol()) + ":");
    EXPECT_FALSE(p.clock()->isActive());
    EXPECT_FALSE(p.timeBar()->isVisible());
    EXPECT_EQ(p.game().QuestionCount, 12);
    std::vector<int> columns;
    while (p.game().IsRunning()) {
        columns.push_back(p.curCol());
        w.clickTree(columns.size() == 2 ? wrongRowFor(p) : p.curRow());
        p.tick();
    }
    EXPECT_EQ(std::count(columns.begin(), columns.end(), 2), 0);
    EXPECT_EQ(p.game().GetPoints(), 11);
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

// A cell missed an hour ago is asked again, among the new ones.
TEST(Drill, AsksACellMissedAnHourAgo)
{
    const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
    WindowFixture s(drillFiles(HistoryHeader + "Farbe\t12\tBlau\t1\t0\t0\t" + timeFields(hourAgo) + "\t0.4026\t7.1949\tf:1\n"));
    MainWindowProbe& p = s.probe();
    drill(*s.w);
    ASSERT_TRUE(p.game().IsRunning());
    EXPECT_EQ(p.game().QuestionCount, 18);
    std::vector<std::pair<int, int>> asked;
    while (p.game().IsRunning()) {
        asked.emplace_back(p.curCol(), p.curRow());
        s.w->clickTree(p.curRow());
    }
    EXPECT_EQ(std::count(asked.begin(), asked.end(), std::pair{2, 12}), 1);
}

// With nothing to ask the question box names when the first cell falls due: all were answered
// right once, so 3.17 days after the first answer.
TEST(Drill, WithNothingDueAndNothingNewNoGameStartsAndTheNextReviewIsNamed)
{
    WindowFixture s(drillFiles());
    MainWindowProbe& p = s.probe();
    const QDateTime before = QDateTime::currentDateTime();
    for (int column = 1; column <= 3; ++column) {
        p.columnItem(column)->trigger();
        s.w->clickFalcon();
        while (p.game().IsRunning())
            s.w->clickTree(p.curRow());
    }
    const QDateTime after = QDateTime::currentDateTime();
    drill(*s.w);
    EXPECT_FALSE(p.game().IsRunning());
    EXPECT_EQ(p.wanted()[0], "Nichts zu \xFC" "ben:");
    const std::string prefix = "Nichts f\xE4llig.||N\xE4" "chste Wiederholung: ";
    ASSERT_TRUE(p.wanted()[1].starts_with(prefix)) << p.wanted()[1];
    const QDateTime named = QDateTime::fromString(
        QString::fromStdString(p.wanted()[1].substr(prefix.size())), QStringLiteral("dd.MM.yyyy HH:mm"));
    ASSERT_TRUE(named.isValid()) << p.wanted()[1];
    const auto interval = static_cast<qint64>(Fsrs().intervalDays(Fsrs().first(Grade::Good).stability) * 86400);
    EXPECT_GE(named, before.addSecs(interval - 60));
    EXPECT_LE(named, after.addSecs(interval + 60));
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
    folder.write("Daten/Kabb.odb", namesColoursNumbersKnowledgeBase());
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

    // Ten minutes later, when the cells answered today no longer rest.
    const std::vector<Game::Question> questions = drillCells(base, history, start.addDays(30).addSecs(600), 1, 5);
    const std::vector<std::pair<int, int>> expected{{1, 13}, {1, 14}, {2, 12}, {1, 11}, {1, 12}};
    std::vector<std::pair<int, int>> got;
    for (const Game::Question& q : questions)
        got.emplace_back(q.Column, q.Row);
    EXPECT_EQ(got, expected);
}

// What a cell's history line makes of it: the recent answers over the whole life, the counts when
// those are unknown, and a rest of ten minutes after the last answer. Blau (Farbe, row 12) is known
// for 100 days, so it is never due here.
TEST(DrillQuestions, WhatTheHistoryLineMakesOfACell)
{
    DrillBase b;
    struct Case {
        const char* what;
        std::string counts;  // Gefragt, Richtig, Serie
        int secondsAgo;
        std::string recent;
        bool drilled;
    };
    const std::vector<Case> cases{
        {"missed early on, right the last five times", "10\t5\t5", 3600, "rrrrr:10", false},
        {"right for long, missed two of the last five", "12\t10\t0", 3600, "rrrff:12", true},
        {"the latest results unknown: half right over its life", "10\t5\t5", 3600, "", true},
        {"left behind by an older version: the counts", "10\t5\t5", 3600, "rrrrr:9", true},
        {"the counts known: 9 of 10", "10\t9\t5", 3600, "", false},
        {"missed 9:59 ago", "5\t2\t0", 599, "rrfff:5", false},
        {"missed 10:00 ago", "5\t2\t0", 600, "rrfff:5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LearningHistory history("unused");
        ASSERT_EQ(history
                      .parse(HistoryHeader + "Farbe\t12\tBlau\t" + c.counts + "\t"
                                 + timeFields(DrillAt.addSecs(-c.secondsAgo)) + "\t100.0000\t5.0000\t" + c.recent + "\n",
                          DrillAt)
                      .skippedLines,
            0);
        const auto cells = cellsOf(drillCells(*b.base, history, DrillAt, 1));
        EXPECT_EQ(std::count(cells.begin(), cells.end(), std::pair{2, 12}), c.drilled ? 1 : 0);
        // Every other cell is new.
        EXPECT_EQ(cells.size(), c.drilled ? 18u : 17u);
    }
}

TEST(DrillQuestions, NewCellsOfTheStartColumnComeFirst)
{
    DrillBase b;
    const LearningHistory empty("unused");
    struct Case {
        int startColumn;
        std::vector<std::pair<int, int>> first;
    };
    const std::vector<Case> cases{
        {1, {{1, 11}, {1, 12}, {1, 13}, {1, 14}, {1, 15}, {1, 16}, {2, 11}, {2, 12}}},
        {2, {{2, 11}, {2, 12}, {2, 13}, {2, 14}, {2, 15}, {2, 16}, {1, 11}, {1, 12}}},
        {3, {{3, 11}, {3, 12}, {3, 13}, {3, 14}, {3, 15}, {3, 16}, {1, 11}, {1, 12}}},
        // A start column the knowledge base does not fill: the table's order.
        {9, {{1, 11}, {1, 12}, {1, 13}, {1, 14}, {1, 15}, {1, 16}, {2, 11}, {2, 12}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startColumn);
        EXPECT_EQ(cellsOf(drillCells(*b.base, empty, DrillAt, c.startColumn, 8)), c.first);
    }
}

// The questions are the chosen cells, each once, in an order drawn from the random source: the
// same seed gives the same drill, and the scheduler's order does not show through.
TEST(DrillQuestions, AreTheChosenCellsShuffled)
{
    DrillBase b;
    const LearningHistory empty("unused");
    const auto chosen = cellsOf(drillCells(*b.base, empty, DrillAt, 2, 10));
    auto sortedChosen = chosen;
    std::sort(sortedChosen.begin(), sortedChosen.end());
    for (const std::uint32_t seed : {1u, 2u, 4711u}) {
        SCOPED_TRACE(seed);
        RandomSource random;
        random.Seed(seed);
        const auto asked = cellsOf(drillQuestions(*b.base, empty, DrillAt, 2, random, 10));
        EXPECT_NE(asked, chosen);
        auto sortedAsked = asked;
        std::sort(sortedAsked.begin(), sortedAsked.end());
        EXPECT_EQ(sortedAsked, sortedChosen);
        RandomSource again;
        again.Seed(seed);
        EXPECT_EQ(cellsOf(drillQuestions(*b.base, empty, DrillAt, 2, again, 10)), asked);
    }
}

// When the next cell comes into the drill: its interval after its last answer (a last answer in
// the future counts as now), ten minutes after a miss, the earliest of all cells.
TEST(DrillQuestions, NextDrillTime)
{
    DrillBase b;
    const double good = Fsrs().first(Grade::Good).stability;
    const auto goodSeconds = static_cast<qint64>(std::ceil(Fsrs().intervalDays(good) * 86400 - 1e-6));
    const auto line = [](const std::string& cell, int row, const std::string& fields, const QDateTime& when) {
        return "Farbe\t" + std::to_string(row) + "\t" + cell + "\t" + fields.substr(0, fields.find('|')) + "\t"
            + timeFields(when) + "\t" + fields.substr(fields.find('|') + 1) + "\n";
    };
    const std::string rightOnce = "1\t1\t1|3.1730\t5.2824\tr:1";
    const std::string missedOnce = "1\t0\t0|0.4026\t7.1949\tf:1";
    struct Case {
        const char* what;
        std::string lines;
        std::optional<QDateTime> next;
    };
    const std::vector<Case> cases{
        {"nothing asked", "", std::nullopt},
        {"right an hour ago", line("Blau", 12, rightOnce, DrillAt.addSecs(-3600)), DrillAt.addSecs(goodSeconds - 3600)},
        {"right in the future: as if now", line("Blau", 12, rightOnce, DrillAt.addDays(2)), DrillAt.addSecs(goodSeconds)},
        {"missed 4 minutes ago", line("Blau", 12, missedOnce, DrillAt.addSecs(-240)), DrillAt.addSecs(360)},
        {"the earliest of two", line("Blau", 12, rightOnce, DrillAt.addSecs(-3600)) + line("Rot", 13, rightOnce, DrillAt.addSecs(-7200)),
            DrillAt.addSecs(goodSeconds - 7200)},
        {"a cell the knowledge base no longer holds", line("Lila", 12, missedOnce, DrillAt.addSecs(-240)), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LearningHistory history("unused");
        ASSERT_EQ(history.parse(HistoryHeader + c.lines, DrillAt).skippedLines, 0);
        const std::optional<QDateTime> next = nextDrillTime(*b.base, history, DrillAt);
        ASSERT_EQ(next.has_value(), c.next.has_value());
        if (next) {
            EXPECT_EQ(*next, *c.next);
            EXPECT_EQ(next->offsetFromUtc(), 3600);
        }
    }
}

TEST(DrillQuestions, NothingToDrillNamesTheNextReview)
{
    const std::string prefix = "Nichts f\xE4llig.||N\xE4" "chste Wiederholung: ";
    const QDateTime at(QDate(2026, 12, 16), QTime(14, 0), Qt::OffsetFromUTC, 3600);
    const auto on = [](int day, int hour, int minute, int second) {
        return QDateTime(QDate(2026, 12, day), QTime(hour, minute, second), Qt::OffsetFromUTC, 3600);
    };
    struct Case {
        std::optional<QDateTime> next;
        std::string text;
    };
    const std::vector<Case> cases{
        {on(16, 18, 40, 0), prefix + "heute 18:40"},
        {on(16, 18, 39, 1), prefix + "heute 18:40"},
        {on(16, 23, 59, 30), prefix + "17.12.2026 00:00"},
        {on(17, 9, 15, 0), prefix + "17.12.2026 09:15"},
        {QDateTime(QDate(2027, 1, 3), QTime(8, 5), Qt::OffsetFromUTC, 3600), prefix + "03.01.2027 08:05"},
        {std::nullopt, "Nichts f\xE4llig, keine Wiederholung geplant."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(nothingToDrillText(c.next, at), c.text);
    }
}

// By default a drill asks from the start column only, and brings in at most ten cells a day that
// were never asked; the menu widens it to every column, and the options file keeps that.
TEST(Drill, ByDefaultTheStartColumnAndTenNewCellsADay)
{
    WindowFixture s(drillFiles({}, {}));
    Window& w = *s.w;
    MainWindowProbe& p = s.probe();
    p.columnItem(2)->trigger();
    drill(w);
    ASSERT_TRUE(p.game().IsRunning());
    // Column 2 has six cells, all new.
    EXPECT_EQ(p.game().QuestionCount, 6);
    while (p.game().IsRunning()) {
        EXPECT_EQ(p.curCol(), 2);
        w.clickTree(p.curRow());
    }
    if (auto* review = w.window.findChild<ReviewDialog*>())
        review->reject();

    // Every column: of the twelve new cells of the other columns, four are left for today.
    w.trigger(QStringLiteral("Schwächen üben: alle Spalten"));
    EXPECT_TRUE(Options("Daten/options.cfg").settings().drillAllColumns);
    drill(w);
    ASSERT_TRUE(p.game().IsRunning());
    EXPECT_EQ(p.game().QuestionCount, 4);
    while (p.game().IsRunning()) {
        EXPECT_NE(p.curCol(), 2);
        w.clickTree(p.curRow());
    }
}

} // namespace
