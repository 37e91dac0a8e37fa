// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of play, without widgets: the player's settings, the game that runs under them (a
// normal game, the tutorial "Lernmodus" or a drill), the question asked, the judging and scoring
// of answers, and the game clock. The window asks it and draws what it answers.
#pragma once

#include "AnswerJournal.h"
#include "Game.h"
#include "Settings.h"

#include <optional>
#include <vector>

class KnowledgeBase;
class RandomSource;

enum class PlayMode {
    Scored,    // a game of the level set, with points, clock and high scores
    Tutorial,  // "Lernmodus": no points, its clock counts up, no high scores
    Drill,     // "Schwächen üben": given questions, no clock, no high scores
};

enum class GameEnd {
    None,           // the game goes on
    QuestionsDone,  // every question was asked
    TimeUp,         // the clock ran out
};

class PlaySession {
public:
    // The knowledge base and the random source are not owned.
    PlaySession(const KnowledgeBase& db, RandomSource& random, Game::SecondsClock clock = Game::systemSeconds);

    const Settings& settings() const { return settings_; }
    // Takes new settings. A change of game type, level, time mode or start column stops a running
    // game; any other change (sounds, display, review) leaves the game and its clock alone.
    void apply(const Settings& settings);
    // Stops a running game; the clock is full again for the next one.
    void stop();
    // A play setting chosen from the menu (game type, time, level, start column) stops a running
    // game even when it stays as it was: the player asked for a fresh start.
    void choose(const Settings& settings);

    // Starts a game of the current settings, or a drill of the given questions. Returns how many
    // questions it asks; with none, no game starts.
    int start();
    int startDrill(const std::vector<Game::Question>& questions);

    bool running() const { return game_.IsRunning(); }
    // The kind of the game running or last started.
    PlayMode mode() const { return mode_; }
    bool drilling() const { return running() && mode_ == PlayMode::Drill; }
    // Whether the game started now (or running) earns points and enters the high scores.
    bool keepsScores() const;
    Game::Question question() const { return question_; }
    // Questions left after the current one.
    int questionsLeft() const { return questionsLeft_; }
    int points() const { return game_.GetPoints(); }
    // The points box counts the tutorial's seconds instead of points, and then has no caption.
    bool pointsCountSeconds() const { return settings_.level == Level::Tutorial; }
    // The high scores the menu shows: the tutorial keeps none, so those of the easy level.
    Level highScoreLevel() const;
    // Whether the hover shows what a click would choose: in the tutorial, and never in a drill,
    // which asks what the player knows.
    bool hoverShowsAnswer() const { return mode_ == PlayMode::Tutorial; }
    // How the game's answers are journaled: a drill as a drill whatever the level, any other
    // game by its level.
    AnswerMode answerMode() const;

    // The property table of the current question's column: its filled cells, shuffled when the
    // column's name asks for it (see TableLayout), else sorted. Returns how many lines list one.
    int listAnswers();
    // The lines 1..listedLines() of the table list a cell; only they are answers.
    int listedLines() const { return game_.ListLength(); }
    bool isListed(int line) const { return line >= 1 && line <= listedLines(); }
    // The row a listed line shows; 0 for any other line.
    int rowOfLine(int line) const { return game_.GetListRow(line); }

    // What an answer did: whether it was right, the points after it, and what comes next.
    struct Verdict {
        Game::Question asked;
        int chosen = 0;
        bool right = false;
        int points = 0;
        // The next question, unless the game ended.
        GameEnd end = GameEnd::None;
        bool columnChanged = false;
    };
    // Judges the element (1..32) or table row chosen for the current question and moves on to
    // the next. Nothing when no game runs: such a click is no answer.
    std::optional<Verdict> answer(int chosen);

    // One second of the game clock.
    struct ClockTick {
        enum class Kind {
            Idle,            // no clock runs now: stop the timer
            TutorialSecond,  // the tutorial counts its seconds up (shown as points)
            Second,          // one second less
            TimeUp,          // the time ran out: the game ended
        };
        Kind kind = Kind::Idle;
        // The tutorial's seconds, or the seconds left.
        int seconds = 0;
    };
    ClockTick tick();
    // Whether the clock should tick: a running game in the tutorial or with a time limit, not a drill.
    bool clockRuns() const;
    // Whether the time bar is shown: a time limit outside the tutorial, and no drill running.
    bool timeBarShown() const;
    int secondsLeft() const { return game_.SecondsLeft; }
    int timeBudget() const { return game_.TimeBudget(); }

    // The engine, for the property table's rows and the question count.
    const Game& game() const { return game_; }
    Game& game() { return game_; }

private:
    int begin(PlayMode mode, int questionTotal);
    // Two rows hold the same answer to the current question when their cells in its column match
    // in text and pictures; so other rows than the asked one can be right too.
    bool sameAnswer(int row) const;
    void refillClock() { game_.SecondsLeft = game_.TimeBudget(); }

    const KnowledgeBase& db_;
    Game game_;
    Settings settings_;
    PlayMode mode_ = PlayMode::Scored;
    Game::Question question_;
    int questionsLeft_ = 0;
    int tutorialSeconds_ = 0;
};
