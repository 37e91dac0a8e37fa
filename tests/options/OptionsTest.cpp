// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the options file: what a start reads from it and what every save leaves in it.
#include "FileSizeLimit.h"
#include "Options.h"
#include "OptionsSettings.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// A key in its blank-padded 20-character field and the value behind it, as a save writes it.
std::string keyLine(const std::string& key, const std::string& value)
{
    std::string line = key;
    line.resize(20, ' ');
    return line + value;
}

// A file as found at start, the settings the start takes from it, and the file after one save
// with those settings unchanged.
struct FileCase {
    std::string name;
    std::string file;
    StoredSettings read;
    std::string saved;
};

void checkFileCases(const std::vector<FileCase>& cases)
{
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        Options options(dir.write("options.cfg", c.file));
        EXPECT_EQ(options.Stored, c.read);
        EXPECT_TRUE(options.Save());
        EXPECT_EQ(dir.read("options.cfg"), c.saved);
    }
}

class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::filesystem::path& dir)
        : old_(std::filesystem::current_path())
    {
        std::filesystem::current_path(dir);
    }
    ~WorkingDirectory() { std::filesystem::current_path(old_); }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    std::filesystem::path old_;
};

} // namespace

// Without a file every setting keeps its default and the lines are the full template, so the
// first save writes every key; nothing is created before that save.
TEST(OptionsTest, MissingFileStartsWithDefaultsAndTheTemplate)
{
    TempDir dir;
    const std::string path = dir.path("options.cfg");
    Options options(path);
    // A folder of that name is no options file either.
    ASSERT_TRUE(std::filesystem::create_directory(dir.path("folder.cfg")));
    const Options fromFolder(dir.path("folder.cfg"));
    EXPECT_EQ(fromFolder.Stored, StoredSettings{});
    EXPECT_EQ(fromFolder.LineCount, 12);

    EXPECT_EQ(options.Stored, StoredSettings{});
    const std::vector<std::string> templateLines{
        "level               ",
        "gametype            ",
        "sound               ",
        "highlight           ",
        "dblock              ",
        "startcol            ",
        "time                ",
        "debug               ",
        "LastPath            ",
        "shade               ",
        "winstate            ",
        "review              ",
    };
    EXPECT_EQ(options.Lines, templateLines);
    EXPECT_EQ(options.LineCount, 12);
    EXPECT_TRUE(options.ExtraLines.empty());
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(options.Load(), -1);
    EXPECT_EQ(options.Lines, templateLines);
}

// The first save after a start without a file writes each key in its saved form: the key padded
// to 20 characters, then the value, booleans as 1 and 0.
TEST(OptionsTest, FirstSaveWritesEveryKeyInItsSavedForm)
{
    TempDir dir;
    Options options(dir.path("options.cfg"));
    options.Stored.GameType = 1;

    EXPECT_TRUE(options.Save());
    EXPECT_EQ(dir.read("options.cfg"),
        "level               0\n"
        "gametype            1\n"
        "sound               7\n"
        "highlight           1\n"
        "dblock              1\n"
        "startcol            1\n"
        "time                0\n"
        "debug               0\n"
        "LastPath            0\n"
        "shade               0\n"
        "winstate            0\n"
        "review              1\n");
}

// What one run saves, the next start reads back, except the debug switch, which always starts off.
TEST(OptionsTest, SavedSettingsAreReadAtTheNextStart)
{
    const std::vector<StoredSettings> cases{
        StoredSettings{},
        {.GameType = 1, .Time = 2, .Level = -1, .StartCol = 17, .Highlight = false, .DBlock = false,
            .SoundBits = 0, .Debug = true, .LastPath = true, .Shade = true, .WinState = 2},
        {.GameType = 20, .Time = -1, .Level = 20, .StartCol = -1, .Highlight = true, .DBlock = false,
            .SoundBits = 20, .Debug = false, .LastPath = false, .Shade = true, .WinState = -1},
    };
    for (const StoredSettings& s : cases) {
        SCOPED_TRACE(::testing::PrintToString(s));
        TempDir dir;
        const std::string path = dir.path("options.cfg");
        {
            Options first(path);
            first.Stored = s;
            ASSERT_TRUE(first.Save());
        }
        StoredSettings expected = s;
        expected.Debug = false;
        Options second(path);
        EXPECT_EQ(second.Stored, expected);
        EXPECT_EQ(second.LineCount, 12);
    }
}

// Reading takes any value from -1 to 20 for every key it finds in a line; anything else leaves
// the setting alone, and the next save writes the current setting into every key line.
TEST(OptionsTest, ReadsValidValuesAndRewritesKeyLines)
{
    checkFileCases({
        {"sound 3: system sounds off, both answer sounds on", keyLine("sound", "3") + "\n",
            {.SoundBits = 3}, keyLine("sound", "3") + "\n"},
        {"sound 20: all sounds on", keyLine("sound", "20") + "\n", {.SoundBits = 20},
            keyLine("sound", "20") + "\n"},
        {"sound -1: all sounds off", keyLine("sound", "-1") + "\n", {.SoundBits = -1},
            keyLine("sound", "-1") + "\n"},
        {"21 is ignored and replaced", keyLine("sound", "21") + "\n", {}, keyLine("sound", "7") + "\n"},
        {"-2 is ignored and replaced", keyLine("sound", "-2") + "\n", {}, keyLine("sound", "7") + "\n"},
        {"a trailing blank makes the value invalid", keyLine("sound", "3 ") + "\n", {},
            keyLine("sound", "7") + "\n"},
        {"a tab is no blank", keyLine("sound", "\t3") + "\n", {}, keyLine("sound", "7") + "\n"},
        {"a number past 32 bits is invalid", keyLine("level", "99999999999") + "\n", {},
            keyLine("level", "0") + "\n"},
        {"leading blanks and a plus sign are accepted", keyLine("level", "  +2") + "\n", {.Level = 2},
            keyLine("level", "2") + "\n"},
        {"leading zeros are accepted", keyLine("time", "002") + "\n", {.Time = 2},
            keyLine("time", "2") + "\n"},
        {"a short key line is padded to 20 characters", "sound\n", {}, keyLine("sound", "7") + "\n"},
        {"a value inside the key field is no value", "sound 3\n", {}, "sound 3             7\n"},
        {"any non-zero number reads as true",
            keyLine("highlight", "0") + "\n" + keyLine("dblock", "-1") + "\n" + keyLine("shade", "5") + "\n"
                + keyLine("LastPath", "20") + "\n",
            {.Highlight = false, .DBlock = true, .LastPath = true, .Shade = true},
            keyLine("highlight", "0") + "\n" + keyLine("dblock", "1") + "\n" + keyLine("shade", "1") + "\n"
                + keyLine("LastPath", "1") + "\n"},
        {"values outside the game's ranges are kept for the window to judge",
            keyLine("level", "20") + "\n" + keyLine("startcol", "-1") + "\n" + keyLine("winstate", "20")
                + "\n" + keyLine("gametype", "19") + "\n",
            {.GameType = 19, .Level = 20, .StartCol = -1, .WinState = 20},
            keyLine("level", "20") + "\n" + keyLine("startcol", "-1") + "\n" + keyLine("winstate", "20")
                + "\n" + keyLine("gametype", "19") + "\n"},
        {"a key anywhere in the key field counts", "   winstate         2\n", {.WinState = 2},
            "   winstate         2\n"},
        {"a key inside a longer word counts", keyLine("lifetime", "2") + "\n", {.Time = 2},
            keyLine("lifetime", "2") + "\n"},
        {"debug 1 does not switch the debug list on and is saved as 0", keyLine("debug", "1") + "\n", {},
            keyLine("debug", "0") + "\n"},
        {"keys are matched with case",
            keyLine("Level", "2") + "\n" + keyLine("lastpath", "1") + "\n" + keyLine("SOUND", "3") + "\n",
            {},
            keyLine("Level", "2") + "\n" + keyLine("lastpath", "1") + "\n" + keyLine("SOUND", "3") + "\n"},
        {"a line with two keys sets both", "level gametype      2\n", {.GameType = 2, .Level = 2},
            "level gametype      2\n"},
        {"the last line of a key wins and every line of it is rewritten",
            keyLine("level", "1") + "\n" + keyLine("level", "2") + "\n", {.Level = 2},
            keyLine("level", "2") + "\n" + keyLine("level", "2") + "\n"},
    });
}

// Comments and lines without a key in their first 20 characters are never read and never changed.
TEST(OptionsTest, CommentsAndKeylessLinesSurviveUnchanged)
{
    const std::string keyless = "# Quillmere options\n"
                                "#sound               3\n"
                                "# level               2\n"
                                "no setting here\n"
                                "\n"
                                "   \n"
                                "                    level\n"
                                "xxxxxxxxxxxxxxxxxlevel   1\n";
    checkFileCases({
        {"keyless lines only", keyless, {}, keyless},
        {"between key lines", keyLine("level", "2") + "\n" + keyless + keyLine("sound", "21") + "\n",
            {.Level = 2}, keyLine("level", "2") + "\n" + keyless + keyLine("sound", "7") + "\n"},
        {"an existing empty file stays empty", "", {}, ""},
    });

    TempDir dir;
    Options options(dir.write("options.cfg", keyless));
    for (int save = 0; save < 3; ++save) {
        options.Stored.Level = save;
        options.Stored.SoundBits = save;
        ASSERT_TRUE(options.Save());
        EXPECT_EQ(dir.read("options.cfg"), keyless);
    }
}

// When one line holds several keys, saving writes the setting of the key that comes last in the
// order level, gametype, sound, highlight, dblock, startcol, time, debug, LastPath, shade, winstate,
// whatever their places in the line.
TEST(OptionsTest, SaveGivesALineWithSeveralKeysTheLastKeysValue)
{
    struct Case {
        std::string keyField;
        StoredSettings settings;
        std::string value;
    };
    const std::vector<Case> cases{
        {"level gametype", {.GameType = 4, .Level = 3}, "4"},
        {"time sound", {.Time = 5, .SoundBits = 6}, "5"},
        {"startcol gametype", {.GameType = 1, .StartCol = 9}, "9"},
        {"dblockhighlight", {.Highlight = false, .DBlock = true}, "1"},
        {"debug level", {.Level = 3, .Debug = false}, "0"},
        {"shade LastPath", {.LastPath = true, .Shade = false}, "0"},
        {"winstate debug", {.Debug = true, .WinState = 2}, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyField);
        TempDir dir;
        Options options(dir.write("options.cfg", keyLine(c.keyField, "0") + "\n"));
        options.Stored = c.settings;
        ASSERT_TRUE(options.Save());
        EXPECT_EQ(dir.read("options.cfg"), keyLine(c.keyField, c.value) + "\n");
    }
}

// A value is written in decimal and cut to its first 9 characters.
TEST(OptionsTest, SavedValueIsCutToNineCharacters)
{
    const std::vector<std::pair<int, std::string>> cases{
        {0, "0"},
        {-1, "-1"},
        {123456789, "123456789"},
        {1234567890, "123456789"},
        {-123456789, "-12345678"},
        {INT_MAX, "214748364"},
        {INT_MIN, "-21474836"},
    };
    for (const auto& [level, text] : cases) {
        SCOPED_TRACE(level);
        TempDir dir;
        Options options(dir.write("options.cfg", keyLine("level", "0") + "\n"));
        options.Stored.Level = level;
        ASSERT_TRUE(options.Save());
        EXPECT_EQ(dir.read("options.cfg"), keyLine("level", text) + "\n");
    }
}

// CR LF line breaks read like LF and are written back as LF; what follows the last line feed is
// not a line, so it is neither read nor written back.
TEST(OptionsTest, LineBreaksAndAnUnfinishedLastLine)
{
    checkFileCases({
        {"CR LF", keyLine("sound", "3") + "\r\n" + keyLine("level", "2") + "\r\n",
            {.Level = 2, .SoundBits = 3}, keyLine("sound", "3") + "\n" + keyLine("level", "2") + "\n"},
        {"CR LF and LF mixed", "# note\r\n" + keyLine("sound", "3") + "\n" + keyLine("time", "1") + "\r\n",
            {.Time = 1, .SoundBits = 3},
            "# note\n" + keyLine("sound", "3") + "\n" + keyLine("time", "1") + "\n"},
        {"only one CR belongs to the line break", keyLine("sound", "3") + "\r\r\n", {},
            keyLine("sound", "7") + "\n"},
        {"a lone CR ends no line", keyLine("sound", "3") + "\r" + keyLine("level", "2") + "\n", {},
            keyLine("sound", "7") + "\n"},
        {"text after the last line feed is dropped", keyLine("level", "2") + "\n" + keyLine("sound", "3"),
            {.Level = 2}, keyLine("level", "2") + "\n"},
        {"a file without a line feed has no lines", keyLine("sound", "3"), {}, ""},
    });
}

// Load reads the lines again and reports whether the file could be opened; it leaves the
// settings alone, which only a start takes from the lines.
TEST(OptionsTest, LoadRereadsTheLinesOnly)
{
    TempDir dir;
    const std::string path = dir.write("options.cfg", keyLine("level", "2") + "\n");
    Options options(path);
    ASSERT_EQ(options.Stored.Level, 2);

    dir.write("options.cfg", "# changed\n" + keyLine("level", "1") + "\n");
    EXPECT_EQ(options.Load(), 0);
    EXPECT_EQ(options.Lines, (std::vector<std::string>{"# changed", keyLine("level", "1")}));
    EXPECT_EQ(options.LineCount, 2);
    EXPECT_EQ(options.Stored.Level, 2);

    std::filesystem::remove(path);
    EXPECT_EQ(options.Load(), -1);
    EXPECT_EQ(options.Lines, (std::vector<std::string>{"# changed", keyLine("level", "1")}));
}

// Only the first 80 lines hold settings; the lines after them are neither read nor rewritten,
// and every save writes them back exactly as found.
TEST(OptionsTest, LinesPastTheEightiethAreKeptButNeverRead)
{
    std::vector<std::string> lines;
    for (int i = 1; i < 80; ++i)
        lines.push_back("# line " + std::to_string(i));
    lines.push_back(keyLine("level", "2"));
    for (int i = 81; i <= 200; ++i) {
        const char* keys[] = {"sound", "gametype", "level", "debug"};
        lines.push_back(keyLine(keys[i % 4], std::to_string(i % 3)));
    }
    std::string file;
    for (const std::string& line : lines)
        file += line + "\n";

    TempDir dir;
    const std::string path = dir.write("options.cfg", file);
    Options options(path);
    EXPECT_EQ(options.Stored, StoredSettings{.Level = 2});
    EXPECT_EQ(options.LineCount, 80);
    EXPECT_EQ(options.Lines, std::vector<std::string>(lines.begin(), lines.begin() + 80));
    EXPECT_EQ(options.ExtraLines, std::vector<std::string>(lines.begin() + 80, lines.end()));

    options.Stored.Level = 1;
    options.Stored.SoundBits = 4;
    options.Stored.GameType = 1;
    ASSERT_TRUE(options.Save());
    std::string expected;
    for (std::size_t i = 0; i < lines.size(); ++i)
        expected += (i == 79 ? keyLine("level", "1") : lines[i]) + "\n";
    EXPECT_EQ(dir.read("options.cfg"), expected);

    ASSERT_TRUE(options.Save());
    EXPECT_EQ(dir.read("options.cfg"), expected);
    Options again(path);
    EXPECT_EQ(again.Stored, StoredSettings{.Level = 1});
}

// Very long lines are read and written without loss; only a key line's value is replaced.
TEST(OptionsTest, VeryLongLines)
{
    const std::string keyless(100000, 'x');
    const std::string trailingKey = std::string(99995, ' ') + "shade";
    checkFileCases({
        {"a keyless line", keyless + "\n", {}, keyless + "\n"},
        {"a key after the key field", trailingKey + "\n", {}, trailingKey + "\n"},
        {"a long value with leading zeros", keyLine("sound", std::string(99979, '0') + "3") + "\n",
            {.SoundBits = 3}, keyLine("sound", "3") + "\n"},
        {"a long number is invalid", keyLine("level", std::string(99980, '9')) + "\n", {},
            keyLine("level", "0") + "\n"},
        {"a long line between key lines",
            keyLine("time", "2") + "\n" + keyless + "\n" + keyLine("shade", "1") + "\n",
            {.Time = 2, .Shade = true},
            keyLine("time", "2") + "\n" + keyless + "\n" + keyLine("shade", "1") + "\n"},
    });
}

// Binary bytes without any letter can hold no key: nothing is read, and a save writes every line
// back, only with the carriage returns of CR LF breaks and the unfinished tail gone.
TEST(OptionsTest, BinaryGarbageWithoutKeysIsKept)
{
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> byte(0, 255);
    std::bernoulli_distribution lineFeed(0.05);
    std::bernoulli_distribution carriageReturn(0.1);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        std::string garbage;
        while (garbage.size() < 20000) {
            if (lineFeed(random)) {
                if (carriageReturn(random))
                    garbage += '\r';
                garbage += '\n';
                continue;
            }
            const char c = static_cast<char>(byte(random));
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
                continue;
            garbage += c;
        }
        garbage += "\x01 tail";

        // What a save leaves: each line up to its line feed, one CR before the feed removed,
        // and a line that still ends in a CR written with one more, so it reads back the same.
        std::string expected;
        const std::string whole = garbage.substr(0, garbage.rfind('\n') + 1);
        for (std::size_t start = 0; start < whole.size();) {
            const std::size_t feed = whole.find('\n', start);
            std::string line = whole.substr(start, feed - start);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            expected += line + (!line.empty() && line.back() == '\r' ? "\r\n" : "\n");
            start = feed + 1;
        }

        TempDir dir;
        Options options(dir.write("options.cfg", garbage));
        EXPECT_EQ(options.Stored, StoredSettings{});
        EXPECT_GT(options.ExtraLines.size(), 0u);
        ASSERT_TRUE(options.Save());
        EXPECT_EQ(dir.read("options.cfg"), expected);
    }
}

// Binary bytes behind a key are no value: the setting keeps its default and the save replaces
// the bytes with it.
TEST(OptionsTest, BinaryGarbageAfterAKeyIsReplaced)
{
    std::mt19937 random(77);
    std::uniform_int_distribution<int> byte(0, 255);
    const std::vector<std::string> keys{"level", "gametype", "sound", "highlight", "dblock", "startcol",
        "time", "debug", "LastPath", "shade", "winstate", "review"};
    std::string file;
    for (const std::string& key : keys) {
        std::string value = "\x01";
        for (int i = 0; i < 300; ++i) {
            const char c = static_cast<char>(byte(random));
            if (c != '\n')
                value += c;
        }
        file += keyLine(key, value) + "\n";
    }

    TempDir dir;
    Options options(dir.write("options.cfg", file));
    EXPECT_EQ(options.Stored, StoredSettings{});
    ASSERT_TRUE(options.Save());
    EXPECT_EQ(dir.read("options.cfg"),
        keyLine("level", "0") + "\n" + keyLine("gametype", "0") + "\n" + keyLine("sound", "7") + "\n"
            + keyLine("highlight", "1") + "\n" + keyLine("dblock", "1") + "\n" + keyLine("startcol", "1")
            + "\n" + keyLine("time", "0") + "\n" + keyLine("debug", "0") + "\n" + keyLine("LastPath", "0")
            + "\n" + keyLine("shade", "0") + "\n" + keyLine("winstate", "0") + "\n" + keyLine("review", "1")
            + "\n");
}

// A save into a folder that cannot hold the file reports -1 and creates nothing.
TEST(OptionsTest, SaveWithoutAUsableFolderFails)
{
    TempDir dir;
    const std::string blocker = dir.write("blocker", "not a folder");
    const std::vector<std::string> paths{dir.path("missing/options.cfg"), blocker + "/options.cfg"};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        Options options(path);
        EXPECT_EQ(options.Stored, StoredSettings{});
        EXPECT_FALSE(options.Save());
        EXPECT_FALSE(std::filesystem::exists(dir.path("missing")));
        EXPECT_EQ(dir.read("blocker"), "not a folder");
    }
}

// A save that cannot be written leaves the old file whole and no stray file beside it; the
// updated lines stay in memory, so the next save that can write brings them out.
TEST(OptionsTest, FailedSaveLeavesTheOldFileWhole)
{
    TempDir dir;
    const std::string old = "# mine\n" + keyLine("level", "2") + "\n" + keyLine("sound", "3") + "\n";
    const std::string path = dir.write("options.cfg", old);
    Options options(path);
    options.Stored.Level = 1;
    {
        FileSizeLimit fullDisk(0);
        ASSERT_TRUE(fullDisk.ok());
        EXPECT_FALSE(options.Save());
    }
    EXPECT_EQ(dir.read("options.cfg"), old);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"options.cfg"});
    EXPECT_EQ(options.Lines[1], keyLine("level", "1"));

    const std::string updated = "# mine\n" + keyLine("level", "1") + "\n" + keyLine("sound", "3") + "\n";
    EXPECT_TRUE(options.Save());
    EXPECT_EQ(dir.read("options.cfg"), updated);
}

// Without a path the file is "Daten/options.cfg" below the working directory.
TEST(OptionsTest, DefaultPathIsBelowTheWorkingDirectory)
{
    TempDir dir;
    std::filesystem::create_directory(dir.path("Daten"));
    dir.write("Daten/options.cfg", keyLine("level", "2") + "\n");
    {
        WorkingDirectory inGameFolder(dir.path(""));
        Options options;
        EXPECT_EQ(options.Stored.Level, 2);
        options.Stored.Level = 1;
        EXPECT_TRUE(options.Save());
    }
    EXPECT_EQ(dir.read("Daten/options.cfg"), keyLine("level", "1") + "\n");
}

// Files from before the review have no line for it: the review is on, a save leaves the file as it
// was while it stays on, and turning it off adds its line so that the next start reads it off.
TEST(OptionsTest, AFileWithoutTheReviewLineGetsOneOnlyWhenTheReviewIsTurnedOff)
{
    const std::string older = "# meine Einstellungen\n" + keyLine("level", "1") + "\n" + keyLine("shade", "1") + "\n";
    TempDir dir;
    Options options(dir.write("options.cfg", older));
    EXPECT_TRUE(options.settings().review);

    ASSERT_TRUE(options.Save());
    EXPECT_EQ(dir.read("options.cfg"), older);

    Settings off = options.settings();
    off.review = false;
    options.setSettings(off);
    ASSERT_TRUE(options.Save());
    EXPECT_EQ(dir.read("options.cfg"), older + keyLine("review", "0") + "\n");
    EXPECT_FALSE(Options(dir.path("options.cfg")).settings().review);

    off.review = true;
    options.setSettings(off);
    ASSERT_TRUE(options.Save());
    EXPECT_EQ(dir.read("options.cfg"), older + keyLine("review", "1") + "\n");
}

// The settings added after the first files: a file without their line means the default and keeps
// its lines while the setting stays there; leaving the default adds the line, read back next start.
TEST(OptionsTest, LaterSettingsGetTheirLineOnlyWhenTheyLeaveTheirDefault)
{
    struct Case {
        std::string key;
        std::string value;
        void (*change)(Settings&);
    };
    const Case cases[] = {
        {"drillall", "1", [](Settings& s) { s.drillAllColumns = true; }},
        {"newperday", "5", [](Settings& s) { s.newCellsPerDay = 5; }},
        {"language", "2", [](Settings& s) { s.language = Language::English; }},
        {"language", "1", [](Settings& s) { s.language = Language::German; }},
    };
    const std::string older = keyLine("level", "1") + "\n" + keyLine("review", "1") + "\n";
    for (const Case& later : cases) {
        SCOPED_TRACE(later.key + " " + later.value);
        TempDir dir;
        Options options(dir.write("options.cfg", older));
        EXPECT_EQ(options.settings().language, Language::System);
        ASSERT_TRUE(options.Save());
        EXPECT_EQ(dir.read("options.cfg"), older);

        Settings changed = options.settings();
        later.change(changed);
        options.setSettings(changed);
        ASSERT_TRUE(options.Save());
        EXPECT_EQ(dir.read("options.cfg"), older + keyLine(later.key, later.value) + "\n");
        EXPECT_EQ(Options(dir.path("options.cfg")).settings(), changed);
    }
}

// The language line names no other setting: a reader that does not know it (as the versions
// before it) takes nothing from it, and a value it cannot hold means "as the system".
TEST(OptionsTest, TheLanguageLineSetsTheLanguageOnly)
{
    TempDir dir;
    EXPECT_EQ(Options(dir.write("options.cfg", keyLine("language", "2") + "\n")).settings(),
              Settings{.language = Language::English});
    for (const char* unusable : {"3", "-1", "20"}) {
        EXPECT_EQ(Options(dir.write("options.cfg", keyLine("language", unusable) + "\n")).settings(), Settings{})
            << unusable;
    }
}
