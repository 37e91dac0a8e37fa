// SPDX-License-Identifier: GPL-3.0-or-later
// A player that plays whole games through the real main window, one after the other, in every
// game type, level and time mode, with the shipped knowledge base: it sets the game up through
// the menu, clicks the falcon, answers on the tree or in the table, right or wrong by a seeded
// choice, lets the clock run between answers and checks what each game hands to the high-score
// dialog. It also reads the process's memory so that long runs can show it stays level.
#pragma once

#include "MainWindowFixture.h"

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

// The process's resident memory and the heap in use, in bytes.
struct MemoryFigures {
    std::uint64_t residentBytes = 0;
    std::uint64_t heapInUse = 0;
};
MemoryFigures measureMemory();

// One combination of the settings a game is played with.
struct GameSettings {
    int gameType = 0;  // 0 tree, 1 table
    int level = 0;     // -1 tutorial, 0, 1, 2
    int timeMode = 0;  // 0 no limit, 1 enough time, 2 too little
};

// What the player has done so far.
struct PlayTally {
    static constexpr int Types = 2;
    static constexpr int Levels = 4;  // index level + 1
    static constexpr int TimeModes = 3;

    int& games(const GameSettings& s)
    {
        return perSetting[static_cast<std::size_t>(s.gameType)][static_cast<std::size_t>(s.level + 1)]
                         [static_cast<std::size_t>(s.timeMode)];
    }
    int gamesOf(const GameSettings& s) const
    {
        return perSetting[static_cast<std::size_t>(s.gameType)][static_cast<std::size_t>(s.level + 1)]
                         [static_cast<std::size_t>(s.timeMode)];
    }

    std::array<std::array<std::array<int, TimeModes>, Levels>, Types> perSetting{};
    long long gamesPlayed = 0;
    long long answers = 0;
    long long rightAnswers = 0;
    long long ticks = 0;
    // Timed games (outside the tutorial) by the way they ended.
    long long timeUps = 0;
    long long timedListEnds = 0;
    // Timed games whose list ended with exactly 0 seconds left.
    long long listEndsAtZero = 0;
};

class LongPlayer {
public:
    explicit LongPlayer(std::uint32_t seed);
    ~LongPlayer();
    LongPlayer(const LongPlayer&) = delete;
    LongPlayer& operator=(const LongPlayer&) = delete;

    // Every one of the 24 combinations once, in an order shuffled anew for every round.
    void playRound();

    const PlayTally& tally() const { return tally_; }
    int rounds() const { return round_; }
    // Every wrong result found, with the game it happened in; faultCount counts also those
    // that were not kept once the list was full.
    const std::vector<std::string>& faults() const { return faults_; }
    long long faultCount() const { return faultCount_; }
    // The filled cells of each column 1..17 of the knowledge base, as the player counted them.
    const std::array<int, 18>& filledPerColumn() const { return filled_; }

    static std::vector<GameSettings> allSettings();

private:
    struct GameState;

    void playGame(const GameSettings& settings);
    void chooseSettings(const GameSettings& settings, int column);
    int pickStartColumn();
    int expectedQuestions(const GameSettings& settings, int column) const;
    static int timeBudget(const GameSettings& settings);
    void tickAndFollow(GameState& g);
    bool answer(GameState& g, bool wantRight);
    bool answerOnTree(bool wantRight);
    bool answerInTable(GameState& g, bool wantRight);
    bool sameAnswer(int column, int row, int asked) const;
    void settle();
    void findTreePoints();
    void fault(const std::string& what);
    void check(bool ok, const std::string& what)
    {
        if (!ok)
            fault(what);
    }
    int uniform(int low, int high);

    std::mt19937 random_;
    GameFolder folder_;  // first: the window reads from the working directory it sets
    std::unique_ptr<Window> window_;
    std::array<QPoint, 33> treePoints_{};
    std::array<int, 18> filled_{};
    int totalFilled_ = 0;
    std::vector<int> columnsWithQuestions_;
    PlayTally tally_;
    int round_ = 0;
    std::string context_;
    std::vector<std::string> faults_;
    long long faultCount_ = 0;
    // Reused from answer to answer.
    std::vector<int> rightChoices_;
    std::vector<int> wrongChoices_;
};
