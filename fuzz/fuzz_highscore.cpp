// SPDX-License-Identifier: GPL-3.0-or-later
// Any file as the high-score file: reading it, ranking and inserting, and writing the table,
// which is always 3888 bytes and reads back to the same file.
#include "FuzzFile.h"
#include "HighScoreTable.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = writeFuzzFile("hscore.hsl", data, size);
    HighScoreTable table(path);
    const int score = size > 0 ? data[0] * 40 - 300 : 0;
    // Categories inside the table and outside it, numbers that no setting has among them.
    const auto timeMode = static_cast<TimeMode>(size % 4);
    const auto level = static_cast<Level>(size % 5);
    const auto gameType = static_cast<GameType>(size % 3);
    const int place = table.FindRank(score, timeMode, level, gameType);
    table.Insert(place, timeMode, level, gameType);
    if (!table.Save())
        std::abort();
    const std::string saved = readFuzzFile(path);
    if (saved.size() != HighScoreTable::FileSize)
        std::abort();
    HighScoreTable reread(path);
    if (!reread.Save() || readFuzzFile(path) != saved)
        std::abort();
    return 0;
}
