// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatisticsPlots.h"

#include "Fsrs.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// The texts the player sees, translated in the context "StatisticsPlots".
struct PlotTexts {
    Q_DECLARE_TR_FUNCTIONS(StatisticsPlots)
};

const QColor& RightColour = StatisticsColours::Right;
const QColor& WrongColour = StatisticsColours::Wrong;
const QColor& ForecastColour = StatisticsColours::Forecast;

QString percent(double share)
{
    return QStringLiteral("%1 %").arg(static_cast<int>(std::lround(share * 100)));
}

QString questions(int count)
{
    return count == 1 ? PlotTexts::tr("1 Frage") : PlotTexts::tr("%1 Fragen").arg(count);
}

int answersInWindow(const Statistics& figures)
{
    return std::accumulate(figures.answersPerDay.begin(), figures.answersPerDay.end(), 0,
        [](int sum, const DayAnswers& day) { return sum + day.total(); });
}

bool anyDueAnswers(const Statistics& figures)
{
    return std::any_of(figures.columns.begin(), figures.columns.end(),
        [](const ColumnFigures& column) { return column.dueAnswers > 0; });
}

// The first of the past days the known cells are drawn from: the first day with an answer, or
// the first of all when the journal goes back further.
int firstKnownDay(const Statistics& figures)
{
    if (figures.gradedAnswers > answersInWindow(figures))
        return 0;
    for (int day = 0; day < Statistics::PastDays; ++day) {
        if (figures.answersPerDay[static_cast<std::size_t>(day)].total() > 0)
            return day;
    }
    return Statistics::PastDays - 1;
}

// A scale for 0..largest: a step of 1, 2 or 5 times a power of ten, at most four of them.
struct Scale {
    int step = 1;
    int top = 1;
};

Scale scaleFor(int largest)
{
    largest = std::max(largest, 1);
    int step = 1;
    for (int power = 1; step * 4 < largest; power *= 10) {
        for (const int factor : {1, 2, 5}) {
            step = factor * power;
            if (step * 4 >= largest)
                break;
        }
    }
    return {step, (largest + step - 1) / step * step};
}

// What all the plots share: the heading, a key line below it, and the area of the marks with
// the scale of numbers at its left.
class PlotFrame {
public:
    PlotFrame(QPainter& painter, const QRectF& area, const QPalette& palette)
        : painter_(painter)
        , palette_(palette)
        , metrics_(painter.font())
        , area_(area)
    {
    }

    const QFontMetricsF& metrics() const { return metrics_; }
    QColor ink() const { return palette_.color(QPalette::WindowText); }
    QColor faint() const
    {
        QColor colour = ink();
        colour.setAlphaF(0.25f);
        return colour;
    }

    // Draws the heading; the rest of the area is what follows below it.
    void caption(const QString& text)
    {
        QFont bold = painter_.font();
        bold.setBold(true);
        const QFontMetricsF boldMetrics(bold);
        painter_.save();
        painter_.setFont(bold);
        painter_.setPen(ink());
        const QRectF line(area_.left(), area_.top(), area_.width(), boldMetrics.height());
        painter_.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
            boldMetrics.elidedText(text, Qt::ElideRight, area_.width()));
        painter_.restore();
        area_.setTop(area_.top() + boldMetrics.height() * 1.3);
    }

    // The key below the heading: swatches and words, left to right.
    QRectF keyLine()
    {
        const QRectF line(area_.left(), area_.top(), area_.width(), metrics_.height());
        area_.setTop(area_.top() + metrics_.height() * 1.4);
        return line;
    }

    // Instead of marks: the text in the middle of what is left.
    void empty(const QString& text)
    {
        painter_.save();
        painter_.setPen(ink());
        painter_.drawText(area_, Qt::AlignCenter | Qt::TextWordWrap, text);
        painter_.restore();
    }

    QRectF rest() const { return area_; }

    // The marks' area for a vertical scale 0..scale.top, with its numbers and grid lines drawn;
    // topLines lines of text are left free above it (for numbers over the bars), bottomLines below.
    QRectF valueArea(const Scale& scale, double topLines, int bottomLines)
    {
        const double labelWidth = metrics_.horizontalAdvance(QString::number(scale.top)) + metrics_.height() * 0.4;
        QRectF marks = area_.adjusted(labelWidth, metrics_.height() * topLines, -metrics_.height() * 0.3,
            -metrics_.height() * (bottomLines + 0.2));
        painter_.save();
        painter_.setPen(QPen(faint(), 0));
        for (int value = 0; value <= scale.top; value += scale.step) {
            const double y = yOf(marks, scale, value);
            painter_.drawLine(QPointF(marks.left(), y), QPointF(marks.right(), y));
            painter_.setPen(ink());
            painter_.drawText(QRectF(area_.left(), y - metrics_.height() / 2, labelWidth - metrics_.height() * 0.3,
                                  metrics_.height()),
                Qt::AlignRight | Qt::AlignVCenter, QString::number(value));
            painter_.setPen(QPen(faint(), 0));
        }
        painter_.restore();
        return marks;
    }

    static double yOf(const QRectF& marks, const Scale& scale, double value)
    {
        return marks.bottom() - marks.height() * value / scale.top;
    }

    // A day's label centred below the marks at x, kept inside the plot.
    void dayText(const QRectF& marks, double x, const QString& text)
    {
        const double width = metrics_.horizontalAdvance(text);
        const double left = std::clamp(x - width / 2, area_.left(), area_.right() - width);
        painter_.save();
        painter_.setPen(ink());
        painter_.drawText(QRectF(left, marks.bottom() + metrics_.height() * 0.2, width + 1, metrics_.height()),
            Qt::AlignLeft | Qt::AlignVCenter, text);
        painter_.restore();
    }

    // Every how many slots of the given width a label "dd.MM." fits.
    int labelStep(double slotWidth) const
    {
        const double needed = metrics_.horizontalAdvance(QStringLiteral("00.00.")) + metrics_.height() * 0.8;
        return std::max(1, static_cast<int>(std::ceil(needed / std::max(slotWidth, 1.0))));
    }

private:
    QPainter& painter_;
    const QPalette& palette_;
    QFontMetricsF metrics_;
    QRectF area_;
};

// A bar's piece: a wrong answer's is hatched, so that it is told apart without its colour.
void fillPiece(QPainter& painter, const QRectF& piece, const QColor& colour, bool hatched)
{
    painter.fillRect(piece, colour);
    if (!hatched)
        return;
    painter.save();
    painter.setClipRect(piece);
    painter.setPen(QPen(QColor(255, 255, 255), std::max(1.0, piece.width() / 6)));
    const double gap = 5;
    for (double x = piece.left() - piece.height(); x < piece.right(); x += gap)
        painter.drawLine(QPointF(x, piece.bottom()), QPointF(x + piece.height(), piece.top()));
    painter.restore();
}

// A swatch and its word in the key; returns where the next one starts.
double keyEntry(QPainter& painter, const PlotFrame& frame, const QRectF& line, double x, const QColor& colour,
    bool hatched, const QString& text)
{
    const double side = frame.metrics().height() * 0.8;
    const QRectF swatch(x, line.center().y() - side / 2, side, side);
    fillPiece(painter, swatch, colour, hatched);
    painter.setPen(QPen(frame.ink(), 0));
    painter.drawRect(swatch);
    const double textLeft = swatch.right() + side * 0.4;
    const double width = frame.metrics().horizontalAdvance(text);
    painter.drawText(QRectF(textLeft, line.top(), width + 1, line.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
    return textLeft + width + side * 1.5;
}

void paintAnswersPerDay(QPainter& painter, PlotFrame& frame, const Statistics& figures)
{
    const QRectF key = frame.keyLine();
    const double next = keyEntry(painter, frame, key, key.left(), RightColour, false, PlotTexts::tr("richtig"));
    keyEntry(painter, frame, key, next, WrongColour, true, PlotTexts::tr("falsch (schraffiert)"));

    int largest = 0;
    for (const DayAnswers& day : figures.answersPerDay)
        largest = std::max(largest, day.total());
    const Scale scale = scaleFor(largest);
    const QRectF marks = frame.valueArea(scale, 0.5, 1);
    const double slot = marks.width() / Statistics::PastDays;
    const double barWidth = std::max(1.0, slot * 0.7);
    for (int index = 0; index < Statistics::PastDays; ++index) {
        const DayAnswers& day = figures.answersPerDay[static_cast<std::size_t>(index)];
        const double left = marks.left() + slot * index + (slot - barWidth) / 2;
        const double rightTop = PlotFrame::yOf(marks, scale, day.right);
        const double top = PlotFrame::yOf(marks, scale, day.total());
        if (day.right > 0)
            fillPiece(painter, QRectF(left, rightTop, barWidth, marks.bottom() - rightTop), RightColour, false);
        if (day.wrong > 0)
            fillPiece(painter, QRectF(left, top, barWidth, rightTop - top), WrongColour, true);
    }
    // Labels back from today, so that today always has one.
    const int step = std::max(frame.labelStep(slot), 7);
    for (int index = Statistics::PastDays - 1; index >= 0; index -= step) {
        const QDate day = figures.answersPerDay[static_cast<std::size_t>(index)].day;
        frame.dayText(marks, marks.left() + slot * (index + 0.5), day.toString(QStringLiteral("dd.MM.")));
    }
}

void paintRetention(QPainter& painter, PlotFrame& frame, const Statistics& figures)
{
    const QFontMetricsF& metrics = frame.metrics();
    const QRectF key = frame.keyLine();
    // The target's key: a dashed line and its words.
    painter.setPen(QPen(frame.ink(), 2, Qt::DashLine));
    const double keyY = key.center().y();
    painter.drawLine(QPointF(key.left(), keyY), QPointF(key.left() + metrics.height() * 1.5, keyY));
    painter.setPen(frame.ink());
    painter.drawText(key.adjusted(metrics.height() * 2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
        PlotTexts::tr("Ziel 90 %; neben dem Balken: richtig, Zahl der Fragen"));

    std::vector<const ColumnFigures*> shown;
    for (const ColumnFigures& column : figures.columns) {
        if (column.dueAnswers > 0)
            shown.push_back(&column);
    }
    QRectF rest = frame.rest();
    const double rowHeight = metrics.height() * 1.25;
    // Below the rows: the percent scale, and a line on what "due" means.
    const double available = rest.height() - metrics.height() * 3;
    const auto fitting = static_cast<std::size_t>(std::max(1.0, std::floor(available / rowHeight)));
    int hidden = 0;
    if (shown.size() > fitting) {
        // The columns with the most due answers, in the base's order.
        std::vector<const ColumnFigures*> most = shown;
        std::stable_sort(most.begin(), most.end(),
            [](const ColumnFigures* a, const ColumnFigures* b) { return a->dueAnswers > b->dueAnswers; });
        most.resize(fitting - 1);
        hidden = static_cast<int>(shown.size() - most.size());
        std::erase_if(shown, [&most](const ColumnFigures* column) {
            return std::find(most.begin(), most.end(), column) == most.end();
        });
    }

    double widest = 0;
    for (const ColumnFigures* column : shown)
        widest = std::max(widest, metrics.horizontalAdvance(column->title));
    const double titleWidth = std::min(rest.width() * 0.36, widest + 1);
    const QString widestValue = QStringLiteral("%1, %2").arg(percent(1.0), questions(999));
    const double valueWidth = metrics.horizontalAdvance(widestValue) + metrics.height() * 0.4;
    const QRectF bars(rest.left() + titleWidth + metrics.height() * 0.4, rest.top(),
        std::max(10.0, rest.width() - titleWidth - valueWidth - metrics.height() * 0.8),
        rowHeight * static_cast<double>(shown.size() + (hidden > 0 ? 1 : 0)));
    const auto xOf = [&bars](double share) { return bars.left() + bars.width() * share; };

    // The scale 0, 50, 100 % below the rows, with faint lines.
    painter.setPen(QPen(frame.faint(), 0));
    for (const double share : {0.0, 0.5, 1.0})
        painter.drawLine(QPointF(xOf(share), bars.top()), QPointF(xOf(share), bars.bottom()));
    painter.setPen(frame.ink());
    for (const double share : {0.0, 0.5, 1.0}) {
        const QString text = percent(share);
        const double width = metrics.horizontalAdvance(text);
        painter.drawText(QRectF(xOf(share) - width / 2, bars.bottom() + metrics.height() * 0.2, width + 1,
                             metrics.height()),
            Qt::AlignCenter, text);
    }

    for (std::size_t row = 0; row < shown.size(); ++row) {
        const ColumnFigures& column = *shown[row];
        const QRectF line(rest.left(), bars.top() + rowHeight * static_cast<double>(row), rest.width(), rowHeight);
        painter.setPen(frame.ink());
        painter.drawText(QRectF(line.left(), line.top(), titleWidth, line.height()), Qt::AlignLeft | Qt::AlignVCenter,
            metrics.elidedText(column.title, Qt::ElideRight, titleWidth));
        const double barHeight = rowHeight * 0.65;
        const QRectF bar(bars.left(), line.center().y() - barHeight / 2, bars.width() * column.retention(), barHeight);
        fillPiece(painter, bar, RightColour, false);
        painter.setPen(frame.ink());
        painter.drawText(QRectF(bars.right() + metrics.height() * 0.4, line.top(), valueWidth, line.height()),
            Qt::AlignLeft | Qt::AlignVCenter,
            QStringLiteral("%1, %2").arg(percent(column.retention()), questions(column.dueAnswers)));
    }
    if (hidden > 0) {
        painter.drawText(QRectF(rest.left(), bars.top() + rowHeight * static_cast<double>(shown.size()), rest.width(),
                             rowHeight),
            Qt::AlignLeft | Qt::AlignVCenter, PlotTexts::tr("und %1 weitere Spalten").arg(hidden));
    }
    painter.drawText(QRectF(rest.left(), bars.bottom() + metrics.height() * 1.6, rest.width(), metrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter,
        metrics.elidedText(PlotTexts::tr("Fällig: die Erinnerung war beim Fragen unter 90 % gesunken."),
            Qt::ElideRight, rest.width()));
    // The target over the bars, dashed, so that it shows on a bar as beside it.
    painter.setPen(QPen(frame.ink(), 2, Qt::DashLine));
    painter.drawLine(QPointF(xOf(Fsrs::TargetRetention), bars.top()), QPointF(xOf(Fsrs::TargetRetention), bars.bottom()));
}

void paintKnownCells(QPainter& painter, PlotFrame& frame, const Statistics& figures)
{
    const QRectF key = frame.keyLine();
    painter.setPen(frame.ink());
    // Short enough for the narrow window; cut rather than drawn over the plot beside it.
    const QString text = PlotTexts::tr("Erinnerung am Tagesende ≥ 90 %, von %1 Zellen").arg(figures.cells);
    painter.drawText(key, Qt::AlignLeft | Qt::AlignVCenter,
                     frame.metrics().elidedText(text, Qt::ElideRight, key.width()));

    const int largest = *std::max_element(figures.knownPerDay.begin(), figures.knownPerDay.end());
    const Scale scale = scaleFor(largest);
    const QRectF marks = frame.valueArea(scale, 0.5, 1);
    const double slot = marks.width() / Statistics::PastDays;
    const int first = firstKnownDay(figures);
    QPainterPath line;
    std::vector<QPointF> points;
    for (int day = first; day < Statistics::PastDays; ++day) {
        const QPointF point(marks.left() + slot * (day + 0.5),
            PlotFrame::yOf(marks, scale, figures.knownPerDay[static_cast<std::size_t>(day)]));
        points.push_back(point);
        if (day == first)
            line.moveTo(point);
        else
            line.lineTo(point);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(RightColour, 2));
    painter.drawPath(line);
    painter.setBrush(RightColour);
    const double dot = std::min(slot * 0.5, frame.metrics().height() * 0.35);
    for (const QPointF& point : points)
        painter.drawEllipse(point, dot / 2, dot / 2);
    painter.setBrush(Qt::NoBrush);
    // Today's number beside its point.
    const QString today = QString::number(figures.knownPerDay.back());
    const double width = frame.metrics().horizontalAdvance(today);
    painter.setPen(frame.ink());
    painter.drawText(QRectF(points.back().x() - width - dot, points.back().y() - frame.metrics().height() * 1.1,
                         width + 1, frame.metrics().height()),
        Qt::AlignRight | Qt::AlignVCenter, today);

    const int step = std::max(frame.labelStep(slot), 7);
    for (int day = Statistics::PastDays - 1; day >= 0; day -= step) {
        frame.dayText(marks, marks.left() + slot * (day + 0.5),
            figures.firstDay().addDays(day).toString(QStringLiteral("dd.MM.")));
    }
}

void paintForecast(QPainter& painter, PlotFrame& frame, const Statistics& figures)
{
    const QRectF key = frame.keyLine();
    painter.setPen(frame.ink());
    painter.drawText(key, Qt::AlignLeft | Qt::AlignVCenter,
                     PlotTexts::tr("Zellen je Tag; Überfälliges zählt heute"));

    int largest = 0;
    for (const DueDay& day : figures.forecast)
        largest = std::max(largest, day.cells);
    const Scale scale = scaleFor(largest);
    const QRectF marks = frame.valueArea(scale, 1.1, 1);
    const double slot = marks.width() / Statistics::ForecastDays;
    const double barWidth = std::max(1.0, slot * 0.7);
    for (int index = 0; index < Statistics::ForecastDays; ++index) {
        const DueDay& day = figures.forecast[static_cast<std::size_t>(index)];
        const double left = marks.left() + slot * index + (slot - barWidth) / 2;
        const double top = PlotFrame::yOf(marks, scale, day.cells);
        if (day.cells > 0) {
            fillPiece(painter, QRectF(left, top, barWidth, marks.bottom() - top), ForecastColour, false);
            painter.setPen(frame.ink());
            painter.drawText(QRectF(left - slot, top - frame.metrics().height(), barWidth + 2 * slot, frame.metrics().height()),
                Qt::AlignHCenter | Qt::AlignBottom, QString::number(day.cells));
        }
    }
    const int step = frame.labelStep(slot);
    for (int index = 0; index < Statistics::ForecastDays; index += step) {
        frame.dayText(marks, marks.left() + slot * (index + 0.5),
            dayLabel(figures.forecast[static_cast<std::size_t>(index)].day, figures.today));
    }
}

} // namespace

QString captionOf(StatisticsPlot plot)
{
    switch (plot) {
    case StatisticsPlot::AnswersPerDay:
        return PlotTexts::tr("Antworten pro Tag (30 Tage)");
    case StatisticsPlot::RetentionPerColumn:
        return PlotTexts::tr("Behalten bei fälligen Fragen (Ziel 90 %)");
    case StatisticsPlot::KnownCells:
        return PlotTexts::tr("Gewusste Zellen");
    case StatisticsPlot::Forecast:
        return PlotTexts::tr("Fällig in den nächsten 14 Tagen");
    }
    return {};
}

QString emptyTextOf(StatisticsPlot plot, const Statistics& figures)
{
    if (figures.gradedAnswers == 0 && plot != StatisticsPlot::Forecast)
        return PlotTexts::tr("Noch keine Antworten.");
    switch (plot) {
    case StatisticsPlot::AnswersPerDay:
        return answersInWindow(figures) == 0 ? PlotTexts::tr("Keine Antworten in den letzten 30 Tagen.") : QString();
    case StatisticsPlot::RetentionPerColumn:
        return anyDueAnswers(figures)
            ? QString()
            : PlotTexts::tr("Noch keine Frage zu einer fälligen Zelle beantwortet. Fällig ist eine Zelle, "
                            "wenn die Erinnerung an sie unter 90 % gesunken ist.");
    case StatisticsPlot::KnownCells:
        return {};
    case StatisticsPlot::Forecast: {
        const bool none = std::all_of(figures.forecast.begin(), figures.forecast.end(),
            [](const DueDay& day) { return day.cells == 0; });
        if (!none)
            return {};
        return figures.gradedAnswers == 0 ? PlotTexts::tr("Noch keine Antworten, also nichts geplant.")
                                          : PlotTexts::tr("In den nächsten 14 Tagen wird nichts fällig.");
    }
    }
    return {};
}

QString dayLabel(const QDate& day, const QDate& today)
{
    return day == today ? PlotTexts::tr("heute") : day.toString(QStringLiteral("dd.MM."));
}

QString descriptionOf(StatisticsPlot plot, const Statistics& figures)
{
    const QString empty = emptyTextOf(plot, figures);
    if (!empty.isEmpty())
        return empty;
    QStringList parts;
    switch (plot) {
    case StatisticsPlot::AnswersPerDay:
        for (const DayAnswers& day : figures.answersPerDay) {
            if (day.total() > 0) {
                parts << PlotTexts::tr("%1: %2 richtig, %3 falsch")
                             .arg(dayLabel(day.day, figures.today))
                             .arg(day.right)
                             .arg(day.wrong);
            }
        }
        return PlotTexts::tr("%1. %2. An den übrigen Tagen keine.")
            .arg(captionOf(plot), parts.join(QStringLiteral("; ")));
    case StatisticsPlot::RetentionPerColumn:
        for (const ColumnFigures& column : figures.columns) {
            if (column.dueAnswers > 0) {
                parts << PlotTexts::tr("%1: %2 von %3 richtig (%4)")
                             .arg(column.title, QString::number(column.dueRight), questions(column.dueAnswers),
                                 percent(column.retention()));
            }
        }
        return QStringLiteral("%1. %2.").arg(captionOf(plot), parts.join(QStringLiteral("; ")));
    case StatisticsPlot::KnownCells:
        for (int day = firstKnownDay(figures); day < Statistics::PastDays; ++day) {
            parts << QStringLiteral("%1: %2")
                         .arg(dayLabel(figures.firstDay().addDays(day), figures.today))
                         .arg(figures.knownPerDay[static_cast<std::size_t>(day)]);
        }
        return PlotTexts::tr("%1 am Tagesende, von %2 Zellen. %3.")
            .arg(captionOf(plot))
            .arg(figures.cells)
            .arg(parts.join(QStringLiteral("; ")));
    case StatisticsPlot::Forecast:
        for (const DueDay& day : figures.forecast) {
            if (day.cells > 0)
                parts << QStringLiteral("%1: %2").arg(dayLabel(day.day, figures.today)).arg(day.cells);
        }
        return PlotTexts::tr("%1, Zellen je Tag. %2. An den übrigen Tagen keine.")
            .arg(captionOf(plot), parts.join(QStringLiteral("; ")));
    }
    return {};
}

void paintPlot(QPainter& painter, const QRectF& area, StatisticsPlot plot, const Statistics& figures,
    const QPalette& palette)
{
    painter.save();
    PlotFrame frame(painter, area, palette);
    frame.caption(captionOf(plot));
    const QString empty = emptyTextOf(plot, figures);
    if (!empty.isEmpty()) {
        frame.empty(empty);
        painter.restore();
        return;
    }
    switch (plot) {
    case StatisticsPlot::AnswersPerDay:
        paintAnswersPerDay(painter, frame, figures);
        break;
    case StatisticsPlot::RetentionPerColumn:
        paintRetention(painter, frame, figures);
        break;
    case StatisticsPlot::KnownCells:
        paintKnownCells(painter, frame, figures);
        break;
    case StatisticsPlot::Forecast:
        paintForecast(painter, frame, figures);
        break;
    }
    painter.restore();
}
