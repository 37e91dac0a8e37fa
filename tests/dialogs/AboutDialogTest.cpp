// SPDX-License-Identifier: GPL-3.0-or-later
// The info dialog offscreen: its fixed size, the yellow labels over the picture and the OK button.
#include "AboutDialog.h"

#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(AboutDialog, FixedSizeWithItsPicture)
{
    AboutDialog form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Info"));
    EXPECT_EQ(form.size(), QSize(325, 195));
    EXPECT_EQ(form.minimumSize(), QSize(325, 195));
    EXPECT_EQ(form.maximumSize(), QSize(325, 195));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
    EXPECT_EQ(form.pictureLabel->pos(), QPoint(0, 0));
    EXPECT_EQ(form.pictureLabel->pixmap().size(), QSize(300, 200));
    EXPECT_EQ(form.pictureLabel->size(), QSize(300, 200));
}

TEST(AboutDialog, YellowTransparentLabels)
{
    AboutDialog form;
    struct Case {
        QLabel* label;
        QString caption;
        QPoint at;
        int pixelHeight;
        bool emphasised;
    };
    const Case cases[] = {
        {form.productLine, QStringLiteral("Quillmere V 2.00"), {72, 8}, 16, true},
        {form.blankLine, QStringLiteral(" "), {80, 128}, 11, false},
        {form.noteLine, QString(), {72, 144}, 11, false},
        {form.buildMark, QStringLiteral("B3"), {304, 8}, 5, false},
    };
    for (const Case& c : cases) {
        const std::string name = c.label->objectName().toStdString();
        EXPECT_EQ(c.label->text(), c.caption) << name;
        EXPECT_EQ(c.label->pos(), c.at) << name;
        // The face actually drawn, not the one asked for: the game's sans face everywhere.
        EXPECT_EQ(QFontInfo(c.label->font()).family(), QStringLiteral("Liberation Sans")) << name;
        EXPECT_EQ(c.label->font().pixelSize(), c.pixelHeight) << name;
        EXPECT_EQ(c.label->font().bold(), c.emphasised) << name;
        EXPECT_EQ(c.label->font().underline(), c.emphasised) << name;
        EXPECT_EQ(c.label->palette().color(QPalette::WindowText), QColor(Qt::yellow)) << name;
        EXPECT_FALSE(c.label->autoFillBackground()) << name;
        // Above the picture, so the picture shows around the letters.
        EXPECT_EQ(form.childAt(c.at + QPoint(1, 1)) == form.pictureLabel, c.label->size().isEmpty()) << name;
    }
    // The caption fits its label whole.
    EXPECT_GE(form.productLine->width(), form.productLine->fontMetrics().horizontalAdvance(form.productLine->text()));
}

TEST(AboutDialog, OkClosesWithResultOk)
{
    AboutDialog form;
    EXPECT_EQ(form.okButton->geometry(), QRect(120, 168, 81, 23));
    EXPECT_EQ(form.okButton->text(), QStringLiteral("OK"));
    EXPECT_FALSE(form.okButton->icon().isNull());

    QMetaObject::invokeMethod(form.okButton, &QPushButton::click, Qt::QueuedConnection);
    EXPECT_EQ(form.exec(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());

    // Return presses the default button as well.
    form.setResult(QDialog::Rejected);
    form.show();
    QTest::keyClick(&form, Qt::Key_Return);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

// The dialog as it is drawn: the picture, the product line in yellow over it. The picture is kept
// in the build folder for a look.
TEST(AboutDialog, ScreenshotShowsThePictureAndTheYellowProductLine)
{
    AboutDialog form;
    form.show();
    const QImage shot = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.size(), QSize(325, 195));
    shot.save(QStringLiteral(QUILLMERE_SCREENSHOT_DIR "/AboutDialog.png"));

    const QImage picture = QImage(QStringLiteral(":/dialogs/About.png")).convertToFormat(QImage::Format_RGB32);
    for (const QPoint at : {QPoint(10, 100), QPoint(40, 180), QPoint(290, 60)})
        EXPECT_EQ(shot.pixel(at), picture.pixel(at)) << at.x() << "," << at.y();

    int yellow = 0;
    const QRect line = form.productLine->geometry();
    for (int y = line.top(); y <= line.bottom(); ++y) {
        for (int x = line.left(); x <= line.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            yellow += c.red() > 200 && c.green() > 200 && c.blue() < 80 ? 1 : 0;
        }
    }
    EXPECT_GT(yellow, 40);
}

} // namespace
