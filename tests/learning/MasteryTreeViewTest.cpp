// SPDX-License-Identifier: GPL-3.0-or-later
// The tree of the "Lernstand" window drawn offscreen: the colour and the mark of each element at
// its place in the game's layout, at several sizes and at a device pixel ratio of 2; the hover texts.
#include "ColumnStanding.h"
#include "LearningFixture.h"
#include "MasteryMark.h"
#include "MasteryTreeView.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QToolTip>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Standings = std::array<CellStanding, Element::Count>;

Standings standingsOf(const LearningFixture& fixture, int column)
{
    Standings standings;
    for (int row = 1; row <= Element::Count; ++row)
        standings[static_cast<std::size_t>(row - 1)] = cellStanding(fixture.base, fixture.history, column, row, LearningFixture::Now);
    return standings;
}

// The game's geometry, with sphere 1's centre at (0, 0).
const SimpleTree& gameTree()
{
    static const SimpleTree tree(nullptr, nullptr, 0, 0);
    return tree;
}

QPointF middleOf(int element)
{
    const SimpleTree::ElementRecord& r = gameTree().Record(element);
    return {(r.X1 + r.X2) / 2.0, (r.Y1 + r.Y2) / 2.0};
}

// Where an element shows its colour clean, in tree coordinates: on a path beyond its mark and the
// ring of a cell due today, towards the sphere it starts from; in a sphere below its number.
QPointF colourSpot(int element)
{
    if (element <= Element::SphereCount)
        return middleOf(element) + QPointF(0, 13);
    const QLineF towardStart(MasteryTreeView::markCentre(element), middleOf(gameTree().Record(element).From));
    const double beyondRing = MasteryTreeView::PathMarkRadius + MasteryTreeView::DueRingGap + MasteryTreeView::DueRingWidth + 3;
    return towardStart.pointAt(beyondRing / towardStart.length());
}

QImage render(MasteryTreeView& view, QSize size, qreal pixelRatio)
{
    view.resize(size);
    QImage image(size * pixelRatio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::magenta);
    view.render(&image);
    return image;
}

QColor pixelAt(const QImage& image, QPointF logical)
{
    const QPointF device = logical * image.devicePixelRatio();
    return image.pixelColor(static_cast<int>(std::floor(device.x())), static_cast<int>(std::floor(device.y())));
}

bool near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

std::string text(const QColor& c)
{
    return c.name().toStdString();
}

struct Drawing {
    QSize size;
    qreal pixelRatio;
};

const Drawing drawings[] = {{{300, 560}, 1}, {{640, 420}, 1}, {{300, 560}, 2}, {{180, 330}, 2}};

TEST(MasteryTreeView, EachElementInTheColourOfItsMastery)
{
    const LearningFixture fixture;
    MasteryTreeView view;
    view.setStandings(standingsOf(fixture, 1));
    struct Case {
        int element;
        Mastery mastery;
    };
    const Case cases[] = {
        {1, Mastery::Known}, {2, Mastery::Weak}, {3, Mastery::Learning}, {4, Mastery::NeverAsked},
        {5, Mastery::NeverAsked}, {6, Mastery::Known}, {11, Mastery::Known}, {12, Mastery::Weak},
        {13, Mastery::Learning}, {16, Mastery::NeverAsked},
    };
    for (const Drawing& d : drawings) {
        const QImage image = render(view, d.size, d.pixelRatio);
        const QTransform toWidget = MasteryTreeView::treeTransform(d.size);
        for (const Case& c : cases) {
            const QColor expected = MasteryTreeView::colourOf(c.mastery);
            EXPECT_EQ(view.elementColour(c.element), expected) << c.element;
            EXPECT_EQ(text(pixelAt(image, toWidget.map(colourSpot(c.element)))), text(expected))
                << "element " << c.element << " at " << d.size.width() << "x" << d.size.height() << " ratio "
                << d.pixelRatio;
        }
    }
}

// An empty cell leaves its element hollow: the background inside a faint outline.
TEST(MasteryTreeView, EmptyCellsOutlined)
{
    const LearningFixture fixture;
    MasteryTreeView view;
    struct Case {
        int column;
        int element;
    };
    const Case cases[] = {{2, 1}, {2, 10}, {3, 11}, {3, 32}};
    for (const Drawing& d : drawings) {
        const QTransform toWidget = MasteryTreeView::treeTransform(d.size);
        for (const Case& c : cases) {
            view.setStandings(standingsOf(fixture, c.column));
            const QImage image = render(view, d.size, d.pixelRatio);
            EXPECT_EQ(view.elementColour(c.element), MasteryTreeView::emptyColour());
            const QPointF inside = colourSpot(c.element);
            EXPECT_EQ(text(pixelAt(image, toWidget.map(inside))), text(MasteryTreeView::backgroundColour()))
                << c.column << "/" << c.element;
            // Across the element, sideways for a sphere and a sloped path, downwards for a
            // horizontal one, some pixel shows the outline.
            const SimpleTree::ElementRecord& r = gameTree().Record(c.element);
            const QPointF across = r.Y1 == r.Y2 && c.element > Element::SphereCount ? QPointF(0, 1) : QPointF(1, 0);
            bool outlined = false;
            for (double step = 0; step <= MasteryTreeView::SphereRadius + 3; step += 0.25)
                outlined |= near(pixelAt(image, toWidget.map(inside + step * across)), MasteryTreeView::emptyColour(), 48);
            EXPECT_TRUE(outlined) << c.column << "/" << c.element;
        }
    }
}

// Drawn at the device's resolution, not scaled up: across a path the colour turns into the
// background within one device pixel on each side, and the path is as wide as it should be.
TEST(MasteryTreeView, PathEdgesSharpAtAnyPixelRatio)
{
    const LearningFixture fixture;
    MasteryTreeView view;
    view.setStandings(standingsOf(fixture, 1));
    const QSize size(300, 560);
    const QTransform toWidget = MasteryTreeView::treeTransform(size);
    const QColor path = MasteryTreeView::colourOf(Mastery::Learning);
    const QColor background = MasteryTreeView::backgroundColour();
    for (const qreal ratio : {1.0, 2.0, 3.0}) {
        const QImage image = render(view, size, ratio);
        // Path 13 runs straight down from sphere 1 to sphere 6.
        const QPointF middle = toWidget.map(colourSpot(13)) * ratio;
        const int y = static_cast<int>(middle.y());
        int blended = 0;
        double covered = 0;
        for (int x = static_cast<int>(middle.x()) - 20 * static_cast<int>(ratio); x <= middle.x() + 20 * ratio; ++x) {
            const QColor c = image.pixelColor(x, y);
            blended += c != path && c != background ? 1 : 0;
            covered += double(c.green() - background.green()) / (path.green() - background.green());
        }
        const double width = MasteryTreeView::PathWidth * toWidget.m11() * ratio;
        EXPECT_LE(blended, 2) << ratio;
        EXPECT_NEAR(covered, width, 0.25) << ratio;
    }
}

TEST(MasteryTreeView, MarkOfEachMastery)
{
    const std::pair<Mastery, MasteryMark> cases[] = {
        {Mastery::NeverAsked, MasteryMark::None},
        {Mastery::Weak, MasteryMark::Cross},
        {Mastery::Learning, MasteryMark::HalfRing},
        {Mastery::Known, MasteryMark::Tick},
    };
    for (const auto& [mastery, mark] : cases)
        EXPECT_EQ(markOf(mastery), mark) << MasteryTreeView::nameOf(mastery).toStdString();
}

// Points of a mark's square, as parts of its side from the centre, and whether the mark covers
// them: enough to tell each mark from the others and from none.
struct Probe {
    double x;
    double y;
    bool ink;
};

std::vector<Probe> probesOf(MasteryMark mark)
{
    switch (mark) {
    case MasteryMark::None: return {};
    case MasteryMark::Cross:
        return {{0, 0, true}, {0.3, 0.3, true}, {-0.3, 0.3, true}, {0.3, -0.3, true}, {-0.3, -0.3, true},
                {0, 0.35, false}, {0.35, 0, false}, {0, -0.35, false}, {-0.35, 0, false}};
    case MasteryMark::HalfRing:
        return {{0, 0.2, true}, {-0.2, 0.15, true}, {0.2, 0.15, true}, {0, -0.42, true},
                {0, -0.18, false}, {-0.15, -0.15, false}, {0.15, -0.15, false}};
    case MasteryMark::Tick:
        return {{-0.15, 0.33, true}, {-0.27, 0.19, true}, {0.12, 0.01, true},
                {0, -0.3, false}, {-0.3, -0.3, false}, {0.3, 0.35, false}};
    }
    return {};
}

// Each filled element carries its mastery's mark in the colour drawn on its fill: inside a sphere
// above the number, on a path at its mark's place. Where no mark belongs, none of the points of
// any mark shows it.
TEST(MasteryTreeView, EachElementShowsTheMarkOfItsMastery)
{
    const LearningFixture fixture;
    MasteryTreeView view;
    view.setStandings(standingsOf(fixture, 1));
    struct Case {
        int element;
        Mastery mastery;
    };
    const Case cases[] = {
        {1, Mastery::Known}, {2, Mastery::Weak}, {3, Mastery::Learning}, {4, Mastery::NeverAsked},
        {11, Mastery::Known}, {12, Mastery::Weak}, {13, Mastery::Learning}, {16, Mastery::NeverAsked},
    };
    std::vector<Probe> anyMark;
    for (const MasteryMark mark : {MasteryMark::Cross, MasteryMark::HalfRing, MasteryMark::Tick}) {
        for (const Probe& p : probesOf(mark)) {
            if (p.ink)
                anyMark.push_back({p.x, p.y, false});
        }
    }
    // Large enough for a probe to fall clear of the antialiased edges.
    const Drawing large[] = {{{300, 560}, 2}, {{640, 1180}, 1}};
    for (const Drawing& d : large) {
        const QImage image = render(view, d.size, d.pixelRatio);
        const QTransform toWidget = MasteryTreeView::treeTransform(d.size);
        for (const Case& c : cases) {
            const MasteryMark mark = markOf(c.mastery);
            const double side = c.element <= Element::SphereCount ? MasteryTreeView::SphereMarkSide : MasteryTreeView::PathMarkSide;
            const QColor fill = MasteryTreeView::colourOf(c.mastery);
            for (const Probe& p : mark == MasteryMark::None ? anyMark : probesOf(mark)) {
                const QPointF at = MasteryTreeView::markCentre(c.element) + side * QPointF(p.x, p.y);
                EXPECT_EQ(text(pixelAt(image, toWidget.map(at))), text(p.ink ? inkOn(fill) : fill))
                    << "element " << c.element << " probe " << p.x << "," << p.y << " at " << d.size.width() << "x"
                    << d.size.height() << " ratio " << d.pixelRatio;
            }
        }
    }
}

// Paths that cross another one in their middles carry their marks aside, clear of each other and
// of the crossing path; the others carry them in their middles.
TEST(MasteryTreeView, PathMarksClearOfCrossingPaths)
{
    for (int path = Element::SphereCount + 1; path <= Element::Count; ++path) {
        const QPointF mark = MasteryTreeView::markCentre(path);
        const SimpleTree::ElementRecord& r = gameTree().Record(path);
        const QLineF line(middleOf(r.From), middleOf(r.To));
        EXPECT_NEAR(QLineF(line.p1(), mark).length() + QLineF(mark, line.p2()).length(), line.length(), 1e-6) << path;
        const bool crossedInTheMiddle = path == 14 || path == 19 || path == 25 || path == 27;
        EXPECT_EQ(mark == line.pointAt(0.5), !crossedInTheMiddle) << path;
        for (int other = Element::SphereCount + 1; other < path; ++other)
            EXPECT_GE(QLineF(mark, MasteryTreeView::markCentre(other)).length(), 2 * MasteryTreeView::PathMarkRadius) << path << "/" << other;
    }
    // Path 14 runs across path 13's line, 27 across 25's.
    EXPECT_GE(std::abs(MasteryTreeView::markCentre(14).x()), MasteryTreeView::PathMarkRadius + MasteryTreeView::PathWidth / 2);
    EXPECT_GE(std::abs(MasteryTreeView::markCentre(27).x()), MasteryTreeView::PathMarkRadius + MasteryTreeView::PathWidth / 2);
    EXPECT_GE(std::abs(MasteryTreeView::markCentre(25).y() - middleOf(7).y()),
              MasteryTreeView::PathMarkRadius + MasteryTreeView::PathWidth / 2);
}

TEST(MasteryTreeView, WholeTreeCentredWithItsProportions)
{
    const QSizeF sizes[] = {{300, 560}, {640, 420}, {1000, 1000}, {120, 700}};
    // The outermost discs: spheres 3 and 2 left and right, 1 and 10 at the top and bottom.
    const double r = MasteryTreeView::SphereRadius;
    const QRectF discs(QPointF(middleOf(3).x() - r, middleOf(1).y() - r), QPointF(middleOf(2).x() + r, middleOf(10).y() + r));
    for (const QSizeF size : sizes) {
        const QTransform t = MasteryTreeView::treeTransform(size);
        const QRectF shown = t.mapRect(discs);
        const std::string where = std::to_string(size.width()) + "x" + std::to_string(size.height());
        EXPECT_EQ(t.m11(), t.m22()) << where;
        EXPECT_TRUE(QRectF(QPointF(0, 0), size).contains(shown)) << where;
        EXPECT_NEAR(shown.center().x(), size.width() / 2, 0.5) << where;
        EXPECT_NEAR(shown.center().y(), size.height() / 2, 0.5) << where;
        EXPECT_GT(std::max(shown.width() / size.width(), shown.height() / size.height()), 0.85) << where;
    }
}

TEST(MasteryTreeView, FindsTheElementUnderTheMouse)
{
    MasteryTreeView view;
    view.resize(300, 560);
    const QTransform t = MasteryTreeView::treeTransform(view.size());
    struct Case {
        QPointF at;  // tree coordinates
        int element;
    };
    const Case cases[] = {
        {middleOf(1), 1},
        {middleOf(10) + QPointF(14, 0), 10},
        {middleOf(13), 13},
        {middleOf(29), 29},
        // Beside a path, within its width.
        {middleOf(21) + QPointF(3, 0), 21},
        // Where two paths cross, the one drawn later.
        {QPointF(0, 55), 14},
        {middleOf(1) + QPointF(40, 0), 0},
        {QPointF(-140, -30), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(view.elementAt(t.map(c.at)), c.element) << c.at.x() << "," << c.at.y();
}

TEST(MasteryTreeView, HoverTellsCellAndFigures)
{
    const LearningFixture fixture;
    MasteryTreeView view;
    struct Case {
        int column;
        int element;
        const char* tip;
    };
    const Case cases[] = {
        // An hour after the sitting: the model's stability, the recall it predicts now and when
        // the cell falls due.
        {1, 1, "Sephira 1\nc1r1\nGefragt 3, richtig 3 (gewusst)\nStabilit\u00e4t 3,2 Tage, Erinnerung heute 100 %\n"
               "f\u00e4llig am 04.05.2024"},
        {1, 2, "Sephira 2\nc1r2\nGefragt 2, richtig 1 (schwach)\nStabilit\u00e4t 1,6 Tage, Erinnerung heute 100 %\n"
               "f\u00e4llig am 03.05.2024"},
        {1, 13, "Pfad 13\nc1r13\nGefragt 3, richtig 2 (im Lernen)\nStabilit\u00e4t 0,4 Tage, Erinnerung heute 79 %\n"
                "heute f\u00e4llig"},
        {1, 4, "Sephira 4\nc1r4\nnie gefragt"},
        {2, 11, "Pfad 11\n(Bild)\nGefragt 3, richtig 3 (gewusst)\nStabilit\u00e4t 3,2 Tage, Erinnerung heute 100 %\n"
                "f\u00e4llig am 04.05.2024"},
        {2, 1, "Sephira 1\nkeine Angabe"},
    };
    for (const Case& c : cases) {
        view.setStandings(standingsOf(fixture, c.column));
        EXPECT_EQ(view.toolTipOf(c.element).toStdString(), c.tip);
    }

    // The tool tip event shows the text of the element under the mouse.
    view.setStandings(standingsOf(fixture, 1));
    view.resize(300, 560);
    view.show();
    const QPoint at = MasteryTreeView::treeTransform(view.size()).map(middleOf(2)).toPoint();
    QHelpEvent help(QEvent::ToolTip, at, view.mapToGlobal(at));
    QApplication::sendEvent(&view, &help);
    EXPECT_EQ(QToolTip::text(), view.toolTipOf(2));
    QToolTip::hideText();
}

} // namespace
