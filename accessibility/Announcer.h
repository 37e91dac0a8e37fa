// Says short news aloud through the screen reader: a right or a wrong answer, the end of the game.
// Qt 6.4 has no announcement event, so the announcer is an empty, invisible-to-the-eye widget whose
// accessible object is a notification: announce() changes its name and says it is showing again.
// Orca speaks a notification that starts showing ("Benachrichtigung" and the text) and keeps it
// in its list of notifications; other readers find the text as the object's name.
#pragma once

#include <QString>
#include <QWidget>

class Announcer : public QWidget {
    Q_OBJECT

public:
    // Put it anywhere in the window; it takes no room and catches no mouse.
    explicit Announcer(QWidget* parent);

    void announce(const QString& message);
    // What was said last; empty before the first announcement.
    QString message() const { return message_; }

private:
    QString message_;
};
