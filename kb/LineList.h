// SPDX-License-Identifier: GPL-3.0-or-later
// A list of text lines that a logic object reports into; the main window shows it in its
// hidden debug list box, tests keep it in memory.
#pragma once

#include <string>
#include <vector>

class LineList {
public:
    virtual ~LineList() = default;
    virtual void Clear() = 0;
    virtual void Add(const std::string& line) = 0;
};

// The lines kept in memory, in the order they were added.
class StringLineList final : public LineList {
public:
    void Clear() override { Items.clear(); }
    void Add(const std::string& line) override { Items.push_back(line); }

    std::vector<std::string> Items;
};
