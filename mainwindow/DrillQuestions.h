// The questions of "Schwächen üben": the cells the scheduler finds due, then the often missed, then
// the never asked, over every column that questions come from.
#pragma once

#include "Game.h"

#include <QDateTime>

#include <cstddef>
#include <vector>

class KnowledgeBase;
class LearningHistory;

constexpr std::size_t DrillQuestionCount = 20;

std::vector<Game::Question> drillQuestions(const KnowledgeBase& base, const LearningHistory& history,
                                           const QDateTime& now, std::size_t limit = DrillQuestionCount);
