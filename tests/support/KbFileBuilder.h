// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the text of a knowledge-base file for tests and benchmarks: columns of equal width below
// one header line, cells given by column and row.
#pragma once

#include <map>
#include <string>
#include <utility>

class KbFileBuilder {
public:
    explicit KbFileBuilder(int columns, int width = 14) : columns_(columns), width_(width) {}

    KbFileBuilder& name(int col, std::string name)
    {
        names_[col] = std::move(name);
        return *this;
    }

    // Underscores stand for blanks inside a cell.
    KbFileBuilder& cell(int col, int row, std::string text)
    {
        cells_[{col, row}] = std::move(text);
        return *this;
    }

    // Fills rows first..last of the column with distinct cells.
    KbFileBuilder& fill(int col, int first, int last)
    {
        for (int row = first; row <= last; ++row)
            cell(col, row, "c" + std::to_string(col) + "r" + std::to_string(row));
        return *this;
    }

    std::string text() const
    {
        std::string file = "#   ";
        for (int col = 1; col <= columns_; ++col) {
            const auto it = names_.find(col);
            file += pad(it != names_.end() ? it->second : "Col" + std::to_string(col));
        }
        file += "\n-----\n";
        for (int row = 1; row <= 34; ++row) {
            std::string line = "    ";
            for (int col = 1; col <= columns_; ++col) {
                const auto it = cells_.find({col, row});
                line += pad(it != cells_.end() ? it->second : "");
            }
            file += line + "\n";
        }
        return file;
    }

private:
    std::string pad(std::string s) const
    {
        s.resize(static_cast<std::size_t>(width_), ' ');
        return s;
    }

    int columns_;
    int width_;
    std::map<int, std::string> names_;
    std::map<std::pair<int, int>, std::string> cells_;
};
