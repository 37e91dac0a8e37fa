// SPDX-License-Identifier: GPL-3.0-or-later
// The rich text of the help file. The documentation is written in WordPad or Word and saved as
// RTF; this reader understands the part of RTF that such a text uses (paragraphs, bold, italic,
// sizes, indents, bullets, alignment, Windows-1252 characters) and passes over the rest. The file
// is outside input, so the reader takes any bytes: it never recurses, keeps the nesting it
// follows and every number it reads within limits, and reads past errors instead of stopping.
#pragma once

#include <QString>

#include <string>
#include <vector>

class QTextDocument;

// Limits that keep hostile files harmless. Sizes are in half-points and twips, as in the file.
inline constexpr int RtfMaxGroupDepth = 100;
inline constexpr int RtfMinHalfPoints = 8;
inline constexpr int RtfMaxHalfPoints = 144;
inline constexpr int RtfDefaultHalfPoints = 24;
inline constexpr int RtfMaxIndentTwips = 14400;
inline constexpr int RtfMaxSpacingTwips = 2880;
inline constexpr int RtfMaxTabStops = 32;

enum class RtfAlignment { Left, Centre, Right, Justify };
enum class RtfScript { Normal, Superscript, Subscript };

struct RtfCharFormat {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    RtfScript Script = RtfScript::Normal;
    int HalfPoints = RtfDefaultHalfPoints;

    bool operator==(const RtfCharFormat&) const = default;
};

struct RtfRun {
    QString Text;
    RtfCharFormat Format;
};

struct RtfParagraph {
    RtfAlignment Alignment = RtfAlignment::Left;
    int LeftIndent = 0;   // twips
    int RightIndent = 0;  // twips
    int FirstIndent = 0;  // twips, relative to LeftIndent; negative for a hanging indent
    int SpaceBefore = 0;  // twips
    int SpaceAfter = 0;   // twips
    std::vector<int> TabStops; // twips from the left edge, ascending
    std::vector<RtfRun> Runs;  // adjacent runs always differ in format
    // The character format at the paragraph mark: it gives an empty paragraph its height.
    RtfCharFormat MarkFormat;

    QString text() const;
};

struct RtfDocument {
    std::vector<RtfParagraph> Paragraphs;

    // The paragraphs' text joined by line feeds.
    QString text() const;
};

// True when the bytes are RTF: they start with "{\rtf", as the rich-text box of Windows decides.
bool looksLikeRtf(const std::string& bytes);

// Reads any bytes as RTF. Text after the last paragraph mark becomes a last paragraph; text
// before the first group or after the last one is read like any other.
RtfDocument parseRtf(const std::string& bytes);

// Replaces the document's content; one block for each paragraph. Sizes become points and pixels.
void renderRtf(const RtfDocument& rtf, QTextDocument& document);

// parseRtf and renderRtf in one step.
void readRtf(const std::string& bytes, QTextDocument& document);

// Plain text as the documentation box shows it: UTF-8 when the bytes are valid UTF-8 with at
// least one character beyond ASCII, Windows-1252 otherwise; CR LF and CR become LF, and one
// line break at the very end makes no empty last line.
QString decodePlainText(const std::string& bytes);

// What the documentation box does with a file's bytes: formatted when they are RTF, otherwise
// plain text, one block per line and no formatting.
void readRichOrPlainText(const std::string& bytes, QTextDocument& document);
