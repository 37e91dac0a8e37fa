// SPDX-License-Identifier: GPL-3.0-or-later
// The Tree of Life in the colours of the learning history: every sphere and path shows how well
// its cell of one column is known, by its colour and by its mark (MasteryMark.h). Drawn with
// antialiasing in the game's layout, scaled to the widget; hovering an element tells its cell and
// figures. A click on an element, or Enter on the element the arrow keys have reached, asks for
// its element card; a pair of elements can be ringed (a confusion the window shows).
#pragma once

#include "ColumnStanding.h"
#include "SimpleTree.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <QTransform>
#include <QWidget>

#include <array>
#include <utility>

class QKeyEvent;
class QMouseEvent;
class QPainter;
class QPen;

class MasteryTreeView : public QWidget {
    Q_OBJECT

public:
    // In tree units, where a sphere is 41 wide as in the game.
    static constexpr double SphereRadius = 20.5;
    static constexpr double PathWidth = 7.0;
    // The marks: inside a sphere above its number; on a path in a disc of the path's colour.
    static constexpr double SphereMarkSide = 9.0;
    static constexpr double PathMarkRadius = 7.5;
    static constexpr double PathMarkSide = 8.0;
    // The ring round a cell due today: this far outside the disc, this wide, in this colour.
    static constexpr double DueRingGap = 3.5;
    static constexpr double DueRingWidth = 2.0;
    static inline const QColor DueRingColour{255, 255, 255};
    // The rings of a confused pair and of the keyboard's element.
    static inline const QColor PairRingColour{255, 120, 220};
    static inline const QColor FocusRingColour{255, 214, 0};

    explicit MasteryTreeView(QWidget* parent = nullptr);

    // The standings of the cells of rows 1..32, index 0 for element 1.
    void setStandings(const std::array<CellStanding, Element::Count>& standings);
    // Element 1..32's standing; an empty one for any other number.
    const CellStanding& standing(int element) const;
    // The colour the element is drawn in: its mastery's, or the faint outline of an empty cell.
    QColor elementColour(int element) const;

    // Chosen so that every two states differ clearly for normal sight and for red-green blindness
    // as well (docs/learning.md).
    static QColor colourOf(Mastery mastery);
    static QString nameOf(Mastery mastery);
    static QColor emptyColour();
    static QString emptyName();
    static QColor backgroundColour();
    // A sphere's disc: filled in its colour, or outlined for an empty cell.
    // The dashed ring round a cell due today: a second cue beside the colours, in the tree and
    // in the legend.
    static void paintDueRing(QPainter& painter, QPointF centre, double radius);
    static void paintDisc(QPainter& painter, QPointF centre, double radius, const QColor& fill, bool filled);

    // Maps tree coordinates (the game's, with sphere 1's centre at 0,0) into an area of the given
    // size: the whole tree, centred, as large as fits with its proportions kept.
    static QTransform treeTransform(QSizeF area);
    // Where element 1..32 shows its mark, in tree coordinates. A path's is its middle, or the point
    // nearest to it that keeps the mark clear of the other paths and marks.
    static QPointF markCentre(int element);
    // The element under a point of the widget; 0 for none.
    int elementAt(QPointF position) const;
    // What hovering the element tells.
    QString toolTipOf(int element) const;

    // The element the arrow keys have reached (a dashed yellow ring); 0 for none.
    int focusedElement() const { return focused_; }
    // Rings the two elements of a confused pair, solid, apart from every other mark; 0, 0 for none.
    void setPair(int asked, int chosen);
    std::pair<int, int> pair() const { return pair_; }


    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // A click on the element, or Enter or Space on the focused one.
    void elementActivated(int element);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void paintPath(QPainter& painter, int element) const;
    void paintPathMark(QPainter& painter, int element) const;
    void paintSphere(QPainter& painter, int element) const;
    void paintRing(QPainter& painter, int element, const QPen& pen) const;
    QPointF sphereCentre(int sphere) const;

    // Only the geometry is used: no canvas, no pictures.
    SimpleTree tree_;
    std::array<CellStanding, Element::Count> standings_{};
    int focused_ = 0;
    std::pair<int, int> pair_{0, 0};
};
