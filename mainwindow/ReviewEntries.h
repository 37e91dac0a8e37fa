// The lines of the review: each miss of a game as the column, what was asked, what the player
// chose and the right answer, in the words and pictures of the knowledge base.
#pragma once

#include "AnswerLog.h"
#include "ReviewDialog.h"

#include <QPixmap>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class KnowledgeBase;

// The pictures of a cell's markup in one row, as the panels show them; null for none.
using CellPictures = std::function<QPixmap(const std::string& markup)>;

// "Sephira 6 (Tiphareth)" or "Pfad 13 (Gimel)": the element's number and its name from the
// knowledge base's first column (only the number when that cell is empty).
QString elementLabel(const KnowledgeBase& base, int element);

std::vector<ReviewEntry> reviewEntries(const KnowledgeBase& base, const std::vector<AnswerLog::Miss>& misses,
                                       const CellPictures& pictures);
