// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlaySession.h"

#include "KnowledgeBase.h"
#include "TableLayout.h"

namespace {

bool sameGameSettings(const Settings& a, const Settings& b)
{
    return a.gameType == b.gameType && a.level == b.level && a.timeMode == b.timeMode
        && a.startColumn == b.startColumn;
}

} // namespace

PlaySession::PlaySession(const KnowledgeBase& db, RandomSource& random, Game::SecondsClock clock)
    : db_(db)
    , game_(&db, random, std::move(clock))
{
    apply(settings_);
    refillClock();
}

void PlaySession::apply(const Settings& settings)
{
    const bool stops = !sameGameSettings(settings, settings_);
    settings_ = settings;
    game_.SetGameType(settings.gameType);
    game_.SetLevel(settings.level);
    game_.SetTimeMode(settings.timeMode);
    // Setting the start column stops the engine's game, so it is set only when it changes.
    if (settings.startColumn != game_.GetStartColumn())
        game_.SetStartColumn(settings.startColumn);
    if (stops)
        stop();
}

void PlaySession::stop()
{
    game_.SetRunning(false);
    refillClock();
}

void PlaySession::choose(const Settings& settings)
{
    stop();
    apply(settings);
}

Level PlaySession::highScoreLevel() const
{
    return settings_.level == Level::Tutorial ? Level::Easy : settings_.level;
}

AnswerMode PlaySession::answerMode() const
{
    return mode_ == PlayMode::Drill ? AnswerMode::Drill : answerModeOf(settings_.level);
}

int PlaySession::listAnswers()
{
    const int column = question_.Column;
    return TableLayout(db_.GetColumnName(column), {}).shuffled() ? game_.MakeShuffledList(column)
                                                                 : game_.MakeSortedList(column);
}

bool PlaySession::keepsScores() const
{
    return mode_ == PlayMode::Scored;
}

int PlaySession::start()
{
    const PlayMode mode = settings_.level == Level::Tutorial ? PlayMode::Tutorial : PlayMode::Scored;
    return begin(mode, game_.MakeQuestionList());
}

int PlaySession::startDrill(const std::vector<Game::Question>& questions)
{
    return begin(PlayMode::Drill, game_.TakeQuestions(questions));
}

int PlaySession::begin(PlayMode mode, int questionTotal)
{
    mode_ = mode;
    game_.SetPoints(0);
    tutorialSeconds_ = 0;
    refillClock();
    game_.SetRunning(questionTotal > 0);
    question_ = {1, 1};
    if (questionTotal > 0)
        questionsLeft_ = game_.NextQuestion(question_.Column, question_.Row);
    return std::max(questionTotal, 0);
}

bool PlaySession::sameAnswer(int row) const
{
    return db_.GetCellText(question_.Column, row) == db_.GetCellText(question_.Column, question_.Row)
        && db_.GetCellMarkup(question_.Column, row) == db_.GetCellMarkup(question_.Column, question_.Row);
}

std::optional<PlaySession::Verdict> PlaySession::answer(int chosen)
{
    if (!running())
        return std::nullopt;
    Verdict verdict;
    verdict.asked = question_;
    verdict.chosen = chosen;
    verdict.right = sameAnswer(chosen);
    if (verdict.right && mode_ != PlayMode::Tutorial)
        game_.AddPoint();
    verdict.points = game_.GetPoints();

    Game::Question next;
    questionsLeft_ = game_.NextQuestion(next.Column, next.Row);
    if (questionsLeft_ < 0) {
        game_.SetRunning(false);
        verdict.end = GameEnd::QuestionsDone;
        return verdict;
    }
    verdict.columnChanged = next.Column != question_.Column;
    question_ = next;
    return verdict;
}

bool PlaySession::clockRuns() const
{
    return running() && mode_ != PlayMode::Drill
        && (mode_ == PlayMode::Tutorial || settings_.timeMode != TimeMode::NoLimit);
}

bool PlaySession::timeBarShown() const
{
    return settings_.timeMode != TimeMode::NoLimit && settings_.level != Level::Tutorial && !drilling();
}

PlaySession::ClockTick PlaySession::tick()
{
    if (!clockRuns())
        return {ClockTick::Kind::Idle, 0};
    if (mode_ == PlayMode::Tutorial)
        return {ClockTick::Kind::TutorialSecond, ++tutorialSeconds_};
    if (--game_.SecondsLeft >= 0)
        return {ClockTick::Kind::Second, game_.SecondsLeft};
    game_.SetRunning(false);
    return {ClockTick::Kind::TimeUp, game_.SecondsLeft};
}
