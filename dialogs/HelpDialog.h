// SPDX-License-Identifier: GPL-3.0-or-later
// The documentation dialog ("Dokumentation"): the dialog's picture beside the help file, which is
// read once, when the dialog is created. A help file that cannot be read leaves a German notice in
// the text box instead; the dialog, and with it the program, still starts.
#pragma once

#include <QDialog>

#include <string>

class QLabel;
class QPushButton;
class QTextEdit;

class HelpDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int DesignClientWidth = 666;
    static constexpr int DesignClientHeight = 430;

    // The path is relative to the working directory, like every file of the game.
    explicit HelpDialog(const std::string& helpFile = "Daten/help.txt", QWidget* parent = nullptr);

    // False when the help file could not be read and the notice is shown instead.
    bool helpFileRead() const { return helpFileRead_; }

    // The notice for a help file that cannot be read.
    static QString unreadableNotice(const std::string& helpFile);

    QLabel* pictureLabel = nullptr;
    QTextEdit* helpText = nullptr;
    QPushButton* okButton = nullptr;

public Q_SLOTS:
    void closeHelp();

private:
    void loadHelpFile(const std::string& helpFile);

    bool helpFileRead_ = false;
};
