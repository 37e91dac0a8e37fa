// SPDX-License-Identifier: GPL-3.0-or-later
// The key to the tree's colours: a disc with its mark and a name for each mastery and for an
// empty cell.
#pragma once

#include "MasteryMark.h"

#include <QColor>
#include <QWidget>

class MasteryLegend : public QWidget {
    Q_OBJECT

public:
    explicit MasteryLegend(QWidget* parent = nullptr);
};

// One disc as the tree draws a sphere, with its mark, on the tree's background.
class LegendSwatch : public QWidget {
    Q_OBJECT

public:
    // dueRing: the swatch of "heute fällig", a small disc in the ring of a cell due today.
    LegendSwatch(const QColor& fill, bool filled, MasteryMark mark, QWidget* parent = nullptr, bool dueRing = false);

    const QColor& fill() const { return fill_; }
    bool filled() const { return filled_; }
    MasteryMark mark() const { return mark_; }
    bool dueRing() const { return dueRing_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    bool filled_;
    MasteryMark mark_;
    bool dueRing_;
};
