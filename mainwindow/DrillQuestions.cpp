#include "DrillQuestions.h"

#include "DrillOrder.h"
#include "KnowledgeBase.h"
#include "LearningHistory.h"

#include <algorithm>

std::vector<Game::Question> drillQuestions(const KnowledgeBase& base, const LearningHistory& history,
                                           const QDateTime& now, std::size_t limit)
{
    // Cells of the history whose knowledge-base cell is gone have no candidate: they are left out
    // of the drill and kept in the file.
    std::vector<Game::Question> cells;
    std::vector<DrillCandidate> candidates;
    const int columns = std::min(base.ColumnCount, Game::GameColumns);
    for (int column = 1; column <= columns; ++column) {
        for (int row = 1; row <= Game::GameRows; ++row) {
            if (base.GetCell(column, row) == KnowledgeBase::NoValue)
                continue;
            DrillCandidate candidate;
            candidate.id = static_cast<int>(cells.size());
            if (const CellRecord* record = history.find(cellKeyOf(base, column, row))) {
                candidate.asked = record->asked > 0;
                candidate.timesAsked = record->asked;
                candidate.timesRight = record->right;
                candidate.memory = record->memory;
                candidate.daysSinceLast = daysSinceLastAnswer(*record, now);
            }
            cells.push_back({column, row});
            candidates.push_back(candidate);
        }
    }
    std::vector<Game::Question> questions;
    for (const int id : drillOrder(candidates, Fsrs(), limit))
        questions.push_back(cells[static_cast<std::size_t>(id)]);
    return questions;
}
