// SPDX-License-Identifier: GPL-3.0-or-later
// The answer journal through the real window: every judged answer is appended with its mode, the
// tutorial's answers leave the history alone, a drill shows no answer on hover whatever the level,
// the history is rebuilt from the journal when it is gone, a damaged history is told once, and a
// journal that cannot be written is told once while the game goes on.
#include "AnswerJournal.h"
#include "LearningHistory.h"
#include "TestKnowledgeBase.h"
#include "WindowFixture.h"

#include <QElapsedTimer>

#include <filesystem>
#include <variant>

namespace {

const QColor blue(0, 0, 255);

FolderFiles journalFiles(const std::string& history = {})
{
    return {.knowledgeBase = namesColoursNumbersKnowledgeBase(), .history = history};
}

const std::string JournalPath = "Daten/antworten.tsv";
const std::string HistoryPath = "Daten/lernstand.tsv";

std::vector<JournalAnswer> journaled()
{
    std::vector<JournalAnswer> answers;
    AnswerJournal(JournalPath).read([&answers](JournalEntry&& entry) {
        if (const auto* answer = std::get_if<JournalAnswer>(&entry))
            answers.push_back(*answer);
    });
    return answers;
}

// Answers the running question with the row, in the tree or the table; returns what the journal
// should hold for it, its time and duration left out.
JournalAnswer answer(WindowFixture& s, int chosen, AnswerMode mode)
{
    MainWindowProbe& p = s.probe();
    const bool table = p.session().settings().gameType == GameType::FindProperty;
    JournalAnswer expected{.when = {}, .key = cellKeyOf(p.db(), p.curCol(), p.curRow()), .chosen = chosen,
        .right = chosen == p.curRow(), .gameType = table ? GameType::FindProperty : GameType::FindPath, .mode = mode, .milliseconds = 0};
    if (table)
        s.w->answerInTable(chosen);
    else
        s.w->clickTree(chosen);
    return expected;
}

// Every answer with its cell, choice, verdict, game type and mode; its time is the time it was
// given, and its duration no longer than the test ran.
TEST(JournaledAnswers, EveryAnswerIsAppendedWithItsFields)
{
    struct Case {
        QString gameType;
        QString level;
        AnswerMode mode;
    };
    const Case cases[] = {
        {QStringLiteral("Eigenschaft-->Pfad"), QStringLiteral("leicht    (Eine Spalte)"), AnswerMode::Easy},
        {QStringLiteral("Pfad-->Eigenschaft"), QStringLiteral("mittel    (93 Fragen)"), AnswerMode::Medium},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameType.toStdString());
        QElapsedTimer running;
        running.start();
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        WindowFixture s(journalFiles());
        MainWindowProbe& p = s.probe();
        s.w->trigger(c.gameType);
        s.w->trigger(c.level);
        p.columnItem(2)->trigger();
        s.w->clickFalcon();
        ASSERT_TRUE(p.game().IsRunning());
        std::vector<JournalAnswer> expected;
        expected.push_back(answer(s, wrongRowFor(p), c.mode));
        expected.push_back(answer(s, p.curRow(), c.mode));
        expected.push_back(answer(s, p.curRow(), c.mode));
        const QDateTime after = QDateTime::currentDateTime().addSecs(1);
        const qint64 ranMs = running.elapsed();

        const std::vector<JournalAnswer> lines = journaled();
        ASSERT_EQ(lines.size(), expected.size());
        for (std::size_t k = 0; k < lines.size(); ++k) {
            SCOPED_TRACE(k);
            JournalAnswer line = lines[k];
            EXPECT_GE(line.when, before);
            EXPECT_LE(line.when, after);
            EXPECT_GE(line.milliseconds, 0);
            EXPECT_LE(line.milliseconds, ranMs);
            line.when = {};
            line.milliseconds = 0;
            EXPECT_EQ(line, expected[k]);
        }
        EXPECT_FALSE(lines[0].right);
        // The history took the same answers.
        LearningHistory read(HistoryPath);
        read.load();
        int asked = 0;
        for (const CellRecord& r : read.records())
            asked += r.asked;
        EXPECT_EQ(asked, 3);
    }
}

// A game in the "Lernmodus" shows the answers: it is journaled, but the history file stays as it
// was, byte for byte.
TEST(JournaledAnswers, TheTutorialIsJournaledButLeavesTheHistoryAlone)
{
    const std::string history = "# Quillmere Lernstand, Version 1\n"
                                "Spalte\tZeile\tZelle\tGefragt\tRichtig\tSerie\tZuletzt\n"
                                "Name\t11\tAleph\t2\t1\t1\t2026-02-01 10:00:00\n";
    WindowFixture s(journalFiles(history));
    MainWindowProbe& p = s.probe();
    s.w->trigger(QStringLiteral("Lernmodus"));
    s.w->clickFalcon();
    int answers = 0;
    for (; p.game().IsRunning(); ++answers)
        s.w->clickTree(p.curRow());
    ASSERT_GT(answers, 0);
    EXPECT_EQ(s.folder.read(HistoryPath), history);
    const std::vector<JournalAnswer> lines = journaled();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(answers));
    for (const JournalAnswer& line : lines) {
        EXPECT_EQ(line.mode, AnswerMode::Tutorial);
        EXPECT_TRUE(line.right);
    }
    EXPECT_TRUE(s.w->notices.empty());
}

// A drill asks what the player knows: the hover shows no answer even when the level set is the
// "Lernmodus", in the tree game and in the table game; its answers count as the drill's. The
// tutorial game beside it shows what the hover would give away.
TEST(JournaledAnswers, ADrillShowsNoAnswerOnHoverWhateverTheLevel)
{
    struct Case {
        QString gameType;
        bool drill;
    };
    const Case cases[] = {
        {QStringLiteral("Eigenschaft-->Pfad"), true},
        {QStringLiteral("Eigenschaft-->Pfad"), false},
        {QStringLiteral("Pfad-->Eigenschaft"), true},
        {QStringLiteral("Pfad-->Eigenschaft"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameType.toStdString() + (c.drill ? ", drill" : ", tutorial game"));
        WindowFixture s(journalFiles());
        Window& w = *s.w;
        MainWindowProbe& p = s.probe();
        w.trigger(c.gameType);
        w.trigger(QStringLiteral("Lernmodus"));
        if (c.drill)
            w.trigger(QStringLiteral("Schwächen üben"));
        else
            w.clickFalcon();
        ASSERT_TRUE(p.game().IsRunning());
        const int other = wrongRowFor(p);
        bool answerShown = false;
        if (c.gameType == QStringLiteral("Pfad-->Eigenschaft")) {
            const int line = w.lineOf(other);
            sendHoverMove(p.tableBox(), w.pointOfLine(line));
            ASSERT_EQ(p.hoverItem(), line);
            answerShown = w.pathColour(other) == blue;
        } else {
            sendHoverMove(p.treeBox(), w.pointOf(other));
            ASSERT_EQ(p.hoverItem(), other);
            answerShown = !p.result()[1].empty();
        }
        EXPECT_EQ(answerShown, !c.drill);

        answer(s, p.curRow(), c.drill ? AnswerMode::Drill : AnswerMode::Tutorial);
        const std::vector<JournalAnswer> lines = journaled();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].mode, c.drill ? AnswerMode::Drill : AnswerMode::Tutorial);
        EXPECT_EQ(std::filesystem::exists(HistoryPath), c.drill);
    }
}

// Without its history file the game starts with the history the journal gives: the one it had.
TEST(JournaledAnswers, AHistoryThatIsGoneIsRebuiltFromTheJournal)
{
    WindowFixture s(journalFiles());
    MainWindowProbe& p = s.probe();
    for (const int column : {1, 2}) {
        p.columnItem(column)->trigger();
        s.w->clickFalcon();
        s.w->clickTree(wrongRowFor(p));
        while (p.game().IsRunning())
            s.w->clickTree(p.curRow());
    }
    const std::vector<CellRecord> before = s.w->window.answers().history().records();
    ASSERT_EQ(before.size(), 12u);

    s.w.reset();
    s.folder.remove(HistoryPath);
    s.w = std::make_unique<Window>();
    EXPECT_EQ(s.w->window.answers().history().records(), before);
    // Rebuilt on the disk too, without a word to the player.
    LearningHistory read(HistoryPath);
    read.load();
    EXPECT_EQ(read.records(), before);
    EXPECT_TRUE(s.w->loadNotices.empty());
    EXPECT_TRUE(s.w->notices.empty());
}

// A damaged history is told once, when it is read; its bytes are kept in the backup.
TEST(JournaledAnswers, ADamagedHistoryIsToldOnceAndKeptInItsBackup)
{
    const std::string damaged = "# Quillmere Lernstand, Version 1\n"
                                "Spalte\tZeile\tZelle\tGefragt\tRichtig\tSerie\tZuletzt\n"
                                "Farbe\t13\tRot\t4\t1\t0\t2026-12-01 10:00:00\n"
                                "Farbe\tdreizehn\tRot\t4\t1\t0\t2026-12-01 10:00:00\n";
    WindowFixture s(journalFiles(damaged));
    MainWindowProbe& p = s.probe();
    EXPECT_TRUE(s.w->loadNotices.empty());
    s.w->clickFalcon();
    s.w->clickTree(p.curRow());
    s.w->clickTree(p.curRow());
    s.w->trigger(QStringLiteral("Lernstand…"));
    ASSERT_EQ(s.w->loadNotices.size(), 1u);
    EXPECT_TRUE(s.w->loadNotices[0].startsWith(QStringLiteral("Im Lernstand Daten/lernstand.tsv")))
        << s.w->loadNotices[0].toStdString();
    EXPECT_TRUE(s.w->loadNotices[0].contains(QStringLiteral("Daten/lernstand.tsv.bak")));
    EXPECT_EQ(s.folder.read(LearningHistory::backupPathOf(HistoryPath)), damaged);
    EXPECT_TRUE(s.w->notices.empty());
}

// A journal that cannot be written: the game goes on, its answers count in the history, and the
// player is told once.
TEST(JournaledAnswers, AJournalThatCannotBeWrittenIsToldOnce)
{
    WindowFixture s(journalFiles());
    MainWindowProbe& p = s.probe();
    ASSERT_TRUE(std::filesystem::create_directory(JournalPath));
    s.w->clickFalcon();
    s.w->clickTree(p.curRow());
    s.w->clickTree(wrongRowFor(p));
    s.w->clickTree(p.curRow());
    ASSERT_EQ(s.w->notices.size(), 1u);
    EXPECT_TRUE(s.w->notices[0].startsWith(
        QStringLiteral("Das Antwortprotokoll konnte nicht gespeichert werden (Daten/antworten.tsv: ")))
        << s.w->notices[0].toStdString();
    EXPECT_EQ(p.game().GetPoints(), 2);
    EXPECT_TRUE(p.game().IsRunning());
    LearningHistory read(HistoryPath);
    read.load();
    EXPECT_EQ(read.records().size(), 3u);
}

} // namespace
