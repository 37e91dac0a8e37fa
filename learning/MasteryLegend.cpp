#include "MasteryLegend.h"

#include "MasteryTreeView.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>

namespace {

constexpr int SwatchSize = 24;
// The disc as large as fits with a little of the background around it, the mark as in a sphere.
constexpr double DiscRadius = SwatchSize * 0.42;
constexpr double MarkSide = SwatchSize * 0.4;

} // namespace

MasteryLegend::MasteryLegend(QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(1, 1);
    const auto add = [&](const QColor& fill, bool filled, MasteryMark mark, const QString& name) {
        const int row = grid->rowCount();
        grid->addWidget(new LegendSwatch(fill, filled, mark, this), row, 0);
        grid->addWidget(new QLabel(name, this), row, 1);
    };
    for (const Mastery mastery : {Mastery::NeverAsked, Mastery::Weak, Mastery::Learning, Mastery::Known})
        add(MasteryTreeView::colourOf(mastery), true, markOf(mastery), MasteryTreeView::nameOf(mastery));
    add(MasteryTreeView::emptyColour(), false, MasteryMark::None, MasteryTreeView::emptyName());
}

LegendSwatch::LegendSwatch(const QColor& fill, bool filled, MasteryMark mark, QWidget* parent)
    : QWidget(parent), fill_(fill), filled_(filled), mark_(mark)
{
    setFixedSize(sizeHint());
}

QSize LegendSwatch::sizeHint() const
{
    return {SwatchSize, SwatchSize};
}

void LegendSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(MasteryTreeView::backgroundColour());
    painter.drawRoundedRect(rect(), 4, 4);
    const QPointF centre = QRectF(rect()).center();
    MasteryTreeView::paintDisc(painter, centre, DiscRadius, fill_, filled_);
    paintMark(painter, mark_, centre, MarkSide, inkOn(fill_));
}
