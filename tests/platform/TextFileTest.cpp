// SPDX-License-Identifier: GPL-3.0-or-later
// Reading text files line by line and replacing files atomically.
#include "FileSizeLimit.h"
#include "TempDir.h"
#include "TextFile.h"

#include <QIODevice>

#include <gtest/gtest.h>

#include <algorithm>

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

TEST(ReadTextLines, AFolderOrAReadErrorIsNoFile)
{
    // A folder opens as a stream on Linux and reads as an empty file: it must not pass for one.
    TempDir dir;
    ASSERT_EQ(mkdir(dir.path("Kabb.odb").c_str(), 0755), 0);
    EXPECT_FALSE(readTextLines(dir.path("Kabb.odb")).has_value());

    // A device that fails after its first lines: no shortened list of lines.
    class FailsHalfway final : public QIODevice {
    public:
        FailsHalfway() { open(QIODevice::ReadOnly); }

    protected:
        qint64 readData(char* data, qint64 maxSize) override
        {
            if (served_)
                return -1;
            served_ = true;
            const QByteArray first("one\ntwo\n");
            const qint64 n = std::min<qint64>(maxSize, first.size());
            std::copy_n(first.constData(), n, data);
            return n;
        }
        qint64 writeData(const char*, qint64) override { return -1; }

    private:
        bool served_ = false;
    };
    FailsHalfway device;
    EXPECT_FALSE(readTextLines(device).has_value());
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
    std::string whyNot;
    EXPECT_FALSE(writeFileAtomically(dir.path("notafolder/f.txt"), "data", &whyNot));
    EXPECT_EQ(whyNot, "Ein Teil des Pfades ist kein Ordner");
    EXPECT_EQ(dir.read("notafolder"), "x");

    // A folder where the file should be: the replace fails and the folder stays.
    ASSERT_EQ(mkdir(dir.path("isafolder").c_str(), 0755), 0);
    EXPECT_FALSE(writeFileAtomically(dir.path("isafolder"), "data", &whyNot));
    EXPECT_EQ(whyNot, "Ist ein Verzeichnis");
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
