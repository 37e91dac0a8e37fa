// The tree of the "Lernstand" window drawn offscreen: the colour of each element at its place in
// the game's layout, at several sizes and at a device pixel ratio of 2; the hover texts.
#include "ColumnStanding.h"
#include "LearningFixture.h"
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
        standings[static_cast<std::size_t>(row - 1)] = cellStanding(fixture.base, fixture.history, column, row);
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

// Where an element shows its colour clean, in tree coordinates: a path's middle; for a sphere a
// point below its number.
QPointF colourSpot(int element)
{
    return middleOf(element) + QPointF(0, element <= Element::SphereCount ? 13 : 0);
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
        const QPointF middle = toWidget.map(middleOf(13)) * ratio;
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
        {1, 1, "Sephira 1\nc1r1\nGefragt 3, richtig 3 (gewusst)"},
        {1, 2, "Sephira 2\nc1r2\nGefragt 2, richtig 1 (schwach)"},
        {1, 13, "Pfad 13\nc1r13\nGefragt 3, richtig 2 (im Lernen)"},
        {1, 4, "Sephira 4\nc1r4\nnie gefragt"},
        {2, 11, "Pfad 11\n(Bild)\nGefragt 3, richtig 3 (gewusst)"},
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
