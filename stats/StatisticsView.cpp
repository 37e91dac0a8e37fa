// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatisticsView.h"

#include <QGridLayout>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <utility>

StatisticsPlotView::StatisticsPlotView(StatisticsPlot plot, QWidget* parent)
    : QWidget(parent)
    , plot_(plot)
{
    // Nothing to do in a plot, but Tab brings a screen reader to each one's figures.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(captionOf(plot));
}

void StatisticsPlotView::setStatistics(const Statistics* figures)
{
    figures_ = figures;
    setAccessibleDescription(figures ? descriptionOf(plot_, *figures) : QString());
    update();
}

QSize StatisticsPlotView::sizeHint() const
{
    const int line = fontMetrics().height();
    return {line * 28, line * 15};
}

QSize StatisticsPlotView::minimumSizeHint() const
{
    const int line = fontMetrics().height();
    return {line * 18, line * 10};
}

void StatisticsPlotView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int margin = fontMetrics().height() / 2;
    if (figures_)
        paintPlot(painter, QRectF(rect().adjusted(margin, margin, -margin, -margin)), plot_, *figures_, palette());
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

StatisticsView::StatisticsView(const AnswerJournal& journal, const LearningHistory& history,
    const KnowledgeBase& base, const QDateTime& now, QWidget* parent)
    : StatisticsView(computeStatistics(journal, history, base, now), parent)
{
}

StatisticsView::StatisticsView(Statistics figures, QWidget* parent)
    : QWidget(parent)
    , figures_(std::move(figures))
{
    setAccessibleName(tr("Verlauf"));
    auto* grid = new QGridLayout(this);
    for (std::size_t index = 0; index < AllStatisticsPlots.size(); ++index) {
        auto* plot = new StatisticsPlotView(AllStatisticsPlots[index], this);
        plot->setStatistics(&figures_);
        grid->addWidget(plot, static_cast<int>(index / 2), static_cast<int>(index % 2));
        plots_.push_back(plot);
    }
}

void StatisticsView::setStatistics(Statistics figures)
{
    figures_ = std::move(figures);
    for (StatisticsPlotView* plot : plots_)
        plot->setStatistics(&figures_);
}
