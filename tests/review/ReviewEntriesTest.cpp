// SPDX-License-Identifier: GPL-3.0-or-later
// The review's lines with how often the player had confused each missed pair before the game, and
// the window showing it under the choice.
#include "ReviewEntries.h"

#include "KbFileBuilder.h"
#include "KnowledgeBase.h"
#include "TempDir.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

struct ReviewFixture {
    ReviewFixture()
    {
        KbFileBuilder file(2, 16);
        file.name(1, "Name").name(2, "Farbe");
        file.fill(1, 1, 32).fill(2, 1, 32);
        base = std::make_unique<KnowledgeBase>(nullptr, dir.write("Kabb.odb", file.text()));
    }

    std::string title(int column) const { return cellKeyOf(*base, column, 1).column; }

    std::vector<int> confusedBefore(const ConfusionCounts& counts) const
    {
        std::vector<int> figures;
        for (const ReviewEntry& entry : reviewEntries(*base, misses, [](const std::string&) { return QPixmap(); }, counts))
            figures.push_back(entry.confusedBefore);
        return figures;
    }

    TempDir dir;
    std::unique_ptr<KnowledgeBase> base;
    // The game's misses: the pair 13 → 14 of "Farbe" twice, in both games, its reverse in the
    // tutorial (not graded), and the same rows in another column.
    std::vector<AnswerLog::Miss> misses{
        {GameType::FindPath, 2, 13, 14},
        {GameType::FindProperty, 2, 14, 13},
        {GameType::FindProperty, 2, 13, 14},
        {GameType::FindPath, 1, 13, 14},
    };
    std::vector<bool> graded{true, false, true, true};
};

TEST(ReviewEntriesTest, ALineTellsHowOftenItsPairWasConfusedBeforeTheGame)
{
    ReviewFixture f;
    // The journal as the review finds it, the game's graded misses in it.
    ConfusionCounts journal;
    for (int i = 0; i < 5; ++i)
        journal.add(f.title(2), 13, 14);
    journal.add(f.title(2), 14, 13);
    journal.add(f.title(1), 13, 14);

    const ConfusionCounts before =
        confusionsBefore(*f.base, journal, f.misses, [&f](std::size_t miss) { return f.graded[miss]; });
    EXPECT_EQ(before.count(f.title(2), 13, 14), 3);
    EXPECT_EQ(before.count(f.title(2), 14, 13), 1);
    EXPECT_EQ(before.count(f.title(1), 13, 14), 0);
    EXPECT_EQ(f.confusedBefore(before), (std::vector<int>{3, 1, 3, 0}));
    // Without counts, as before there were any.
    EXPECT_EQ(f.confusedBefore({}), (std::vector<int>{0, 0, 0, 0}));
    std::vector<ReviewEntry> plain = reviewEntries(*f.base, f.misses, [](const std::string&) { return QPixmap(); });
    EXPECT_EQ(plain.front().confusedBefore, 0);
}

TEST(ReviewEntriesTest, TheWindowShowsTheCountUnderTheChoiceWhenThereIsOne)
{
    const auto entry = [](int confusedBefore) {
        ReviewEntry e;
        e.column = QStringLiteral("Farbe");
        e.asked = {QStringLiteral("Rot"), {}};
        e.chosen = {QStringLiteral("Pfad 14 (Daleth)\nGr\u00fcn"), {}};
        e.right = {QStringLiteral("Pfad 13 (Gimel)\nRot"), {}};
        e.rightElement = 13;
        e.confusedBefore = confusedBefore;
        return e;
    };
    const ReviewDialog review({entry(3), entry(0), entry(1)}, 10);
    const QTreeWidget* list = review.list();
    ASSERT_EQ(list->topLevelItemCount(), 3);
    EXPECT_EQ(list->topLevelItem(0)->text(2), QStringLiteral("Pfad 14 (Daleth)\nGr\u00fcn\nschon 3\u00d7 verwechselt"));
    EXPECT_EQ(list->topLevelItem(1)->text(2), QStringLiteral("Pfad 14 (Daleth)\nGr\u00fcn"));
    EXPECT_EQ(list->topLevelItem(2)->text(2), QStringLiteral("Pfad 14 (Daleth)\nGr\u00fcn\nschon 1\u00d7 verwechselt"));
}

} // namespace
