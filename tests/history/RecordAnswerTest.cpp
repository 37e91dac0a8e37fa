// The update rule of one evaluated answer and the mastery that follows from a record.
#include "HistoryRecords.h"
#include "LearningHistory.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

const CellKey Saturn{"Planet", 3, "Saturn <astro:6>"};

struct AnswersCase {
    // 'r' a right answer, 'w' a wrong one, in the order given.
    std::string answers;
    int asked;
    int right;
    int streak;
    Mastery mastery;
};

} // namespace

TEST(RecordAnswer, CountsAndStreakFollowTheAnswers)
{
    const std::vector<AnswersCase> cases{
        {"r", 1, 1, 1, Mastery::Learning},
        {"w", 1, 0, 0, Mastery::Weak},
        {"rr", 2, 2, 2, Mastery::Learning},
        {"rrr", 3, 3, 3, Mastery::Known},
        {"rrrrr", 5, 5, 5, Mastery::Known},
        {"rrrw", 4, 3, 0, Mastery::Weak},
        {"rrrwr", 5, 4, 1, Mastery::Learning},
        {"rrrwrr", 6, 5, 2, Mastery::Learning},
        {"wwwrrr", 6, 3, 3, Mastery::Known},
        {"rwrwr", 5, 3, 1, Mastery::Learning},
        {"ww", 2, 0, 0, Mastery::Weak},
    };
    for (const AnswersCase& c : cases) {
        SCOPED_TRACE("answers " + c.answers);
        LearningHistory history("unused");
        QDateTime when = localTime(2024, 3, 5, 14, 7, 0);
        for (const char answer : c.answers) {
            when = when.addSecs(9);
            history.recordAnswer(Saturn, answer == 'r', when);
        }
        ASSERT_EQ(history.records().size(), 1u);
        EXPECT_EQ(history.records()[0], cellRecord(Saturn.column, Saturn.row, Saturn.cell, c.asked, c.right,
                                             c.streak, when));
        EXPECT_EQ(masteryOf(history.find(Saturn)), c.mastery);
    }
}

TEST(RecordAnswer, MasteryComesFromTheStreak)
{
    struct Case {
        int asked;
        int right;
        int streak;
        Mastery mastery;
    };
    const std::vector<Case> cases{
        {0, 0, 0, Mastery::NeverAsked},
        {1, 0, 0, Mastery::Weak},
        {9, 8, 0, Mastery::Weak},
        {1, 1, 1, Mastery::Learning},
        {7, 5, KnownStreak - 1, Mastery::Learning},
        {7, 5, KnownStreak, Mastery::Known},
        {40, 40, 40, Mastery::Known},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "asked " << c.asked << ", right " << c.right << ", streak " << c.streak);
        const CellRecord record = cellRecord("Planet", 3, "Saturn", c.asked, c.right, c.streak);
        EXPECT_EQ(masteryOf(&record), c.mastery);
    }
    EXPECT_EQ(masteryOf(nullptr), Mastery::NeverAsked);
}

TEST(RecordAnswer, NewCellsAreAppendedInTheOrderFirstAsked)
{
    LearningHistory history("unused");
    const CellKey kether{"Sephira", 1, "Kether"};
    const CellKey chokmah{"Sephira", 2, "Chokmah"};
    const QDateTime first = localTime(2024, 1, 2, 8, 0, 0);
    const QDateTime second = localTime(2024, 1, 2, 8, 0, 30);
    history.recordAnswer(chokmah, true, first);
    history.recordAnswer(Saturn, false, first);
    history.recordAnswer(kether, true, first);
    history.recordAnswer(chokmah, false, second);

    const std::vector<CellRecord> expected{
        cellRecord("Sephira", 2, "Chokmah", 2, 1, 0, second),
        cellRecord("Planet", 3, "Saturn <astro:6>", 1, 0, 0, first),
        cellRecord("Sephira", 1, "Kether", 1, 1, 1, first),
    };
    EXPECT_EQ(history.records(), expected);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(history.find(expected[i].key), &history.records()[i]);
    EXPECT_EQ(history.find({"Sephira", 3, "Binah"}), nullptr);
}

// Column, row and cell together name a cell: keys that share any two parts, or whose text could
// be split differently between column and cell, are different cells.
TEST(RecordAnswer, KeysDifferingInAnyPartAreDifferentCells)
{
    const std::vector<CellKey> keys{
        {"Planet", 3, "Saturn"},
        {"Planet", 4, "Saturn"},
        {"Planet", 3, "Saturn <astro:6>"},
        {"Planeten", 3, "Saturn"},
        {"ab", 1, "c"},
        {"a", 1, "bc"},
        {"a1", 2, "x"},
        {"a", 12, "x"},
        {"a\t1", 2, "x"},
        {"a", 1, "\t2\tx"},
        {std::string("a\0b", 3), 1, "x"},
        {"a", 1, std::string("b\0x", 3)},
        {"", 1, ""},
    };
    LearningHistory history("unused");
    const QDateTime when = localTime(2024, 6, 1, 12, 0, 0);
    for (std::size_t i = 0; i < keys.size(); ++i)
        for (std::size_t n = 0; n <= i; ++n)
            history.recordAnswer(keys[i], true, when);

    ASSERT_EQ(history.records().size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const CellRecord* record = history.find(keys[i]);
        ASSERT_NE(record, nullptr) << i;
        EXPECT_EQ(record->key, keys[i]);
        EXPECT_EQ(record->asked, static_cast<int>(i) + 1) << "another key's answers landed in cell " << i;
    }
}

TEST(RecordAnswer, KeepsTheTimeInLocalTimeToTheSecond)
{
    LearningHistory history("unused");
    const QDateTime local = localTime(2024, 3, 5, 14, 7, 9);
    history.recordAnswer(Saturn, true, local.addMSecs(999));
    ASSERT_EQ(history.records().size(), 1u);
    EXPECT_EQ(history.records()[0].lastAsked, local);
    EXPECT_EQ(history.records()[0].lastAsked.timeSpec(), Qt::LocalTime);

    history.recordAnswer(Saturn, true, local.addSecs(60).toUTC());
    ASSERT_EQ(history.records().size(), 1u);
    EXPECT_EQ(history.records()[0].lastAsked, local.addSecs(60));
    EXPECT_EQ(history.records()[0].lastAsked.timeSpec(), Qt::LocalTime);
}

// Counts read from a file may already be as large as an int goes: they stay there, and the
// record stays consistent.
TEST(RecordAnswer, CountsStopAtTheLargestNumber)
{
    LearningHistory history("unused");
    const std::string file = "Spalte\tZeile\tZelle\tGefragt\tRichtig\tSerie\tZuletzt\n"
                              "Planet\t3\tSaturn <astro:6>\t2147483647\t2147483647\t2147483647\t\n";
    ASSERT_EQ(history.parse(file).skippedLines, 0);
    const QDateTime when = localTime(2024, 3, 5, 14, 7, 9);
    history.recordAnswer(Saturn, true, when);
    EXPECT_EQ(history.records()[0],
        cellRecord(Saturn.column, Saturn.row, Saturn.cell, INT_MAX, INT_MAX, INT_MAX, when));
    history.recordAnswer(Saturn, false, when);
    EXPECT_EQ(history.records()[0], cellRecord(Saturn.column, Saturn.row, Saturn.cell, INT_MAX, INT_MAX, 0, when));
}
