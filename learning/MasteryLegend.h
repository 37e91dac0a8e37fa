// The key to the tree's colours: a disc and a name for each mastery and for an empty cell.
#pragma once

#include <QColor>
#include <QWidget>

class MasteryLegend : public QWidget {
    Q_OBJECT

public:
    explicit MasteryLegend(QWidget* parent = nullptr);
};

// One disc as the tree draws a sphere, on the tree's background.
class LegendSwatch : public QWidget {
    Q_OBJECT

public:
    LegendSwatch(const QColor& fill, bool filled, QWidget* parent = nullptr);

    const QColor& fill() const { return fill_; }
    bool filled() const { return filled_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    bool filled_;
};
