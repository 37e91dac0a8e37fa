#include "MasteryLegend.h"

#include "MasteryTreeView.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>

namespace {

constexpr int SwatchSize = 22;

} // namespace

MasteryLegend::MasteryLegend(QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(1, 1);
    const auto add = [&](const QColor& fill, bool filled, const QString& name) {
        const int row = grid->rowCount();
        grid->addWidget(new LegendSwatch(fill, filled, this), row, 0);
        grid->addWidget(new QLabel(name, this), row, 1);
    };
    for (const Mastery mastery : {Mastery::NeverAsked, Mastery::Weak, Mastery::Learning, Mastery::Known})
        add(MasteryTreeView::colourOf(mastery), true, MasteryTreeView::nameOf(mastery));
    add(MasteryTreeView::emptyColour(), false, MasteryTreeView::emptyName());
}

LegendSwatch::LegendSwatch(const QColor& fill, bool filled, QWidget* parent)
    : QWidget(parent), fill_(fill), filled_(filled)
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
    MasteryTreeView::paintDisc(painter, QRectF(rect()).center(), SwatchSize * 0.36, fill_, filled_);
}
