// SPDX-License-Identifier: GPL-3.0-or-later
#include "MasteryTreeView.h"

#include "Canvas.h"
#include "MasteryMark.h"
#include "TreeKeyNavigation.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QToolTip>

#include <algorithm>

namespace {

// Room around the tree, in tree units, so the outermost spheres do not touch the edge.
constexpr double Margin = 14.0;
// Pens of the sphere rims and of the outlines of empty cells, in tree units.
constexpr double RimWidth = 1.5;
constexpr double OutlineWidth = 1.3;
// The sphere numbers in the size of the game's sphere pictures.
constexpr int NumberPixelSize = 15;
// How far beside a path the mouse still finds it, in widget pixels.
constexpr double HoverSlack = 2.0;
// A sphere's mark sits this far above its centre, clear of the number.
constexpr double SphereMarkRise = 13.0;
// The least room between a path's mark and anything else, in tree units.
constexpr double MarkGap = 1.5;

// The game's geometry, with sphere 1's centre at (0, 0).
const SimpleTree& gameTree()
{
    static const SimpleTree tree(nullptr, nullptr, 0, 0);
    return tree;
}

QPointF centreOf(int sphere)
{
    const SimpleTree::ElementRecord& r = gameTree().Record(sphere);
    return {(r.X1 + r.X2) / 2.0, (r.Y1 + r.Y2) / 2.0};
}

// A path from centre to centre of its spheres.
QLineF lineOf(int path)
{
    const SimpleTree::ElementRecord& r = gameTree().Record(path);
    return {centreOf(r.From), centreOf(r.To)};
}

// The tree's extent: the spheres' discs, with the margin.
QRectF treeBounds()
{
    static const QRectF bounds = [] {
        QRectF discs;
        for (int sphere = 1; sphere <= Element::SphereCount; ++sphere) {
            const QPointF half(MasteryTreeView::SphereRadius, MasteryTreeView::SphereRadius);
            discs |= QRectF(centreOf(sphere) - half, centreOf(sphere) + half);
        }
        return discs.adjusted(-Margin, -Margin, Margin, Margin);
    }();
    return bounds;
}

double distanceToSegment(QPointF p, QLineF segment)
{
    const QPointF d = segment.p2() - segment.p1();
    const double lengthSquared = QPointF::dotProduct(d, d);
    const double t = lengthSquared > 0 ? std::clamp(QPointF::dotProduct(p - segment.p1(), d) / lengthSquared, 0.0, 1.0) : 0.0;
    return QLineF(p, segment.p1() + t * d).length();
}

// Some paths cross another one in their middles (14, 19 and 27 cross the middle column, 25 and 27
// each other): their marks move along them, a little at a time, to the first place clear of every
// other path, every sphere and the marks placed before.
std::array<QPointF, Element::Count + 1> pathMarkCentres()
{
    constexpr double R = MasteryTreeView::PathMarkRadius;
    std::array<QPointF, Element::Count + 1> centres{};
    const auto clear = [&](QPointF at, int path) {
        for (int other = Element::SphereCount + 1; other <= Element::Count; ++other) {
            if (other == path)
                continue;
            if (distanceToSegment(at, lineOf(other)) < R + MasteryTreeView::PathWidth / 2 + MarkGap)
                return false;
            if (other < path && QLineF(at, centres[static_cast<std::size_t>(other)]).length() < 2 * R + MarkGap)
                return false;
        }
        for (int sphere = 1; sphere <= Element::SphereCount; ++sphere) {
            if (QLineF(at, centreOf(sphere)).length() < MasteryTreeView::SphereRadius + R + MarkGap)
                return false;
        }
        return true;
    };
    for (int path = Element::SphereCount + 1; path <= Element::Count; ++path) {
        const QLineF line = lineOf(path);
        QPointF& centre = centres[static_cast<std::size_t>(path)];
        centre = line.pointAt(0.5);
        for (int step = 0; step <= 16; ++step) {
            const double shift = (step + 1) / 2 * 0.025 * (step % 2 == 1 ? -1 : 1);
            if (clear(line.pointAt(0.5 + shift), path)) {
                centre = line.pointAt(0.5 + shift);
                break;
            }
        }
    }
    return centres;
}

QFont numberFont()
{
    QFont font(resolveFontFamily(QStringLiteral("Arial")));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(NumberPixelSize);
    font.setBold(true);
    return font;
}

} // namespace

MasteryTreeView::MasteryTreeView(QWidget* parent) : QWidget(parent), tree_(nullptr, nullptr, 0, 0)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Lebensbaum"));
    setAccessibleDescription(tr("Pfeiltasten wählen ein Element, die Eingabetaste öffnet seine Elementkarte."));
}

void MasteryTreeView::setPair(int asked, int chosen)
{
    pair_ = {asked, chosen};
    update();
}

void MasteryTreeView::keyPressEvent(QKeyEvent* event)
{
    if (const std::optional<TreeKeyNavigation::Direction> direction = TreeKeyNavigation::directionOfKey(event->key())) {
        focused_ = TreeKeyNavigation(tree_).next(focused_, *direction);
        update();
        return;
    }
    const bool activates = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    if (activates && Element::isElement(focused_)) {
        Q_EMIT elementActivated(focused_);
        return;
    }
    QWidget::keyPressEvent(event);
}

void MasteryTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    const int element = event->button() == Qt::LeftButton ? elementAt(event->position()) : 0;
    if (element == 0) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    focused_ = element;
    update();
    Q_EMIT elementActivated(element);
}

void MasteryTreeView::setStandings(const std::array<CellStanding, Element::Count>& standings)
{
    standings_ = standings;
    update();
}

const CellStanding& MasteryTreeView::standing(int element) const
{
    static const CellStanding none;
    return Element::isElement(element) ? standings_[static_cast<std::size_t>(element - 1)] : none;
}

QColor MasteryTreeView::elementColour(int element) const
{
    const CellStanding& s = standing(element);
    return s.filled ? colourOf(s.mastery) : emptyColour();
}

QColor MasteryTreeView::colourOf(Mastery mastery)
{
    // Weak a dark red, learning a bright yellow, known a deep blue and never asked nearly white:
    // apart in lightness as well as in hue, which red-green blind eyes do not see.
    switch (mastery) {
    case Mastery::NeverAsked: return {0xE2, 0xEB, 0xFF};
    case Mastery::Weak: return {0xB0, 0x18, 0x0E};
    case Mastery::Learning: return {0xFF, 0xFF, 0x25};
    case Mastery::Known: return {0x0A, 0x2C, 0xF0};
    }
    return {};
}

QString MasteryTreeView::nameOf(Mastery mastery)
{
    switch (mastery) {
    case Mastery::NeverAsked: return tr("nie gefragt");
    case Mastery::Weak: return tr("schwach");
    case Mastery::Learning: return tr("im Lernen");
    case Mastery::Known: return tr("gewusst");
    }
    return {};
}

QColor MasteryTreeView::emptyColour()
{
    return {104, 112, 140};
}

QString MasteryTreeView::emptyName()
{
    return tr("keine Angabe");
}

QColor MasteryTreeView::backgroundColour()
{
    return {22, 24, 42};
}

void MasteryTreeView::paintDisc(QPainter& painter, QPointF centre, double radius, const QColor& fill, bool filled)
{
    if (filled) {
        painter.setPen(QPen(fill.lighter(135), RimWidth));
        painter.setBrush(fill);
    } else {
        // Filled with the background all the same, so no path shows through.
        painter.setPen(QPen(emptyColour(), OutlineWidth));
        painter.setBrush(backgroundColour());
    }
    const double r = radius - (filled ? RimWidth : OutlineWidth) / 2;
    painter.drawEllipse(centre, r, r);
}

QTransform MasteryTreeView::treeTransform(QSizeF area)
{
    const QRectF bounds = treeBounds();
    const double scale = std::min(area.width() / bounds.width(), area.height() / bounds.height());
    QTransform transform;
    transform.translate(area.width() / 2, area.height() / 2);
    transform.scale(scale, scale);
    transform.translate(-bounds.center().x(), -bounds.center().y());
    return transform;
}

QPointF MasteryTreeView::markCentre(int element)
{
    static const std::array<QPointF, Element::Count + 1> pathCentres = pathMarkCentres();
    if (!Element::isElement(element))
        return {};
    if (element <= Element::SphereCount)
        return centreOf(element) - QPointF(0, SphereMarkRise);
    return pathCentres[static_cast<std::size_t>(element)];
}

QPointF MasteryTreeView::sphereCentre(int sphere) const
{
    const SimpleTree::ElementRecord& r = tree_.Record(sphere);
    return {(r.X1 + r.X2) / 2.0, (r.Y1 + r.Y2) / 2.0};
}

int MasteryTreeView::elementAt(QPointF position) const
{
    bool invertible = false;
    const QTransform transform = treeTransform(size());
    const QPointF p = transform.inverted(&invertible).map(position);
    if (!invertible)
        return 0;
    for (int sphere = 1; sphere <= Element::SphereCount; ++sphere) {
        if (QLineF(p, sphereCentre(sphere)).length() <= SphereRadius)
            return sphere;
    }
    // The later paths lie on top where two cross.
    const double reach = PathWidth / 2 + HoverSlack / transform.m11();
    for (int path = Element::Count; path > Element::SphereCount; --path) {
        const SimpleTree::ElementRecord& r = tree_.Record(path);
        if (distanceToSegment(p, QLineF(sphereCentre(r.From), sphereCentre(r.To))) <= reach)
            return path;
    }
    return 0;
}

namespace {

// What the memory model says of the cell: "Stabilität 4,2 Tage, Erinnerung heute 85 %", then
// "heute fällig" or "fällig am 21.12.2026"; nothing without a memory state.
QString scheduleText(const CellStanding& s)
{
    if (!s.recall || !s.due.isValid())
        return {};
    const QLocale german(QLocale::German, QLocale::Germany);
    const QString state = QLatin1Char('\n')
        + QCoreApplication::translate("MasteryTreeView", "Stabilität %1 Tage, Erinnerung heute %2 %")
                              .arg(german.toString(s.stability, 'f', 1))
                              .arg(qRound(*s.recall * 100));
    const QString due = s.dueToday
        ? QCoreApplication::translate("MasteryTreeView", "heute fällig")
        : QCoreApplication::translate("MasteryTreeView", "fällig am %1")
              .arg(s.due.toLocalTime().toString(QStringLiteral("dd.MM.yyyy")));
    return state + QLatin1Char('\n') + due;
}

} // namespace

QString MasteryTreeView::toolTipOf(int element) const
{
    if (!Element::isElement(element))
        return {};
    const Element e = *Element::from(element);
    const QString name = QLatin1String(e.kindName()) + QLatin1Char(' ') + QString::number(element);
    const CellStanding& s = standing(element);
    if (!s.filled)
        return name + QLatin1Char('\n') + emptyName();
    const QString text = s.text.isEmpty() ? tr("(Bild)") : s.text;
    const QString figures = s.mastery == Mastery::NeverAsked
        ? nameOf(s.mastery)
        : tr("Gefragt %1, richtig %2 (%3)").arg(s.asked).arg(s.right).arg(nameOf(s.mastery));
    return name + QLatin1Char('\n') + text + QLatin1Char('\n') + figures + scheduleText(s);
}

QSize MasteryTreeView::sizeHint() const
{
    return (treeBounds().size() * 1.1).toSize();
}

QSize MasteryTreeView::minimumSizeHint() const
{
    return (treeBounds().size() * 0.5).toSize();
}

void MasteryTreeView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), backgroundColour());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setTransform(treeTransform(size()));
    // Empty paths first: an outline never crosses a path that has a value.
    for (const bool filled : {false, true}) {
        for (int path = Element::SphereCount + 1; path <= Element::Count; ++path) {
            if (standing(path).filled == filled)
                paintPath(painter, path);
        }
    }
    // Over every path, so no crossing path hides one.
    for (int path = Element::SphereCount + 1; path <= Element::Count; ++path)
        paintPathMark(painter, path);
    painter.setFont(numberFont());
    for (int sphere = 1; sphere <= Element::SphereCount; ++sphere)
        paintSphere(painter, sphere);
    // A confused pair in solid rings, the keyboard's element in a dashed one outside them.
    for (const int element : {pair_.first, pair_.second})
        paintRing(painter, element, QPen(PairRingColour, 3.0));
    if (hasFocus() && Element::isElement(focused_)) {
        paintRing(painter, focused_, QPen(QColor(0, 0, 0, 200), 4.5));
        QPen dashed(FocusRingColour, 2.5, Qt::CustomDashLine);
        dashed.setDashPattern({3, 2});
        paintRing(painter, focused_, dashed);
    }
}

// A ring round the sphere, or round the path's mark, outside the ring of a cell due today.
void MasteryTreeView::paintRing(QPainter& painter, int element, const QPen& pen) const
{
    if (!Element::isElement(element))
        return;
    const bool sphere = Element::isSphere(element);
    const double radius = (sphere ? SphereRadius : PathMarkRadius) + DueRingGap + DueRingWidth + 3.5;
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(sphere ? sphereCentre(element) : markCentre(element), radius, radius);
}

// From centre to centre: the spheres drawn afterwards cover the ends.
void MasteryTreeView::paintPath(QPainter& painter, int element) const
{
    const SimpleTree::ElementRecord& r = tree_.Record(element);
    const QLineF line(sphereCentre(r.From), sphereCentre(r.To));
    if (standing(element).filled) {
        painter.setPen(QPen(elementColour(element), PathWidth, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(line);
        return;
    }
    QPainterPath centreLine(line.p1());
    centreLine.lineTo(line.p2());
    QPainterPathStroker stroker;
    stroker.setWidth(PathWidth);
    stroker.setCapStyle(Qt::FlatCap);
    // Filled with the background: where two empty paths cross, the later one lies on top.
    painter.setPen(QPen(emptyColour(), OutlineWidth));
    painter.setBrush(backgroundColour());
    painter.drawPath(stroker.createStroke(centreLine));
}

void MasteryTreeView::paintPathMark(QPainter& painter, int element) const
{
    const CellStanding& s = standing(element);
    const MasteryMark mark = markOf(s.mastery);
    if (!s.filled || mark == MasteryMark::None)
        return;
    const QColor fill = elementColour(element);
    paintDisc(painter, markCentre(element), PathMarkRadius, fill, true);
    paintMark(painter, mark, markCentre(element), PathMarkSide, inkOn(fill));
    if (s.dueToday)
        paintDueRing(painter, markCentre(element), PathMarkRadius + DueRingGap);
}

void MasteryTreeView::paintDueRing(QPainter& painter, QPointF centre, double radius)
{
    QPen pen(DueRingColour, DueRingWidth, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({2, 1.5});
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
}

void MasteryTreeView::paintSphere(QPainter& painter, int element) const
{
    const QPointF centre = sphereCentre(element);
    const CellStanding& s = standing(element);
    const QColor fill = elementColour(element);
    paintDisc(painter, centre, SphereRadius, fill, s.filled);
    if (s.filled)
        paintMark(painter, markOf(s.mastery), markCentre(element), SphereMarkSide, inkOn(fill));
    if (s.dueToday)
        paintDueRing(painter, centre, SphereRadius + DueRingGap);
    painter.setPen(s.filled ? inkOn(fill) : emptyColour());
    const QPointF half(SphereRadius, SphereRadius);
    painter.drawText(QRectF(centre - half, centre + half), Qt::AlignCenter, QString::number(element));
}

bool MasteryTreeView::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const int element = elementAt(help->pos());
    if (element == 0) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), toolTipOf(element), this);
    }
    return true;
}
