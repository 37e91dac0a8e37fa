// Reading text files line by line and replacing files atomically.
#include "FileSizeLimit.h"
#include "TempDir.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using Lines = std::vector<std::string>;

TEST(ReadTextLines, LineBreaksAndTheLastLine)
{
    struct Case {
        std::string content;
        Lines lines;
    };
    const Case cases[] = {
        {"", {}},
        {"no line feed", {}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\r\n", {"a\r"}},
        {"\n\n", {"", ""}},
        {"a\nrest", {"a"}},
        {"mid\rline\n", {"mid\rline"}},
        {std::string("nul\0byte\n", 9), {std::string("nul\0byte", 8)}},
    };
    TempDir dir;
    for (const Case& c : cases) {
        const auto lines = readTextLines(dir.write("f.txt", c.content));
        ASSERT_TRUE(lines.has_value());
        EXPECT_EQ(*lines, c.lines) << c.content;
    }
}

TEST(ReadTextLines, StopsAfterMaxLinesAndReportsAMissingFile)
{
    TempDir dir;
    const auto lines = readTextLines(dir.write("f.txt", "1\n2\n3\n4\n"), 2);
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(*lines, (Lines{"1", "2"}));
    EXPECT_FALSE(readTextLines(dir.path("missing.txt")).has_value());
}

TEST(WriteFileAtomically, ReplacesTheWholeFile)
{
    TempDir dir;
    const std::string path = dir.write("f.txt", "a much longer old content\n");
    ASSERT_TRUE(writeFileAtomically(path, std::string("new\0bytes", 9)));
    EXPECT_EQ(dir.read("f.txt"), std::string("new\0bytes", 9));
}

TEST(WriteFileAtomically, FailureLeavesTheOldFileWhole)
{
    TempDir dir;
    // A file where the folder should be: nothing can be written below it, not even by root.
    dir.write("notafolder", "x");
    EXPECT_FALSE(writeFileAtomically(dir.path("notafolder/f.txt"), "data"));
    EXPECT_EQ(dir.read("notafolder"), "x");

    // A folder where the file should be: the replace fails and the folder stays.
    ASSERT_EQ(mkdir(dir.path("isafolder").c_str(), 0755), 0);
    EXPECT_FALSE(writeFileAtomically(dir.path("isafolder"), "data"));
    struct stat info {};
    ASSERT_EQ(stat(dir.path("isafolder").c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
}

TEST(WriteFileAtomically, FullDiskLeavesTheOldFileWhole)
{
    TempDir dir;
    const std::string path = dir.write("f.txt", "old content\n");
    {
        FileSizeLimit limit(4);
        ASSERT_TRUE(limit.ok());
        EXPECT_FALSE(writeFileAtomically(path, "new content that does not fit\n"));
    }
    EXPECT_EQ(dir.read("f.txt"), "old content\n");
}

} // namespace
