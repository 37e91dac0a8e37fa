// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayRules.h"

int elementClicked(const Settings& settings, int underMouse, int lastHovered)
{
    return settings.lastPath && settings.highlight ? lastHovered : underMouse;
}

AnswerMarks answerMarks(GameType type, Level level, const PlaySession::Verdict& verdict)
{
    using Mark = AnswerMarks::Mark;
    const int asked = verdict.asked.Row;
    const int chosen = verdict.chosen;
    if (type == GameType::FindPath) {
        if (level == Level::Hard)
            return {std::pair{chosen, asked}, 0, Mark::Right};
        return {std::nullopt, chosen, verdict.right ? Mark::Right : Mark::Wrong};
    }
    if (verdict.right)
        return {std::pair{asked, asked}, chosen, Mark::Right};
    return {std::pair{asked, chosen}, asked, Mark::Wrong};
}

HighScoreEntry highScoreEntryAtEnd(bool keepsScores, bool highScoresOpen)
{
    if (!keepsScores)
        return HighScoreEntry::None;
    return highScoresOpen ? HighScoreEntry::FillInOpen : HighScoreEntry::Show;
}

bool reviewFollows(const Settings& settings, std::size_t misses)
{
    return settings.review && misses > 0;
}
