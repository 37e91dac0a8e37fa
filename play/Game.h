// SPDX-License-Identifier: GPL-3.0-or-later
// The game engine: the settings of a game, its running state and time budget, the random question
// list and the row lists of the property table. It never touches a widget.
#pragma once

#include "Element.h"
#include "KnowledgeBase.h"
#include "RandomSource.h"
#include "Settings.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

class Game {
public:
    static constexpr int QuestionSlots = 200;
    static constexpr int ListEntries = 34;
    static constexpr int MediumQuestions = 93;
    static constexpr int HardQuestions = 156;
    // Columns and rows that questions are drawn from.
    static constexpr int GameColumns = 17;
    static constexpr int GameRows = Element::Count;
    static_assert(GameColumns == LastStartColumn, "a game starts in a column that questions come from");

    struct Question {
        int Column = 0;
        int Row = 0;
    };
    // One line of the property table: the row shown and its raw cell.
    struct ListEntry {
        int Row = 0;
        std::string Text;
    };

    // Seconds of the calendar clock; the question list is seeded from it.
    using SecondsClock = std::function<std::int64_t()>;
    static std::int64_t systemSeconds();

    // dbase and random are not owned.
    Game(const KnowledgeBase* dbase, RandomSource& random, SecondsClock clock = systemSeconds);

    // The setting types are written ::TimeMode and so on in this class: the members of the same
    // names hide them.
    void SetTimeMode(::TimeMode m) { TimeMode = m; }
    ::TimeMode GetTimeMode() const { return TimeMode; }
    void SetGameType(::GameType t) { GameType = t; }
    ::GameType GetGameType() const { return GameType; }
    void SetRunning(bool r) { Running = r; }
    bool IsRunning() const { return Running; }
    // A change of start column stops a game in progress, even to the same column.
    void SetStartColumn(int c)
    {
        Running = false;
        StartColumn = c;
    }
    int GetStartColumn() const { return StartColumn; }
    void SetLevel(::Level l) { Level = l; }
    ::Level GetLevel() const { return Level; }
    void SetPoints(int p) { Points = p; }
    int GetPoints() const { return Points; }
    void AddPoint() { ++Points; }

    // The time budget in seconds for the current game type, level and time mode.
    int TimeBudget() const;

    int MakeQuestionList();
    // Takes the questions as given (a drill) instead of drawing them: at most QuestionSlots - 1,
    // each in a question column and row. Returns how many were taken.
    int TakeQuestions(const std::vector<Question>& questions);
    int NextQuestion(int& column, int& row);

    int MakeSortedList(int column);
    int MakeShuffledList(int column);
    // The row shown on table line position; 0 past the current list.
    int GetListRow(int position) const;
    // How many positions the current list has (1..ListLength()).
    int ListLength() const { return listLength_; }

    int StartColumn = 1;
    std::array<Question, QuestionSlots> QuestionList{};
    std::array<ListEntry, ListEntries> RandomList{};
    ::TimeMode TimeMode = ::TimeMode::NoLimit;
    int QuestionIndex = 0;
    int QuestionCount = 0;
    bool Running = false;
    const KnowledgeBase* DBase;
    int SecondsLeft = 0;
    ::GameType GameType = ::GameType::FindPath;
    int Points = 0;
    ::Level Level = ::Level::Easy;

private:
    int fillListFrom(int column, const std::array<int, GameRows>& rows);

    RandomSource& random_;
    SecondsClock clock_;
    // The property table's shuffle has its own generator with a fixed seed, so every run shows the
    // same sequence of orders, and remembers its last column so a redraw keeps the order.
    std::mt19937 shuffleRandom_{20021};
    std::optional<int> shuffledColumn_;
    int shuffledCount_ = 0;
    int listLength_ = 0;
};
