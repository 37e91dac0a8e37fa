// SPDX-License-Identifier: GPL-3.0-or-later
// The knowledge base: the table of correspondences that every question and answer is drawn from,
// read once from a fixed-column text file and queried cell by cell.
#pragma once

#include "LineList.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class KnowledgeBase {
public:
    static constexpr int MaxLines = 1000;
    static constexpr int MaxColumns = 20;
    static constexpr int MaxRows = 34;
    // The answer of every query for a column or row outside the table and for an empty cell.
    static inline const std::string NoValue = "SSNILSS";

    struct HeaderLineString {
        int LineIndex = 0;  // 0-based index in Lines of the column's header line
        int StartPos = 0;   // 1-based position of the column's name and of each of its cells
        std::string Name;   // underscores read as blanks, markup included
    };

    // Loads the file at path; a file that cannot be read leaves an empty table and reports
    // "Kann kabb.odb nicht lesen" to the debug list. The list is not owned and may be null.
    explicit KnowledgeBase(LineList* debugList, const std::string& path = "Daten/Kabb.odb");

    std::string GetColumnName(int col) const;
    std::string GetColumnTitle(int col) const;
    std::string GetCell(int col, int row) const;
    std::string GetCellText(int col, int row) const;
    std::string GetCellMarkup(int col, int row) const;

    // The knowledge base whose column titles and cells name this one's cells in the learning
    // history: this one, unless it is a translation of another that names them.
    const KnowledgeBase& HistoryNames() const { return historyNames_ ? *historyNames_ : *this; }
    void SetHistoryNames(std::shared_ptr<const KnowledgeBase> names) { historyNames_ = std::move(names); }

    // The text part and the markup content of a raw cell or a column name.
    static std::string TextPart(const std::string& s);
    static std::string MarkupPart(const std::string& s);

    LineList* DebugList;
    std::array<HeaderLineString, MaxColumns> HeaderLines;
    int ColumnCount = 0;
    // The file's lines, each followed by one appended blank; at most MaxLines.
    std::vector<std::string> Lines;

private:
    std::shared_ptr<const KnowledgeBase> historyNames_;

    void load(const std::string& path);
    void readHeaderLine(int lineIndex);
    std::string CutCell(int startPos, int lineIndex) const;
};

// Whether the two knowledge bases have the same columns with the same cells filled and the same
// pictures in them: one can be a translation of the other.
bool sameCellsAndPictures(const KnowledgeBase& a, const KnowledgeBase& b);
