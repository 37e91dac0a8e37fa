// SPDX-License-Identifier: GPL-3.0-or-later
// The info dialog ("Info"): the product line in yellow over the dialog's picture, and a button
// that closes it with OK. It keeps no state.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class AboutDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int DesignClientWidth = 325;
    static constexpr int DesignClientHeight = 195;

    explicit AboutDialog(QWidget* parent = nullptr);

    QLabel* pictureLabel = nullptr;
    QLabel* productLine = nullptr;
    QLabel* blankLine = nullptr;
    QLabel* noteLine = nullptr;
    QLabel* buildMark = nullptr;
    QPushButton* okButton = nullptr;
};
