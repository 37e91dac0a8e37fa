// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped options template Daten/options.cfg and help texts Daten/help.txt and
// Daten/help.en.txt: the template reads as a fresh start and survives a save byte for byte; each
// help is rich text that the help dialog's reader understands, and the English one translates the
// German one paragraph for paragraph.
#include "Conversions.h"
#include "Cp1252.h"
#include "Editions.h"
#include "KnowledgeBase.h"
#include "Options.h"
#include "OptionsSettings.h"
#include "RtfReader.h"
#include "TempDir.h"
#include "Transliteration.h"

#include <gtest/gtest.h>

#include <QLatin1Char>
#include <QString>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string kDataDir = QUILLMERE_DATA_DIR;

std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> linesOf(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t lf = bytes.find('\n'); lf != std::string::npos; lf = bytes.find('\n', from)) {
        lines.push_back(bytes.substr(from, lf - from));
        from = lf + 1;
    }
    return lines;
}

// The key lines of the template, in their order.
const char* const kKeys[] = {"level", "gametype", "sound", "highlight", "dblock", "startcol", "time",
    "debug", "LastPath", "shade", "winstate", "review"};
constexpr std::size_t kKeyWidth = 20;

TEST(OptionsTemplateContent, HoldsACommentThenEveryKeyLine)
{
    const std::string bytes = fileBytes(kDataDir + "/options.cfg");
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.back(), '\n');
    EXPECT_EQ(bytes.find('\r'), std::string::npos);
    const std::vector<std::string> lines = linesOf(bytes);
    ASSERT_EQ(lines.size(), std::size(kKeys) + 1);
    EXPECT_EQ(lines.front().substr(0, 2), "# ");
    for (std::size_t k = 0; k < std::size(kKeys); ++k) {
        const std::string& line = lines[k + 1];
        std::string field = kKeys[k];
        field.resize(kKeyWidth, ' ');
        EXPECT_EQ(line.substr(0, kKeyWidth), field) << "line " << k + 2;
        const std::string value = line.size() > kKeyWidth ? line.substr(kKeyWidth) : "";
        EXPECT_EQ(IntToStr(StrToIntDef(value, -9999)), value) << "line " << k + 2 << ": " << line;
    }
}

TEST(OptionsTemplateContent, ReadsAsAFreshStartAndSavesUnchanged)
{
    const std::string bytes = fileBytes(kDataDir + "/options.cfg");
    TempDir dir;
    const Options fresh(dir.path("missing.cfg"));
    Options fromTemplate(dir.write("options.cfg", bytes));
    EXPECT_EQ(fromTemplate.Stored, fresh.Stored);
    ASSERT_TRUE(fromTemplate.Save());
    EXPECT_EQ(dir.read("options.cfg"), bytes);
}

TEST(OptionsTemplateContent, EveryKeyLineCarriesItsSetting)
{
    TempDir dir;
    const std::string path = dir.write("options.cfg", fileBytes(kDataDir + "/options.cfg"));
    Options changed(path);
    const StoredSettings before = changed.Stored;
    changed.Stored.Level = 2;
    changed.Stored.GameType = 1;
    changed.Stored.SoundBits = 3;
    changed.Stored.Highlight = false;
    changed.Stored.DBlock = false;
    changed.Stored.StartCol = 9;
    changed.Stored.Time = 2;
    changed.Stored.Debug = true;
    changed.Stored.LastPath = true;
    changed.Stored.Shade = true;
    changed.Stored.WinState = 2;
    ASSERT_TRUE(changed.Save());

    StoredSettings expected = changed.Stored;
    // The debug list never comes back by itself: its line is written but not read.
    expected.Debug = before.Debug;
    const Options reread(path);
    EXPECT_EQ(reread.Stored, expected);
    const std::vector<std::string> lines = linesOf(dir.read("options.cfg"));
    EXPECT_EQ(lines.size(), std::size(kKeys) + 1) << "saving never adds a line";
    std::string debugLine = "debug";
    debugLine.resize(kKeyWidth, ' ');
    EXPECT_NE(std::find(lines.begin(), lines.end(), debugLine + "1"), lines.end());
}

// Control words a small RTF reader turns into formatting: fonts, sizes, bold, italic, underline,
// paragraphs, indents, tabs and bullets. No pictures, no tables, no fields.
const std::set<std::string> kReadableControlWords = {"rtf", "ansi", "ansicpg", "deff", "fonttbl",
    "f", "fswiss", "fnil", "fcharset", "fs", "b", "i", "ul", "ulnone", "par", "pard", "plain",
    "tab", "bullet", "li", "fi", "sa", "sb", "qc", "line"};

// The help in each language the game speaks. Each names the letters, the Sephiroth and the columns
// as the knowledge base of its language does.
struct HelpEdition {
    const KnowledgeBaseEdition* knowledgeBase;
    const char* fileName;
    // The intelligences (in any case), the text they come from, and the book Westcott prints that
    // text after.
    const char* intelligence;
    const char* source;
    const char* book;
    // The items of the language menu, as the help names them.
    std::array<const char*, 3> languageChoices;

    std::string path() const { return kDataDir + "/" + fileName; }
};

const HelpEdition kGermanHelp{&kGermanEdition, "help.txt", "Intelligenz", "32 Pfade der Weisheit",
    "Sepher Jezirah", {"Deutsch", "English", "wie das System"}};
const HelpEdition kEnglishHelp{&kEnglishEdition, "help.en.txt", "intelligence", "32 Paths of Wisdom",
    "Sepher Yetzirah", {"Deutsch", "English", "as the system"}};
const HelpEdition* const kHelpEditions[] = {&kGermanHelp, &kEnglishHelp};

void PrintTo(const HelpEdition* help, std::ostream* os)
{
    *os << help->fileName;
}

// Every test below runs over both help files.
class HelpTextContent : public ::testing::TestWithParam<const HelpEdition*> {
protected:
    const HelpEdition& help() const { return *GetParam(); }
    std::string bytes() const { return fileBytes(help().path()); }
    RtfDocument document() const { return parseRtf(bytes()); }
};

TEST_P(HelpTextContent, IsRichTextWithBalancedGroups)
{
    const std::string rtf = bytes();
    ASSERT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(rtf.find("\\ansicpg1252"), std::string::npos);
    int depth = 0;
    std::size_t closed = std::string::npos;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i; // an escaped brace or backslash, or the first letter of a control word
        } else if (rtf[i] == '{') {
            EXPECT_EQ(closed, std::string::npos) << "text after the document's closing brace";
            ++depth;
        } else if (rtf[i] == '}') {
            --depth;
            ASSERT_GE(depth, 0) << "unbalanced '}' at byte " << i;
            if (depth == 0)
                closed = i;
        }
    }
    EXPECT_EQ(depth, 0);
    ASSERT_NE(closed, std::string::npos);
    EXPECT_EQ(rtf.find_first_not_of(" \n", closed + 1), std::string::npos);
}

TEST_P(HelpTextContent, UsesOnlyFormattingTheHelpDialogReads)
{
    const std::string rtf = bytes();
    ASSERT_FALSE(rtf.empty());
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const auto c = static_cast<unsigned char>(rtf[i]);
        // Umlauts and other non-ASCII characters are written as \'xx escapes.
        ASSERT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << "byte " << int(c) << " at " << i;
        if (c != '\\' || i + 1 >= rtf.size())
            continue;
        const char next = rtf[i + 1];
        if (std::isalpha(static_cast<unsigned char>(next))) {
            std::size_t end = i + 1;
            while (end < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[end])))
                ++end;
            const std::string word = rtf.substr(i + 1, end - i - 1);
            EXPECT_TRUE(kReadableControlWords.count(word)) << "\\" << word << " at byte " << i;
            i = end - 1;
        } else if (next == '\'') {
            const std::string hex = rtf.substr(i + 2, 2);
            ASSERT_EQ(hex.size(), 2u);
            ASSERT_TRUE(std::isxdigit(static_cast<unsigned char>(hex[0]))
                && std::isxdigit(static_cast<unsigned char>(hex[1])))
                << "\\'" << hex << " at byte " << i;
            const int byte = std::stoi(hex, nullptr, 16);
            const char16_t u = cp1252ToUnicode(std::string(1, static_cast<char>(byte))).at(0).unicode();
            EXPECT_GT(u, 0xA0) << "\\'" << hex << " is no printable Windows-1252 character";
            i += 3;
        } else {
            EXPECT_TRUE(next == '{' || next == '}' || next == '\\') << "\\" << next << " at byte " << i;
            ++i;
        }
    }
}

TEST_P(HelpTextContent, CreditsTheIntelligencesToTheThirtyTwoPathsOfWisdom)
{
    // The intelligences are not the Sepher Yetzirah's: they come from "The 32 Paths of Wisdom" ("Die
    // 32 Pfade der Weisheit"), which Westcott prints after his translation of it. Every sentence
    // that speaks of them names that text before it names the book, if it does at all.
    const QString text = document().text();
    const QString intelligence = QString::fromUtf8(help().intelligence);
    const QString source = QString::fromUtf8(help().source);
    const QString book = QString::fromUtf8(help().book);
    int mentions = 0;
    for (qsizetype at = text.indexOf(intelligence, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(intelligence, at + 1, Qt::CaseInsensitive)) {
        ++mentions;
        const qsizetype end = text.indexOf(QLatin1Char('.'), at);
        const QString sentence = text.mid(at, end < 0 ? -1 : end - at);
        SCOPED_TRACE(sentence.toStdString());
        const qsizetype named = sentence.indexOf(source);
        EXPECT_GE(named, 0) << "the intelligences without their source";
        const qsizetype bookNamed = sentence.indexOf(book);
        if (bookNamed >= 0) {
            EXPECT_LT(named, bookNamed) << "the intelligences credited to the Sepher Jezirah";
        }
    }
    EXPECT_GE(mentions, 2) << "the introduction and the list of columns both speak of the intelligences";
    EXPECT_TRUE(text.contains(book)) << "the book, for the letter classes, in this language's spelling";
}

TEST_P(HelpTextContent, SpellsLettersAndSephirothAsTheKnowledgeBaseDoes)
{
    const QString text = document().text();
    const std::vector<std::string> words = asciiWords(text.toStdString());
    ASSERT_FALSE(words.empty());
    const KnowledgeBaseEdition& names = *help().knowledgeBase;
    for (const char* other : names.otherSpellings) {
        EXPECT_EQ(std::count(words.begin(), words.end(), other), 0) << other;
    }
    // The help names the first and the last path's letter.
    for (const char* name : {names.letters->front(), names.letters->back()}) {
        EXPECT_NE(std::count(words.begin(), words.end(), name), 0) << name;
    }
}

// The list of columns names each column in bold by the title its knowledge base gives it, so that
// a player finds it again in the start-column menu and in the question box.
TEST_P(HelpTextContent, NamesEveryColumnByItsTitleInTheKnowledgeBase)
{
    std::set<QString> boldNames;
    for (const RtfParagraph& paragraph : document().Paragraphs) {
        for (const RtfRun& run : paragraph.Runs) {
            if (!run.Format.Bold)
                continue;
            QString names = run.Text;
            names.replace(QLatin1Char(':'), QLatin1Char(','));
            for (const QString& name : names.split(QLatin1Char(','), Qt::SkipEmptyParts))
                boldNames.insert(name.trimmed());
        }
    }
    const KnowledgeBase& kb = loadedKnowledgeBase(*help().knowledgeBase);
    ASSERT_GT(kb.ColumnCount, 0);
    for (int col = 1; col <= kb.ColumnCount; ++col) {
        const QString title = cp1252ToUnicode(kb.GetColumnTitle(col));
        EXPECT_TRUE(boldNames.count(title)) << "column " << col << " " << title.toStdString();
    }
}

// The example of a question is quoted as the game of that language asks it: with the last of the
// edition's captions, which is its own language's.
TEST_P(HelpTextContent, QuotesTheQuestionWithTheCaptionOfItsLanguage)
{
    const KnowledgeBaseEdition& names = *help().knowledgeBase;
    const QString question = QString::fromUtf8(names.pathQuestionCaptions.back())
        + QString::fromUtf8(names.title(Column::Meaning)) + QLatin1Char(':');
    EXPECT_TRUE(document().text().contains(question)) << question.toStdString();
}

TEST_P(HelpTextContent, NamesTheChoicesOfTheLanguageMenuInBold)
{
    std::set<QString> bold;
    for (const RtfParagraph& paragraph : document().Paragraphs) {
        for (const RtfRun& run : paragraph.Runs) {
            if (run.Format.Bold)
                bold.insert(run.Text);
        }
    }
    for (const char* choice : help().languageChoices)
        EXPECT_TRUE(bold.count(QString::fromUtf8(choice))) << choice;
}

// Test names: ".../German", ".../English".
struct HelpLanguageName {
    std::string operator()(const ::testing::TestParamInfo<const HelpEdition*>& param) const
    {
        return param.param->knowledgeBase->language;
    }
};

INSTANTIATE_TEST_SUITE_P(Languages, HelpTextContent, ::testing::ValuesIn(kHelpEditions), HelpLanguageName());

// A heading, a list item and a plain paragraph: what the help's formatting makes of a paragraph.
std::string shapeOf(const RtfParagraph& paragraph)
{
    std::string shape = std::to_string(static_cast<int>(paragraph.Alignment)) + " li"
        + std::to_string(paragraph.LeftIndent) + " fi" + std::to_string(paragraph.FirstIndent) + " sb"
        + std::to_string(paragraph.SpaceBefore) + " sa" + std::to_string(paragraph.SpaceAfter);
    if (!paragraph.Runs.empty()) {
        const RtfRun& first = paragraph.Runs.front();
        shape += " fs" + std::to_string(first.Format.HalfPoints) + (first.Format.Bold ? " bold" : "");
        shape += first.Text.startsWith(QStringLiteral("\u2022\t")) ? " bullet" : "";
    }
    return shape;
}

// The English help translates the German one paragraph for paragraph: the same headings, lists
// and paragraphs in the same order, so neither help leaves out what the other explains.
TEST(HelpTextTranslation, EnglishHelpFollowsTheGermanParagraphForParagraph)
{
    const RtfDocument german = parseRtf(fileBytes(kGermanHelp.path()));
    const RtfDocument english = parseRtf(fileBytes(kEnglishHelp.path()));
    ASSERT_FALSE(german.Paragraphs.empty());
    ASSERT_EQ(english.Paragraphs.size(), german.Paragraphs.size());
    for (std::size_t k = 0; k < german.Paragraphs.size(); ++k) {
        EXPECT_EQ(shapeOf(english.Paragraphs[k]), shapeOf(german.Paragraphs[k]))
            << "paragraph " << k << ":\n  " << english.Paragraphs[k].text().left(60).toStdString()
            << "\n  " << german.Paragraphs[k].text().left(60).toStdString();
    }
}

TEST(DataFolderContent, ShipsNoHighScoreFile)
{
    // The game creates its own high-score file; a shipped one would replace the player's scores.
    EXPECT_FALSE(std::filesystem::exists(kDataDir + "/hscore.hsl"));
    EXPECT_TRUE(std::filesystem::exists(kDataDir + "/Kabb.odb"));
}

} // namespace
