// SPDX-License-Identifier: GPL-3.0-or-later
// The four plots of the "Verlauf", each drawn with QPainter into a rectangle at the painter's
// resolution, and said in words for a screen reader. No colour is the only cue: wrong answers are
// hatched and named in a key, the target is a labelled line, numbers stand beside the marks.
#pragma once

#include "Statistics.h"

#include <QColor>
#include <QRectF>
#include <QString>

#include <array>

class QPainter;
class QPalette;

enum class StatisticsPlot {
    AnswersPerDay,       // right and wrong answers per day, stacked bars
    RetentionPerColumn,  // right share of due answers per column, bars with the 90 % line
    KnownCells,          // known cells at the end of each day, a line
    Forecast,            // cells falling due on each of the next days, bars
};

inline constexpr std::array<StatisticsPlot, 4> AllStatisticsPlots{StatisticsPlot::AnswersPerDay,
    StatisticsPlot::RetentionPerColumn, StatisticsPlot::KnownCells, StatisticsPlot::Forecast};

// The colours of the marks: right answers and known cells in the Lernstand's blue of a known cell,
// wrong answers in its red of a weak one (and hatched), the days ahead in a lighter blue.
namespace StatisticsColours {
inline const QColor Right{0x0A, 0x2C, 0xF0};
inline const QColor Wrong{0xB0, 0x18, 0x0E};
inline const QColor Forecast{0x4A, 0x5F, 0xC8};
} // namespace StatisticsColours

// The plot's heading, "Antworten pro Tag (30 Tage)".
QString captionOf(StatisticsPlot plot);
// What the plot shows instead of marks when there is nothing to draw ("Noch keine Antworten.");
// empty when it has something.
QString emptyTextOf(StatisticsPlot plot, const Statistics& figures);
// The plot's figures in sentences, for a screen reader; the empty text when there is nothing.
QString descriptionOf(StatisticsPlot plot, const Statistics& figures);

// The day as the axes name it: "heute", or "dd.MM.".
QString dayLabel(const QDate& day, const QDate& today);

// Draws the plot with its heading into the rectangle, in the palette's colours and the painter's
// font.
void paintPlot(QPainter& painter, const QRectF& area, StatisticsPlot plot, const Statistics& figures,
    const QPalette& palette);
