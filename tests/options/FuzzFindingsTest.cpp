// SPDX-License-Identifier: GPL-3.0-or-later
// Inputs the fuzzer found, kept in fuzz/findings/options/: each must now keep the options file's
// promises (a save is stable, a reread keeps every line).
#include "Options.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

TEST(OptionsFuzzFindings, EveryFindingSavesStablyAndRereadsWhole)
{
    int findings = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QUILLMERE_OPTIONS_FINDINGS)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        TempDir dir;
        const std::string path = dir.write("options.cfg", bytes);
        Options options(path);
        ASSERT_TRUE(options.Save());
        const std::string first = dir.read("options.cfg");
        ASSERT_TRUE(options.Save());
        EXPECT_EQ(dir.read("options.cfg"), first);
        const Options again(path);
        EXPECT_EQ(again.Lines, options.Lines);
        EXPECT_EQ(again.ExtraLines, options.ExtraLines);
        ++findings;
    }
    EXPECT_GT(findings, 0);
}

TEST(OptionsLineEnds, LinesEndingInCarriageReturnsComeBackUnchanged)
{
    TempDir dir;
    std::string file = "# comment\r\r\n" "plain\r\n";
    for (int i = 0; i < 85; ++i)
        file += "filler " + std::to_string(i) + (i % 2 ? "\r\r\r\n" : "\n");
    const std::string path = dir.write("options.cfg", file);
    Options options(path);
    ASSERT_EQ(options.Lines.front(), "# comment\r");
    ASSERT_TRUE(options.Save());
    const Options again(path);
    EXPECT_EQ(again.Lines, options.Lines);
    EXPECT_EQ(again.ExtraLines, options.ExtraLines);
    EXPECT_EQ(again.ExtraLines.back(), "filler 84");
    EXPECT_EQ(again.ExtraLines[again.ExtraLines.size() - 2], "filler 83\r\r");
}

} // namespace
