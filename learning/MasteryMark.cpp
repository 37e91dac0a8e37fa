// SPDX-License-Identifier: GPL-3.0-or-later
#include "MasteryMark.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Stroke widths as parts of the mark's side: bold enough to read at a sphere's size.
constexpr double LineWidth = 0.22;
constexpr double RingWidth = 0.16;

} // namespace

MasteryMark markOf(Mastery mastery)
{
    switch (mastery) {
    case Mastery::NeverAsked: return MasteryMark::None;
    case Mastery::Weak: return MasteryMark::Cross;
    case Mastery::Learning: return MasteryMark::HalfRing;
    case Mastery::Known: return MasteryMark::Tick;
    }
    return MasteryMark::None;
}

QColor inkOn(const QColor& fill)
{
    return qGray(fill.rgb()) > 140 ? QColor(24, 26, 40) : QColor(255, 255, 255);
}

void paintMark(QPainter& painter, MasteryMark mark, QPointF centre, double side, const QColor& ink)
{
    if (mark == MasteryMark::None)
        return;
    const double h = side / 2;
    painter.save();
    painter.translate(centre);
    QPen pen(ink, side * LineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (mark) {
    case MasteryMark::None:
        break;
    case MasteryMark::Cross: {
        // The ends inset so the round caps stay inside the square.
        const double e = h - pen.widthF() / 2;
        painter.setPen(pen);
        painter.drawLine(QPointF(-e, -e), QPointF(e, e));
        painter.drawLine(QPointF(-e, e), QPointF(e, -e));
        break;
    }
    case MasteryMark::HalfRing: {
        // The lower half filled, like a glass half full.
        const double r = h - side * RingWidth / 2;
        QPainterPath lower;
        lower.moveTo(-r, 0);
        lower.arcTo(QRectF(-r, -r, 2 * r, 2 * r), 180, 180);
        lower.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawPath(lower);
        pen.setWidthF(side * RingWidth);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(0, 0), r, r);
        break;
    }
    case MasteryMark::Tick: {
        const double e = h - pen.widthF() / 2;
        painter.setPen(pen);
        const QPointF tick[] = {{-e, 0.05 * side}, {-0.15 * side, e * 0.85}, {e, -e * 0.8}};
        painter.drawPolyline(tick, 3);
        break;
    }
    }
    painter.restore();
}
