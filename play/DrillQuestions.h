// SPDX-License-Identifier: GPL-3.0-or-later
// The questions of "Schwächen üben": the cells the scheduler finds due, then the often missed, then
// the never asked, over every column that questions come from, asked in a shuffled order.
#pragma once

#include "Game.h"
#include "Settings.h"

#include <QDateTime>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class AnswerJournal;
class KnowledgeBase;
class LearningHistory;
class RandomSource;

constexpr std::size_t DrillQuestionCount = 20;

// What the player chose for drills: every column or one (0: every column), and how many cells
// never asked may still come in.
struct DrillScope {
    int onlyColumn = 0;
    std::size_t maxNew = SIZE_MAX;
};

// The scope the settings give: the start column unless the player chose every column, and new
// cells while today's allowance lasts (newToday of them were answered first today).
DrillScope drillScopeOf(const Settings& settings, int newToday);

// The cells a drill asks, in the scheduler's order (drillOrder): due, often missed, new (those of
// the start column first). Cells answered in the last ten minutes rest.
std::vector<Game::Question> drillCells(const KnowledgeBase& base, const LearningHistory& history,
                                       const QDateTime& now, int startColumn, std::size_t limit = DrillQuestionCount,
                                       const DrillScope& scope = {});

// The same cells in a shuffled order, drawn from random: where a question stands says nothing of
// its cell (in the scheduler's order a drill from an empty history would ask sphere 1, 2, 3 …).
std::vector<Game::Question> drillQuestions(const KnowledgeBase& base, const LearningHistory& history,
                                           const QDateTime& now, int startColumn, RandomSource& random,
                                           std::size_t limit = DrillQuestionCount, const DrillScope& scope = {});

// When the first cell of the knowledge base that a drill now leaves out comes into it (falls due,
// or stops resting), at the offset or in the time zone of now; nothing when none will without
// another answer. A last answer after now counts as given now.
std::optional<QDateTime> nextDrillTime(const KnowledgeBase& base, const LearningHistory& history, const QDateTime& now,
                                       const DrillScope& scope = {});
// How many cells had their first graded answer on now's local day, by the journal: what the
// drill's new cells of the day have used up.
int cellsFirstAnsweredToday(const AnswerJournal& journal, const QDateTime& now);

// The question box's second line when there is nothing to drill (Windows-1252):
// "Nichts fällig.||Nächste Wiederholung: heute 18:40" (two lines), a date when not today
// ("…: 17.12.2026 09:15"), the minute rounded up so that the cell is due by then.
std::string nothingToDrillText(const std::optional<QDateTime>& next, const QDateTime& now);
