// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of play without a window: scoring by level and mode, the order of questions, the game
// clock, the drill, answers refused when no game runs, and which settings stop a game.
#include "KbFileBuilder.h"
#include "PlaySession.h"
#include "SettingsPrinting.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A session over a knowledge base built for the test: every cell of columns 1..3 filled and
// distinct, column 4 empty, and rows 5 and 6 of column 3 holding the same answer.
struct Table {
    TempDir dir;
    KnowledgeBase db;
    RandomSource random;
    PlaySession session;

    Table()
        : db(nullptr, dir.write("Kabb.odb", KbFileBuilder(4).fill(1, 1, 32).fill(2, 1, 32).fill(3, 1, 32)
                                                 .cell(3, 6, "c3r5").text()))
        , session(db, random, [] { return std::int64_t{1}; })
    {
    }

    void set(Level level, TimeMode timeMode = TimeMode::NoLimit, int startColumn = 1)
    {
        Settings s = session.settings();
        s.level = level;
        s.timeMode = timeMode;
        s.startColumn = startColumn;
        session.apply(s);
    }

    // The row of another cell than the asked one's.
    int wrongRow() const { return session.question().Row % 32 + 1; }
};

using Kind = PlaySession::ClockTick::Kind;

TEST(PlaySession, ScoresRightAnswersButNotInTheTutorialOrForAMiss)
{
    struct Case {
        const char* name;
        Level level;
        bool drill;
        PlayMode mode;
        int pointsAfterTwoRightAndOneWrong;
        bool keepsScores;
    };
    const Case cases[] = {
        {"tutorial", Level::Tutorial, false, PlayMode::Tutorial, 0, false},
        {"easy", Level::Easy, false, PlayMode::Scored, 2, true},
        {"medium", Level::Medium, false, PlayMode::Scored, 2, true},
        {"hard", Level::Hard, false, PlayMode::Scored, 2, true},
        {"drill at the easy level", Level::Easy, true, PlayMode::Drill, 2, false},
        {"drill set to the tutorial", Level::Tutorial, true, PlayMode::Drill, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Table t;
        t.set(c.level);
        const int total = c.drill ? t.session.startDrill({{1, 1}, {1, 2}, {1, 3}, {2, 4}}) : t.session.start();
        ASSERT_GT(total, 3);
        EXPECT_EQ(t.session.mode(), c.mode);
        EXPECT_EQ(t.session.keepsScores(), c.keepsScores);
        EXPECT_EQ(t.session.points(), 0);
        for (const bool right : {true, false, true}) {
            const auto verdict = t.session.answer(right ? t.session.question().Row : t.wrongRow());
            ASSERT_TRUE(verdict);
            EXPECT_EQ(verdict->right, right);
        }
        EXPECT_EQ(t.session.points(), c.pointsAfterTwoRightAndOneWrong);
    }
}

TEST(PlaySession, AnotherRowWithTheSameCellIsRightToo)
{
    Table t;
    ASSERT_EQ(t.session.startDrill({{3, 5}, {3, 6}}), 2);
    const auto first = t.session.answer(6);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->right);
    EXPECT_EQ(first->asked.Row, 5);
    EXPECT_EQ(first->chosen, 6);
    EXPECT_TRUE(t.session.answer(5)->right);
}

// The session asks the engine's list in order, says when the column changes, and ends after the
// last question.
TEST(PlaySession, AsksTheQuestionListInOrderAndEndsAfterTheLast)
{
    Table t;
    t.set(Level::Medium);
    const int total = t.session.start();
    ASSERT_EQ(total, Game::MediumQuestions);
    const Game& game = t.session.game();
    int columnChanges = 0;
    for (int k = 1; k <= total; ++k) {
        const Game::Question asked = t.session.question();
        EXPECT_EQ(asked.Column, game.QuestionList[k].Column) << k;
        EXPECT_EQ(asked.Row, game.QuestionList[k].Row) << k;
        EXPECT_EQ(t.session.questionsLeft(), total - k);
        const auto verdict = t.session.answer(asked.Row);
        ASSERT_TRUE(verdict);
        EXPECT_EQ(verdict->asked.Row, asked.Row);
        if (k < total) {
            EXPECT_EQ(verdict->end, GameEnd::None);
            EXPECT_TRUE(t.session.running());
            EXPECT_EQ(verdict->columnChanged, game.QuestionList[k + 1].Column != asked.Column) << k;
            columnChanges += verdict->columnChanged ? 1 : 0;
        } else {
            EXPECT_EQ(verdict->end, GameEnd::QuestionsDone);
            EXPECT_FALSE(t.session.running());
        }
    }
    // 93 questions over columns of 32: the game crosses into a second and a third column.
    EXPECT_EQ(columnChanges, 2);
    EXPECT_EQ(t.session.points(), total);
}

TEST(PlaySession, ADrillAsksItsQuestionsInTheirOrderWithoutThoseOutsideTheGame)
{
    Table t;
    const std::vector<Game::Question> drill{{2, 7}, {0, 3}, {1, 32}, {3, 33}, {2, 1}};
    ASSERT_EQ(t.session.startDrill(drill), 3);
    std::vector<std::pair<int, int>> asked;
    while (t.session.running()) {
        asked.emplace_back(t.session.question().Column, t.session.question().Row);
        t.session.answer(t.wrongRow());
    }
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{2, 7}, {1, 32}, {2, 1}}));
    EXPECT_EQ(t.session.points(), 0);
}

TEST(PlaySession, NoAnswerIsTakenWhileNoGameRuns)
{
    Table t;
    EXPECT_FALSE(t.session.answer(1)) << "before the first game";
    ASSERT_GT(t.session.start(), 0);
    t.session.stop();
    EXPECT_FALSE(t.session.answer(t.session.question().Row)) << "after a stop";
    EXPECT_EQ(t.session.points(), 0);

    t.set(Level::Easy, TimeMode::NoLimit, 4);
    EXPECT_EQ(t.session.start(), 0) << "an empty column starts no game";
    EXPECT_FALSE(t.session.running());
    EXPECT_FALSE(t.session.answer(1));
}

// The easy tree game with too little time has 64 seconds: 64 ticks count down to 0, the tick
// after 0 ends the game, and then the clock is idle.
TEST(PlaySession, TimeIsUpOnTheTickAfterZero)
{
    Table t;
    t.set(Level::Easy, TimeMode::Tight);
    ASSERT_GT(t.session.start(), 0);
    ASSERT_EQ(t.session.secondsLeft(), 64);
    EXPECT_TRUE(t.session.clockRuns());
    EXPECT_TRUE(t.session.timeBarShown());
    for (int left = 63; left >= 0; --left) {
        const PlaySession::ClockTick tick = t.session.tick();
        ASSERT_EQ(tick.kind, Kind::Second);
        ASSERT_EQ(tick.seconds, left);
    }
    EXPECT_TRUE(t.session.running());
    EXPECT_EQ(t.session.tick().kind, Kind::TimeUp);
    EXPECT_FALSE(t.session.running());
    EXPECT_FALSE(t.session.clockRuns());
    EXPECT_EQ(t.session.tick().kind, Kind::Idle);
}

TEST(PlaySession, WhichGamesHaveAClock)
{
    struct Case {
        const char* name;
        Level level;
        TimeMode timeMode;
        bool drill;
        bool clockRuns, timeBarShown;
        Kind firstTick;
    };
    const Case cases[] = {
        {"no limit", Level::Easy, TimeMode::NoLimit, false, false, false, Kind::Idle},
        {"enough time", Level::Hard, TimeMode::Generous, false, true, true, Kind::Second},
        {"tutorial without limit", Level::Tutorial, TimeMode::NoLimit, false, true, false, Kind::TutorialSecond},
        {"tutorial with a limit", Level::Tutorial, TimeMode::Tight, false, true, false, Kind::TutorialSecond},
        {"drill with a limit", Level::Easy, TimeMode::Tight, true, false, false, Kind::Idle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Table t;
        t.set(c.level, c.timeMode);
        ASSERT_GT(c.drill ? t.session.startDrill({{1, 1}, {1, 2}}) : t.session.start(), 0);
        EXPECT_EQ(t.session.clockRuns(), c.clockRuns);
        EXPECT_EQ(t.session.timeBarShown(), c.timeBarShown);
        EXPECT_EQ(t.session.tick().kind, c.firstTick);
        EXPECT_TRUE(t.session.running());
    }
}

// The tutorial counts its seconds up from 1, and a new game counts from 1 again.
TEST(PlaySession, TheTutorialCountsItsSecondsFromEachStart)
{
    Table t;
    t.set(Level::Tutorial);
    ASSERT_GT(t.session.start(), 0);
    for (int second = 1; second <= 3; ++second)
        EXPECT_EQ(t.session.tick().seconds, second);
    ASSERT_GT(t.session.start(), 0);
    EXPECT_EQ(t.session.tick().seconds, 1);
}

// Switching a sound, the highlight, the shading or the review mid-game leaves the game and the
// seconds it has left alone; a new game type, level, time or start column stops it, and the clock
// is full for the next game.
TEST(PlaySession, OnlySettingsOfPlayStopAGameAndRefillItsClock)
{
    struct Case {
        const char* name;
        void (*change)(Settings&);
        bool stops;
        int secondsAfter;
    };
    const Case cases[] = {
        {"sounds", [](Settings& s) { s.soundBits = 0; }, false, 54},
        {"highlight", [](Settings& s) { s.highlight = !s.highlight; }, false, 54},
        {"last path", [](Settings& s) { s.lastPath = !s.lastPath; }, false, 54},
        {"shading", [](Settings& s) { s.shade = !s.shade; }, false, 54},
        {"review", [](Settings& s) { s.review = !s.review; }, false, 54},
        {"block ambiguity", [](Settings& s) { s.blockAmbiguity = !s.blockAmbiguity; }, false, 54},
        {"nothing", [](Settings&) {}, false, 54},
        {"game type", [](Settings& s) { s.gameType = GameType::FindProperty; }, true, 128},
        {"level", [](Settings& s) { s.level = Level::Medium; }, true, 186},
        {"time", [](Settings& s) { s.timeMode = TimeMode::Generous; }, true, 112},
        {"start column", [](Settings& s) { s.startColumn = 2; }, true, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Table t;
        t.set(Level::Easy, TimeMode::Tight);
        ASSERT_GT(t.session.start(), 0);
        for (int k = 0; k < 10; ++k)
            t.session.tick();
        Settings changed = t.session.settings();
        c.change(changed);
        t.session.apply(changed);
        EXPECT_EQ(t.session.settings(), changed);
        EXPECT_EQ(t.session.running(), !c.stops);
        EXPECT_EQ(t.session.secondsLeft(), c.secondsAfter);
    }
}

TEST(PlaySession, AStopRefillsTheClockAndAStartDoesToo)
{
    Table t;
    t.set(Level::Easy, TimeMode::Tight);
    ASSERT_GT(t.session.start(), 0);
    t.session.tick();
    t.session.stop();
    EXPECT_FALSE(t.session.running());
    EXPECT_EQ(t.session.secondsLeft(), 64);
    EXPECT_EQ(t.session.tick().kind, Kind::Idle);
    ASSERT_GT(t.session.start(), 0);
    for (int k = 0; k < 70; ++k)
        t.session.tick();
    ASSERT_FALSE(t.session.running());
    ASSERT_GT(t.session.start(), 0);
    EXPECT_EQ(t.session.secondsLeft(), 64);
    EXPECT_EQ(t.session.points(), 0);
}

} // namespace
