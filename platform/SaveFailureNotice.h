// SPDX-License-Identifier: GPL-3.0-or-later
// Tells the player that a file of one kind (the settings, the high scores, the learning history) could
// not be saved: once per run, because the next saves of a read-only folder or a full disk would fail alike.
// The game goes on either way; the message box does not wait for an answer.
#pragma once

#include <QString>

#include <functional>
#include <string>

class QWidget;

class SaveFailureNotice {
public:
    using Show = std::function<void(const QString& message)>;

    // message is the whole sentence, translated, with %1 where the error goes, such as
    // "Die Highscores konnten nicht gespeichert werden (%1)."
    SaveFailureNotice(QWidget* parent, QString message);

    // Shows the message with the error the first time only; error is Windows-1252, as the files'
    // owners give it.
    void report(const std::string& error);
    // Where the message goes instead of a message box (tests).
    void setShow(Show show) { show_ = std::move(show); }

private:
    QWidget* parent_;
    QString message_;
    Show show_;
    bool told_ = false;
};
