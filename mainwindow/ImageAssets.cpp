// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the main window: single pictures, the five image lists, and the saved panel
// backgrounds that every composition starts from.
#include "MainWindow.h"

#include "Compositor.h"
#include "PaintBox.h"
#include "Picture.h"
#include "PictureBox.h"

#include <QMessageBox>
#include <QPainter>

#include <optional>

void MainWindow::showLoadError(const QString& message)
{
    if (errorReport_)
        errorReport_(message);
    else
        QMessageBox::critical(this, QStringLiteral("Quillmere"), message);
}

// A file that cannot be loaded stops the loading there: the error is shown, the pictures after
// it stay empty, and paintBusy_ stays set, so the intro and the background rebuild stay off.
bool MainWindow::loadPictures()
{
    picturesRatio_ = devicePixelRatioF();
    std::optional<WindowPictures> ahead;
    if (picturesAhead_.valid())
        ahead = picturesAhead_.get();
    // Loaded ahead for another screen, or needed again after a screen change: loaded here.
    WindowPictures pictures = ahead && ahead->Ratio == picturesRatio_
        ? std::move(*ahead)
        : loadWindowPictures(picturesRatio_, DesignBackgroundSize);
    cursorPicture_ = pictures.Cursor;
    answerCartouche_ = pictures.CartoucheLeft;
    questionCartouche_ = pictures.CartoucheRight;
    // At design size the box shows the picture as it is; at any other size a stretched copy.
    backgroundPicture_->setPicture(pictures.Background, pictures.Background);
    falconPicture_->setPicture(pictures.Falcon);
    leftBarPicture_->setPicture(pictures.Bar);
    rightBarPicture_->setPicture(pictures.Bar);
    assiahPictures_ = std::move(pictures.Assia);
    hebrewWords_ = std::move(pictures.HebrewWords);
    hebrewLetters_ = std::move(pictures.Letters);
    symbolPictures_ = std::move(pictures.Symbols);
    spherePictures_ = std::move(pictures.Spheres);
    cursor_->setPicture(cursorPicture_);
    if (!pictures.Error.isEmpty()) {
        paintBusy_ = true;
        showLoadError(pictures.Error);
        return false;
    }
    paintBusy_ = false;
    return true;
}

// The client area as the player sees it, without what the paint boxes show: the background
// picture, the falcon, the bars.
QImage MainWindow::windowSnapshot()
{
    const std::array<PaintBox*, 5> boxes{treeBox_, questionBox_, answerBox_, pointsBox_, tableBox_};
    for (PaintBox* box : boxes)
        box->setContentHidden(true);
    // At the screen's resolution, so the panels' backgrounds are as sharp as the window's.
    const qreal ratio = devicePixelRatioF();
    QImage image(deviceRect(client_->rect(), ratio).size(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(palette().color(QPalette::Window));
    {
        QPainter painter(&image);
        client_->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    for (PaintBox* box : boxes)
        box->setContentHidden(false);
    return image;
}

// On a screen of another device pixel ratio the pictures are loaded again for it, and every panel
// is drawn anew, as after a resize.
void MainWindow::followScreenRatio()
{
    if (isShutDown() || paintBusy_ || firstPaintPending_ || picturesRatio_ == devicePixelRatioF())
        return;
    if (!loadPictures())
        return;
    onResize();
    repaintPanels();
}

void MainWindow::savePanelBackgrounds()
{
    if (paintBusy_ || isShutDown())
        return;
    paintBusy_ = true;
    const QImage snapshot = windowSnapshot();
    Compositor& compositor = *compositor_;
    compositor.ReleaseAll();
    cursor_->release();
    tableSlot_ = tableBackdropSlot_ = Compositor::NoSlot;
    pointsPanel_.slot = compositor.CaptureBox(snapshot, *pointsBox_);
    answerPanel_.slot = compositor.CaptureBox(snapshot, *answerBox_);
    questionPanel_.slot = compositor.CaptureBox(snapshot, *questionBox_);
    tableSlot_ = compositor.CaptureBox(snapshot, *tableBox_);
    intro_->setBackgroundSlot(compositor.CaptureBoxPart(snapshot, Intro::Area.x(), Intro::Area.y(),
        Intro::Area.width(), Intro::Area.height(), *tableBox_));
    // Every later composition of the two text boxes starts from a background with its cartouche.
    if (questionPanel_.slot != Compositor::NoSlot)
        compositor.Slots[static_cast<std::size_t>(questionPanel_.slot)].Saved->Draw(0, 0, questionCartouche_);
    if (answerPanel_.slot != Compositor::NoSlot)
        compositor.Slots[static_cast<std::size_t>(answerPanel_.slot)].Saved->Draw(0, 0, answerCartouche_);
    paintBusy_ = false;
}
