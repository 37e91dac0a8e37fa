// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of the element card, read from the knowledge base and the learning history without any
// widget: one per column that has a value in the element's row.
#pragma once

#include "CellCardStanding.h"
#include "ReviewDialog.h"

#include <QDateTime>
#include <QPixmap>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class KnowledgeBase;
class LearningHistory;

struct CardLine {
    int column = 0;
    QString title;
    // The cell's text; a two-line cell ("||") keeps its two lines. Empty for a cell that is only
    // a picture.
    QString text;
    QPixmap pictures;
    CellCardStanding standing;
};

// The lines of element 1..32 at now, in column order; none for any other number. A null pictures
// callback gives no pictures.
std::vector<CardLine> cardLines(const KnowledgeBase& base, const LearningHistory& history, int element,
                                const CellPictures& pictures, const QDateTime& now);

