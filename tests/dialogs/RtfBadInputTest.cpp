// SPDX-License-Identifier: GPL-3.0-or-later
// The RTF reader with broken and hostile input: it finishes, keeps the text it can, and what it
// produces stays within the limits a text box can show.
#include "RtfReader.h"

#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>

namespace {

bool isAllowedInText(QChar c)
{
    const char16_t unit = c.unicode();
    if (unit == u'\t')
        return true;
    if (unit < 0x20 || (unit >= 0x7F && unit < 0xA0) || (unit >= 0xFDD0 && unit <= 0xFDEF))
        return false;
    return unit != 0xFFFC && unit != 0xFFFE && unit != 0xFFFF && unit != 0x2029;
}

// What every document must satisfy, whatever the bytes were; then it goes into a QTextDocument
// block for block.
void expectSane(const RtfDocument& document, const std::string& name)
{
    for (const RtfParagraph& paragraph : document.Paragraphs) {
        EXPECT_LE(std::abs(paragraph.LeftIndent), RtfMaxIndentTwips) << name;
        EXPECT_LE(std::abs(paragraph.RightIndent), RtfMaxIndentTwips) << name;
        EXPECT_LE(std::abs(paragraph.FirstIndent), RtfMaxIndentTwips) << name;
        EXPECT_GE(paragraph.SpaceBefore, 0) << name;
        EXPECT_LE(paragraph.SpaceBefore, RtfMaxSpacingTwips) << name;
        EXPECT_GE(paragraph.SpaceAfter, 0) << name;
        EXPECT_LE(paragraph.SpaceAfter, RtfMaxSpacingTwips) << name;
        EXPECT_LE(paragraph.TabStops.size(), static_cast<std::size_t>(RtfMaxTabStops)) << name;
        EXPECT_TRUE(std::is_sorted(paragraph.TabStops.begin(), paragraph.TabStops.end())) << name;
        for (std::size_t i = 0; i < paragraph.Runs.size(); ++i) {
            const RtfRun& run = paragraph.Runs[i];
            EXPECT_FALSE(run.Text.isEmpty()) << name;
            if (i > 0) {
                EXPECT_FALSE(run.Format == paragraph.Runs[i - 1].Format) << name;
            }
            EXPECT_GE(run.Format.HalfPoints, RtfMinHalfPoints) << name;
            EXPECT_LE(run.Format.HalfPoints, RtfMaxHalfPoints) << name;
            for (qsizetype at = 0; at < run.Text.size(); ++at) {
                const QChar c = run.Text.at(at);
                ASSERT_TRUE(isAllowedInText(c)) << name << " U+" << std::hex << static_cast<int>(c.unicode());
                if (c.isHighSurrogate()) {
                    ASSERT_TRUE(at + 1 < run.Text.size() && run.Text.at(at + 1).isLowSurrogate()) << name;
                    ++at;
                } else {
                    ASSERT_FALSE(c.isLowSurrogate()) << name;
                }
            }
        }
    }

    QTextDocument rendered;
    renderRtf(document, rendered);
    EXPECT_EQ(rendered.blockCount(), std::max<int>(1, static_cast<int>(document.Paragraphs.size()))) << name;
    QString raw = document.text();
    raw.replace(u'\n', QChar(QChar::ParagraphSeparator));
    EXPECT_EQ(rendered.toRawText(), raw) << name;
    for (QTextBlock block = rendered.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            EXPECT_LE(it.fragment().charFormat().fontPointSize(), RtfMaxHalfPoints / 2.0) << name;
    }
}

std::string repeat(const std::string& piece, std::size_t times)
{
    std::string result;
    result.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        result += piece;
    return result;
}

// Random bytes, all 256 values alike.
std::string garbage(std::size_t size, std::uint32_t seed)
{
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

// Random RTF-like text: control words with odd parameters, escapes, braces, letters; the kind of
// input that reaches the reader's corners far more often than random bytes.
std::string rtfLikeGarbage(std::size_t size, std::uint32_t seed)
{
    static const char* const pieces[] = {
        "{", "}", "{", "}", "\\b", "\\b0", "\\i", "\\fs", "\\li", "\\fi-", "\\sa", "\\sb", "\\tx", "\\par",
        "\\pard", "\\qc", "\\'", "\\'e", "\\'e4", "\\u", "\\u-", "\\uc", "\\*", "\\fonttbl", "\\bin",
        "\\tab", "\\bullet", "\\line", "\\plain", "\\v", "\\\\", "\\{", "\\", "x", "\xe4", "\x80", " ",
        "\r\n", "9", "99999999999", "-", "?", "\x00", "\xfd", "\\zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz",
    };
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    std::string bytes = "{\\rtf1 ";
    while (bytes.size() < size) {
        const char* piece = pieces[pick(random)];
        bytes += *piece == '\0' ? std::string(1, '\0') : std::string(piece);
    }
    return bytes;
}

TEST(RtfBadInput, FinishesWithSaneOutput)
{
    struct Case {
        const char* name;
        std::string bytes;
        QString mustContain;
        std::function<void(const RtfDocument&)> check;
    };
    const std::string nested = "{\\rtf1 a" + repeat("{", 10000) + "\\b deep" + repeat("}", 10000) + " after}";
    const Case cases[] = {
        {"extra closing braces", "{\\rtf1 a}}}} b}", QStringLiteral("b"),
         [](const RtfDocument& d) { EXPECT_TRUE(d.text().contains(u'a')); }},
        {"groups left open", "{\\rtf1 {\\b fett{{{", QStringLiteral("fett"),
         [](const RtfDocument& d) { EXPECT_TRUE(d.Paragraphs.back().Runs.back().Format.Bold); }},
        {"ends in a control word", "{\\rtf1 abc\\b", QStringLiteral("abc"), {}},
        {"ends in a parameter", "{\\rtf1 abc\\fs-", QStringLiteral("abc"), {}},
        {"ends in a backslash", "{\\rtf1 abc\\", QStringLiteral("abc"), {}},
        {"ends in a hex escape", "{\\rtf1 abc\\'4", QStringLiteral("abc"), {}},
        {"ends after the quote of a hex escape", "{\\rtf1 abc\\'", QStringLiteral("abc"), {}},
        {"ends in \\u", "{\\rtf1 abc\\u-", QStringLiteral("abc"), {}},
        {"bad hex escape reads on as text", "{\\rtf1 a\\'zzb}", QStringLiteral("azzb"), {}},
        {"10 000 nested groups", nested, QStringLiteral("deep after"),
         [](const RtfDocument& d) {
             ASSERT_FALSE(d.Paragraphs.empty());
             const RtfRun& last = d.Paragraphs.back().Runs.back();
             EXPECT_EQ(last.Text, QStringLiteral(" after"));
             EXPECT_FALSE(last.Format.Bold);
         }},
        {"10 000 groups never closed", repeat("{", 10000) + "x", QStringLiteral("x"), {}},
        {"10 000 groups closed first", repeat("}", 10000) + "{\\rtf1 y}", QStringLiteral("y"), {}},
        {"huge font size", "{\\rtf1\\fs999999999 big}", QStringLiteral("big"),
         [](const RtfDocument& d) { EXPECT_EQ(d.Paragraphs[0].Runs[0].Format.HalfPoints, RtfMaxHalfPoints); }},
        {"negative font size", "{\\rtf1\\fs-5 small}", QStringLiteral("small"),
         [](const RtfDocument& d) { EXPECT_EQ(d.Paragraphs[0].Runs[0].Format.HalfPoints, RtfMinHalfPoints); }},
        {"a parameter of 100 000 digits", "{\\rtf1\\fs" + std::string(100000, '9') + " x}", QStringLiteral("x"), {}},
        {"a control word of 100 000 letters", "{\\rtf1\\" + std::string(100000, 'b') + " x}", QStringLiteral("x"),
         [](const RtfDocument& d) { EXPECT_FALSE(d.Paragraphs[0].Runs[0].Format.Bold); }},
        {"huge indents and spacing", "{\\rtf1\\li999999999\\ri-999999999\\fi-999999999\\sa999999999\\sb-4 x\\par}",
         QStringLiteral("x"), {}},
        {"a thousand tab stops", "{\\rtf1" + repeat("\\tx7", 500) + repeat("\\tx99999", 500) + " x\\par}",
         QStringLiteral("x"), {}},
        {"binary length past the end", "{\\rtf1 a\\bin999999999999 xyz}", QStringLiteral("a"),
         [](const RtfDocument& d) { EXPECT_EQ(d.text(), QStringLiteral("a")); }},
        {"huge fallback count", "{\\rtf1\\uc999999\\u8364 abc}d", QStringLiteral("€"),
         [](const RtfDocument& d) { EXPECT_EQ(d.text(), QStringLiteral("€\nd")); }},
        {"unicode out of range", "{\\rtf1 a\\u99999999 ?b\\u-99999 ?c}", QStringLiteral("abc"), {}},
        {"lone surrogates", "{\\rtf1 \\u-10179?x\\u-8704?}", QString(QChar::ReplacementCharacter) + u'x', {}},
        {"characters reserved by the text document", "{\\rtf1 a\\u64976?\\u65532?\\u8233?\\u0?b}",
         QStringLiteral("ab"), {}},
        {"control bytes", "{\\rtf1 a" + std::string("\0\x01\x1b\x7f", 4) + "b}", QStringLiteral("ab"), {}},
        {"a million tabs", "{\\rtf1 " + repeat("\\tab", 1000000) + "}", QString(),
         [](const RtfDocument& d) { EXPECT_EQ(d.text().count(u'\t'), 1000000); }},
        {"100 000 paragraphs", "{\\rtf1 " + repeat("\\par", 100000) + "}", QString(),
         [](const RtfDocument& d) { EXPECT_EQ(d.Paragraphs.size(), 100000U); }},
        {"a megabyte of random bytes", garbage(1 << 20, 1), QString(), {}},
        {"a megabyte of random bytes after the signature", "{\\rtf1 " + garbage(1 << 20, 2), QString(), {}},
        {"a megabyte of random RTF", rtfLikeGarbage(1 << 20, 3), QString(), {}},
        {"another megabyte of random RTF", rtfLikeGarbage(1 << 20, 4), QString(), {}},
    };
    for (const Case& c : cases) {
        const RtfDocument document = parseRtf(c.bytes);
        EXPECT_TRUE(document.text().contains(c.mustContain)) << c.name;
        if (c.check)
            c.check(document);
        expectSane(document, c.name);
    }
}

// Anything that does not start with the RTF signature is plain text, garbage too.
TEST(RtfBadInput, GarbageThatIsNoRtfBecomesPlainText)
{
    const std::string bytes = garbage(1 << 20, 5);
    ASSERT_FALSE(looksLikeRtf(bytes));
    QTextDocument document;
    readRichOrPlainText(bytes, document);
    EXPECT_GT(document.blockCount(), 1);
    for (const QChar c : document.toRawText())
        EXPECT_FALSE(c.unicode() >= 0xFDD0 && c.unicode() <= 0xFDEF);
}

} // namespace
