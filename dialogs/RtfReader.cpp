// SPDX-License-Identifier: GPL-3.0-or-later
#include "RtfReader.h"

#include "Cp1252.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace {

// Longer control words do not exist; a longer run of letters is garbage and is ignored whole.
constexpr std::size_t MaxControlWordLength = 32;
// Parameters are clamped while their digits are read, so no run of digits overflows.
constexpr std::int64_t MaxParameter = 1'000'000'000;
// \ucN says how many fallback characters follow each \uN; real files use 0 to 2.
constexpr int MaxFallbackLength = 16;

struct ParagraphFormat {
    RtfAlignment Alignment = RtfAlignment::Left;
    int LeftIndent = 0;
    int RightIndent = 0;
    int FirstIndent = 0;
    int SpaceBefore = 0;
    int SpaceAfter = 0;
    std::vector<int> TabStops;
};

// Everything a group saves on "{" and restores on "}".
struct GroupState {
    RtfCharFormat Chars;
    ParagraphFormat Paragraph;
    int FallbackLength = 1;
    bool InvisibleText = false; // \v
    bool Destination = false;   // a table, picture or other group whose text is not shown
};

// Windows-1252 for every byte, taken from the program's one conversion so the two never differ.
const std::array<char16_t, 256>& windows1252()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> units{};
        std::string bytes(256, '\0');
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>(i);
        const QString text = cp1252ToUnicode(bytes);
        for (std::size_t i = 0; i < units.size(); ++i)
            units[i] = text.at(static_cast<qsizetype>(i)).unicode();
        return units;
    }();
    return table;
}

// Characters a text box must never receive: controls other than the tab, the markers that
// QTextDocument uses for its own frames and objects, and the noncharacters.
bool isShowable(char16_t unit)
{
    if (unit == u'\t')
        return true;
    if (unit < 0x20 || (unit >= 0x7F && unit < 0xA0))
        return false;
    if (unit >= 0xFDD0 && unit <= 0xFDEF)
        return false;
    return unit != 0xFFFC && unit != 0xFFFE && unit != 0xFFFF && unit != 0x2029;
}

// A surrogate without its partner (from a lone \uN) becomes the replacement character.
void repairSurrogates(QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
}

// Groups whose content is no text of the document: tables, pictures, page furniture, fields'
// instructions and the document's bookkeeping.
bool isHiddenDestination(std::string_view word)
{
    static constexpr std::string_view destinations[] = {
        "annotation", "atnauthor", "atnid", "author", "bkmkend", "bkmkstart", "colorschememapping",
        "colortbl", "comment", "datastore", "docvar", "fldinst", "filetbl", "fonttbl", "footer",
        "footerf", "footerl", "footerr", "footnote", "generator", "header", "headerf", "headerl",
        "headerr", "info", "latentstyles", "listoverridetable", "listtable", "nonshppict",
        "objclass", "objdata", "object", "operator", "pict", "private", "revtbl", "rsidtbl", "shpinst",
        "stylesheet", "tc", "template", "themedata", "title", "txe", "xe", "xmlnstbl",
    };
    return std::ranges::find(destinations, word) != std::end(destinations);
}

// Named characters; 0 when the word names none.
char16_t namedCharacter(std::string_view word)
{
    struct Named {
        std::string_view Word;
        char16_t Unit;
    };
    static constexpr Named names[] = {
        {"tab", u'\t'},
        {"line", 0x2028},
        {"bullet", 0x2022},
        {"emdash", 0x2014},
        {"endash", 0x2013},
        {"lquote", 0x2018},
        {"rquote", 0x2019},
        {"ldblquote", 0x201C},
        {"rdblquote", 0x201D},
        {"emspace", 0x2003},
        {"enspace", 0x2002},
        {"qmspace", 0x2005},
        {"cell", u'\t'},
    };
    for (const Named& named : names) {
        if (named.Word == word)
            return named.Unit;
    }
    return 0;
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

class Parser {
public:
    explicit Parser(const std::string& bytes) : in_(bytes) {}

    RtfDocument parse()
    {
        while (pos_ < in_.size()) {
            const char c = in_[pos_++];
            switch (c) {
            case '{':
                fallbackToSkip_ = 0;
                openGroup();
                break;
            case '}':
                fallbackToSkip_ = 0;
                closeGroup();
                break;
            case '\\':
                readControl();
                break;
            case '\r':
            case '\n':
                break;
            default:
                if (fallbackToSkip_ > 0)
                    --fallbackToSkip_;
                else
                    appendByte(static_cast<unsigned char>(c));
                break;
            }
        }
        finishParagraph(false);
        return std::move(document_);
    }

private:
    void openGroup()
    {
        // Past the depth limit the groups are only counted; their content reads as part of the
        // deepest group followed, and the state of that group returns when the count runs out.
        if (overflow_ > 0 || stack_.size() >= static_cast<std::size_t>(RtfMaxGroupDepth)) {
            if (overflow_ == 0)
                overflowBase_ = state_;
            ++overflow_;
            return;
        }
        stack_.push_back(state_);
    }

    void closeGroup()
    {
        if (overflow_ > 0) {
            if (--overflow_ == 0)
                state_ = overflowBase_;
            return;
        }
        if (stack_.empty())
            return; // an unbalanced "}"
        // Text left open when the outermost group ends keeps the paragraph format it was written
        // in, not the empty one outside the document.
        if (stack_.size() == 1)
            finishParagraph(false);
        state_ = std::move(stack_.back());
        stack_.pop_back();
    }

    void readControl()
    {
        if (pos_ >= in_.size())
            return; // the file ends in a backslash
        const char first = in_[pos_];
        if (isLetter(first)) {
            readControlWord();
            return;
        }
        ++pos_;
        if (first == '\'') {
            readHexEscape();
            return;
        }
        if (fallbackToSkip_ > 0) {
            --fallbackToSkip_;
            return;
        }
        controlSymbol(first);
    }

    void readControlWord()
    {
        const std::size_t start = pos_;
        while (pos_ < in_.size() && isLetter(in_[pos_]))
            ++pos_;
        const std::string_view word(in_.data() + start, pos_ - start);

        bool negative = false;
        if (pos_ + 1 < in_.size() && in_[pos_] == '-' && isDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        bool hasParameter = false;
        std::int64_t value = 0;
        while (pos_ < in_.size() && isDigit(in_[pos_])) {
            hasParameter = true;
            value = std::min(value * 10 + (in_[pos_] - '0'), MaxParameter);
            ++pos_;
        }
        if (pos_ < in_.size() && in_[pos_] == ' ')
            ++pos_; // the delimiter belongs to the word
        const int parameter = static_cast<int>(negative ? -value : value);

        if (word == "bin") {
            // Binary data may hold any byte, braces too: step over it unread.
            if (hasParameter && parameter > 0)
                pos_ += std::min(static_cast<std::size_t>(parameter), in_.size() - pos_);
            return;
        }
        if (fallbackToSkip_ > 0) {
            --fallbackToSkip_;
            return;
        }
        if (word.size() <= MaxControlWordLength)
            controlWord(word, hasParameter, parameter);
    }

    void readHexEscape()
    {
        if (pos_ + 1 >= in_.size()) {
            pos_ = in_.size(); // the file ends inside the escape
            return;
        }
        const int high = hexValue(in_[pos_]);
        const int low = hexValue(in_[pos_ + 1]);
        if (high < 0 || low < 0)
            return; // not an escape after all: what follows reads as text
        pos_ += 2;
        if (fallbackToSkip_ > 0) {
            --fallbackToSkip_;
            return;
        }
        appendByte(static_cast<unsigned char>(high * 16 + low));
    }

    void controlSymbol(char c)
    {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            appendUnit(static_cast<char16_t>(c));
            break;
        case '~':
            appendUnit(0x00A0);
            break;
        case '_':
            appendUnit(0x2011);
            break;
        case '*':
            // Marks a destination that a reader may ignore; this reader knows none of them.
            state_.Destination = true;
            break;
        case '\r':
        case '\n':
            finishParagraph(true);
            break;
        default:
            break; // optional hyphens, index and formula marks
        }
    }

    void controlWord(std::string_view word, bool hasParameter, int parameter)
    {
        const bool on = !hasParameter || parameter != 0;
        RtfCharFormat& chars = state_.Chars;
        ParagraphFormat& paragraph = state_.Paragraph;

        if (const char16_t unit = namedCharacter(word)) {
            appendUnit(unit);
        } else if (word == "par" || word == "sect" || word == "page" || word == "row") {
            finishParagraph(true);
        } else if (word == "b") {
            chars.Bold = on;
        } else if (word == "i") {
            chars.Italic = on;
        } else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw" || word == "uldash"
                   || word == "ulth") {
            chars.Underline = on;
        } else if (word == "ulnone") {
            chars.Underline = false;
        } else if (word == "strike") {
            chars.StrikeOut = on;
        } else if (word == "super") {
            chars.Script = RtfScript::Superscript;
        } else if (word == "sub") {
            chars.Script = RtfScript::Subscript;
        } else if (word == "nosupersub") {
            chars.Script = RtfScript::Normal;
        } else if (word == "fs") {
            if (hasParameter)
                chars.HalfPoints = std::clamp(parameter, RtfMinHalfPoints, RtfMaxHalfPoints);
        } else if (word == "plain") {
            chars = RtfCharFormat();
            state_.InvisibleText = false;
        } else if (word == "v") {
            state_.InvisibleText = on;
        } else if (word == "pard") {
            paragraph = ParagraphFormat();
        } else if (word == "ql") {
            paragraph.Alignment = RtfAlignment::Left;
        } else if (word == "qc") {
            paragraph.Alignment = RtfAlignment::Centre;
        } else if (word == "qr") {
            paragraph.Alignment = RtfAlignment::Right;
        } else if (word == "qj" || word == "qd") {
            paragraph.Alignment = RtfAlignment::Justify;
        } else if (word == "li") {
            paragraph.LeftIndent = std::clamp(parameter, -RtfMaxIndentTwips, RtfMaxIndentTwips);
        } else if (word == "ri") {
            paragraph.RightIndent = std::clamp(parameter, -RtfMaxIndentTwips, RtfMaxIndentTwips);
        } else if (word == "fi") {
            paragraph.FirstIndent = std::clamp(parameter, -RtfMaxIndentTwips, RtfMaxIndentTwips);
        } else if (word == "sb") {
            paragraph.SpaceBefore = std::clamp(parameter, 0, RtfMaxSpacingTwips);
        } else if (word == "sa") {
            paragraph.SpaceAfter = std::clamp(parameter, 0, RtfMaxSpacingTwips);
        } else if (word == "tx" || word == "tb") {
            addTabStop(paragraph.TabStops, std::clamp(parameter, 0, RtfMaxIndentTwips));
        } else if (word == "uc") {
            state_.FallbackLength = std::clamp(parameter, 0, MaxFallbackLength);
        } else if (word == "u") {
            if (hasParameter && parameter >= -32768 && parameter <= 65535)
                appendUnit(static_cast<char16_t>(parameter < 0 ? parameter + 65536 : parameter));
            fallbackToSkip_ = state_.FallbackLength;
        } else if (isHiddenDestination(word)) {
            state_.Destination = true;
        }
        // Every other word (fonts, colours, page layout, lists, revision marks) changes nothing
        // that the documentation box shows.
    }

    static void addTabStop(std::vector<int>& stops, int position)
    {
        const auto at = std::lower_bound(stops.begin(), stops.end(), position);
        if (at != stops.end() && *at == position)
            return;
        if (stops.size() >= static_cast<std::size_t>(RtfMaxTabStops))
            return;
        stops.insert(at, position);
    }

    bool showsText() const { return !state_.Destination && !state_.InvisibleText; }

    void appendByte(unsigned char byte) { appendUnit(windows1252()[byte]); }

    void appendUnit(char16_t unit)
    {
        if (!showsText() || !isShowable(unit))
            return;
        if (!pending_.isEmpty() && !(pendingFormat_ == state_.Chars))
            flushRun();
        pendingFormat_ = state_.Chars;
        pending_.append(QChar(unit));
    }

    void flushRun()
    {
        if (pending_.isEmpty())
            return;
        repairSurrogates(pending_);
        std::vector<RtfRun>& runs = paragraph_.Runs;
        if (!runs.empty() && runs.back().Format == pendingFormat_)
            runs.back().Text.append(pending_);
        else
            runs.push_back(RtfRun{pending_, pendingFormat_});
        pending_.clear();
    }

    // A paragraph mark ends the paragraph even when it is empty; the end of the text or of the
    // outermost group only ends a paragraph that has text.
    void finishParagraph(bool mark)
    {
        if (mark && state_.Destination)
            return;
        flushRun();
        if (!mark && paragraph_.Runs.empty())
            return;
        const ParagraphFormat& format = state_.Paragraph;
        paragraph_.Alignment = format.Alignment;
        paragraph_.LeftIndent = format.LeftIndent;
        paragraph_.RightIndent = format.RightIndent;
        paragraph_.FirstIndent = format.FirstIndent;
        paragraph_.SpaceBefore = format.SpaceBefore;
        paragraph_.SpaceAfter = format.SpaceAfter;
        paragraph_.TabStops = format.TabStops;
        paragraph_.MarkFormat = state_.Chars;
        document_.Paragraphs.push_back(std::move(paragraph_));
        paragraph_ = RtfParagraph();
    }

    const std::string& in_;
    std::size_t pos_ = 0;
    GroupState state_;
    std::vector<GroupState> stack_;
    std::size_t overflow_ = 0;
    GroupState overflowBase_;
    int fallbackToSkip_ = 0;
    QString pending_;
    RtfCharFormat pendingFormat_;
    RtfParagraph paragraph_;
    RtfDocument document_;
};

// The box shows RTF at the screen's 96 pixels per inch: 1440 twips are 96 pixels.
qreal pixels(int twips)
{
    return twips / 15.0;
}

QTextCharFormat charFormat(const RtfCharFormat& format)
{
    QTextCharFormat result;
    result.setFontWeight(format.Bold ? QFont::Bold : QFont::Normal);
    result.setFontItalic(format.Italic);
    result.setFontUnderline(format.Underline);
    result.setFontStrikeOut(format.StrikeOut);
    result.setFontPointSize(format.HalfPoints / 2.0);
    switch (format.Script) {
    case RtfScript::Normal:
        result.setVerticalAlignment(QTextCharFormat::AlignNormal);
        break;
    case RtfScript::Superscript:
        result.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        break;
    case RtfScript::Subscript:
        result.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        break;
    }
    return result;
}

QTextBlockFormat blockFormat(const RtfParagraph& paragraph)
{
    QTextBlockFormat result;
    switch (paragraph.Alignment) {
    case RtfAlignment::Left:
        result.setAlignment(Qt::AlignLeft);
        break;
    case RtfAlignment::Centre:
        result.setAlignment(Qt::AlignHCenter);
        break;
    case RtfAlignment::Right:
        result.setAlignment(Qt::AlignRight);
        break;
    case RtfAlignment::Justify:
        result.setAlignment(Qt::AlignJustify);
        break;
    }
    // A box cannot show text left of its edge: the first line starts at the edge at the least.
    const int left = std::max(paragraph.LeftIndent, 0);
    const int first = std::max(paragraph.FirstIndent, -left);
    result.setLeftMargin(pixels(left));
    result.setTextIndent(pixels(first));
    result.setRightMargin(pixels(std::max(paragraph.RightIndent, 0)));
    result.setTopMargin(pixels(paragraph.SpaceBefore));
    result.setBottomMargin(pixels(paragraph.SpaceAfter));

    // RTF counts tab stops from the page margin, QTextDocument from the start of the line. They
    // are converted for the first line, where tabs are found in practice (a bullet and its text).
    // A hanging indent is a tab stop of its own, so "\bullet\tab" lines up the text of a list.
    const int lineStart = left + first;
    std::vector<int> stops = paragraph.TabStops;
    if (first < 0 && !std::binary_search(stops.begin(), stops.end(), left))
        stops.insert(std::lower_bound(stops.begin(), stops.end(), left), left);
    QList<QTextOption::Tab> tabs;
    for (const int stop : stops) {
        if (stop > lineStart)
            tabs.append(QTextOption::Tab(pixels(stop - lineStart), QTextOption::LeftTab));
    }
    if (!tabs.isEmpty())
        result.setTabPositions(tabs);
    return result;
}

bool isValidUtf8(QByteArrayView bytes, QString& text)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    text = decoder(bytes);
    return !decoder.hasError();
}

// Plain text may carry anything; QTextDocument reserves a few characters for its own structure.
void removeReservedCharacters(QString& text)
{
    for (QChar& c : text) {
        const char16_t unit = c.unicode();
        if ((unit >= 0xFDD0 && unit <= 0xFDEF) || unit == 0xFFFC || unit == 0xFFFE || unit == 0xFFFF
            || unit == 0x2029 || unit == 0)
            c = QChar::ReplacementCharacter;
    }
}

} // namespace

QString RtfParagraph::text() const
{
    QString result;
    for (const RtfRun& run : Runs)
        result += run.Text;
    return result;
}

QString RtfDocument::text() const
{
    QStringList lines;
    for (const RtfParagraph& paragraph : Paragraphs)
        lines.append(paragraph.text());
    return lines.join(u'\n');
}

bool looksLikeRtf(const std::string& bytes)
{
    return bytes.starts_with("{\\rtf");
}

RtfDocument parseRtf(const std::string& bytes)
{
    return Parser(bytes).parse();
}

void renderRtf(const RtfDocument& rtf, QTextDocument& document)
{
    // The box is read-only: an undo history of the whole text would only cost memory.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    bool first = true;
    for (const RtfParagraph& paragraph : rtf.Paragraphs) {
        if (first) {
            cursor.setBlockFormat(blockFormat(paragraph));
            cursor.setBlockCharFormat(charFormat(paragraph.MarkFormat));
            first = false;
        } else {
            cursor.insertBlock(blockFormat(paragraph), charFormat(paragraph.MarkFormat));
        }
        for (const RtfRun& run : paragraph.Runs)
            cursor.insertText(run.Text, charFormat(run.Format));
    }
    cursor.endEditBlock();
    document.setUndoRedoEnabled(undo);
}

void readRtf(const std::string& bytes, QTextDocument& document)
{
    renderRtf(parseRtf(bytes), document);
}

QString decodePlainText(const std::string& bytes)
{
    QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    const bool bom = view.startsWith("\xEF\xBB\xBF");
    if (bom)
        view = view.sliced(3);
    const bool beyondAscii = std::any_of(view.begin(), view.end(),
                                         [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    QString text;
    if (!beyondAscii)
        text = QString::fromLatin1(view);
    else if (!isValidUtf8(view, text) && !bom)
        text = cp1252ToUnicode(std::string(view.begin(), view.end()));

    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    if (text.endsWith(u'\n'))
        text.chop(1);
    removeReservedCharacters(text);
    return text;
}

void readRichOrPlainText(const std::string& bytes, QTextDocument& document)
{
    if (looksLikeRtf(bytes)) {
        readRtf(bytes, document);
        return;
    }
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.setPlainText(decodePlainText(bytes));
    document.setUndoRedoEnabled(undo);
}
