// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped knowledge bases Daten/Kabb.odb (German) and Daten/Kabb.en.odb (English): read by the
// game's loader, each must give the columns the menu and the panels expect, name only pictures
// that exist, keep its correspondences consistent with each other, and fill enough cells for
// every level; and the two must say the same in their two languages.
#include "Conversions.h"
#include "Cp1252.h"
#include "Editions.h"
#include "Game.h"
#include "KnowledgeBase.h"
#include "Transliteration.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kFirstPath = 11;
constexpr int kLastRow = Game::GameRows;
// A start-column menu item shows about this many characters.
constexpr std::size_t kLongestTitle = 25;

std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Text of the test source (UTF-8) as the knowledge base holds it.
std::string cp(const char* utf8)
{
    return unicodeToCp1252(QString::fromUtf8(utf8));
}

std::string shown(const std::string& cp1252)
{
    return QString(cp1252ToUnicode(cp1252)).toStdString();
}

bool filled(const KnowledgeBase& kb, int col, int row)
{
    return kb.GetCell(col, row) != KnowledgeBase::NoValue;
}

// A cell's text without the blank that ends a cell without markup.
std::string text(const KnowledgeBase& kb, int col, int row)
{
    std::string t = kb.GetCellText(col, row);
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    return t;
}

// The answer a cell gives: text and markup, as the game compares them.
std::pair<std::string, std::string> answer(const KnowledgeBase& kb, int col, int row)
{
    return {kb.GetCellText(col, row), kb.GetCellMarkup(col, row)};
}

int columnTitled(const KnowledgeBase& kb, const char* utf8Title)
{
    const std::string title = cp(utf8Title);
    for (int col = 1; col <= kb.ColumnCount; ++col) {
        if (kb.GetColumnTitle(col) == title)
            return col;
    }
    ADD_FAILURE() << "no column titled " << utf8Title;
    return 0;
}

// A markup as the panels read it: the tag up to the first ":" or "+", then one number after
// each of them; a part that is no number reads as -9999.
struct Pictures {
    std::string tag;
    std::vector<int> numbers;
};

Pictures readPictures(const std::string& markup)
{
    std::vector<std::size_t> separators;
    for (std::size_t i = 0; i < markup.size(); ++i) {
        if (markup[i] == ':' || markup[i] == '+')
            separators.push_back(i);
    }
    Pictures p;
    p.tag = separators.empty() ? markup : markup.substr(0, separators.front());
    for (std::size_t k = 0; k < separators.size(); ++k) {
        const std::size_t from = separators[k] + 1;
        const std::size_t to = k + 1 < separators.size() ? separators[k + 1] : markup.size();
        p.numbers.push_back(StrToIntDef(markup.substr(from, to - from), -9999));
    }
    return p;
}

// The image lists the panels draw from, with their last index (index 0 is the blank picture).
const std::map<std::string, int> kPictureLists = {
    {"heb", 27}, {"hebw", 32}, {"astro", 34}, {"assiah", 32}};
// The panels keep room for this many pictures of one cell.
constexpr std::size_t kMostPictures = 5;

// Calls check(col, row, pictures) for every cell of columns 1..17 that asks for pictures.
template <typename Check>
void forEachPictureCell(const KnowledgeBase& kb, Check check)
{
    for (int col = 1; col <= Game::GameColumns; ++col) {
        for (int row = 1; row <= KnowledgeBase::MaxRows; ++row) {
            const std::string markup = kb.GetCellMarkup(col, row);
            if (!markup.empty())
                check(col, row, readPictures(markup));
        }
    }
}

// Every test below runs over both files; `kb()` is the file of the edition under test.
class KnowledgeBaseContent : public ::testing::TestWithParam<const KnowledgeBaseEdition*> {
protected:
    const KnowledgeBaseEdition& edition() const { return *GetParam(); }
    const KnowledgeBase& kb() const { return loadedKnowledgeBase(edition()); }
    bool filled(int col, int row) const { return ::filled(kb(), col, row); }
    std::string text(int col, int row) const { return ::text(kb(), col, row); }
    int column(Column c) const { return columnTitled(kb(), edition().title(c)); }
    template <typename Check>
    void forEachPictureCell(Check check) const
    {
        ::forEachPictureCell(kb(), check);
    }
};

TEST_P(KnowledgeBaseContent, LoadsSeventeenColumnsWithDistinctShortTitles)
{
    ASSERT_EQ(kb().ColumnCount, Game::GameColumns);
    std::set<std::string> titles;
    for (int col = 1; col <= kb().ColumnCount; ++col) {
        const std::string title = kb().GetColumnTitle(col);
        SCOPED_TRACE("column " + std::to_string(col) + " " + shown(title));
        EXPECT_FALSE(title.empty());
        EXPECT_NE(title, KnowledgeBase::NoValue);
        EXPECT_LE(title.size(), kLongestTitle);
        EXPECT_NE(title.front(), ' ');
        EXPECT_NE(title.back(), ' ');
        EXPECT_TRUE(titles.insert(title).second) << "two start-column items would read the same";
        EXPECT_EQ(title, cp(edition().titles[static_cast<std::size_t>(col - 1)]))
            << "both editions hold the columns in the same order";
    }
}

TEST_P(KnowledgeBaseContent, FileIsWindows1252WithLineFeedEndings)
{
    const std::string bytes = fileBytes(edition().path());
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.back(), '\n') << "a last line without a line feed is not read";
    int line = 1;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c == '\n') {
            ++line;
            continue;
        }
        // A tab or a carriage return would not end a cell and would end up in the answer.
        EXPECT_GE(c, 0x20) << "control character " << int(c) << " in line " << line;
        EXPECT_NE(c, 0x7F) << "line " << line;
        if (c >= 0x80) {
            // Undefined bytes read as C1 controls; a no-break space looks like a blank but does
            // not end a cell.
            const char16_t u = cp1252ToUnicode(std::string(1, static_cast<char>(c))).at(0).unicode();
            EXPECT_GT(u, 0xA0) << "byte " << int(c) << " in line " << line;
            // A UTF-8 pair (lead byte, then 0x80..0xBF) means an umlaut saved in the wrong encoding.
            const bool pair = c >= 0xC2 && c <= 0xF4 && i + 1 < bytes.size()
                && static_cast<unsigned char>(bytes[i + 1]) >= 0x80
                && static_cast<unsigned char>(bytes[i + 1]) <= 0xBF;
            EXPECT_FALSE(pair) << "UTF-8 bytes in line " << line;
        }
    }
    EXPECT_LE(line - 1, KnowledgeBase::MaxLines);
}

TEST_P(KnowledgeBaseContent, HeaderBlocksLeaveRoomForTheirRows)
{
    std::vector<int> headers;
    for (std::size_t i = 0; i < kb().Lines.size(); ++i) {
        if (!kb().Lines[i].empty() && kb().Lines[i].front() == '#')
            headers.push_back(static_cast<int>(i));
    }
    ASSERT_FALSE(headers.empty());
    for (std::size_t k = 1; k < headers.size(); ++k) {
        // Rows 1..34 are the 2nd..35th lines below a header: a header among them would be read
        // as a row of the columns above it.
        EXPECT_GE(headers[k] - headers[k - 1], KnowledgeBase::MaxRows + 2)
            << "header lines " << headers[k - 1] + 1 << " and " << headers[k] + 1;
    }
    for (int col = 1; col <= kb().ColumnCount; ++col) {
        const int header = kb().HeaderLines[col - 1].LineIndex;
        EXPECT_TRUE(std::find(headers.begin(), headers.end(), header) != headers.end());
    }
}

TEST_P(KnowledgeBaseContent, CellsEndBeforeTheNextColumnStarts)
{
    // The columns of each header line, by start position.
    std::map<int, std::vector<int>> starts;
    for (int col = 1; col <= kb().ColumnCount; ++col)
        starts[kb().HeaderLines[col - 1].LineIndex].push_back(kb().HeaderLines[col - 1].StartPos);

    for (auto& [header, positions] : starts) {
        std::sort(positions.begin(), positions.end());
        for (int row = 1; row <= KnowledgeBase::MaxRows; ++row) {
            const std::size_t index = static_cast<std::size_t>(header + row + 1);
            const std::string line = index < kb().Lines.size() ? kb().Lines[index] : std::string(" ");
            SCOPED_TRACE("file line " + std::to_string(index + 1) + ": " + shown(line));
            // Characters 1..4 of a row may hold a row number; no column can start there.
            std::size_t pos = 4;
            for (std::size_t k = 0; k < positions.size(); ++k) {
                const auto start = static_cast<std::size_t>(positions[k] - 1);
                const std::size_t next = k + 1 < positions.size()
                    ? static_cast<std::size_t>(positions[k + 1] - 1)
                    : line.size();
                for (; pos < start && pos < line.size(); ++pos) {
                    EXPECT_EQ(line[pos], ' ') << "text outside every column at position " << pos + 1;
                }
                if (pos >= line.size())
                    break;
                if (row > kLastRow) {
                    EXPECT_EQ(line[pos], ' ') << "row " << row << " is never asked or shown";
                }
                // The cell runs to the first blank; it must end before the next column starts.
                const std::size_t end = line.find(' ', start);
                EXPECT_LE(end, next) << "the cell at position " << start + 1 << " runs into the next column";
                pos = std::min(std::max(end, start), next);
            }
            for (; pos < line.size(); ++pos) {
                EXPECT_EQ(line[pos], ' ') << "text behind the last column at position " << pos + 1;
            }
        }
    }
}

TEST_P(KnowledgeBaseContent, MarkupNamesOnlyPicturesThatExist)
{
    int pictureCells = 0;
    forEachPictureCell([&](int col, int row, const Pictures& p) {
        ++pictureCells;
        SCOPED_TRACE("column " + std::to_string(col) + ", row " + std::to_string(row) + ": "
            + kb().GetCell(col, row));
        const std::string raw = kb().GetCell(col, row);
        EXPECT_EQ(raw.substr(raw.size() - 2), "> ") << "the markup must close with the cell's last character";
        const auto list = kPictureLists.find(p.tag);
        ASSERT_NE(list, kPictureLists.end()) << "unknown tag " << p.tag;
        EXPECT_GE(p.numbers.size(), 1u);
        EXPECT_LE(p.numbers.size(), kMostPictures);
        for (const int n : p.numbers) {
            EXPECT_GE(n, 1) << "picture " << n << " of " << p.tag;
            EXPECT_LE(n, list->second) << "picture " << n << " of " << p.tag;
        }
    });
    EXPECT_GT(pictureCells, 0);
}

TEST_P(KnowledgeBaseContent, PicturesBelongToTheirRows)
{
    // Letter p - 10 is the letter of path p; word n and plate n belong to row n.
    const std::map<std::string, int (*)(int)> pictureOfRow = {
        {"heb", [](int row) { return row - 10; }},
        {"hebw", [](int row) { return row; }},
        {"assiah", [](int row) { return row; }},
    };
    forEachPictureCell([&](int col, int row, const Pictures& p) {
        const auto rule = pictureOfRow.find(p.tag);
        if (rule == pictureOfRow.end())
            return;
        ASSERT_EQ(p.numbers.size(), 1u) << "column " << col << ", row " << row;
        EXPECT_EQ(p.numbers.front(), rule->second(row)) << p.tag << " in column " << col << ", row " << row;
    });

    const int letters = column(Column::Letter);
    for (int row = 1; row <= kLastRow; ++row) {
        const std::string expected = row >= kFirstPath ? "heb:" + std::to_string(row - 10) : "";
        EXPECT_EQ(kb().GetCellMarkup(letters, row), expected) << "row " << row;
    }
}

// Letter p - 10 of the alphabet counts 1..9, then tens, then hundreds.
int letterValue(int letter)
{
    return letter <= 9 ? letter : letter <= 18 ? (letter - 9) * 10 : (letter - 18) * 100;
}

TEST_P(KnowledgeBaseContent, LetterValuesFollowTheHebrewCount)
{
    const int values = column(Column::Value);
    for (int row = 1; row <= kLastRow; ++row) {
        const std::string expected = row >= kFirstPath ? std::to_string(letterValue(row - 10)) : KnowledgeBase::NoValue;
        EXPECT_EQ(text(values, row), expected) << "row " << row;
    }
}

int symbolOf(const KnowledgeBase& kb, int col, int row)
{
    const Pictures p = readPictures(kb.GetCellMarkup(col, row));
    return p.tag == "astro" && p.numbers.size() == 1 ? p.numbers.front() : 0;
}

TEST_P(KnowledgeBaseContent, AstrologyNamesMatchTheirSymbols)
{
    const int names = column(Column::Astrology);
    const int symbols = column(Column::Symbol);
    const std::map<int, const char*>& symbolNames = edition().symbolNames;
    std::set<std::string> known;
    for (const auto& [number, name] : symbolNames)
        known.insert(cp(name));
    for (int row = 1; row <= kLastRow; ++row) {
        SCOPED_TRACE("row " + std::to_string(row) + ": " + shown(text(names, row)));
        EXPECT_TRUE(known.count(text(names, row))) << "no symbol for this attribution";
        if (row < kFirstPath) {
            EXPECT_FALSE(filled(symbols, row));
            continue;
        }
        const auto symbol = symbolNames.find(symbolOf(kb(), symbols, row));
        ASSERT_NE(symbol, symbolNames.end());
        EXPECT_EQ(text(names, row), cp(symbol->second));
    }
}

TEST_P(KnowledgeBaseContent, LetterClassesMatchElementsPlanetsAndSigns)
{
    // Sepher Yetzirah: three mothers for the elements air, water and fire, seven doubles for the
    // planets, twelve simples for the signs; each element, planet and sign once.
    struct LetterClass {
        const char* name;
        int firstSymbol;
        int lastSymbol;
    };
    const std::array<const char*, 3>& names = edition().letterClasses;
    const LetterClass classes[] = {{names[0], 1, 3}, {names[1], 5, 11}, {names[2], 12, 23}};
    const int letterClass = column(Column::LetterClass);
    const int symbols = column(Column::Symbol);
    for (const LetterClass& c : classes) {
        std::set<int> used;
        for (int row = kFirstPath; row <= kLastRow; ++row) {
            if (text(letterClass, row) != c.name)
                continue;
            const int symbol = symbolOf(kb(), symbols, row);
            EXPECT_GE(symbol, c.firstSymbol) << c.name << ", row " << row;
            EXPECT_LE(symbol, c.lastSymbol) << c.name << ", row " << row;
            EXPECT_TRUE(used.insert(symbol).second) << c.name << ", row " << row;
        }
        EXPECT_EQ(static_cast<int>(used.size()), c.lastSymbol - c.firstSymbol + 1) << c.name;
    }
    for (int row = 1; row < kFirstPath; ++row) {
        EXPECT_FALSE(filled(letterClass, row)) << "row " << row;
    }
}

// "0" or a Roman numeral up to XXI; -1 for anything else.
int trumpNumber(const std::string& numeral)
{
    if (numeral == "0")
        return 0;
    const std::map<char, int> digits = {{'I', 1}, {'V', 5}, {'X', 10}};
    int value = 0;
    for (std::size_t i = 0; i < numeral.size(); ++i) {
        const auto d = digits.find(numeral[i]);
        if (d == digits.end())
            return -1;
        const auto next = i + 1 < numeral.size() ? digits.find(numeral[i + 1]) : digits.end();
        value += next != digits.end() && next->second > d->second ? -d->second : d->second;
    }
    return value > 0 ? value : -1;
}

TEST_P(KnowledgeBaseContent, TarotTrumpsAreNumberedAlongThePaths)
{
    const int trumps = column(Column::Trump);
    for (int row = 1; row <= kLastRow; ++row) {
        if (row < kFirstPath) {
            EXPECT_FALSE(filled(trumps, row)) << "row " << row;
            continue;
        }
        const std::string t = text(trumps, row);
        const std::size_t blank = t.find(' ');
        ASSERT_NE(blank, std::string::npos) << "row " << row << ": " << t;
        EXPECT_EQ(trumpNumber(t.substr(0, blank)), row - kFirstPath) << "row " << row << ": " << t;
    }
}

TEST_P(KnowledgeBaseContent, PathsJoinTwoSpheresOnceEach)
{
    const int names = column(Column::Name);
    const int joins = column(Column::Joins);
    std::map<std::string, int> sphere;
    for (int row = 1; row < kFirstPath; ++row)
        sphere[text(names, row)] = row;
    std::set<std::pair<int, int>> pairs;
    for (int row = kFirstPath; row <= kLastRow; ++row) {
        const std::string t = text(joins, row);
        SCOPED_TRACE("row " + std::to_string(row) + ": " + shown(t));
        const std::size_t dash = t.find('-');
        ASSERT_NE(dash, std::string::npos);
        const auto from = sphere.find(t.substr(0, dash));
        const auto to = sphere.find(t.substr(dash + 1));
        ASSERT_NE(from, sphere.end());
        ASSERT_NE(to, sphere.end());
        EXPECT_LT(from->second, to->second) << "the upper sphere comes first";
        EXPECT_TRUE(pairs.insert({from->second, to->second}).second) << "two paths join the same spheres";
    }
    for (int row = 1; row < kFirstPath; ++row) {
        EXPECT_FALSE(filled(joins, row)) << "row " << row;
    }
}

TEST_P(KnowledgeBaseContent, NamesFollowTheEditionsTransliteration)
{
    const int names = column(Column::Name);
    for (int row = 1; row <= kLastRow; ++row) {
        const char* expected = row < kFirstPath ? (*edition().sephiroth)[static_cast<std::size_t>(row - 1)]
                                                : (*edition().letters)[static_cast<std::size_t>(row - kFirstPath)];
        EXPECT_EQ(text(names, row), expected) << "row " << row;
    }
}

TEST_P(KnowledgeBaseContent, SpellsNoLetterOrSephirahTheWayOfAnotherSystem)
{
    // The whole file, its comment lines included: a name in another system's spelling would make
    // two answers of one, or teach two spellings of one letter.
    const std::vector<std::string> words = asciiWords(fileBytes(edition().path()));
    ASSERT_FALSE(words.empty());
    for (const char* other : edition().otherSpellings) {
        EXPECT_EQ(std::count(words.begin(), words.end(), other), 0) << other;
    }
}

TEST_P(KnowledgeBaseContent, IntelligencesSayWhatWestcottSays)
{
    // Westcott's English, and what the column must give for it in the edition's language.
    const int intelligences = column(Column::Intelligence);
    ASSERT_FALSE(edition().intelligences.empty());
    for (const Wording& i : edition().intelligences) {
        EXPECT_EQ(shown(text(intelligences, i.path)), i.cell) << "path " << i.path << ": " << i.westcott;
    }
}

TEST_P(KnowledgeBaseContent, OnlyTheTwoIlluminatingIntelligencesShareAnAnswer)
{
    // Westcott calls paths 2 and 14 "Illuminating"; every other intelligence has a name of its own.
    const int intelligences = column(Column::Intelligence);
    for (int a = 1; a <= kLastRow; ++a) {
        ASSERT_TRUE(filled(intelligences, a)) << "row " << a;
        for (int b = a + 1; b <= kLastRow; ++b) {
            const bool same = kb().GetCellText(intelligences, a) == kb().GetCellText(intelligences, b)
                && kb().GetCellMarkup(intelligences, a) == kb().GetCellMarkup(intelligences, b);
            EXPECT_EQ(same, a == 2 && b == 14) << "rows " << a << " and " << b << ": "
                                               << shown(text(intelligences, a)) << " / "
                                               << shown(text(intelligences, b));
        }
    }
}

TEST_P(KnowledgeBaseContent, OneToOneColumnsRepeatNoAnswer)
{
    // In these columns every element has its own answer; a repeat would be a copying slip.
    // (Colours, letter classes, planets and two of Westcott's intelligences repeat by nature.)
    const Column oneToOne[] = {Column::Name, Column::Meaning, Column::Letter, Column::LetterWord,
        Column::Value, Column::Symbol, Column::Trump, Column::Joins, Column::DivineName,
        Column::Archangel, Column::Choir, Column::AssiahColour};
    for (const Column c : oneToOne) {
        const char* title = edition().title(c);
        const int col = column(c);
        std::map<std::pair<std::string, std::string>, int> seen;
        for (int row = 1; row <= kLastRow; ++row) {
            if (!filled(col, row))
                continue;
            const auto [it, fresh] = seen.insert({{kb().GetCellText(col, row), kb().GetCellMarkup(col, row)}, row});
            EXPECT_TRUE(fresh) << title << ": rows " << it->second << " and " << row << " give the same answer";
        }
    }
}

TEST_P(KnowledgeBaseContent, FillsEveryLevelFromEveryStartColumn)
{
    int total = 0;
    for (int col = 1; col <= Game::GameColumns; ++col) {
        for (int row = 1; row <= kLastRow; ++row)
            total += filled(col, row) ? 1 : 0;
    }
    EXPECT_GE(total, Game::HardQuestions);

    RandomSource random;
    Game game(&kb(), random, [] { return std::int64_t{1234567}; });
    for (int start = 1; start <= Game::GameColumns; ++start) {
        int columnCells = 0;
        for (int row = 1; row <= kLastRow; ++row)
            columnCells += filled(start, row) ? 1 : 0;
        EXPECT_GT(columnCells, 0) << "the easy level from column " << start << " would ask nothing";

        const std::pair<Level, int> levels[] = {
            {Level::Easy, columnCells}, {Level::Medium, Game::MediumQuestions}, {Level::Hard, Game::HardQuestions}};
        for (const auto& [level, expected] : levels) {
            SCOPED_TRACE("level " + std::to_string(storedNumber(level)) + ", start column " + std::to_string(start));
            game.SetLevel(level);
            game.SetStartColumn(start);
            ASSERT_EQ(game.MakeQuestionList(), expected);
            EXPECT_EQ(game.QuestionCount, expected);
            std::set<std::pair<int, int>> asked;
            for (int q = 1; q <= game.QuestionCount; ++q) {
                const Game::Question question = game.QuestionList[static_cast<std::size_t>(q)];
                EXPECT_TRUE(filled(question.Column, question.Row)) << "question " << q;
                EXPECT_TRUE(asked.insert({question.Column, question.Row}).second) << "question " << q;
                if (level == Level::Easy) {
                    EXPECT_EQ(question.Column, start);
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, KnowledgeBaseContent, ::testing::ValuesIn(kEditions), EditionName());

// The rows of the Sephiroth a path's join names, read with the file's own names of rows 1..10
// (column 1 in both editions).
std::pair<int, int> joinedRows(const KnowledgeBase& kb, int joins, int row)
{
    std::map<std::string, int> sphere;
    for (int r = 1; r < kFirstPath; ++r)
        sphere[text(kb, static_cast<int>(Column::Name), r)] = r;
    const std::string t = text(kb, joins, row);
    const std::size_t dash = t.find('-');
    if (dash == std::string::npos)
        return {0, 0};
    const auto from = sphere.find(t.substr(0, dash));
    const auto to = sphere.find(t.substr(dash + 1));
    return {from != sphere.end() ? from->second : 0, to != sphere.end() ? to->second : 0};
}

// The number before a cell's first blank: a letter value or a trump's numeral.
std::string leadingNumber(const KnowledgeBase& kb, int col, int row)
{
    const std::string t = text(kb, col, row);
    return t.substr(0, t.find(' '));
}

TEST(EditionsContent, EnglishAgreesWithGermanCellByCellInAllButTheLanguage)
{
    // The English file tells the German file's correspondences in English: the same cells filled,
    // the same pictures, numbers and joins, and two cells of a column one answer in one file
    // exactly when they are one answer in the other (a translation slip would split or merge them).
    const KnowledgeBase& german = loadedKnowledgeBase(kGermanEdition);
    const KnowledgeBase& english = loadedKnowledgeBase(kEnglishEdition);
    ASSERT_EQ(german.ColumnCount, Game::GameColumns);
    ASSERT_EQ(english.ColumnCount, Game::GameColumns);
    for (int col = 1; col <= Game::GameColumns; ++col) {
        SCOPED_TRACE("column " + std::to_string(col) + " " + shown(german.GetColumnTitle(col)) + " / "
            + english.GetColumnTitle(col));
        EXPECT_EQ(german.HeaderLines[col - 1].LineIndex, english.HeaderLines[col - 1].LineIndex)
            << "the column stands in another header block";
        EXPECT_EQ(KnowledgeBase::MarkupPart(german.GetColumnName(col)),
            KnowledgeBase::MarkupPart(english.GetColumnName(col)))
            << "the property table would lay the column out otherwise";
        for (int row = 1; row <= KnowledgeBase::MaxRows; ++row) {
            ASSERT_EQ(filled(german, col, row), filled(english, col, row)) << "row " << row;
            EXPECT_EQ(german.GetCellMarkup(col, row), english.GetCellMarkup(col, row)) << "row " << row;
            if (!german.GetCellMarkup(col, row).empty()) {
                EXPECT_EQ(german.GetCellText(col, row), english.GetCellText(col, row))
                    << "row " << row << ": a picture cell says nothing in either language";
            }
        }
        for (int a = 1; a <= kLastRow; ++a) {
            for (int b = a + 1; b <= kLastRow; ++b) {
                if (!filled(german, col, a) || !filled(german, col, b))
                    continue;
                EXPECT_EQ(answer(german, col, a) == answer(german, col, b),
                    answer(english, col, a) == answer(english, col, b))
                    << "rows " << a << " and " << b << ": " << shown(text(german, col, a)) << " / "
                    << shown(text(german, col, b)) << " against " << text(english, col, a) << " / "
                    << text(english, col, b);
            }
        }
    }

    std::array<int, 3> columns{};
    const Column numbered[] = {Column::Value, Column::Trump, Column::Joins};
    for (std::size_t k = 0; k < std::size(numbered); ++k) {
        columns[k] = columnTitled(german, kGermanEdition.title(numbered[k]));
        ASSERT_EQ(columns[k], columnTitled(english, kEnglishEdition.title(numbered[k])));
    }
    for (int row = kFirstPath; row <= kLastRow; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        EXPECT_EQ(leadingNumber(german, columns[0], row), leadingNumber(english, columns[0], row));
        EXPECT_EQ(leadingNumber(german, columns[1], row), leadingNumber(english, columns[1], row));
        const std::pair<int, int> joined = joinedRows(german, columns[2], row);
        EXPECT_GT(joined.first, 0);
        EXPECT_GT(joined.second, 0);
        EXPECT_EQ(joinedRows(english, columns[2], row), joined)
            << text(english, columns[2], row) << " / " << shown(text(german, columns[2], row));
    }
}

} // namespace
