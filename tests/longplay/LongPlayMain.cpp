// SPDX-License-Identifier: GPL-3.0-or-later
// Plays whole games through the real main window for a number of rounds (24 games each) or of
// minutes, in a temporary copy of the staged game folder, and prints what it played, the memory
// and every wrong result it found.
//   longplay <rounds>       e.g. longplay 40
//   longplay <minutes>m     e.g. longplay 10m
#include "LongPlayer.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Divides as floating point to keep the fraction: 1572864 bytes give 1.5.
double megabytes(std::uint64_t bytes)
{
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

void printMemory(const char* when, const MemoryFigures& m)
{
    std::printf("%-28s resident %8.2f MB   heap in use %8.2f MB\n", when, megabytes(m.residentBytes),
                megabytes(m.heapInUse));
}

// Returns the exit status for a bad call, 2, so that main can end with it; 0 and 1 tell the
// outcome of a run.
int usage()
{
    std::fprintf(stderr, "usage: longplay <rounds> | longplay <minutes>m\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    // Has to come before the QApplication, which loads its platform plugin when constructed. A
    // platform already chosen in the environment is kept.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Checked after the QApplication, which takes Qt's own options out of argc and argv, so only
    // the program's own argument is counted.
    if (argc != 2)
        return usage();
    const std::string arg = argv[1];
    char* end = nullptr;
    const long value = std::strtol(arg.c_str(), &end, 10);
    // strtol leaves end behind the digits: for "40" at the terminator, for "10m" at an m followed
    // by the terminator. "10mx" and "10.5" fit neither form, and text without digits gives 0; all
    // are refused below.
    const bool byMinutes = end && *end == 'm' && end[1] == '\0';
    if (value <= 0 || !end || (*end != '\0' && !byMinutes))
        return usage();

    using Clock = std::chrono::steady_clock;
    // Started before the window is built, so that and the first round count towards the minutes
    // asked for. A steady clock is not moved by changes of the system time.
    const Clock::time_point started = Clock::now();
    const auto minutesSince = [](Clock::time_point from) {
        return std::chrono::duration<double, std::ratio<60>>(Clock::now() - from).count();
    };

    // Taken with the application up but no player yet; the difference to the next measurement is
    // what the player and its window cost.
    const MemoryFigures atStart = measureMemory();
    LongPlayer player(20240611u);
    const MemoryFigures windowUp = measureMemory();

    std::printf("knowledge base: filled cells per column");
    int total = 0;
    // The figures are indexed by the column number itself, from 1.
    for (int col = 1; col <= 17; ++col) {
        std::printf(" %d", player.filledPerColumn()[static_cast<std::size_t>(col)]);
        total += player.filledPerColumn()[static_cast<std::size_t>(col)];
    }
    std::printf(" (%d)\n", total);

    // Played whatever the limit, and counted: "longplay 1" plays this round only. The memory after
    // it is the base for the growth reported at the end.
    player.playRound();
    const MemoryFigures afterWarmUp = measureMemory();
    const double warmUpMinutes = minutesSince(started);
    std::printf("round %4d  %7.2f min  resident %8.2f MB  heap %8.2f MB  faults %lld\n", player.rounds(),
                warmUpMinutes, megabytes(afterWarmUp.residentBytes), megabytes(afterWarmUp.heapInUse),
                player.faultCount());
    // Output to a file or pipe is buffered; flushing shows each round at once and keeps the line
    // should a later round crash.
    std::fflush(stdout);

    // Stands in when there is no second round, so that the last growth figure is still defined.
    MemoryFigures afterSecond = afterWarmUp;
    const auto more = [&] {
        // Asked only between rounds, so a run by minutes finishes its current round and can last
        // longer than the limit.
        return byMinutes ? minutesSince(started) < static_cast<double>(value) : player.rounds() < value;
    };
    while (more()) {
        player.playRound();
        const MemoryFigures now = measureMemory();
        if (player.rounds() == 2)
            afterSecond = now;
        std::printf("round %4d  %7.2f min  resident %8.2f MB  heap %8.2f MB  faults %lld\n", player.rounds(),
                    minutesSince(started), megabytes(now.residentBytes), megabytes(now.heapInUse),
                    player.faultCount());
        std::fflush(stdout);
    }
    const MemoryFigures atEnd = measureMemory();
    const double minutes = minutesSince(started);

    const PlayTally& t = player.tally();
    std::printf("\ngames played per setting (rows: game type / level, columns: time mode 0 1 2)\n");
    const char* const levelNames[] = {"tutorial", "easy", "medium", "hard"};
    for (int type = 0; type <= 1; ++type) {
        // Levels start at -1 for the tutorial, hence the + 1 in the index of the names. Two types,
        // four levels and three time modes make 24 settings, as many as a round has games.
        for (int level = -1; level <= 2; ++level) {
            std::printf("  %-5s %-9s", type == 0 ? "tree" : "table", levelNames[level + 1]);
            for (int mode = 0; mode <= 2; ++mode)
                std::printf(" %6d", t.gamesOf({type, level, mode}));
            std::printf("\n");
        }
    }
    std::printf("rounds %d, games %lld, answers %lld (%lld right), clock ticks %lld\n", player.rounds(),
                t.gamesPlayed, t.answers, t.rightAnswers, t.ticks);
    std::printf("timed games ended by time %lld, by the list %lld (%lld of them with 0 seconds left)\n", t.timeUps,
                t.timedListEnds, t.listEndsAtZero);
    std::printf("minutes %.2f, games per minute %.1f, answers per second %.1f\n", minutes,
                static_cast<double>(t.gamesPlayed) / minutes, static_cast<double>(t.answers) / (minutes * 60.0));
    printMemory("at start", atStart);
    printMemory("window shown", windowUp);
    printMemory("after warm-up (round 1)", afterWarmUp);
    if (player.rounds() >= 2)
        printMemory("after round 2", afterSecond);
    printMemory("at the end", atEnd);
    // Converted to double before subtracting, as memory may shrink: megabytes() takes an unsigned
    // count, in which a negative difference would become a huge one.
    std::printf("growth after warm-up: resident %+.2f MB, heap in use %+.2f MB (after round 2: %+.2f MB)\n",
                (static_cast<double>(atEnd.residentBytes) - static_cast<double>(afterWarmUp.residentBytes)) / 1048576.0,
                (static_cast<double>(atEnd.heapInUse) - static_cast<double>(afterWarmUp.heapInUse)) / 1048576.0,
                (static_cast<double>(atEnd.heapInUse) - static_cast<double>(afterSecond.heapInUse)) / 1048576.0);

    std::printf("faults %lld\n", player.faultCount());
    for (const std::string& f : player.faults())
        std::printf("  %s\n", f.c_str());
    // A single fault makes the run fail for a calling script.
    return player.faultCount() == 0 ? 0 : 1;
}
