// SPDX-License-Identifier: GPL-3.0-or-later
#include "KnowledgeBase.h"

#include "TextFile.h"

KnowledgeBase::KnowledgeBase(LineList* debugList, const std::string& path)
    : DebugList(debugList)
{
    load(path);
}

void KnowledgeBase::load(const std::string& path)
{
    if (DebugList)
        DebugList->Clear();

    auto lines = readTextLines(path, MaxLines);
    if (!lines) {
        if (DebugList)
            DebugList->Add("Kann kabb.odb nicht lesen");
        return;
    }
    Lines = std::move(*lines);
    // The appended blank ends a name or a cell that reaches the end of its line.
    for (std::string& line : Lines)
        line.push_back(' ');

    for (int i = 0; i < static_cast<int>(Lines.size()); ++i) {
        if (Lines[i].front() == '#')
            readHeaderLine(i);
    }
    if (DebugList) {
        for (int c = 0; c < ColumnCount; ++c)
            DebugList->Add(HeaderLines[c].Name);
    }
}

// Every run of non-blanks from position 5 on names a column that starts where the run starts.
// Underscores become blanks in the stored line itself, so the name is cut from the line as it then
// stands; a first underscore counts too.
void KnowledgeBase::readHeaderLine(int lineIndex)
{
    std::string& line = Lines[lineIndex];
    bool insideName = false;
    int startPos = 0;
    for (int j = 5; j <= static_cast<int>(line.size()); ++j) {
        char& c = line[j - 1];
        if (insideName && c == ' ') {
            if (ColumnCount < MaxColumns) {
                HeaderLines[ColumnCount] = {lineIndex, startPos, line.substr(startPos - 1, j - startPos)};
                ++ColumnCount;
            }
            insideName = false;
        } else if (!insideName && c != ' ') {
            startPos = j;
            insideName = true;
        }
        if (insideName && c == '_')
            c = ' ';
    }
}

std::string KnowledgeBase::GetColumnName(int col) const
{
    if (col < 1 || col > ColumnCount)
        return NoValue;
    return HeaderLines[col - 1].Name;
}

std::string KnowledgeBase::GetColumnTitle(int col) const
{
    return TextPart(GetColumnName(col));
}

std::string KnowledgeBase::GetCell(int col, int row) const
{
    if (col < 1 || col > ColumnCount || row < 1 || row > MaxRows)
        return NoValue;
    const HeaderLineString& column = HeaderLines[col - 1];
    std::string cell = CutCell(column.StartPos, column.LineIndex + row);
    // A filled cell has at least one character before its terminating blank.
    return cell.size() > 1 ? cell : NoValue;
}

std::string KnowledgeBase::GetCellText(int col, int row) const
{
    return TextPart(GetCell(col, row));
}

std::string KnowledgeBase::GetCellMarkup(int col, int row) const
{
    return MarkupPart(GetCell(col, row));
}

// The cell runs from startPos up to and including the first blank; it may run past the next
// column's start. Underscores read as blanks but do not end the cell.
std::string KnowledgeBase::CutCell(int startPos, int lineIndex) const
{
    const std::size_t index = static_cast<std::size_t>(lineIndex) + 1;
    if (lineIndex < 0 || index >= Lines.size())
        return {};
    const std::string& line = Lines[index];
    const int n = static_cast<int>(line.size());
    if (startPos < 1 || startPos > n)
        return {};

    std::string cell = line.substr(startPos - 1);
    for (int i = 1; i <= n - startPos; ++i) {
        char& c = cell[i - 1];
        if (c == ' ')
            return cell.substr(0, i);
        if (c == '_')
            c = ' ';
    }
    return cell;
}

namespace {

// 1-based position of the "<" that opens markup: the first one at position 1, or the first one
// later that is not escaped by a "/" before it; 0 when there is none. The last character (a cell's
// terminating blank) is never looked at.
int markupStart(const std::string& s)
{
    const std::size_t first = s.find('<');
    if (first == std::string::npos)
        return 0;
    if (first == 0)
        return 1;
    const int n = static_cast<int>(s.size());
    for (int i = 2; i <= n - 1; ++i) {
        if (s[i - 1] == '<' && s[i - 2] != '/')
            return i;
    }
    return 0;
}

} // namespace

std::string KnowledgeBase::TextPart(const std::string& s)
{
    const int p = markupStart(s);
    return p == 0 ? s : s.substr(0, p - 1);
}

// Between the opening "<" and the cell's last two characters, the closing ">" and the blank.
std::string KnowledgeBase::MarkupPart(const std::string& s)
{
    const int p = markupStart(s);
    const int count = static_cast<int>(s.size()) - 2 - p;
    if (p == 0 || count <= 0)
        return {};
    return s.substr(p, count);
}

bool sameCellsAndPictures(const KnowledgeBase& a, const KnowledgeBase& b)
{
    if (a.ColumnCount != b.ColumnCount || a.ColumnCount == 0)
        return false;
    for (int col = 1; col <= a.ColumnCount; ++col) {
        for (int row = 1; row <= KnowledgeBase::MaxRows; ++row) {
            const std::string cellA = a.GetCell(col, row);
            const std::string cellB = b.GetCell(col, row);
            if ((cellA == KnowledgeBase::NoValue) != (cellB == KnowledgeBase::NoValue)
                || KnowledgeBase::MarkupPart(cellA) != KnowledgeBase::MarkupPart(cellB))
                return false;
        }
    }
    return true;
}
