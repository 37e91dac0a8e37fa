// SPDX-License-Identifier: GPL-3.0-or-later
// The key of a knowledge-base cell: the column's title, the row and the cell as written, in UTF-8.
#include "HistoryRecords.h"
#include "KbFileBuilder.h"
#include "KnowledgeBase.h"
#include "LearningHistory.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Four columns, the last one without cells; the knowledge base's text is Windows-1252.
std::string smallKnowledgeBase()
{
    // Underscores stand for spaces, and the bytes above 0x7F are Windows-1252: \xE4 is ä, \x80 the
    // euro sign, \x93 and \x94 the curly quotes. The cells cover a picture tag after text, a tag
    // alone, a slash before angle brackets and a tag that never closes.
    return KbFileBuilder(4, 24)
        .name(1, "Sephira")
        .name(2, "Planet<astro:0>")
        .name(3, "Gottesname_hebr\xE4isch")
        .name(4, "Leer")
        .cell(1, 1, "Kether")
        .cell(1, 2, "Gr\xFCn_\x80_\x93zitiert\x94")
        .cell(1, 10, "Malkuth")
        .cell(2, 3, "Saturn_<astro:6>")
        .cell(2, 5, "<astro:1>")
        .cell(3, 1, "Ehieh_<heb:1>")
        .cell(3, 2, "Jah_/<kurz>")
        .cell(3, 3, "Offen<heb:2")
        .text();
}

// The order of the members matters: dir is built first, so the file exists when base opens it, and
// it is destroyed last.
struct SmallBase {
    TempDir dir;
    KnowledgeBase base{nullptr, dir.write("Kabb.odb", smallKnowledgeBase())};
};

} // namespace

TEST(CellKeyOf, TakesTheColumnTitleAndTheWholeCellInUtf8)
{
    SmallBase kb;
    ASSERT_EQ(kb.base.ColumnCount, 4);
    struct Case {
        int column;
        int row;
        CellKey expected;
    };
    // Titles and cells differ in their tags: "Planet<astro:0>" gives the title "Planet", while
    // "Saturn_<astro:6>" keeps its tag as "Saturn <astro:6>". The unclosed "<heb:2" stays as plain
    // text. Columns 0 and 5 lie outside 1 to 4 and give an empty title, but the key still carries
    // the row asked for.
    const std::vector<Case> cases{
        {1, 1, {"Sephira", 1, "Kether"}},
        {1, 10, {"Sephira", 10, "Malkuth"}},
        {1, 2, {"Sephira", 2, "Gr\u00fcn \u20ac \u201czitiert\u201d"}},
        {2, 3, {"Planet", 3, "Saturn <astro:6>"}},
        {2, 5, {"Planet", 5, "<astro:1>"}},
        {3, 1, {"Gottesname hebr\u00e4isch", 1, "Ehieh <heb:1>"}},
        {3, 2, {"Gottesname hebr\u00e4isch", 2, "Jah /<kurz>"}},
        {3, 3, {"Gottesname hebr\u00e4isch", 3, "Offen<heb:2"}},
        // Cells without a value are empty.
        {1, 5, {"Sephira", 5, ""}},
        {4, 1, {"Leer", 1, ""}},
        {1, 33, {"Sephira", 33, ""}},
        {1, 35, {"Sephira", 35, ""}},
        {5, 1, {"", 1, ""}},
        {0, 1, {"", 1, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.column << ", row " << c.row);
        EXPECT_EQ(cellKeyOf(kb.base, c.column, c.row), c.expected);
    }
}

TEST(CellKeyOf, KeysOfTheKnowledgeBaseSurviveTheFile)
{
    SmallBase kb;
    LearningHistory history("unused");
    const QDateTime when = localTime(2024, 3, 5, 14, 7, 9);
    // The seven filled cells whose keys hold tags, umlauts, quotes or an unclosed bracket. Those
    // of column 2 are answered wrongly, the others rightly, so a mixed-up record would show in its
    // mastery.
    const std::vector<std::pair<int, int>> cells{{1, 1}, {1, 2}, {2, 3}, {2, 5}, {3, 1}, {3, 2}, {3, 3}};
    for (const auto& [column, row] : cells)
        history.recordAnswer(cellKeyOf(kb.base, column, row), column != 2, when);

    LearningHistory reader("unused");
    // No skipped line means that no key broke the tab-separated format. The lookups below then
    // build each key afresh from the knowledge base, so it must equal the one read back.
    EXPECT_EQ(reader.parse(history.serialized()).skippedLines, 0);
    for (const auto& [column, row] : cells) {
        SCOPED_TRACE(testing::Message() << "column " << column << ", row " << row);
        const CellRecord* record = reader.find(cellKeyOf(kb.base, column, row));
        ASSERT_NE(record, nullptr);
        // Answered a moment ago: a right answer is fresh in mind.
        EXPECT_EQ(masteryOf(record, when), column != 2 ? Mastery::Known : Mastery::Weak);
    }
}

// A cell whose text or picture changes in the knowledge base is a new cell to the history.
TEST(CellKeyOf, AnEditedCellStartsAfresh)
{
    SmallBase kb;
    LearningHistory history("unused");
    const QDateTime when = localTime(2024, 3, 5, 14, 7, 9);
    history.recordAnswer(cellKeyOf(kb.base, 2, 3), true, when);

    // One edit changes the picture's number, one drops the picture, one changes the text. Column
    // title and row stay the same, so the cell's text alone makes the key differ.
    for (const char* edited : {"Saturn_<astro:7>", "Saturn", "Saturnus_<astro:6>"}) {
        SCOPED_TRACE(edited);
        TempDir dir;
        const KnowledgeBase editedBase(nullptr,
            dir.write("Kabb.odb", KbFileBuilder(4, 24).name(2, "Planet<astro:0>").cell(2, 3, edited).text()));
        EXPECT_EQ(masteryOf(history.find(cellKeyOf(editedBase, 2, 3)), when), Mastery::NeverAsked);
    }
    // The unedited cell still finds its answer, so the misses above come from the edits and not
    // from a lost record.
    EXPECT_EQ(masteryOf(history.find(cellKeyOf(kb.base, 2, 3)), when), Mastery::Known);
}
