// SPDX-License-Identifier: GPL-3.0-or-later
// Any file as the options file: reading the settings and rewriting the template. A second save
// of the same settings writes the same bytes, and lines past the 80th come back unchanged.
#include "FuzzFile.h"
#include "Options.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = writeFuzzFile("options.cfg", data, size);
    Options options(path);
    if (!options.Save())
        std::abort();
    const std::string first = readFuzzFile(path);
    if (!options.Save() || readFuzzFile(path) != first)
        std::abort();
    Options again(path);
    if (again.LineCount != options.LineCount || again.ExtraLines != options.ExtraLines)
        std::abort();
    return 0;
}
