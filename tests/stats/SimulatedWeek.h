// SPDX-License-Identifier: GPL-3.0-or-later
// A week of play made through the game's own code: every answer appended to the journal as the
// game appends it, and the graded ones recorded in the learning history. Each evening two games
// over a column each, and from the second day a drill of the cells due; an answer is right about as
// often as its cell's predicted recall says, a new cell about every other time. One answer is taken
// back as a slip, and the first evening's first game is a tutorial. Seeded: every run plays the
// same week.
#pragma once

#include "AnswerJournal.h"
#include "Fsrs.h"
#include "KnowledgeBase.h"
#include "LearningHistory.h"
#include "TempDir.h"

#include <QDateTime>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

class SimulatedWeek {
public:
    // A week up to now, in the knowledge base of the file; days 0 to 6 of it.
    SimulatedWeek(const std::string& kbFile, const QDateTime& now, int days = 7)
        : base_(nullptr, kbFile)
        , now_(now)
    {
        for (int day = days - 1; day >= 0; --day) {
            QDateTime when(now.date().addDays(-day), QTime(18, 30));
            const int evening = days - 1 - day;
            if (evening > 0)
                drill(when);
            game(1 + evening % 5, evening == 0 ? AnswerMode::Tutorial : AnswerMode::Easy, when);
            game(1 + (evening + 2) % 5, AnswerMode::Medium, when);
        }
    }

    const AnswerJournal& journal() const { return journal_; }
    const LearningHistory& history() const { return history_; }
    const KnowledgeBase& base() const { return base_; }
    const QDateTime& now() const { return now_; }
    // False when an append failed.
    bool written() const { return written_; }

private:
    void game(int column, AnswerMode mode, QDateTime& when)
    {
        std::vector<int> rows;
        for (int row = 1; row <= 32; ++row) {
            if (base_.GetCell(column, row) != KnowledgeBase::NoValue)
                rows.push_back(row);
        }
        std::shuffle(rows.begin(), rows.end(), random_);
        for (const int row : rows)
            ask(cellKeyOf(base_, column, row), mode, when);
    }

    // The cells due, the lowest recall first, at most 20.
    void drill(QDateTime& when)
    {
        std::vector<std::pair<double, CellKey>> due;
        for (const CellRecord& record : history_.records()) {
            const double recall = fsrs_.retrievability(record.memory, daysSinceLastAnswer(record, when));
            if (recall < Fsrs::TargetRetention)
                due.emplace_back(recall, record.key);
        }
        std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        due.resize(std::min<std::size_t>(due.size(), 20));
        for (const auto& [recall, key] : due)
            ask(key, AnswerMode::Drill, when);
    }

    void ask(const CellKey& key, AnswerMode mode, QDateTime& when)
    {
        const CellRecord* record = history_.find(key);
        const double recall = record && record->memory.stability > 0
            ? fsrs_.retrievability(record->memory, daysSinceLastAnswer(*record, when))
            : 0.5;
        const bool right = std::uniform_real_distribution<double>(0, 1)(random_) < recall * 0.97;
        const JournalAnswer answer{when, key, key.row, right, GameType::FindPath, mode,
            std::uniform_int_distribution<int>(900, 7000)(random_)};
        written_ = journal_.append(answer).ok() && written_;
        // The second evening's first miss was a click gone astray.
        if (!right && !slipTaken_ && when.date() > now_.date().addDays(-6) && isGraded(mode)) {
            slipTaken_ = true;
            written_ = journal_.append(JournalSlip{answer.when, key, when.addSecs(40)}).ok() && written_;
        } else if (isGraded(mode)) {
            history_.recordAnswer(key, right, when);
        }
        when = when.addSecs(std::uniform_int_distribution<int>(3, 12)(random_));
    }

    TempDir dir_;
    KnowledgeBase base_;
    LearningHistory history_{dir_.path("lernstand.tsv")};
    AnswerJournal journal_{dir_.path("antworten.tsv")};
    QDateTime now_;
    std::mt19937 random_{20261216};
    const Fsrs fsrs_;
    bool slipTaken_ = false;
    bool written_ = true;
};
