// SPDX-License-Identifier: GPL-3.0-or-later
// Many whole games through the real main window: every game type, level and time mode, each
// game's result checked, and the memory read after a warm-up round and at the end.
#include "LongPlayer.h"

#include <cstdint>
#include <iostream>

namespace {

// Under AddressSanitizer freed memory waits in a quarantine and the allocator's own figures are
// empty, so growth says nothing there; LeakSanitizer checks for leaks in that run instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool MemoryMeasurable = false;
#else
constexpr bool MemoryMeasurable = true;
#endif

constexpr int Rounds = 4;
// Resident memory may grow a little as caches fill; a leak of a picture or a panel per game
// would pass this within the rounds played here.
constexpr std::int64_t ResidentBound = 20 * 1024 * 1024;
// The heap in use between the second and the last round: the same games again must not keep
// more than noise.
constexpr std::int64_t HeapBound = 3 * 1024 * 1024;

std::int64_t growth(std::uint64_t from, std::uint64_t to)
{
    return static_cast<std::int64_t>(to) - static_cast<std::int64_t>(from);
}

double megabytes(std::uint64_t bytes)
{
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

TEST(LongPlay, EveryKindOfGameEndsWithItsResultAndMemoryStaysLevel)
{
    LongPlayer player(20240611u);
    player.playRound();
    const MemoryFigures afterWarmUp = measureMemory();
    player.playRound();
    const MemoryFigures afterSecond = measureMemory();
    while (player.rounds() < Rounds)
        player.playRound();
    const MemoryFigures atEnd = measureMemory();

    for (const std::string& f : player.faults())
        ADD_FAILURE() << f;
    EXPECT_EQ(player.faultCount(), 0);

    const PlayTally& tally = player.tally();
    for (const GameSettings& s : LongPlayer::allSettings())
        EXPECT_EQ(tally.gamesOf(s), Rounds) << "game type " << s.gameType << ", level " << s.level
                                            << ", time mode " << s.timeMode;
    // Both ends of a timed game were reached and checked.
    EXPECT_GT(tally.timeUps, 0);
    EXPECT_GT(tally.timedListEnds, 0);
    EXPECT_GT(tally.rightAnswers, 0);
    EXPECT_LT(tally.rightAnswers, tally.answers);

    std::cout << "games " << tally.gamesPlayed << ", answers " << tally.answers << " (" << tally.rightAnswers
              << " right), ticks " << tally.ticks << ", timed games ended by time " << tally.timeUps
              << ", by the list " << tally.timedListEnds << "\n"
              << "resident MB after warm-up " << megabytes(afterWarmUp.residentBytes) << ", after round 2 "
              << megabytes(afterSecond.residentBytes) << ", at the end " << megabytes(atEnd.residentBytes) << "\n"
              << "heap in use MB after warm-up " << megabytes(afterWarmUp.heapInUse) << ", after round 2 "
              << megabytes(afterSecond.heapInUse) << ", at the end " << megabytes(atEnd.heapInUse) << std::endl;
    if (MemoryMeasurable) {
        EXPECT_LT(growth(afterWarmUp.residentBytes, atEnd.residentBytes), ResidentBound);
        EXPECT_LT(growth(afterSecond.heapInUse, atEnd.heapInUse), HeapBound);
    }
}

} // namespace
