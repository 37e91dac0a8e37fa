// SPDX-License-Identifier: GPL-3.0-or-later
// Any file as the knowledge base: loading, every query on every cell in and around the table,
// the markup split, and the question and table lists built from it.
#include "FuzzFile.h"
#include "Game.h"
#include "KnowledgeBase.h"
#include "PictureMarkup.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = writeFuzzFile("Kabb.odb", data, size);
    StringLineList debug;
    const KnowledgeBase db(&debug, path);
    if (db.ColumnCount < 0 || db.ColumnCount > KnowledgeBase::MaxColumns)
        std::abort();
    for (int col = -1; col <= KnowledgeBase::MaxColumns + 1; ++col) {
        const std::string title = db.GetColumnTitle(col);
        if (title.size() > db.GetColumnName(col).size())
            std::abort();
        for (int row = -1; row <= KnowledgeBase::MaxRows + 1; ++row) {
            const std::string cell = db.GetCell(col, row);
            if (cell != KnowledgeBase::NoValue && (cell.size() < 2 || cell.back() != ' '))
                std::abort();
            if (db.GetCellText(col, row).size() > cell.size())
                std::abort();
            SplitPictureMarkup(db.GetCellMarkup(col, row));
        }
    }
    // One level and start column per input (chosen by its last byte) keeps the runs fast.
    const int choice = size > 0 ? data[size - 1] : 0;
    RandomSource random;
    Game game(&db, random, [] { return std::int64_t{42}; });
    game.SetLevel(static_cast<Level>(choice % 4 - 1));
    game.SetStartColumn(choice % 19);
    const int count = game.MakeQuestionList();
    int column = 0;
    int row = 0;
    for (int i = 0; i <= count; ++i) {
        game.NextQuestion(column, row);
        if (i < count && db.GetCell(column, row) == KnowledgeBase::NoValue)
            std::abort();
    }
    const int listed = game.MakeSortedList(choice % 21);
    if (game.MakeShuffledList(choice % 21) != listed)
        std::abort();
    return 0;
}
