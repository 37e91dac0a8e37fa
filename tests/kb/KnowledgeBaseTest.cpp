// SPDX-License-Identifier: GPL-3.0-or-later
// The knowledge base: loading the fixed-column file and answering every query byte for byte.
#include "KnowledgeBase.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace {

const std::string& NoValue = KnowledgeBase::NoValue;

struct Loaded {
    TempDir dir;
    StringLineList debug;
    KnowledgeBase db;

    explicit Loaded(const std::string& content)
        : db(&debug, dir.write("Kabb.odb", content))
    {
    }
};

// The five-line example file: three columns, one with markup in its name, cells with pictures.
const std::string exampleFile =
    "#   Nr  Farbe_A     Zeichen<2>\n"
    "--------------------------------\n"
    "    1   Rot         heb_a<heb:1>\n"
    "    2   Blau_Grau   <astro:3+4>\n"
    "    3               x/<y\n";

TEST(KnowledgeBaseLoad, ExampleFileGivesThreeColumnsOnOneHeaderLine)
{
    Loaded kb(exampleFile);
    ASSERT_EQ(kb.db.ColumnCount, 3);
    const int startPositions[] = {5, 9, 21};
    const std::string names[] = {"Nr", "Farbe A", "Zeichen<2>"};
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(kb.db.HeaderLines[c].StartPos, startPositions[c]);
        EXPECT_EQ(kb.db.HeaderLines[c].LineIndex, 0);
        EXPECT_EQ(kb.db.HeaderLines[c].Name, names[c]);
    }
    EXPECT_EQ(kb.debug.Items, std::vector<std::string>(std::begin(names), std::end(names)));
}

TEST(KnowledgeBaseQueries, ExampleFileAnswersEveryQueryOfTheTable)
{
    Loaded kb(exampleFile);
    const KnowledgeBase& db = kb.db;
    struct Case {
        const char* query;
        std::string result;
        std::string expected;
    };
    const Case cases[] = {
        {"GetColumnName(3)", db.GetColumnName(3), "Zeichen<2>"},
        {"GetColumnTitle(2)", db.GetColumnTitle(2), "Farbe A"},
        {"GetColumnTitle(3)", db.GetColumnTitle(3), "Zeichen"},
        {"GetColumnName(0)", db.GetColumnName(0), NoValue},
        {"GetColumnName(4)", db.GetColumnName(4), NoValue},
        {"GetColumnTitle(4)", db.GetColumnTitle(4), NoValue},
        {"GetCell(1, 1)", db.GetCell(1, 1), "1 "},
        {"GetCellText(1, 1)", db.GetCellText(1, 1), "1 "},
        {"GetCellMarkup(1, 1)", db.GetCellMarkup(1, 1), ""},
        {"GetCell(2, 2)", db.GetCell(2, 2), "Blau Grau "},
        {"GetCellText(2, 2)", db.GetCellText(2, 2), "Blau Grau "},
        {"GetCell(3, 1)", db.GetCell(3, 1), "heb a<heb:1> "},
        {"GetCellText(3, 1)", db.GetCellText(3, 1), "heb a"},
        {"GetCellMarkup(3, 1)", db.GetCellMarkup(3, 1), "heb:1"},
        {"GetCell(3, 2)", db.GetCell(3, 2), "<astro:3+4> "},
        {"GetCellText(3, 2)", db.GetCellText(3, 2), ""},
        {"GetCellMarkup(3, 2)", db.GetCellMarkup(3, 2), "astro:3+4"},
        {"GetCell(3, 3)", db.GetCell(3, 3), "x/<y "},
        {"GetCellText(3, 3)", db.GetCellText(3, 3), "x/<y "},
        {"GetCellMarkup(3, 3)", db.GetCellMarkup(3, 3), ""},
        {"GetCell(2, 3)", db.GetCell(2, 3), NoValue},
        {"GetCell(1, 4)", db.GetCell(1, 4), NoValue},
        {"GetCell(1, 0)", db.GetCell(1, 0), NoValue},
        {"GetCell(1, 35)", db.GetCell(1, 35), NoValue},
        {"GetCell(4, 1)", db.GetCell(4, 1), NoValue},
        {"GetCellText(2, 3)", db.GetCellText(2, 3), NoValue},
        {"GetCellMarkup(2, 3)", db.GetCellMarkup(2, 3), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.query;
}

TEST(KnowledgeBaseLoad, MissingFileOrAFolderLeavesAnEmptyTableAndOneDebugLine)
{
    TempDir dir;
    // A folder of the file's name opens like a file on Linux and would read as an empty one.
    ASSERT_TRUE(std::filesystem::create_directory(dir.path("Kabb.odb")));
    for (const std::string name : {"no-such-file.odb", "Kabb.odb"}) {
        StringLineList debug;
        debug.Add("stale line from before");
        KnowledgeBase db(&debug, dir.path(name));
        EXPECT_EQ(db.ColumnCount, 0) << name;
        EXPECT_EQ(debug.Items, std::vector<std::string>{"Kann kabb.odb nicht lesen"}) << name;
        EXPECT_EQ(db.GetCell(1, 1), NoValue) << name;
        EXPECT_EQ(db.GetColumnTitle(1), NoValue) << name;
    }
}

TEST(KnowledgeBaseLoad, HeaderLinesFindColumnsOnlyFromPositionFive)
{
    struct Case {
        const char* header;
        std::vector<std::string> names;
        std::vector<int> starts;
    };
    const Case cases[] = {
        {"#", {}, {}},
        {"#ab", {}, {}},
        {"#abc", {}, {}},
        {"#abcd", {"d"}, {5}},
        {"#   A", {"A"}, {5}},
        {"#     Name_With_Blanks   X", {"Name With Blanks", "X"}, {7, 26}},
        {"#   _lead", {" lead"}, {5}},
        {"#   a_b_ c", {"a b ", "c"}, {5, 10}},
    };
    for (const Case& c : cases) {
        Loaded kb(std::string(c.header) + "\n");
        ASSERT_EQ(kb.db.ColumnCount, static_cast<int>(c.names.size())) << c.header;
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            EXPECT_EQ(kb.db.GetColumnName(static_cast<int>(i) + 1), c.names[i]) << c.header;
            EXPECT_EQ(kb.db.HeaderLines[i].StartPos, c.starts[i]) << c.header;
        }
        EXPECT_EQ(kb.debug.Items, c.names) << c.header;
    }
}

TEST(KnowledgeBaseLoad, SecondHeaderLineContinuesNumberingAndCountsRowsFromItself)
{
    Loaded kb("#   A   B\n"
              "ruler\n"
              "    a1  b1\n"
              "#   C\n"
              "    never-a-row\n"
              "    c1\n"
              "    c2\n");
    ASSERT_EQ(kb.db.ColumnCount, 3);
    EXPECT_EQ(kb.db.GetColumnName(3), "C");
    EXPECT_EQ(kb.db.HeaderLines[2].LineIndex, 3);
    EXPECT_EQ(kb.db.GetCell(3, 1), "c1 ");
    EXPECT_EQ(kb.db.GetCell(3, 2), "c2 ");
    EXPECT_EQ(kb.db.GetCell(1, 1), "a1 ");
    // The first block's rows run on through the second header line.
    EXPECT_EQ(kb.db.GetCell(1, 3), "never-a-row ");
}

TEST(KnowledgeBaseLoad, LineBreaksAndEmptyLines)
{
    Loaded kb("#   A\r\n"
              "\r\n"
              "    x\r\n"
              "\n"
              "    y\n"
              "    lost-without-line-feed");
    ASSERT_EQ(kb.db.Lines.size(), 5u);
    EXPECT_EQ(kb.db.Lines[0], "#   A ");
    EXPECT_EQ(kb.db.Lines[1], " ");
    EXPECT_EQ(kb.db.Lines[3], " ");
    EXPECT_EQ(kb.db.GetCell(1, 1), "x ");
    EXPECT_EQ(kb.db.GetCell(1, 2), NoValue);
    EXPECT_EQ(kb.db.GetCell(1, 3), "y ");
    EXPECT_EQ(kb.db.GetCell(1, 4), NoValue);
}

TEST(KnowledgeBaseQueries, CellEdgeCases)
{
    // Columns at 5 and 7; rows: a run past the next column, markup forms, one character.
    Loaded kb("#   A B\n"
              "\n"
              "    1234\n"
              "    a<bc\n"
              "    <>\n"
              "    z\n"
              "    /<x>\n"
              "    q<r/<s>\n"
              "    a<b<c>\n");
    const KnowledgeBase& db = kb.db;
    struct Case {
        int col, row;
        std::string cell, text, markup;
    };
    const Case cases[] = {
        {1, 1, "1234 ", "1234 ", ""},
        {2, 1, "34 ", "34 ", ""},
        {1, 2, "a<bc ", "a", "b"},   // no closing ">": the last character is lost
        {1, 3, "<> ", "", ""},
        {1, 4, "z ", "z ", ""},      // a one-character cell is filled
        {2, 4, NoValue, NoValue, ""},
        {1, 5, "/<x> ", "/<x> ", ""},
        {1, 6, "q<r/<s> ", "q", "r/<s"},
        {1, 7, "a<b<c> ", "a", "b<c"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(db.GetCell(c.col, c.row), c.cell) << c.col << "," << c.row;
        EXPECT_EQ(db.GetCellText(c.col, c.row), c.text) << c.col << "," << c.row;
        EXPECT_EQ(db.GetCellMarkup(c.col, c.row), c.markup) << c.col << "," << c.row;
    }
}

TEST(KnowledgeBaseQueries, RowsOneToThirtyFourAreTheLinesBelowTheRuler)
{
    std::string file = "#   A\n\n";
    for (int row = 1; row <= 40; ++row)
        file += "    r" + std::to_string(row) + "\n";
    Loaded kb(file);
    for (int row = 1; row <= 34; ++row)
        EXPECT_EQ(kb.db.GetCell(1, row), "r" + std::to_string(row) + " ");
    EXPECT_EQ(kb.db.GetCell(1, 0), NoValue);
    EXPECT_EQ(kb.db.GetCell(1, 35), NoValue);
}

TEST(KnowledgeBaseQueries, TitleOfANameThatStartsWithMarkupIsEmpty)
{
    Loaded kb("#   <1>  Name<2>  Plain\n");
    EXPECT_EQ(kb.db.GetColumnTitle(1), "");
    EXPECT_EQ(kb.db.GetColumnTitle(2), "Name");
    EXPECT_EQ(kb.db.GetColumnTitle(3), "Plain");
}

TEST(KnowledgeBaseQueries, BytesAboveSevenBitPassUnchanged)
{
    Loaded kb("#   Gr\xF6\xDF" "e\n\n    \xC4ther_\x80\n");
    EXPECT_EQ(kb.db.GetColumnName(1), "Gr\xF6\xDF" "e");
    EXPECT_EQ(kb.db.GetCell(1, 1), "\xC4ther \x80 ");
}

TEST(KnowledgeBaseBadInput, MoreThanAThousandLinesKeepsTheFirstThousand)
{
    std::string file;
    for (int i = 0; i < 1500; ++i)
        file += (i % 100 == 0 ? "#   C" + std::to_string(i) : "    v" + std::to_string(i)) + "\n";
    Loaded kb(file);
    EXPECT_EQ(kb.db.Lines.size(), 1000u);
    EXPECT_EQ(kb.db.ColumnCount, 10);
    EXPECT_EQ(kb.db.GetColumnName(10), "C900");
    EXPECT_EQ(kb.db.GetCell(10, 34), "v935 ");
}

TEST(KnowledgeBaseBadInput, MoreThanTwentyColumnsKeepsTheFirstTwenty)
{
    std::string header = "#   ";
    std::string row = "    ";
    for (int c = 1; c <= 30; ++c) {
        header += "c" + std::to_string(c) + (c < 10 ? "  " : " ");
        row += "v" + std::to_string(c) + (c < 10 ? "  " : " ");
    }
    Loaded kb(header + "\n\n" + row + "\n");
    ASSERT_EQ(kb.db.ColumnCount, 20);
    EXPECT_EQ(kb.db.GetColumnName(20), "c20");
    EXPECT_EQ(kb.db.GetCell(20, 1), "v20 ");
    EXPECT_EQ(kb.db.GetCell(21, 1), NoValue);
    EXPECT_EQ(kb.debug.Items.size(), 20u);
}

TEST(KnowledgeBaseBadInput, VeryLongLinesAndBinaryGarbageNeverCrash)
{
    std::string longCell(100000, 'x');
    Loaded longLines("#   " + std::string(100000, 'N') + "\n\n    " + longCell + "\n");
    ASSERT_EQ(longLines.db.ColumnCount, 1);
    EXPECT_EQ(longLines.db.GetCell(1, 1), longCell + " ");

    std::mt19937 random(7);
    std::string garbage;
    for (int i = 0; i < 200000; ++i)
        garbage.push_back(static_cast<char>(random() & 0xFF));
    Loaded junk("#" + garbage + "\n" + garbage + "\n");
    for (int col = 0; col <= 21; ++col) {
        for (int row = 0; row <= 35; ++row) {
            const std::string cell = junk.db.GetCell(col, row);
            EXPECT_TRUE(cell == NoValue || (cell.size() > 1 && cell.back() == ' '));
            const std::string markup = junk.db.GetCellMarkup(col, row);
            EXPECT_LE(markup.size(), cell.size());
        }
        junk.db.GetColumnTitle(col);
    }
    EXPECT_LE(junk.db.ColumnCount, KnowledgeBase::MaxColumns);
}

} // namespace

// A translation has the same cells filled with the same pictures; any other difference of shape
// makes it another knowledge base, whose cells keep their own history.
TEST(KnowledgeBaseTranslation, SameCellsAndPicturesMeansATranslation)
{
    const Loaded original(exampleFile);
    struct Case {
        const char* what;
        std::string file;
        bool translation;
    };
    const Case cases[] = {
        {"other words", "#   No  Colour_A    Sign<2>\n--------------------------------\n"
                        "    1   Red         heb_b<heb:1>\n    2   Blue_Grey   <astro:3+4>\n    3               x/<y\n",
            true},
        {"a cell filled that was empty", "#   Nr  Farbe_A     Zeichen<2>\n--------------------------------\n"
                                         "    1   Rot         heb_a<heb:1>\n    2   Blau_Grau   <astro:3+4>\n    3   Gelb        x/<y\n",
            false},
        {"another picture", "#   Nr  Farbe_A     Zeichen<2>\n--------------------------------\n"
                            "    1   Rot         heb_a<heb:2>\n    2   Blau_Grau   <astro:3+4>\n    3               x/<y\n",
            false},
        {"a column less", "#   Nr  Farbe_A\n-------------------\n    1   Rot\n    2   Blau_Grau\n    3\n", false},
        {"nothing read", "", false},
    };
    for (const Case& c : cases) {
        const Loaded other(c.file);
        EXPECT_EQ(sameCellsAndPictures(original.db, other.db), c.translation) << c.what;
        EXPECT_EQ(sameCellsAndPictures(other.db, original.db), c.translation) << c.what;
    }
}
