// The info dialog ("Info"): the product line in yellow over the dialog's picture, and a button
// that closes it with OK. It keeps no state.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class TFormAbout : public QDialog {
    Q_OBJECT

public:
    static constexpr int DesignClientWidth = 325;
    static constexpr int DesignClientHeight = 195;

    explicit TFormAbout(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label9 = nullptr;
    QPushButton* BitBtn1 = nullptr;
};
