// "Rückblick": after a game with misses, each missed question in the order asked, with what the
// player chose and the right answer. The window opens on the tree as the game left it; choosing a
// line asks for its right element to be lit, and closing the window asks for the light to go out.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>

#include <vector>

class QTreeWidget;

// One answer of a line: a text (an element such as "Pfad 13 (Gimel)", a property, or both on two
// lines) and the cell's pictures, if any.
struct ReviewCell {
    QString text;
    QPixmap pictures;
};

struct ReviewEntry {
    QString column;
    ReviewCell asked;
    ReviewCell chosen;
    ReviewCell right;
    // The element (1..32) that holds the right answer.
    int rightElement = 0;
};

class ReviewDialog : public QDialog {
    Q_OBJECT

public:
    // questions: how many the game asked and judged.
    ReviewDialog(const std::vector<ReviewEntry>& entries, int questions, QWidget* parent = nullptr);

    QTreeWidget* list() const { return list_; }

Q_SIGNALS:
    // The element to light while its line is chosen; 0 when none is.
    void elementChosen(int element);

private:
    QTreeWidget* list_;
    std::vector<int> elements_;
};
