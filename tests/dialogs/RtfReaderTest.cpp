// SPDX-License-Identifier: GPL-3.0-or-later
// The RTF reader: what each control word does to the text, how the document is laid out, and the
// help file the game ships.
#include "RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

QString formatTags(const RtfCharFormat& format)
{
    QStringList tags;
    if (format.Bold)
        tags << QStringLiteral("b");
    if (format.Italic)
        tags << QStringLiteral("i");
    if (format.Underline)
        tags << QStringLiteral("u");
    if (format.StrikeOut)
        tags << QStringLiteral("s");
    if (format.Script == RtfScript::Superscript)
        tags << QStringLiteral("sup");
    if (format.Script == RtfScript::Subscript)
        tags << QStringLiteral("sub");
    if (format.HalfPoints != RtfDefaultHalfPoints)
        tags << QStringLiteral("fs%1").arg(format.HalfPoints);
    return tags.join(u' ');
}

QString paragraphTags(const RtfParagraph& paragraph)
{
    QStringList tags;
    if (paragraph.Alignment == RtfAlignment::Centre)
        tags << QStringLiteral("qc");
    if (paragraph.Alignment == RtfAlignment::Right)
        tags << QStringLiteral("qr");
    if (paragraph.Alignment == RtfAlignment::Justify)
        tags << QStringLiteral("qj");
    const std::pair<const char*, int> sizes[] = {
        {"li", paragraph.LeftIndent},  {"ri", paragraph.RightIndent}, {"fi", paragraph.FirstIndent},
        {"sb", paragraph.SpaceBefore}, {"sa", paragraph.SpaceAfter},
    };
    for (const auto& [name, twips] : sizes) {
        if (twips != 0)
            tags << QString::fromLatin1(name) + QString::number(twips);
    }
    if (!paragraph.TabStops.empty()) {
        QStringList stops;
        for (const int stop : paragraph.TabStops)
            stops << QString::number(stop);
        tags << QStringLiteral("tx") + stops.join(u',');
    }
    return tags.join(u' ');
}

// The document in a compact notation: paragraphs separated by "|", a paragraph's format in
// "[...]" before its text, a run with any format other than the default as "<tags>text</>".
QString describe(const RtfDocument& document)
{
    QStringList paragraphs;
    for (const RtfParagraph& paragraph : document.Paragraphs) {
        QString text;
        const QString tags = paragraphTags(paragraph);
        if (!tags.isEmpty())
            text += u'[' + tags + u']';
        for (const RtfRun& run : paragraph.Runs) {
            const QString format = formatTags(run.Format);
            text += format.isEmpty() ? run.Text : u'<' + format + u'>' + run.Text + QStringLiteral("</>");
        }
        paragraphs << text;
    }
    return paragraphs.join(u'|');
}

std::string readFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ParseRtf, ControlWordsGroupsAndCharacters)
{
    struct Case {
        const char* rtf;
        QString expected;
    };
    const Case cases[] = {
        // Character formats switch on and off, with and without a parameter.
        {R"({\rtf1 a\b b\b0 c})", QStringLiteral("a<b>b</>c")},
        {R"({\rtf1\i x\i0 y})", QStringLiteral("<i>x</>y")},
        {R"({\rtf1\b1 x\b0 y\b2 z})", QStringLiteral("<b>x</>y<b>z</>")},
        {R"({\rtf1\ul u\ulnone n\strike s\strike0 t})", QStringLiteral("<u>u</>n<s>s</>t")},
        {R"({\rtf1 x\super 2\nosupersub y\sub 3})", QStringLiteral("x<sup>2</>y<sub>3</>")},
        {R"({\rtf1\b\i\fs30 x\plain y})", QStringLiteral("<b i fs30>x</>y")},
        // Sizes are half-points.
        {R"({\rtf1\fs32 big\fs20 small})", QStringLiteral("<fs32>big</><fs20>small</>")},
        // Paragraphs: every mark ends one, text after the last mark is one more.
        {R"({\rtf1 one\par two\par})", QStringLiteral("one|two")},
        {R"({\rtf1 one\par\par two})", QStringLiteral("one||two")},
        {"{\\rtf1 a\r\nb\\\r\nc}", QStringLiteral("ab|c")},
        {R"({\rtf1 a\sect b\page c})", QStringLiteral("a|b|c")},
        // Windows-1252, escaped and raw.
        {R"({\rtf1 Sph\'e4ren \'C4rger})", QStringLiteral("Sphären Ärger")},
        {R"({\rtf1 \'80 \'84Zitat\'93 \'96})", QStringLiteral("€ „Zitat“ –")},
        {"{\\rtf1 Gr\xfc\xdf" "e}", QStringLiteral("Grüße")},
        // Unicode with its fallback, which is skipped.
        {R"({\rtf1 \u8364?})", QStringLiteral("€")},
        {R"({\rtf1 \u228\'e4x})", QStringLiteral("äx")},
        {R"({\rtf1\uc2 \u8364 ab c})", QStringLiteral("€ c")},
        {R"({\rtf1\uc0 \u8364 x})", QStringLiteral("€x")},
        {R"({\rtf1 \u-10179?\u-8704?})", QStringLiteral("\U0001F600")},
        {R"({\rtf1 {\uc3 \u8364 a}b})", QStringLiteral("€b")},
        // Escaped braces and backslash, named characters.
        {R"({\rtf1 a\{b\}c\\d})", QStringLiteral("a{b}c\\d")},
        {R"({\rtf1 a\line b\emdash c\endash d\lquote e\rquote f\ldblquote g\rdblquote})",
         QStringLiteral("a\u2028b—c–d‘e’f“g”")},
        {R"({\rtf1 a\~b\_c\-d})", QStringLiteral("a\u00A0b\u2011cd")},
        {R"({\rtf1 \bullet\tab x})", QStringLiteral("•\tx")},
        // Tables, pictures, bookkeeping and unknown ignorable groups are not text.
        {R"({\rtf1{\fonttbl{\f0\fswiss Arial;}}{\colortbl;\red255\green0\blue0;}{\stylesheet{Normal;}})"
         R"({\info{\title T}{\author A}}{\*\generator Riched20;}Text})",
         QStringLiteral("Text")},
        {R"({\rtf1 a{\*\foo hidden{\b deeper}\par}b})", QStringLiteral("ab")},
        {R"({\rtf1 a{\pict\pngblip 89504e47}b})", QStringLiteral("ab")},
        {R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt Link}}})", QStringLiteral("Link")},
        {R"({\rtf1 a{\v hidden}b})", QStringLiteral("ab")},
        {R"({\rtf1 a{\bin4 }}{{}b})", QStringLiteral("ab")},
        // Unknown words and symbols change nothing.
        {R"({\rtf1\ansi\deff0\viewkind4\lang1031\froggy12\cf3\f2 text\| end})", QStringLiteral("text end")},
        // Groups restore the format around them.
        {R"({\rtf1 a{\b b{\i c}d}e})", QStringLiteral("a<b>b</><b i>c</><b>d</>e")},
        {R"({\rtf1{\qc\li100 a\par}b\par})", QStringLiteral("[qc li100]a|b")},
        // Paragraph formats hold until \pard.
        {R"({\rtf1\pard\qc Mitte\par\pard Links\par})", QStringLiteral("[qc]Mitte|Links")},
        {R"({\rtf1\qr a\par b\par\pard c\qj\par})", QStringLiteral("[qr]a|[qr]b|[qj]c")},
        {R"({\rtf1\pard\li360\fi-240\sb120\sa80 \bullet\tab Item\par})",
         QStringLiteral("[li360 fi-240 sb120 sa80]•\tItem")},
        {R"({\rtf1\pard\ri200\tx720\tx360\tx720 a\tab b\par})", QStringLiteral("[ri200 tx360,720]a\tb")},
        // The format of a paragraph left open is the one in force at the end of the document.
        {R"({\rtf1\qc centred})", QStringLiteral("[qc]centred")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(parseRtf(c.rtf)), c.expected) << c.rtf;
}

TEST(ParseRtf, ParagraphMarkKeepsTheFormatForAnEmptyLine)
{
    const RtfDocument document = parseRtf(R"({\rtf1\fs40\b\par\fs20\b0 x\par})");
    ASSERT_EQ(document.Paragraphs.size(), 2U);
    EXPECT_TRUE(document.Paragraphs[0].Runs.empty());
    EXPECT_EQ(document.Paragraphs[0].MarkFormat.HalfPoints, 40);
    EXPECT_TRUE(document.Paragraphs[0].MarkFormat.Bold);
    EXPECT_EQ(document.Paragraphs[1].MarkFormat.HalfPoints, 20);
}

TEST(LooksLikeRtf, OnlyTheRtfSignatureAtTheStart)
{
    EXPECT_TRUE(looksLikeRtf("{\\rtf1\\ansi x}"));
    EXPECT_TRUE(looksLikeRtf("{\\rtf"));
    EXPECT_FALSE(looksLikeRtf(" {\\rtf1 x}"));
    EXPECT_FALSE(looksLikeRtf("{\\RTF1 x}"));
    EXPECT_FALSE(looksLikeRtf("Hilfe\n"));
    EXPECT_FALSE(looksLikeRtf(""));
}

TEST(RenderRtf, BlocksAndFragmentsCarryTheFormats)
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("old content"));
    readRtf(R"({\rtf1\pard\qc\sb240\sa120\b\fs32 Titel\b0\fs20\par)"
            R"(\pard\li360\fi-240\sa40 \bullet\tab {\i kursiv} normal\par})",
            document);

    ASSERT_EQ(document.blockCount(), 2);
    const QTextBlock title = document.begin();
    EXPECT_EQ(title.text(), QStringLiteral("Titel"));
    EXPECT_EQ(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_DOUBLE_EQ(title.blockFormat().topMargin(), 16.0);
    EXPECT_DOUBLE_EQ(title.blockFormat().bottomMargin(), 8.0);
    const QTextCharFormat titleFormat = title.begin().fragment().charFormat();
    EXPECT_EQ(titleFormat.fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(titleFormat.fontPointSize(), 16.0);

    const QTextBlock item = title.next();
    EXPECT_EQ(item.text(), QStringLiteral("•\tkursiv normal"));
    EXPECT_DOUBLE_EQ(item.blockFormat().leftMargin(), 24.0);
    EXPECT_DOUBLE_EQ(item.blockFormat().textIndent(), -16.0);
    QStringList italic;
    QStringList upright;
    for (auto it = item.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        (fragment.charFormat().fontItalic() ? italic : upright) << fragment.text();
        EXPECT_EQ(fragment.charFormat().fontWeight(), QFont::Normal);
        EXPECT_DOUBLE_EQ(fragment.charFormat().fontPointSize(), 10.0);
    }
    EXPECT_EQ(italic, QStringList{QStringLiteral("kursiv")});
    EXPECT_EQ(upright.join(QString()), QStringLiteral("•\t normal"));
}

// Tab stops land where the file puts them, counted from the left edge (1440 twips are 96
// pixels); a hanging indent is a stop, so the text of a wrapped list item lines up: the first
// line's text after "\bullet\tab" starts where the following lines start.
TEST(RenderRtf, TabStopsAndHangingIndents)
{
    struct Case {
        const char* rtf;
        QChar target;
        qreal x;
    };
    const Case cases[] = {
        {R"({\rtf1\pard\li360\fi-240 \bullet\tab T})", u'T', 24.0},
        {R"({\rtf1\pard\li360\tx1440 a\tab b})", u'b', 96.0},
        {R"({\rtf1\pard\tx720\tx1440 a\tab b\tab c})", u'c', 96.0},
        {R"({\rtf1\pard\li720\fi-720\tx360 x\tab y\tab z})", u'y', 24.0},
        {R"({\rtf1\pard\li720\fi-720\tx360 x\tab y\tab z})", u'z', 48.0},
    };
    for (const Case& c : cases) {
        QTextDocument document;
        readRtf(c.rtf, document);
        document.documentLayout()->documentSize(); // lays the document out
        const QTextBlock block = document.begin();
        const int at = static_cast<int>(block.text().indexOf(c.target));
        ASSERT_GE(at, 0) << c.rtf;
        EXPECT_NEAR(block.layout()->lineForTextPosition(at).cursorToX(at), c.x, 0.5) << c.rtf;
    }

    QTextDocument document;
    document.setTextWidth(300);
    readRtf(R"({\rtf1\pard\li360\fi-240 \bullet\tab Ein langer Eintrag, der bestimmt auf mehr als )"
            R"(eine Zeile umbrochen werden muss, damit man die zweite Zeile sieht.\par})",
            document);
    document.documentLayout()->documentSize();
    const QTextLayout* layout = document.begin().layout();
    ASSERT_GE(layout->lineCount(), 2);
    const QTextLine first = layout->lineAt(0);
    const QTextLine second = layout->lineAt(1);
    EXPECT_NEAR(first.cursorToX(2), second.x(), 0.5);
    EXPECT_NEAR(second.x() - first.cursorToX(0), 16.0, 0.5);
}

TEST(RenderRtf, AnEmptyRtfDocumentLeavesOneEmptyBlock)
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("old"));
    readRtf("{\\rtf1}", document);
    EXPECT_EQ(document.blockCount(), 1);
    EXPECT_TRUE(document.toPlainText().isEmpty());
}

TEST(DecodePlainText, EncodingsAndLineBreaks)
{
    struct Case {
        std::string bytes;
        QString text;
    };
    const Case cases[] = {
        {"eins\r\nzwei\r\n", QStringLiteral("eins\nzwei")},
        {"eins\nzwei", QStringLiteral("eins\nzwei")},
        {"alt\rmac\r", QStringLiteral("alt\nmac")},
        {"\n\n", QStringLiteral("\n")},
        {"Sph\xe4ren \x80", QStringLiteral("Sphären €")},
        {"Sph\xc3\xa4ren \xe2\x82\xac", QStringLiteral("Sphären €")},
        {"\xEF\xBB\xBFmit BOM", QStringLiteral("mit BOM")},
        {"{\\b kein RTF}", QStringLiteral("{\\b kein RTF}")},
        {std::string("a\0b", 3), QStringLiteral("a\uFFFDb")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodePlainText(c.bytes), c.text) << c.bytes;
}

TEST(ReadRichOrPlainText, PlainTextIsOneUnformattedBlockPerLine)
{
    QTextDocument document;
    readRichOrPlainText("Zeile 1\r\n\\b Zeile 2\r\n\r\nZeile 4\r\n", document);
    EXPECT_EQ(document.blockCount(), 4);
    EXPECT_EQ(document.toPlainText(), QStringLiteral("Zeile 1\n\\b Zeile 2\n\nZeile 4"));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            EXPECT_FALSE(it.fragment().charFormat().hasProperty(QTextFormat::FontWeight));
    }

    readRichOrPlainText("{\\rtf1 {\\b fett}}", document);
    EXPECT_EQ(document.toPlainText(), QStringLiteral("fett"));
    EXPECT_EQ(document.begin().begin().fragment().charFormat().fontWeight(), QFont::Bold);
}

// The help file the game ships: its headings come out bold and larger than the text, its
// umlauts and quotation marks right, its lists indented, and nothing of its font table shows.
TEST(HelpFile, ShippedHelpReadsWithHeadingsListsAndUmlauts)
{
    const std::string bytes = readFile(QUILLMERE_HELP_FILE);
    ASSERT_FALSE(bytes.empty());
    ASSERT_TRUE(looksLikeRtf(bytes));
    const RtfDocument help = parseRtf(bytes);
    ASSERT_FALSE(help.Paragraphs.empty());

    const RtfParagraph& title = help.Paragraphs.front();
    EXPECT_EQ(title.text(), QStringLiteral("Quillmere – Der Lebensbaum zum Lernen"));
    EXPECT_EQ(title.Alignment, RtfAlignment::Centre);

    const auto find = [&help](const QString& text) -> const RtfParagraph* {
        for (const RtfParagraph& paragraph : help.Paragraphs) {
            if (paragraph.text() == text)
                return &paragraph;
        }
        return nullptr;
    };
    for (const char* heading : {"Quillmere – Der Lebensbaum zum Lernen", "Ein Spiel starten", "Die zwei Spieltypen",
                                "Schwierigkeit", "Optionen", "Die Wissensbasis bearbeiten"}) {
        const RtfParagraph* paragraph = find(QString::fromUtf8(heading));
        ASSERT_NE(paragraph, nullptr) << heading;
        ASSERT_EQ(paragraph->Runs.size(), 1U) << heading;
        EXPECT_TRUE(paragraph->Runs[0].Format.Bold) << heading;
        EXPECT_GT(paragraph->Runs[0].Format.HalfPoints, 20) << heading;
        EXPECT_GT(paragraph->SpaceAfter, 0) << heading;
    }

    const QString text = help.text();
    for (const char* word : {"Sphären", "hebräische", "Menü", "„Intelligenzen“", "Übersetzung", "Änderung",
                             "Königsskala", "Eigenschaft-->Pfad", "<heb:1>"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
    for (const char* leak : {"\\", "{", "}", "fonttbl", "Arial", "rtf1", "\xc3\x83"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(leak))) << leak;

    int bullets = 0;
    for (const RtfParagraph& paragraph : help.Paragraphs) {
        if (!paragraph.text().startsWith(QStringLiteral("•\t")))
            continue;
        ++bullets;
        // A hanging indent whose bullet still starts inside the box.
        EXPECT_LT(paragraph.FirstIndent, 0) << paragraph.text().toStdString();
        EXPECT_GE(paragraph.LeftIndent + paragraph.FirstIndent, 0) << paragraph.text().toStdString();
        EXPECT_FALSE(paragraph.Runs.front().Format.Bold);
    }
    EXPECT_GT(bullets, 0);

    // The body text is smaller than every heading and not bold.
    const RtfParagraph* body = nullptr;
    for (const RtfParagraph& paragraph : help.Paragraphs) {
        if (paragraph.text().startsWith(QStringLiteral("Quillmere ist ein Lern-")))
            body = &paragraph;
    }
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Runs.front().Format.HalfPoints, 20);
    EXPECT_FALSE(body->Runs.front().Format.Bold);
    EXPECT_TRUE(std::any_of(body->Runs.begin(), body->Runs.end(), [](const RtfRun& run) {
        return run.Format.Bold && run.Text == QStringLiteral("Sephiroth");
    }));

    QTextDocument document;
    readRtf(bytes, document);
    EXPECT_EQ(document.blockCount(), static_cast<int>(help.Paragraphs.size()));
    EXPECT_EQ(document.toPlainText(), text);
}

} // namespace
