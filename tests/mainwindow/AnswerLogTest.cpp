// SPDX-License-Identifier: GPL-3.0-or-later
// The answer log on its own: every judged answer reaches the journal and the history file at once
// (the tutorial's the journal only), the misses of the running game are kept in order for its
// review, the history is read at its first use and rebuilt from the journal when it is gone or
// damaged, and a history or journal that cannot be saved is told once while the answers still count.
#include "AnswerLog.h"

#include "AnswerJournal.h"
#include "KbFileBuilder.h"
#include "KnowledgeBase.h"
#include "LearningHistory.h"
#include "TempDir.h"

#include <QDateTime>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <variant>
#include <ostream>
#include <string>
#include <vector>

// For comparing and printing the misses; found by argument-dependent lookup, so beside AnswerLog.
bool operator==(const AnswerLog::Miss& a, const AnswerLog::Miss& b)
{
    return a.gameType == b.gameType && a.column == b.column && a.askedRow == b.askedRow && a.chosenRow == b.chosenRow;
}

void PrintTo(const AnswerLog::Miss& m, std::ostream* os)
{
    *os << "{game type " << static_cast<int>(m.gameType) << ", column " << m.column << ", asked " << m.askedRow
        << ", chosen " << m.chosenRow << "}";
}

namespace {

using Miss = AnswerLog::Miss;

// Column 1 names the paths 11..14, column 2 gives them colours.
std::string knowledgeBase()
{
    KbFileBuilder file(2, 14);
    file.name(1, "Name").name(2, "Farbe");
    const char* names[] = {"Aleph", "Beth", "Gimel", "Daleth"};
    const char* colours[] = {"Gelb", "Blau", "Rot", "Gruen"};
    for (int i = 0; i < 4; ++i) {
        file.cell(1, 11 + i, names[i]);
        file.cell(2, 11 + i, colours[i]);
    }
    return file.text();
}

const QDateTime Start(QDate(2026, 3, 1), QTime(9, 0));

struct Log {
    Log()
    {
        log.setSaveNotice([this](const QString& message) { notices.push_back(message); });
        log.setLoadNotice([this](const QString& message) { loadNotices.push_back(message); });
    }
    void answer(int column, int asked, int chosen, GameType type = GameType::FindPath, AnswerMode mode = AnswerMode::Easy)
    {
        log.record(base, {type, column, asked, chosen}, asked == chosen, mode, Start.addSecs(++answers));
    }
    // The answers the journal file holds.
    std::vector<JournalAnswer> journaled() const
    {
        std::vector<JournalAnswer> lines;
        AnswerJournal(journalPath).read([&lines](JournalEntry&& entry) {
            if (const auto* line = std::get_if<JournalAnswer>(&entry))
                lines.push_back(*line);
        });
        return lines;
    }
    // The history as a new start reads it from the file.
    LearningHistory saved() const
    {
        LearningHistory read(historyPath);
        read.load();
        return read;
    }

    TempDir dir;
    KnowledgeBase base{nullptr, dir.write("Kabb.odb", knowledgeBase())};
    std::string historyPath = dir.path("lernstand.tsv");
    std::string journalPath = dir.path("antworten.tsv");
    StringLineList debug;
    AnswerLog log{nullptr, historyPath, debug};
    std::vector<QString> notices;
    std::vector<QString> loadNotices;
    int answers = 0;
};

TEST(AnswerLog, KeepsTheMissesOfTheRunningGameInTheOrderMade)
{
    Log l;
    l.log.startGame();
    l.answer(1, 11, 11);
    l.answer(1, 12, 14);
    l.answer(2, 13, 13, GameType::FindProperty);
    l.answer(2, 14, 11, GameType::FindProperty);
    EXPECT_EQ(l.log.answered(), 4);
    EXPECT_EQ(l.log.misses(),
        (std::vector<Miss>{{GameType::FindPath, 1, 12, 14}, {GameType::FindProperty, 2, 14, 11}}));

    // The next game starts with none; the history keeps everything.
    l.log.startGame();
    EXPECT_EQ(l.log.answered(), 0);
    EXPECT_TRUE(l.log.misses().empty());
    l.answer(1, 13, 12);
    EXPECT_EQ(l.log.answered(), 1);
    EXPECT_EQ(l.log.misses(), (std::vector<Miss>{{GameType::FindPath, 1, 13, 12}}));
    EXPECT_EQ(l.log.history().records().size(), 5u);
}

TEST(AnswerLog, EveryAnswerIsInTheFileAtOnce)
{
    Log l;
    l.log.startGame();
    l.answer(2, 12, 13);
    {
        const LearningHistory saved = l.saved();
        ASSERT_EQ(saved.records().size(), 1u);
        const CellRecord& record = saved.records()[0];
        EXPECT_EQ(record.key, (CellKey{"Farbe", 12, "Blau"}));
        EXPECT_EQ(record.asked, 1);
        EXPECT_EQ(record.right, 0);
        EXPECT_EQ(record.lastAsked, Start.addSecs(1));
    }
    l.answer(2, 12, 12);
    const LearningHistory savedAgain = l.saved();
    const CellRecord* again = savedAgain.find({"Farbe", 12, "Blau"});
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->asked, 2);
    EXPECT_EQ(again->right, 1);
    EXPECT_TRUE(l.notices.empty());
}

// The file is read when the log is first used, not when it is made, and what it held counts on.
TEST(AnswerLog, ReadsTheHistoryAtItsFirstUseAndCountsOn)
{
    Log l;
    ASSERT_FALSE(std::filesystem::exists(l.historyPath));
    l.dir.write("lernstand.tsv", "# Quillmere Lernstand, Version 1\n"
                                 "Spalte\tZeile\tZelle\tGefragt\tRichtig\tSerie\tZuletzt\n"
                                 "Name\t11\tAleph\t4\t3\t2\t2026-02-01 10:00:00\n");
    l.answer(1, 11, 11);
    const LearningHistory saved = l.saved();
    const CellRecord* record = saved.find({"Name", 11, "Aleph"});
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->asked, 5);
    EXPECT_EQ(record->right, 4);
    EXPECT_EQ(record->streak, 3);
    EXPECT_TRUE(l.debug.Items.empty());
}

// What could not be read is said once in the debug list, however often the history is used.
TEST(AnswerLog, TellsWhatOfTheFileCouldNotBeReadOnce)
{
    struct Case {
        const char* file;
        const char* said;
    };
    const Case cases[] = {
        {"# Quillmere Lernstand, Version 1\nSpalte\tZeile\tZelle\tGefragt\tRichtig\tSerie\tZuletzt\n"
         "Name\t11\tAleph\t4\t3\t2\t2026-02-01 10:00:00\nName\tzwoelf\tBeth\t1\t1\t1\t2026-02-01 10:00:00\n",
            ": 1 unlesbare Zeile(n) \xFC" "bergangen"},
        {"Vokabeln\tWoerter\n", ": kein Lernstand, wird beim n\xE4" "chsten Speichern ersetzt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        Log l;
        l.dir.write("lernstand.tsv", c.file);
        l.log.history();
        l.answer(1, 12, 12);
        l.log.history();
        ASSERT_EQ(l.debug.Items.size(), 1u);
        EXPECT_EQ(l.debug.Items[0], l.historyPath + c.said);
        EXPECT_NE(l.saved().find({"Name", 12, "Beth"}), nullptr);
    }
}

TEST(AnswerLog, AHistoryThatCannotBeSavedIsToldOnceAndTheAnswersStillCount)
{
    Log l;
    ASSERT_TRUE(std::filesystem::create_directory(l.historyPath));
    l.log.startGame();
    l.answer(1, 11, 12);
    l.answer(1, 12, 12);
    l.answer(1, 13, 11);
    ASSERT_EQ(l.notices.size(), 1u);
    EXPECT_TRUE(l.notices[0].startsWith(QStringLiteral("Der Lernstand konnte nicht gespeichert werden (")
                                        + QString::fromStdString(l.historyPath) + QStringLiteral(": ")))
        << l.notices[0].toStdString();
    EXPECT_TRUE(l.notices[0].endsWith(QStringLiteral(").")));
    EXPECT_EQ(l.log.answered(), 3);
    EXPECT_EQ(l.log.misses().size(), 2u);
    EXPECT_EQ(l.log.history().records().size(), 3u);

    // Once the file can be written, the next answer saves everything without a word.
    std::filesystem::remove(l.historyPath);
    l.answer(1, 14, 14);
    EXPECT_EQ(l.notices.size(), 1u);
    EXPECT_EQ(l.saved().records().size(), 4u);
}

// The tutorial's answers are journaled with their mode but leave the history alone; the review
// still gets their misses.
TEST(AnswerLog, TheTutorialsAnswersAreJournaledButNotGraded)
{
    Log l;
    l.log.startGame();
    l.answer(1, 11, 11, GameType::FindPath, AnswerMode::Tutorial);
    l.answer(2, 12, 13, GameType::FindProperty, AnswerMode::Tutorial);
    EXPECT_FALSE(std::filesystem::exists(l.historyPath));
    EXPECT_TRUE(l.log.history().records().empty());
    EXPECT_EQ(l.log.misses(), (std::vector<Miss>{{GameType::FindProperty, 2, 12, 13}}));
    const std::vector<JournalAnswer> journaled = l.journaled();
    ASSERT_EQ(journaled.size(), 2u);
    EXPECT_EQ(journaled[0].key, (CellKey{"Name", 11, "Aleph"}));
    EXPECT_EQ(journaled[0].chosen, 11);
    EXPECT_TRUE(journaled[0].right);
    EXPECT_EQ(journaled[0].mode, AnswerMode::Tutorial);
    EXPECT_EQ(journaled[1].key, (CellKey{"Farbe", 12, "Blau"}));
    EXPECT_EQ(journaled[1].chosen, 13);
    EXPECT_FALSE(journaled[1].right);
    EXPECT_EQ(journaled[1].gameType, GameType::FindProperty);
    EXPECT_EQ(journaled[1].when, Start.addSecs(2));

    // A graded answer after them counts alone.
    l.answer(1, 11, 11, GameType::FindPath, AnswerMode::Medium);
    const LearningHistory saved = l.saved();
    ASSERT_EQ(saved.records().size(), 1u);
    EXPECT_EQ(saved.records()[0].asked, 1);
    EXPECT_EQ(l.journaled().size(), 3u);
    EXPECT_TRUE(l.notices.empty());
}

// At its first read the history is rebuilt from the journal when the file is gone or foreign (and
// kept in its backup); a file with a damaged line keeps what reads, and the journal fills in the
// cells it lost; a clean file, or none without a journal, is taken as it is. The answers of the
// journal count once, the answer that read the history on top.
TEST(AnswerLog, RebuildsAGoneOrDamagedHistoryFromTheJournal)
{
    const std::string header = "# Quillmere Lernstand, Version 1\n"
                               "Spalte\tZeile\tZelle\tGefragt\tRichtig\tSerie\tZuletzt\n";
    // Where the history's records come from after the read.
    enum class From { File, Journal, FileAndJournal };
    struct Case {
        const char* name;
        std::string history;  // empty: no file
        bool journal;
        From from;
        bool backup;
    };
    const Case cases[] = {
        {"gone", "", true, From::Journal, false},
        {"gone, no journal", "", false, From::File, false},
        {"foreign", "Vokabeln\tWoerter\n", true, From::Journal, true},
        {"damaged line", header + "Name\t14\tDaleth\t9\t9\t9\t2026-02-01 10:00:00\nName\tzwoelf\tBeth\t1\t1\t1\t2026-02-01 10:00:00\n",
            true, From::FileAndJournal, true},
        {"clean", header + "Name\t14\tDaleth\t9\t9\t9\t2026-02-01 10:00:00\n", true, From::File, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log l;
        if (c.journal) {
            // An earlier session: a miss and a right answer of Beth, a tutorial answer of Gimel.
            l.answer(1, 12, 13);
            l.answer(1, 12, 12);
            l.answer(1, 13, 13, GameType::FindPath, AnswerMode::Tutorial);
            std::filesystem::remove(l.historyPath);
        }
        LearningHistory expected(l.historyPath);
        if (c.from != From::Journal && !c.history.empty())
            expected.parse(c.history);
        if (c.from != From::File) {
            LearningHistory fromJournal(l.historyPath);
            AnswerJournal(l.journalPath).replayInto(fromJournal);
            for (const CellRecord& record : fromJournal.records())
                expected.addMissing(record);
        }
        const bool rebuilt = c.from != From::File;
        if (!c.history.empty())
            l.dir.write("lernstand.tsv", c.history);

        StringLineList debug;
        std::vector<QString> loadNotices;
        AnswerLog restarted(nullptr, l.historyPath, debug);
        restarted.setLoadNotice([&loadNotices](const QString& message) { loadNotices.push_back(message); });
        EXPECT_EQ(restarted.history().records(), expected.records());
        EXPECT_EQ(std::filesystem::exists(LearningHistory::backupPathOf(l.historyPath)), c.backup);
        EXPECT_EQ(loadNotices.size(), c.backup ? 1u : 0u);
        // What was rebuilt is on the disk at once.
        if (rebuilt) {
            EXPECT_EQ(l.saved().records(), expected.records());
        }

        // The next answer counts on what was read, once.
        restarted.record(l.base, {GameType::FindPath, 1, 12, 12}, true, AnswerMode::Easy, Start.addDays(1));
        const CellRecord* beth = restarted.history().find({"Name", 12, "Beth"});
        ASSERT_NE(beth, nullptr);
        EXPECT_EQ(beth->asked, rebuilt ? 3 : 1);
        EXPECT_EQ(restarted.history().find({"Name", 13, "Gimel"}), nullptr);
        EXPECT_EQ(l.saved().records(), restarted.history().records());
    }
}

// A history the load cannot back up is withheld from saving: the player is told that once, with
// the load's notice, and not again as a failed save. It is not rebuilt either.
TEST(AnswerLog, AHistoryWithheldFromSavingIsToldOnceByTheLoad)
{
    Log l;
    l.answer(1, 11, 11);
    const std::string damaged = "# Quillmere Lernstand, Version 1\n"
                                "Spalte\tZeile\tZelle\tGefragt\tRichtig\tSerie\tZuletzt\n"
                                "Name\tzwoelf\tBeth\t1\t1\t1\t2026-02-01 10:00:00\n";
    l.dir.write("lernstand.tsv", damaged);
    ASSERT_TRUE(std::filesystem::create_directory(LearningHistory::backupPathOf(l.historyPath)));

    AnswerLog restarted(nullptr, l.historyPath, l.debug);
    std::vector<QString> saveNotices;
    std::vector<QString> loadNotices;
    restarted.setSaveNotice([&saveNotices](const QString& message) { saveNotices.push_back(message); });
    restarted.setLoadNotice([&loadNotices](const QString& message) { loadNotices.push_back(message); });
    restarted.record(l.base, {GameType::FindPath, 1, 12, 12}, true, AnswerMode::Easy, Start.addDays(1));
    restarted.record(l.base, {GameType::FindPath, 1, 13, 13}, true, AnswerMode::Easy, Start.addDays(1));
    ASSERT_EQ(loadNotices.size(), 1u);
    EXPECT_TRUE(loadNotices[0].contains(QStringLiteral("Sicherungskopie"))) << loadNotices[0].toStdString();
    EXPECT_TRUE(saveNotices.empty());
    EXPECT_EQ(l.dir.read("lernstand.tsv"), damaged);
    EXPECT_EQ(restarted.history().find({"Name", 11, "Aleph"}), nullptr);
    EXPECT_EQ(l.journaled().size(), 3u);
}

// A journal that cannot be written is told once; the history still takes every answer.
TEST(AnswerLog, AJournalThatCannotBeWrittenIsToldOnceAndTheHistoryCounts)
{
    Log l;
    ASSERT_TRUE(std::filesystem::create_directory(l.journalPath));
    l.log.startGame();
    l.answer(1, 11, 11);
    l.answer(1, 12, 13);
    ASSERT_EQ(l.notices.size(), 1u);
    EXPECT_TRUE(l.notices[0].startsWith(QStringLiteral("Das Antwortprotokoll konnte nicht gespeichert werden (")
                                        + QString::fromStdString(l.journalPath) + QStringLiteral(": ")))
        << l.notices[0].toStdString();
    EXPECT_EQ(l.log.answered(), 2);
    EXPECT_EQ(l.saved().records().size(), 2u);
}

} // namespace

// Two instances of the game in one folder answer in turn: each save takes in what the other saved
// before, so the file ends with every answer of both.
TEST(AnswerLog, TwoInstancesInOneFolderLoseNoAnswer)
{
    Log first;
    StringLineList secondDebug;
    AnswerLog second(nullptr, first.historyPath, secondDebug);
    const auto answer = [&first](AnswerLog& log, int asked, int chosen, int minute) {
        log.record(first.base, {GameType::FindPath, 1, asked, chosen}, asked == chosen, AnswerMode::Easy,
            Start.addSecs(60 * minute));
    };
    answer(first.log, 11, 11, 1);
    answer(second, 12, 14, 2);
    answer(first.log, 13, 13, 3);
    answer(second, 11, 12, 4);

    const LearningHistory saved = first.saved();
    ASSERT_EQ(saved.records().size(), 3u);
    const CellRecord* aleph = saved.find({"Name", 11, "Aleph"});
    ASSERT_NE(aleph, nullptr);
    EXPECT_EQ(aleph->asked, 2);
    EXPECT_EQ(aleph->right, 1);
    EXPECT_EQ(saved.find({"Name", 12, "Beth"})->asked, 1);
    EXPECT_EQ(saved.find({"Name", 13, "Gimel"})->right, 1);
    EXPECT_EQ(second.history().records(), saved.records());
    EXPECT_EQ(first.journaled().size(), 4u);
    EXPECT_TRUE(first.notices.empty());
}

// A miss taken back as a slip leaves its cell as if the answer had not been given: the cell's
// answers before the game and the game's other answers to it count, in the file too, and the
// journal's correction makes a rebuild from the journal come out the same.
TEST(AnswerLog, AMissTakenBackLeavesTheCellAsIfItHadNotBeenGiven)
{
    Log l;
    // An earlier game: Blau right twice.
    l.answer(2, 12, 12);
    l.answer(2, 12, 12);
    l.log.startGame();
    l.answer(2, 12, 13);                                              // Blau missed: a slip
    l.answer(2, 13, 14);                                              // Rot missed, never asked before
    l.answer(2, 12, 12);                                              // Blau right after the slip
    l.answer(1, 14, 11, GameType::FindPath, AnswerMode::Tutorial);    // not graded
    l.answer(2, 11, 12);                                              // Gelb missed, and it counts
    ASSERT_EQ(l.log.misses().size(), 4u);
    EXPECT_TRUE(l.log.graded(0));
    EXPECT_FALSE(l.log.graded(2));
    EXPECT_FALSE(l.log.graded(4));

    const QDateTime now = Start.addSecs(600);
    EXPECT_TRUE(l.log.takeBack(0, now));
    EXPECT_TRUE(l.log.takeBack(1, now));
    // Once only, and only a graded miss of this game.
    EXPECT_FALSE(l.log.takeBack(0, now));
    EXPECT_FALSE(l.log.takeBack(2, now));
    EXPECT_FALSE(l.log.takeBack(4, now));
    // The review still lists every miss.
    EXPECT_EQ(l.log.misses().size(), 4u);

    LearningHistory expected("unused");
    for (const int second : {1, 2, 5})
        expected.recordAnswer({"Farbe", 12, "Blau"}, true, Start.addSecs(second));
    expected.recordAnswer({"Farbe", 11, "Gelb"}, false, Start.addSecs(7));
    EXPECT_EQ(l.log.history().records(), expected.records());
    EXPECT_EQ(l.saved().records(), expected.records());
    EXPECT_EQ(l.saved().find({"Farbe", 13, "Rot"}), nullptr);

    // Every answer stays in the journal; the corrections follow them.
    EXPECT_EQ(l.journaled().size(), 7u);
    std::vector<JournalSlip> slips;
    AnswerJournal(l.journalPath).read([&slips](JournalEntry&& entry) {
        if (const auto* slip = std::get_if<JournalSlip>(&entry))
            slips.push_back(*slip);
    });
    EXPECT_EQ(slips, (std::vector<JournalSlip>{{Start.addSecs(3), {"Farbe", 12, "Blau"}, now},
                                               {Start.addSecs(4), {"Farbe", 13, "Rot"}, now}}));
    LearningHistory rebuilt("unused");
    AnswerJournal(l.journalPath).replayInto(rebuilt);
    EXPECT_EQ(rebuilt.records(), expected.records());
    EXPECT_TRUE(l.notices.empty());
}
