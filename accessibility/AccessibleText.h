// SPDX-License-Identifier: GPL-3.0-or-later
// Makes a box that draws a text (the question, the points, the time left) readable: the box's
// accessible name is the text the window gives, and a screen reader hears of each change.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>

#include <functional>

class QWidget;

// Lives as a child of its box; the box's accessible interface reads the text through it.
class AccessibleText : public QObject {
    Q_OBJECT

public:
    QString text() const { return text_ ? text_() : QString(); }
    QAccessible::Role role() const { return role_; }

    // The text may have changed: a screen reader is told when it did.
    void textChanged();

private:
    friend AccessibleText* makeAccessibleText(QWidget* box, std::function<QString()> text,
                                              QAccessible::Role role);
    AccessibleText(QWidget* box, std::function<QString()> text, QAccessible::Role role);

    std::function<QString()> text_;
    QAccessible::Role role_;
    QString told_;
};

// Gives the box an accessible name read from text (e.g. "Punkte: 120"), in the given role. The
// returned object belongs to the box; calling this again for the same box replaces the text.
AccessibleText* makeAccessibleText(QWidget* box, std::function<QString()> text,
                                   QAccessible::Role role = QAccessible::StaticText);
