// SPDX-License-Identifier: GPL-3.0-or-later
// The game killed while it saves, again and again: every kill must leave the options file, the
// high-score file and the learning history exactly as one save or the other wrote them, never
// cut, empty or mixed.
//
// A second process saves in a tight loop, alternating between two versions of the file, and the
// test kills it after a random delay. The two processes share a small record of what the saving
// process is doing, so the test knows whether each kill landed inside a save or between two.
#include "SavedFiles.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <new>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>

using namespace reliability;

namespace {

constexpr int Kills = 200;
// A save waits for the disk (the temporary file is synced before it replaces the old one), so
// it takes from well under a millisecond to tens of them. The kill delays are spread from 0 to
// three times an undisturbed save, measured first, so kills land before the first save, inside
// saves, at their ends and between them, whatever the disk.
constexpr int MeasuredSaves = 5;
constexpr long ShortestLongestDelayMicroseconds = 1000;
constexpr long LongestLongestDelayMicroseconds = 100000;

// Exit codes of the saving process when it stops by itself, which it never should.
constexpr int WrongParent = 2;
constexpr int SaveFailed = 3;
constexpr int SaveThrew = 4;

// What the saving process is doing, in memory both processes see.
struct SaveProgress {
    // The version being saved, 0 between saves.
    std::atomic<int> saving{0};
    // The version of the last save that returned, or of the file the process started with.
    std::atomic<int> lastSaved{0};
    // Saves that returned since the process started.
    std::atomic<long> saves{0};
};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<long>::is_always_lock_free,
    "the progress is shared between processes, which only lock-free atomics allow");

class SharedProgress {
public:
    SharedProgress()
    {
        void* memory =
            mmap(nullptr, sizeof(SaveProgress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory != MAP_FAILED)
            progress_ = new (memory) SaveProgress;
    }
    ~SharedProgress()
    {
        if (progress_) {
            progress_->~SaveProgress();
            munmap(progress_, sizeof(SaveProgress));
        }
    }
    SharedProgress(const SharedProgress&) = delete;
    SharedProgress& operator=(const SharedProgress&) = delete;

    bool ok() const { return progress_ != nullptr; }
    SaveProgress& get() { return *progress_; }

private:
    SaveProgress* progress_ = nullptr;
};

// The threads of this process. The saving process is forked, which is only safe while there is
// one: a lock held by another thread at the fork would stay locked in the child for good.
std::size_t threadCount()
{
    std::size_t threads = 0;
    for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
        ++threads;
    return threads;
}

struct KillFigures {
    int kills = 0;
    int beforeFirstSave = 0;
    int insideSave = 0;
    // Kills inside a save that found the new version already in place.
    int insideSaveAfterReplace = 0;
    int betweenSaves = 0;
    long savesCompleted = 0;
    long longestDelayMicroseconds = 0;
    int leftovers = 0;
    int leftoversWhole = 0;
};

// The saving process: saves the other version than the one on disk, then alternates, until
// the test kills it. It must never return into the test framework, so it leaves by _exit.
[[noreturn]] void saveUntilKilled(const SaveTarget& target, SaveProgress& progress, pid_t test)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != test)
        _exit(WrongParent);
    try {
        int version = progress.lastSaved.load() == 1 ? 2 : 1;
        for (;;) {
            progress.saving.store(version);
            target.put(version);
            if (!target.save())
                _exit(SaveFailed);
            progress.lastSaved.store(version);
            progress.saving.store(0);
            progress.saves.fetch_add(1);
            version = 3 - version;
        }
    } catch (...) {
        _exit(SaveThrew);
    }
}

int versionOf(const SaveTarget& target, const std::string& bytes)
{
    for (int v = 1; v <= 2; ++v)
        if (bytes == target.versions[static_cast<std::size_t>(v - 1)])
            return v;
    return 0;
}

void killWhileSaving(const SaveTarget& target, unsigned seed, KillFigures& figures)
{
    ASSERT_NE(target.versions[0], target.versions[1]);
    ASSERT_EQ(threadCount(), 1u) << "the saving process must be forked before any thread exists";

    const std::string path = target.path();
    target.put(1);
    ASSERT_TRUE(target.save());
    ASSERT_EQ(readBytes(path), target.versions[0]) << "an undisturbed save must write version 1";
    target.expectReadsAs(1);

    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < MeasuredSaves; ++i)
        ASSERT_TRUE(target.save());
    const auto perSave = std::chrono::duration_cast<std::chrono::microseconds>(
        (std::chrono::steady_clock::now() - start) / MeasuredSaves);
    figures.longestDelayMicroseconds =
        std::clamp<long>(3 * perSave.count(), ShortestLongestDelayMicroseconds, LongestLongestDelayMicroseconds);

    SharedProgress shared;
    ASSERT_TRUE(shared.ok()) << "no shared memory for the saving process";
    SaveProgress& progress = shared.get();

    std::mt19937 random(seed);
    std::uniform_int_distribution<long> delay(0, figures.longestDelayMicroseconds);
    const pid_t test = getpid();
    int onDisk = 1;
    std::set<std::string> leftovers;

    for (int attempt = 1; attempt <= Kills; ++attempt) {
        SCOPED_TRACE(testing::Message() << "kill " << attempt);
        progress.saving.store(0);
        progress.lastSaved.store(onDisk);
        progress.saves.store(0);
        const auto wait = std::chrono::microseconds(delay(random));

        const pid_t saver = fork();
        ASSERT_GE(saver, 0) << "fork failed";
        if (saver == 0)
            saveUntilKilled(target, progress, test);
        std::this_thread::sleep_for(wait);
        kill(saver, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(saver, &status, 0), saver);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the saving process stopped by itself, exit code "
            << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << " (2: wrong parent, 3: a save failed, "
            << "4: a save threw)";

        const int saving = progress.saving.load();
        const int lastSaved = progress.lastSaved.load();
        const long saves = progress.saves.load();
        ++figures.kills;
        figures.savesCompleted += saves;
        if (saving != 0)
            ++figures.insideSave;
        else if (saves == 0)
            ++figures.beforeFirstSave;
        else
            ++figures.betweenSaves;

        const std::optional<std::string> bytes = readBytes(path);
        ASSERT_TRUE(bytes.has_value()) << "the file is gone";
        const int version = versionOf(target, *bytes);
        ASSERT_NE(version, 0) << "the file is neither version: " << bytes->size() << " bytes, the versions have "
                              << target.versions[0].size() << " and " << target.versions[1].size();
        if (saving == 0)
            EXPECT_EQ(version, lastSaved) << "killed between saves, the file must hold the last save";
        else
            EXPECT_TRUE(version == lastSaved || version == saving)
                << "killed while saving version " << saving << " after version " << lastSaved
                << ", the file holds version " << version;
        onDisk = version;
        if (saving != 0 && version == saving && version != lastSaved)
            ++figures.insideSaveAfterReplace;

        // Besides the file, only what a save killed before its rename leaves, at most one per kill.
        int newLeftovers = 0;
        for (const std::string& name : namesIn(target.folder)) {
            if (name == target.fileName)
                continue;
            ASSERT_TRUE(isSaveLeftover(name, target.fileName)) << "a stray file in the folder: " << name;
            if (!leftovers.insert(name).second)
                continue;
            ++newLeftovers;
            ++figures.leftovers;
            const std::optional<std::string> left = readBytes(target.folder + "/" + name);
            if (left && versionOf(target, *left) != 0)
                ++figures.leftoversWhole;
        }
        EXPECT_LE(newLeftovers, saving != 0 ? 1 : 0)
            << "a kill left more files behind than the one save it interrupted";

        // The game reads its own file, whatever lies beside it.
        target.expectReadsAs(version);
        if (testing::Test::HasFailure())
            return;
    }

    // Saving goes on as before, with the leftovers still beside the file.
    const int next = 3 - onDisk;
    target.put(next);
    ASSERT_TRUE(target.save());
    EXPECT_EQ(readBytes(path), target.versions[static_cast<std::size_t>(next - 1)]);
    target.expectReadsAs(next);
}

void report(const char* what, const KillFigures& f)
{
    std::printf("[ figures  ] %s: %d kills after 0..%ld us: %d before the first save, %d inside a save "
                "(%d of them with the new file already in place), %d between saves; %ld saves completed "
                "in all; %d temporary files left (%d holding a whole version)\n",
        what, f.kills, f.longestDelayMicroseconds, f.beforeFirstSave, f.insideSave, f.insideSaveAfterReplace,
        f.betweenSaves, f.savesCompleted, f.leftovers, f.leftoversWhole);
    std::fflush(stdout);
    testing::Test::RecordProperty("kills", f.kills);
    testing::Test::RecordProperty("killsInsideSave", f.insideSave);
    testing::Test::RecordProperty("killsBetweenSaves", f.betweenSaves);
    testing::Test::RecordProperty("killsBeforeFirstSave", f.beforeFirstSave);
    testing::Test::RecordProperty("leftovers", f.leftovers);
}

} // namespace

TEST(KilledWhileSaving, OptionsFileIsAlwaysOneWholeSave)
{
    TempDir dir;
    const std::string path = dir.path("options.cfg");
    const std::array<StoredSettings, 2> settings{firstSettings(), secondSettings()};
    writeBytes(path, optionsText(playerLayout(), settings[0]));
    Options options(path);

    SaveTarget target{std::filesystem::path(path).parent_path().string(), "options.cfg",
        {optionsText(playerLayout(), settings[0]), optionsText(playerLayout(), settings[1])},
        [&](int version) { options.Stored = settings.at(static_cast<std::size_t>(version - 1)); },
        [&] { return options.Save(); },
        [&](int version) {
            const Options fresh(path);
            EXPECT_EQ(fresh.Stored,
                settingsReadFrom(playerLayout(), settings.at(static_cast<std::size_t>(version - 1))));
        }};

    KillFigures figures;
    killWhileSaving(target, 20240917u, figures);
    report("options", figures);
    EXPECT_GT(figures.insideSave, 0) << "no kill landed inside a save, so the test proved nothing";
}

TEST(KilledWhileSaving, HighScoreFileIsAlwaysOneWholeSave)
{
    TempDir dir;
    const std::string path = dir.path("hscore.hsl");
    const std::array<Table, 2> tables{firstTable(), secondTable()};
    writeBytes(path, imageOf(tables[0]));
    HighScoreTable table(path);

    SaveTarget target{std::filesystem::path(path).parent_path().string(), "hscore.hsl", {imageOf(tables[0]), imageOf(tables[1])},
        [&](int version) { table.Entries = tables.at(static_cast<std::size_t>(version - 1)); },
        [&] { return table.Save(); },
        [&](int version) {
            const HighScoreTable fresh(path);
            EXPECT_TRUE(fresh.Entries == tables.at(static_cast<std::size_t>(version - 1)))
                << "a new table read from the file differs from version " << version;
        }};

    KillFigures figures;
    killWhileSaving(target, 20240918u, figures);
    report("high scores", figures);
    EXPECT_GT(figures.insideSave, 0) << "no kill landed inside a save, so the test proved nothing";
}

TEST(KilledWhileSaving, LearningHistoryIsAlwaysOneWholeSave)
{
    TempDir dir;
    const std::string path = dir.path("lernstand.tsv");
    const std::array<std::vector<CellRecord>, 2> versions{firstHistory(), secondHistory()};
    writeBytes(path, historyText(versions[0]));
    // The game's history after the answers of either version.
    std::array<LearningHistory, 2> histories{LearningHistory(path), LearningHistory(path)};
    for (std::size_t v = 0; v < 2; ++v) {
        histories[v].parse(historyText(versions[v]));
        ASSERT_EQ(histories[v].records(), versions[v]);
    }
    const LearningHistory* current = &histories[0];

    SaveTarget target{std::filesystem::path(path).parent_path().string(), "lernstand.tsv",
        {historyText(versions[0]), historyText(versions[1])},
        [&](int version) { current = &histories.at(static_cast<std::size_t>(version - 1)); },
        [&] { return current->save(); },
        [&](int version) {
            LearningHistory fresh(path);
            const LearningHistory::LoadReport report = fresh.load();
            EXPECT_TRUE(report.found);
            EXPECT_EQ(report.skippedLines, 0);
            EXPECT_EQ(fresh.records(), versions.at(static_cast<std::size_t>(version - 1)));
        }};

    KillFigures figures;
    killWhileSaving(target, 20240919u, figures);
    report("learning history", figures);
    EXPECT_GT(figures.insideSave, 0) << "no kill landed inside a save, so the test proved nothing";
}
