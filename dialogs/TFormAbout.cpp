/*
 * Builds the whole info dialog in its constructor, at fixed pixel positions and without a layout.
 * The picture goes in first, then yellowLabel, with fonts from dialogFont, sets the captions over
 * it. The button's click goes straight to QDialog::accept, and Qt deletes the child widgets with
 * the dialog.
 */
#include "TFormAbout.h"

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
    // Comes after the caption and font are set, since the size is worked out from both.
    label->adjustSize();
    return label;
}

} // namespace

TFormAbout::TFormAbout(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Info"));
    // Replaces the whole set of flags, so a title-bar button not listed here is not asked for.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(DesignClientWidth, DesignClientHeight);

    // Siblings stack in the order they are made, so the picture must come first to lie beneath the
    // labels and button.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    const QPixmap picture = resourcePicture(QStringLiteral(":/dialogs/About.png"), devicePixelRatioF());
    Image1->setPixmap(picture);
    // Uses logical size, not raw pixels: at a device pixel ratio of 2, a pixmap 650 pixels wide
    // gives a label 325 wide.
    Image1->setGeometry(QRect(QPoint(0, 0), picture.deviceIndependentSize().toSize()));

    Label1 = yellowLabel(this, "Label1", QStringLiteral("Quillmere V 2.00"), {72, 8}, 16, true);
    Label4 = yellowLabel(this, "Label4", QStringLiteral(" "), {80, 128}, 11, false);
    Label3 = yellowLabel(this, "Label3", QString(), {72, 144}, 11, false);
    Label9 = yellowLabel(this, "Label9", QStringLiteral("B3"), {304, 8}, 5, false);

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(120, 168, 81, 23);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}
