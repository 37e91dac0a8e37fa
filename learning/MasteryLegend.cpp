// SPDX-License-Identifier: GPL-3.0-or-later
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
// Room for the ring of "heute fällig" round a smaller disc.
constexpr double RingedDiscRadius = SwatchSize * 0.27;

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
    const int row = grid->rowCount();
    grid->addWidget(new LegendSwatch(MasteryTreeView::colourOf(Mastery::Learning), true, MasteryMark::None, this, true),
                    row, 0);
    grid->addWidget(new QLabel(tr("heute fällig"), this), row, 1);
}

LegendSwatch::LegendSwatch(const QColor& fill, bool filled, MasteryMark mark, QWidget* parent, bool dueRing)
    : QWidget(parent), fill_(fill), filled_(filled), mark_(mark), dueRing_(dueRing)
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
    if (dueRing_) {
        MasteryTreeView::paintDisc(painter, centre, RingedDiscRadius, fill_, filled_);
        MasteryTreeView::paintDueRing(painter, centre, RingedDiscRadius + 3);
        return;
    }
    MasteryTreeView::paintDisc(painter, centre, DiscRadius, fill_, filled_);
    paintMark(painter, mark_, centre, MarkSide, inkOn(fill_));
}
