// SPDX-License-Identifier: GPL-3.0-or-later
// Says short news aloud through the screen reader: a right or a wrong answer, the end of the game.
// Qt 6.4 has no announcement event, so the announcer is an empty widget that shows nothing, whose
// accessible object is a notification holding one label with the news. announce() changes the
// label and says the notification is showing again: Orca then speaks the word for a notification
// and the label ("notification. Richtig: Pfad 18 (Cheth).", heard from Orca 43), shows it in
// braille and keeps it in its list of notifications.
#pragma once

#include <QString>
#include <QWidget>

class Announcer : public QWidget {
    Q_OBJECT

public:
    // Put it anywhere in the window; it shows nothing and catches no mouse.
    explicit Announcer(QWidget* parent);

    void announce(const QString& message);
    // What was said last; empty before the first announcement.
    QString message() const { return message_; }

private:
    QString message_;
};
