// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of the review: each miss of a game as the column, what was asked, what the player
// chose and the right answer, in the words and pictures of the knowledge base.
#pragma once

#include "AnswerLog.h"
#include "ElementLabel.h"
#include "ConfusionCounts.h"
#include "ReviewDialog.h"

#include <QPixmap>
#include <QString>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class KnowledgeBase;

// confusedBefore: how often each pair had been confused before the game (see confusionsBefore);
// each line's confusedBefore is taken from it.
std::vector<ReviewEntry> reviewEntries(const KnowledgeBase& base, const std::vector<AnswerLog::Miss>& misses,
                                       const CellPictures& pictures, const ConfusionCounts& confusedBefore = {});

// What the player had confused before the game: the counts of the journal, which already holds
// the game's answers, less the game's misses that count (graded(i) for misses[i]: not in the
// tutorial). The review opens before any of them can be taken back as a slip.
ConfusionCounts confusionsBefore(const KnowledgeBase& base, ConfusionCounts journal,
                                 const std::vector<AnswerLog::Miss>& misses,
                                 const std::function<bool(std::size_t miss)>& graded);
