// SPDX-License-Identifier: GPL-3.0-or-later
// The "Verlauf": the four plots of the statistics (answers per day, what was kept of the due
// cells, the known cells, the days ahead) in a grid, drawn with QPainter at the screen's
// resolution. Plain QPainter and no Qt Charts on purpose: the view adds no library to the game, so
// its start-up stays as it is, and it is built only when it is first opened.
//
// Every plot is a widget of its own that Tab reaches, with its heading as its accessible name and
// its figures in words as its accessible description, so that a screen reader reads the numbers.
#pragma once

#include "Statistics.h"
#include "StatisticsPlots.h"

#include <QWidget>

class KnowledgeBase;

// One plot.
class StatisticsPlotView : public QWidget {
    Q_OBJECT

public:
    StatisticsPlotView(StatisticsPlot plot, QWidget* parent = nullptr);

    StatisticsPlot plot() const { return plot_; }
    void setStatistics(const Statistics* figures);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    StatisticsPlot plot_;
    const Statistics* figures_ = nullptr;
};

class StatisticsView : public QWidget {
    Q_OBJECT

public:
    // The figures as they stand at now; the journal's file is read here, once.
    StatisticsView(const AnswerJournal& journal, const LearningHistory& history, const KnowledgeBase& base,
        const QDateTime& now, QWidget* parent = nullptr);
    explicit StatisticsView(Statistics figures, QWidget* parent = nullptr);

    // Shows other figures (after another game, say).
    void setStatistics(Statistics figures);
    const Statistics& statistics() const { return figures_; }

    // The plots in reading order: left to right, then down.
    const std::vector<StatisticsPlotView*>& plots() const { return plots_; }

private:
    Statistics figures_;
    std::vector<StatisticsPlotView*> plots_;
};
