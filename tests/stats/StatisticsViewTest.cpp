// SPDX-License-Identifier: GPL-3.0-or-later
// The "Verlauf" offscreen: marks for a played week and for a single day, the empty state for an
// empty journal, and pictures of the week at 100 % and 200 %.
#include "SimulatedWeek.h"
#include "StatisticsFixture.h"
#include "StatisticsView.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QDateTime Now(QDate(2026, 12, 16), QTime(21, 0));

// The view at a fixed size, drawn into an image of the given pixel ratio.
QImage picture(StatisticsView& view, qreal ratio)
{
    view.resize(960, 640);
    view.show();
    QImage image(view.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(view.palette().color(QPalette::Window));
    view.render(&image);
    return image;
}

// Pixels of exactly this colour inside the plot's area of the image.
int pixelsOf(const QImage& image, const StatisticsPlotView& plot, const QColor& colour)
{
    const qreal ratio = image.devicePixelRatio();
    const QRect area(plot.geometry().topLeft() * ratio, plot.geometry().size() * ratio);
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
    }
    return count;
}

// Pixels much darker than the background: text.
int darkPixels(const QImage& image, const StatisticsPlotView& plot)
{
    const QRect area = plot.geometry();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    }
    return count;
}

StatisticsPlotView& plotOf(const StatisticsView& view, StatisticsPlot kind)
{
    for (StatisticsPlotView* plot : view.plots()) {
        if (plot->plot() == kind)
            return *plot;
    }
    throw std::logic_error("no such plot");
}

TEST(StatisticsView, APlayedWeekDrawsEveryPlotAndSaysItsFigures)
{
    const SimulatedWeek week(QUILLMERE_KB_FILE, Now);
    ASSERT_TRUE(week.written());
    StatisticsView view(week.journal(), week.history(), week.base(), week.now());
    const QImage image = picture(view, 1);

    const auto& perDay = plotOf(view, StatisticsPlot::AnswersPerDay);
    EXPECT_GT(pixelsOf(image, perDay, StatisticsColours::Right), 200);
    EXPECT_GT(pixelsOf(image, perDay, StatisticsColours::Wrong), 50);
    EXPECT_GT(pixelsOf(image, plotOf(view, StatisticsPlot::RetentionPerColumn), StatisticsColours::Right), 200);
    EXPECT_GT(pixelsOf(image, plotOf(view, StatisticsPlot::Forecast), StatisticsColours::Forecast), 200);
    // The line, antialiased: its colour at least at the points' middles.
    EXPECT_GT(pixelsOf(image, plotOf(view, StatisticsPlot::KnownCells), StatisticsColours::Right), 20);

    for (const StatisticsPlotView* plot : view.plots()) {
        SCOPED_TRACE(plot->accessibleName().toStdString());
        EXPECT_EQ(plot->accessibleName(), captionOf(plot->plot()));
        EXPECT_EQ(plot->accessibleDescription(), descriptionOf(plot->plot(), view.statistics()));
        EXPECT_TRUE(emptyTextOf(plot->plot(), view.statistics()).isEmpty());
        EXPECT_EQ(plot->focusPolicy(), Qt::TabFocus);
    }
    EXPECT_TRUE(perDay.accessibleDescription().contains(QStringLiteral("heute: ")));
}

TEST(StatisticsView, AnEmptyJournalShowsTheEmptyStateInEveryPlot)
{
    const StatisticsFixture f;
    StatisticsView view(AnswerJournal(f.dir.path("antworten.tsv")), f.history, f.base, f.now);
    const QImage image = picture(view, 1);
    image.save(QStringLiteral(QUILLMERE_SCREENSHOT_DIR "/statistics-empty.png"));
    for (const StatisticsPlotView* plot : view.plots()) {
        SCOPED_TRACE(plot->accessibleName().toStdString());
        EXPECT_TRUE(plot->accessibleDescription().startsWith(QStringLiteral("Noch keine Antworten")));
        for (const QColor& colour : {StatisticsColours::Right, StatisticsColours::Wrong, StatisticsColours::Forecast})
            EXPECT_EQ(pixelsOf(image, *plot, colour), 0);
        // The heading and the words of the empty state.
        EXPECT_GT(darkPixels(image, *plot), 100);
    }
}

TEST(StatisticsView, OneDayDrawsItsAnswersAndSaysNothingWasDueYet)
{
    using F = StatisticsFixture;
    StatisticsFixture f;
    const std::vector<JournalEntry> entries{F::answer(f.cell(1, 1), true, F::may(20, 9)),
        F::answer(f.cell(1, 2), false, F::may(20, 9, 1)), F::answer(f.cell(2, 3), true, F::may(20, 9, 2))};
    for (const JournalEntry& entry : entries) {
        const auto& answer = std::get<JournalAnswer>(entry);
        f.history.recordAnswer(answer.key, answer.right, answer.when);
    }
    StatisticsView view(f.compute(entries));
    const QImage image = picture(view, 1);
    image.save(QStringLiteral(QUILLMERE_SCREENSHOT_DIR "/statistics-one-day.png"));

    EXPECT_GT(pixelsOf(image, plotOf(view, StatisticsPlot::AnswersPerDay), StatisticsColours::Right), 0);
    EXPECT_GT(pixelsOf(image, plotOf(view, StatisticsPlot::AnswersPerDay), StatisticsColours::Wrong), 0);
    const auto& retention = plotOf(view, StatisticsPlot::RetentionPerColumn);
    EXPECT_EQ(pixelsOf(image, retention, StatisticsColours::Right), 0);
    EXPECT_EQ(retention.accessibleDescription(), emptyTextOf(StatisticsPlot::RetentionPerColumn, view.statistics()));
    // Today's point of the line.
    EXPECT_GT(pixelsOf(image, plotOf(view, StatisticsPlot::KnownCells), StatisticsColours::Right), 0);
    EXPECT_GT(pixelsOf(image, plotOf(view, StatisticsPlot::Forecast), StatisticsColours::Forecast), 0);
}

TEST(StatisticsView, TabReadsThePlotsInTheirOrder)
{
    const StatisticsFixture f;
    StatisticsView view(f.compute({}));
    view.resize(960, 640);
    view.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    view.plots().front()->setFocus();
    ASSERT_TRUE(view.plots().front()->hasFocus());
    for (std::size_t next = 1; next < view.plots().size(); ++next) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(view.plots()[next]->hasFocus()) << next;
    }
}

TEST(StatisticsView, PicturesOfAWeekAtBothPixelRatios)
{
    const SimulatedWeek week(QUILLMERE_KB_FILE, Now);
    ASSERT_TRUE(week.written());
    StatisticsView view(week.journal(), week.history(), week.base(), week.now());
    const QImage single = picture(view, 1);
    const QImage twice = picture(view, 2);
    ASSERT_EQ(single.size(), QSize(960, 640));
    ASSERT_EQ(twice.size(), QSize(1920, 1280));
    EXPECT_TRUE(single.save(QStringLiteral(QUILLMERE_SCREENSHOT_DIR "/statistics.png")));
    EXPECT_TRUE(twice.save(QStringLiteral(QUILLMERE_SCREENSHOT_DIR "/statistics@2x.png")));

    // Drawn at the full resolution: the bars cover four times the pixels, give or take their
    // edges on the pixel grid.
    const auto& perDay = plotOf(view, StatisticsPlot::AnswersPerDay);
    const double ratio = static_cast<double>(pixelsOf(twice, perDay, StatisticsColours::Right))
        / pixelsOf(single, perDay, StatisticsColours::Right);
    EXPECT_GT(ratio, 3.4);
    EXPECT_LT(ratio, 4.6);
}

} // namespace
