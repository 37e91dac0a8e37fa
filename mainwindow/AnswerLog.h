// SPDX-License-Identifier: GPL-3.0-or-later
// What the player answered: every judged answer is appended to the answer journal and, unless it
// was given in the tutorial, goes into the learning history, which is saved at once so that a
// crash loses nothing; the misses of the running game are kept for its review, which can take a
// miss back as a slip of the mouse.
#pragma once

#include "AnswerJournal.h"
#include "LearningHistory.h"
#include "SaveFailureNotice.h"
#include "Settings.h"

#include <QDateTime>
#include <QElapsedTimer>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class KnowledgeBase;
class LineList;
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
    // not be read is then said once in the debug list, and a problem of the file once to the
    // player. The journal (antworten.tsv) lies beside the history.
    AnswerLog(QWidget* parent, std::string historyPath, LineList& debug);

    // A new game starts with no answers.
    void startGame()
    {
        misses_.clear();
        missAnswers_.clear();
        gameAnswers_.clear();
        cellsBefore_.clear();
        answered_ = 0;
    }
    // The window shows a question now: its answer's time is measured from here.
    void questionShown() { sinceQuestion_.start(); }
    // One judged answer to the question of (column, askedRow); chosenRow is the player's choice.
    void record(const KnowledgeBase& base, const Miss& answer, bool right, AnswerMode mode, const QDateTime& when);

    const std::vector<Miss>& misses() const { return misses_; }
    // Whether the game's miss (an index into misses()) went into the learning history.
    bool graded(std::size_t miss) const;
    // The player says the game's miss was a slip of the mouse: the learning history takes it back,
    // as if it had not been given, and the journal records the correction. False, and nothing
    // changes, for a miss that is not graded or was taken back already.
    bool takeBack(std::size_t miss, const QDateTime& now);
    // The answers of the game so far, right and wrong.
    int answered() const { return answered_; }
    const LearningHistory& history();
    const AnswerJournal& journal() const { return journal_; }

    // Where the notices go that the history or the journal could not be saved (message boxes by
    // default).
    void setSaveNotice(const SaveFailureNotice::Show& show)
    {
        saveNotice_.setShow(show);
        journalNotice_.setShow(show);
    }
    // Where the notice of a history file with a problem goes (a message box by default).
    using LoadNotice = std::function<void(const QString& message)>;
    void setLoadNotice(LoadNotice show) { loadNotice_ = std::move(show); }

private:
    void loadOnce();
    // Builds the history anew from the journal and saves it; false without a journal.
    bool rebuildFromJournal();
    // Adds the cells that only the journal knows (the lines the damaged file lost) and saves.
    void fillInFromJournal();
    void tellLoadProblem(const QString& message);
    void save();
    void takeInOtherSaves();
    // Takes in another instance's saves, changes the history and saves it, as one step against
    // another instance doing the same.
    void changeAndSave(const std::function<void()>& change);

    QWidget* parent_;
    LineList& debug_;
    bool loaded_ = false;
    // The last save of the history failed: memory holds answers the file lacks.
    bool unsaved_ = false;
    LearningHistory history_;
    AnswerJournal journal_;
    SaveFailureNotice saveNotice_;
    SaveFailureNotice journalNotice_;
    LoadNotice loadNotice_;
    QElapsedTimer sinceQuestion_;
    std::vector<Miss> misses_;
    // The running game's answers in the order given, and for each miss the index of its answer.
    struct GameAnswer {
        CellKey key;
        bool right = false;
        QDateTime when;
        bool graded = false;
        bool takenBack = false;
    };
    std::vector<GameAnswer> gameAnswers_;
    std::vector<std::size_t> missAnswers_;
    // Each cell the game graded, as the history held it before the game's first answer to it
    // (nullopt: never asked), so that an answer taken back leaves the cell as if never given.
    std::vector<std::pair<CellKey, std::optional<CellRecord>>> cellsBefore_;
    int answered_ = 0;
};
