// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutDialog.h"

#include "Canvas.h"
#include "Picture.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

namespace {

// The dialog's font at a height in pixels: the design's "MS Sans Serif" as the same face the
// rest of the game draws with.
QFont dialogFont(int pixelHeight, bool emphasised)
{
    QFont font(resolveFontFamily(QStringLiteral("MS Sans Serif")));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(emphasised);
    font.setUnderline(emphasised);
    return font;
}

// A label that sizes itself to its caption and lets the picture show through around the letters.
QLabel* yellowLabel(QWidget* parent, const char* name, const QString& caption, QPoint at, int pixelHeight,
                    bool emphasised)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAutoFillBackground(false);
    label->setFont(dialogFont(pixelHeight, emphasised));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::yellow);
    label->setPalette(palette);
    label->move(at);
    label->adjustSize();
    return label;
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Info"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(DesignClientWidth, DesignClientHeight);

    pictureLabel = new QLabel(this);
    pictureLabel->setObjectName(QStringLiteral("pictureLabel"));
    const QPixmap picture = resourcePicture(QStringLiteral(":/dialogs/About.png"), devicePixelRatioF());
    pictureLabel->setPixmap(picture);
    pictureLabel->setGeometry(QRect(QPoint(0, 0), picture.deviceIndependentSize().toSize()));

    productLine = yellowLabel(this, "productLine", QStringLiteral("Quillmere V 2.00"), {72, 8}, 16, true);
    blankLine = yellowLabel(this, "blankLine", QStringLiteral(" "), {80, 128}, 11, false);
    noteLine = yellowLabel(this, "noteLine", QString(), {72, 144}, 11, false);
    buildMark = yellowLabel(this, "buildMark", QStringLiteral("B3"), {304, 8}, 5, false);

    okButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setGeometry(120, 168, 81, 23);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}
