// Any file as the high-score file: reading it, ranking and inserting, and writing the table,
// which is always 3888 bytes and reads back to the same file.
#include "FuzzFile.h"
#include "handleHighScore.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = writeFuzzFile("hscore.hsl", data, size);
    handleHighScore table(path);
    const int score = size > 0 ? data[0] * 40 - 300 : 0;
    const int place = table.FindRank(score, size % 4, size % 5, size % 3);
    table.Insert(place, size % 4, size % 5, size % 3);
    if (table.Save() != 1)
        std::abort();
    const std::string saved = readFuzzFile(path);
    if (saved.size() != handleHighScore::FileSize)
        std::abort();
    handleHighScore reread(path);
    if (reread.Save() != 1 || readFuzzFile(path) != saved)
        std::abort();
    return 0;
}
