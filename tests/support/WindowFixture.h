// SPDX-License-Identifier: GPL-3.0-or-later
// A window test's set-up: a game folder (GameFolder.h) holding the test's own knowledge base,
// options file and learning history, and the main window shown in it (Window, with the probe
// and the recorders, lives beside the window's tests in tests/mainwindow/MainWindowFixture.h).
#pragma once

#include "GameFolder.h"
#include "KnowledgeBase.h"
#include "MainWindowFixture.h"

#include <memory>
#include <string>

// What the game folder holds besides the staged files. An empty text keeps the folder as
// staged: the shipped knowledge base, no options file (the game starts from its defaults), no
// learning history.
struct FolderFiles {
    std::string knowledgeBase{};
    std::string options{};
    std::string history{};
};

class WindowFixture {
public:
    explicit WindowFixture(const FolderFiles& files = {}, Edition edition = {})
    {
        if (!files.knowledgeBase.empty())
            folder.write("Daten/Kabb.odb", files.knowledgeBase);
        if (!files.options.empty())
            folder.write("Daten/options.cfg", files.options);
        if (!files.history.empty())
            folder.write("Daten/lernstand.tsv", files.history);
        w = std::make_unique<Window>(std::move(edition));
    }

    MainWindowProbe& probe() { return w->probe; }

    GameFolder folder;  // first: the window reads from the working directory it sets
    std::unique_ptr<Window> w;
};

// A row whose cell in the current column is filled and differs from the asked one: the first such
// after the asked row, going round the 32 rows, so that the wrong choices vary with the question.
// 0 when the column has no other answer.
inline int wrongRowFor(MainWindowProbe& p)
{
    const std::string asked = p.db().GetCell(p.curCol(), p.curRow());
    for (int offset = 1; offset < 32; ++offset) {
        const int row = (p.curRow() - 1 + offset) % 32 + 1;
        const std::string cell = p.db().GetCell(p.curCol(), row);
        if (cell != KnowledgeBase::NoValue && cell != asked)
            return row;
    }
    return 0;
}
