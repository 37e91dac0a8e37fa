// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of the "Verlauf": what the player answered day by day, how often a cell that was due
// was still known, how many cells were known on each day, and how many fall due in the days ahead.
// Computed from the answer journal, the learning history and the knowledge base at a given time,
// without any widget; docs/learning.md ("Verlauf") describes each figure.
#pragma once

#include "AnswerJournal.h"
#include "LearningHistory.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <vector>

class KnowledgeBase;

struct DayAnswers {
    QDate day;
    int right = 0;
    int wrong = 0;

    int total() const { return right + wrong; }
};

// One column of the knowledge base.
struct ColumnFigures {
    QString title;
    // Graded answers of the last days given while the cell was due (its predicted recall below
    // the target), and how many of them were right.
    int dueAnswers = 0;
    int dueRight = 0;
    // Per day of the last days, oldest first: the column's cells known at the end of the day.
    std::vector<int> known;

    // The share of due answers that were right, 0..1; 0 without due answers.
    double retention() const { return dueAnswers > 0 ? static_cast<double>(dueRight) / dueAnswers : 0.0; }
};

struct DueDay {
    QDate day;
    int cells = 0;
};

struct Statistics {
    // The days looked back on, today included, and the days looked ahead, today first.
    static constexpr int PastDays = 30;
    static constexpr int ForecastDays = 14;

    // The local day of now.
    QDate today;
    // Graded answers that were not taken back as slips, over all the journal's days.
    int gradedAnswers = 0;
    // PastDays entries, oldest first, the last one today.
    std::vector<DayAnswers> answersPerDay;
    // One per column of the knowledge base, in its order.
    std::vector<ColumnFigures> columns;
    // PastDays entries, oldest first: the base's cells known at the end of each day (today: now).
    std::vector<int> knownPerDay;
    // The filled cells of the base, the most that can be known.
    int cells = 0;
    // ForecastDays entries, today first; cells overdue count today.
    std::vector<DueDay> forecast;

    // The first of the PastDays.
    QDate firstDay() const { return today.addDays(1 - PastDays); }
};

// A cell is known at a time when its predicted recall then is at least Fsrs::TargetRetention.
// The answers are taken in the journal's order, as AnswerJournal::replay passes them to the
// history: graded answers only, and none that the player took back as a slip. Answers to cells the
// base no longer holds count per day, but not per column, nor as known cells or in the forecast.
Statistics computeStatistics(const std::vector<JournalEntry>& entries, const LearningHistory& history,
    const KnowledgeBase& base, const QDateTime& now);

// The same from the journal's file; a file that cannot be read counts as empty.
Statistics computeStatistics(const AnswerJournal& journal, const LearningHistory& history,
    const KnowledgeBase& base, const QDateTime& now);
