// What the player answered: every judged answer goes into the learning history, which is saved at
// once so that a crash loses nothing; the misses of the running game are kept for its review.
#pragma once

#include "LearningHistory.h"
#include "SaveFailureNotice.h"
#include "Settings.h"

#include <string>
#include <vector>

class KnowledgeBase;
class LineList;
class QDateTime;
class QWidget;

class AnswerLog {
public:
    struct Miss {
        GameType gameType = GameType::FindPath;
        int column = 0;
        int askedRow = 0;
        int chosenRow = 0;
    };

    // The history is read when it is first needed, so that it never slows the start; what could
    // not be read is then said once in the debug list.
    AnswerLog(QWidget* parent, std::string historyPath, LineList& debug);

    // A new game starts with no answers.
    void startGame()
    {
        misses_.clear();
        answered_ = 0;
    }
    // One judged answer to the question of (column, askedRow); chosenRow is the player's choice.
    void record(const KnowledgeBase& base, const Miss& answer, bool right, const QDateTime& when);

    const std::vector<Miss>& misses() const { return misses_; }
    // The answers of the game so far, right and wrong.
    int answered() const { return answered_; }
    const LearningHistory& history();

    // Where the notice goes that the history could not be saved (a message box by default).
    void setSaveNotice(SaveFailureNotice::Show show) { saveNotice_.setShow(std::move(show)); }

private:
    void loadOnce();

    LineList& debug_;
    bool loaded_ = false;
    LearningHistory history_;
    SaveFailureNotice saveNotice_;
    std::vector<Miss> misses_;
    int answered_ = 0;
};
