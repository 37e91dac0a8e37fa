// SPDX-License-Identifier: GPL-3.0-or-later
// Rules of play that a board or the window would otherwise decide for itself: what a click on the
// tree answers, the marks an answer leaves, and what follows the end of a game.
#pragma once

#include "PlaySession.h"
#include "Settings.h"

#include <cstddef>
#include <optional>
#include <utility>

// What a click on the tree answers: the element under the mouse (0 for none, or the tree's
// refusal of an ambiguous point), or, with "Letzter hervorgehobener Pfad" and the highlight on,
// the element the hover lit last, wherever the mouse is.
int elementClicked(const Settings& settings, int underMouse, int lastHovered);

// The marks an answer leaves on the tree.
struct AnswerMarks {
    enum class Mark { Right, Wrong };
    // Two elements that flash for a moment (the same one twice flashes one).
    std::optional<std::pair<int, int>> flash;
    // The element that keeps a mark until the tree is cleared (0: none) and which mark.
    int marked = 0;
    Mark mark = Mark::Right;

    bool operator==(const AnswerMarks&) const = default;
};
// In the tree game the chosen element keeps red (right) or black (wrong); the hard level only
// flashes the chosen and the asked element and leaves no mark, so the tree tells nothing. In the
// table game the player never chose on the tree: the asked element flashes and the chosen row's
// element turns red, or the asked element flashes with the chosen one and turns black. Every level
// marks there, since the table game's answer is seen on the tree alone.
AnswerMarks answerMarks(GameType type, Level level, const PlaySession::Verdict& verdict);

// What the high scores do with a game's result at its end: nothing for a game that keeps no
// scores; they are shown; or, when the player has them open already (from the menu, during a
// timed game), the result only fills them in, and their closing brings the review.
enum class HighScoreEntry { None, Show, FillInOpen };
HighScoreEntry highScoreEntryAtEnd(bool keepsScores, bool highScoresOpen);

// The review follows a game that had misses, unless the player turned it off.
bool reviewFollows(const Settings& settings, std::size_t misses);
