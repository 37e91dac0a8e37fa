// SPDX-License-Identifier: GPL-3.0-or-later
// "Rückblick": after a game with misses, each missed question in the order asked, with what the
// player chose, the right answer and whether the miss counts for the learning history. The window
// opens on the tree as the game left it; choosing a line asks for its right element to be lit, and
// closing the window asks for the light to go out. A counted miss that was only a slip of the
// mouse can be taken back from the learning history with "Verklickt – nicht werten".
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QPushButton;
class QTreeWidget;

// The pictures of a cell's markup in one row, as the window's panels draw them; null for none.
// The window gives them to the review's lines and to the element card.
using CellPictures = std::function<QPixmap(const std::string& markup)>;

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
    // What the learning history makes of the miss.
    enum class Grading {
        Counted,
        Tutorial,  // answered in the tutorial, which counts nothing
        Slip,      // taken back as a slip of the mouse
    };
    Grading grading = Grading::Counted;
    // How often the player had confused the row asked with the row chosen in this column before
    // the game (graded answers, slips left out); shown under the choice when 1 or more.
    int confusedBefore = 0;
};

class ReviewDialog : public QDialog {
    Q_OBJECT

public:
    // Takes the line's miss back from the learning history; false when it could not.
    using TakeBack = std::function<bool(int line)>;

    // questions: how many the game asked and judged. Without takeBack no miss can be taken back.
    ReviewDialog(const std::vector<ReviewEntry>& entries, int questions, TakeBack takeBack = {},
                 QWidget* parent = nullptr);

    QTreeWidget* list() const { return list_; }
    // The game's night-blue and its yellow writing for a list, so that its pictures look as on the
    // panels; the element card shares it.
    static QString listStyle();
    QPushButton* takeBackButton() const { return takeBackButton_; }

    QPushButton* cardButton() const { return cardButton_; }

Q_SIGNALS:
    // The element to light while its line is chosen; 0 when none is.
    void elementChosen(int element);
    // The player asks for the element card of the chosen line's right element: the button, Enter
    // in the list or a double click on a line.
    void cardRequested(int element);

private:
    // The line chosen, -1 when none is.
    int chosenLine() const;
    void takeBackChosenLine();
    void askForCard();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QTreeWidget* list_;
    QPushButton* takeBackButton_;
    QPushButton* cardButton_;
    TakeBack takeBack_;
    std::vector<int> elements_;
    std::vector<ReviewEntry::Grading> gradings_;
};
