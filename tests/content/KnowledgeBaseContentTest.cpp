// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped knowledge base Daten/Kabb.odb: read by the game's loader, it must give the columns
// the menu and the panels expect, name only pictures that exist, keep its correspondences
// consistent with each other, and fill enough cells for every level.
#include "Conversions.h"
#include "Cp1252.h"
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

const std::string kDataDir = QUILLMERE_DATA_DIR;
const std::string kKbPath = kDataDir + "/Kabb.odb";

constexpr int kFirstPath = 11;
constexpr int kLastRow = Game::GameRows;
// A start-column menu item shows about this many characters.
constexpr std::size_t kLongestTitle = 25;

const KnowledgeBase& kb()
{
    static const KnowledgeBase db(nullptr, kKbPath);
    return db;
}

std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// German text of the test source (UTF-8) as the knowledge base holds it.
std::string cp(const char* utf8)
{
    return unicodeToCp1252(QString::fromUtf8(utf8));
}

std::string shown(const std::string& cp1252)
{
    return QString(cp1252ToUnicode(cp1252)).toStdString();
}

bool filled(int col, int row)
{
    return kb().GetCell(col, row) != KnowledgeBase::NoValue;
}

// A cell's text without the blank that ends a cell without markup.
std::string text(int col, int row)
{
    std::string t = kb().GetCellText(col, row);
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    return t;
}

int columnTitled(const char* utf8Title)
{
    const std::string title = cp(utf8Title);
    for (int col = 1; col <= kb().ColumnCount; ++col) {
        if (kb().GetColumnTitle(col) == title)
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
void forEachPictureCell(Check check)
{
    for (int col = 1; col <= Game::GameColumns; ++col) {
        for (int row = 1; row <= KnowledgeBase::MaxRows; ++row) {
            const std::string markup = kb().GetCellMarkup(col, row);
            if (!markup.empty())
                check(col, row, readPictures(markup));
        }
    }
}

TEST(KnowledgeBaseContent, LoadsSeventeenColumnsWithDistinctShortTitles)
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
    }
}

TEST(KnowledgeBaseContent, FileIsWindows1252WithLineFeedEndings)
{
    const std::string bytes = fileBytes(kKbPath);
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

TEST(KnowledgeBaseContent, HeaderBlocksLeaveRoomForTheirRows)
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

TEST(KnowledgeBaseContent, CellsEndBeforeTheNextColumnStarts)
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

TEST(KnowledgeBaseContent, MarkupNamesOnlyPicturesThatExist)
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

TEST(KnowledgeBaseContent, PicturesBelongToTheirRows)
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

    const int letters = columnTitled("Hebräischer Buchstabe");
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

TEST(KnowledgeBaseContent, LetterValuesFollowTheHebrewCount)
{
    const int values = columnTitled("Zahlenwert");
    for (int row = 1; row <= kLastRow; ++row) {
        const std::string expected = row >= kFirstPath ? std::to_string(letterValue(row - 10)) : KnowledgeBase::NoValue;
        EXPECT_EQ(text(values, row), expected) << "row " << row;
    }
}

// The astrological pictures with the names the knowledge base uses for them.
const std::map<int, const char*> kSymbolNames = {
    {1, "Luft"}, {2, "Wasser"}, {3, "Feuer"}, {4, "Erde"}, {5, "Saturn"}, {6, "Jupiter"},
    {7, "Mars"}, {8, "Sonne"}, {9, "Venus"}, {10, "Merkur"}, {11, "Mond"}, {12, "Widder"},
    {13, "Stier"}, {14, "Zwillinge"}, {15, "Krebs"}, {16, "Löwe"}, {17, "Jungfrau"},
    {18, "Waage"}, {19, "Skorpion"}, {20, "Schütze"}, {21, "Steinbock"}, {22, "Wassermann"},
    {23, "Fische"}, {24, "Primum Mobile"}, {25, "Tierkreis"}, {26, "Elemente"}};

int symbolOf(int col, int row)
{
    const Pictures p = readPictures(kb().GetCellMarkup(col, row));
    return p.tag == "astro" && p.numbers.size() == 1 ? p.numbers.front() : 0;
}

TEST(KnowledgeBaseContent, AstrologyNamesMatchTheirSymbols)
{
    const int names = columnTitled("Astrologie");
    const int symbols = columnTitled("Astrologisches Symbol");
    std::set<std::string> known;
    for (const auto& [number, name] : kSymbolNames)
        known.insert(cp(name));
    for (int row = 1; row <= kLastRow; ++row) {
        SCOPED_TRACE("row " + std::to_string(row) + ": " + shown(text(names, row)));
        EXPECT_TRUE(known.count(text(names, row))) << "no symbol for this attribution";
        if (row < kFirstPath) {
            EXPECT_FALSE(filled(symbols, row));
            continue;
        }
        const auto symbol = kSymbolNames.find(symbolOf(symbols, row));
        ASSERT_NE(symbol, kSymbolNames.end());
        EXPECT_EQ(text(names, row), cp(symbol->second));
    }
}

TEST(KnowledgeBaseContent, LetterClassesMatchElementsPlanetsAndSigns)
{
    // Sepher Yetzirah: three mothers for the elements air, water and fire, seven doubles for the
    // planets, twelve simples for the signs; each element, planet and sign once.
    struct LetterClass {
        const char* name;
        int firstSymbol;
        int lastSymbol;
    };
    const LetterClass classes[] = {
        {"Mutterbuchstabe", 1, 3}, {"Doppelbuchstabe", 5, 11}, {"Einfacher Buchstabe", 12, 23}};
    const int letterClass = columnTitled("Buchstabenklasse");
    const int symbols = columnTitled("Astrologisches Symbol");
    for (const LetterClass& c : classes) {
        std::set<int> used;
        for (int row = kFirstPath; row <= kLastRow; ++row) {
            if (text(letterClass, row) != c.name)
                continue;
            const int symbol = symbolOf(symbols, row);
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

TEST(KnowledgeBaseContent, TarotTrumpsAreNumberedAlongThePaths)
{
    const int trumps = columnTitled("Tarot-Trumpf");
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

TEST(KnowledgeBaseContent, PathsJoinTwoSpheresOnceEach)
{
    const int names = columnTitled("Name");
    const int joins = columnTitled("Pfad verbindet");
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

TEST(KnowledgeBaseContent, NamesFollowTheGermanTransliteration)
{
    const int names = columnTitled("Name");
    for (int row = 1; row <= kLastRow; ++row) {
        const char* expected = row < kFirstPath ? kSephirothNames[static_cast<std::size_t>(row - 1)]
                                                : kLetterNames[static_cast<std::size_t>(row - kFirstPath)];
        EXPECT_EQ(text(names, row), expected) << "row " << row;
    }
}

TEST(KnowledgeBaseContent, SpellsNoLetterOrSephirahTheWayOfAnotherSystem)
{
    // The whole file, its comment lines included: a name in another system's spelling would make
    // two answers of one, or teach two spellings of one letter.
    const std::vector<std::string> words = asciiWords(fileBytes(kKbPath));
    ASSERT_FALSE(words.empty());
    for (const char* other : kOtherSpellings) {
        EXPECT_EQ(std::count(words.begin(), words.end(), other), 0) << other;
    }
}

TEST(KnowledgeBaseContent, IntelligencesSayWhatWestcottSays)
{
    // Westcott's English, and the German the column must give for it.
    struct Intelligence {
        int path;
        const char* westcott;
        const char* german;
    };
    const Intelligence translated[] = {
        {19, "Intelligence of all the activities of the spiritual beings",
            "Intelligenz aller Tätigkeiten der geistigen Wesen"},
        {21, "Intelligence of Conciliation and Reward", "Intelligenz der Versöhnung und des Lohnes"},
        {24, "Imaginative Intelligence", "Vorstellende Intelligenz"},
    };
    const int intelligences = columnTitled("Intelligenz");
    for (const Intelligence& i : translated) {
        EXPECT_EQ(shown(text(intelligences, i.path)), i.german) << "path " << i.path << ": " << i.westcott;
    }
}

TEST(KnowledgeBaseContent, OnlyTheTwoIlluminatingIntelligencesShareAnAnswer)
{
    // Westcott calls paths 2 and 14 "Illuminating"; every other intelligence has a name of its own.
    const int intelligences = columnTitled("Intelligenz");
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

TEST(KnowledgeBaseContent, OneToOneColumnsRepeatNoAnswer)
{
    // In these columns every element has its own answer; a repeat would be a copying slip.
    // (Colours, letter classes, planets and two of Westcott's intelligences repeat by nature.)
    const char* const oneToOne[] = {"Name", "Bedeutung", "Hebräischer Buchstabe",
        "Buchstabenname hebräisch", "Zahlenwert", "Astrologisches Symbol", "Tarot-Trumpf",
        "Pfad verbindet", "Gottesname", "Erzengel", "Engelchor", "Farbe Assiah-Skala"};
    for (const char* title : oneToOne) {
        const int col = columnTitled(title);
        std::map<std::pair<std::string, std::string>, int> seen;
        for (int row = 1; row <= kLastRow; ++row) {
            if (!filled(col, row))
                continue;
            const auto [it, fresh] = seen.insert({{kb().GetCellText(col, row), kb().GetCellMarkup(col, row)}, row});
            EXPECT_TRUE(fresh) << title << ": rows " << it->second << " and " << row << " give the same answer";
        }
    }
}

TEST(KnowledgeBaseContent, FillsEveryLevelFromEveryStartColumn)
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

} // namespace
