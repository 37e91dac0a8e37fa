// The pictures of the main window: single pictures, the five image lists, and the saved panel
// backgrounds that every composition starts from.
#include "FormMain.h"

#include "PaintBox.h"
#include "Picture.h"
#include "PictureBox.h"
#include "TranspDraw.h"

#include <QMessageBox>
#include <QPainter>

#include <optional>

void TFormMain::showLoadError(const QString& message)
{
    if (errorReport_)
        errorReport_(message);
    else
        QMessageBox::critical(this, QStringLiteral("Quillmere"), message);
}

// A file that cannot be loaded stops the loading there: the error is shown, the pictures after
// it stay empty, and PaintBusy stays set, so the intro and the background rebuild stay off.
bool TFormMain::LoadImages()
{
    PicturesRatio = devicePixelRatioF();
    std::optional<WindowPictures> ahead;
    if (picturesAhead_.valid())
        ahead = picturesAhead_.get();
    // Loaded ahead for another screen, or needed again after a screen change: loaded here.
    WindowPictures pictures = ahead && ahead->Ratio == PicturesRatio
        ? std::move(*ahead)
        : loadWindowPictures(PicturesRatio, DesignBackgroundSize);
    IMCursor = pictures.Cursor;
    ImKartL = pictures.CartoucheLeft;
    ImKartR = pictures.CartoucheRight;
    // At design size the box shows the picture as it is; at any other size a stretched copy.
    ImageHintergrund->setPicture(pictures.Background, pictures.Background);
    ImageFalke->setPicture(pictures.Falcon);
    ImageBalkenL->setPicture(pictures.Bar);
    ImageBalkenR->setPicture(pictures.Bar);
    ILassia = std::move(pictures.Assia);
    ILhebrewLong = std::move(pictures.HebrewWords);
    ILHebrew = std::move(pictures.Letters);
    ILsymbol = std::move(pictures.Symbols);
    ILseph = std::move(pictures.Spheres);
    cursor_->setPicture(IMCursor);
    if (!pictures.Error.isEmpty()) {
        PaintBusy = true;
        showLoadError(pictures.Error);
        return false;
    }
    PaintBusy = false;
    return true;
}

// The client area as the player sees it, without what the paint boxes show: the background
// picture, the falcon, the bars.
QImage TFormMain::GetFormImage()
{
    const std::array<PaintBox*, 5> boxes{PBTree, PBWanted, PBResult, PBPoints, PBWantedT1};
    for (PaintBox* box : boxes)
        box->setContentHidden(true);
    // At the screen's resolution, so the panels' backgrounds are as sharp as the window's.
    const qreal ratio = devicePixelRatioF();
    QImage image(deviceRect(Client->rect(), ratio).size(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(palette().color(QPalette::Window));
    {
        QPainter painter(&image);
        Client->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    for (PaintBox* box : boxes)
        box->setContentHidden(false);
    return image;
}

// On a screen of another device pixel ratio the pictures are loaded again for it, and every panel
// is drawn anew, as after a resize.
void TFormMain::followScreenRatio()
{
    if (isShutDown() || PaintBusy || FirstPaint || PicturesRatio == devicePixelRatioF())
        return;
    if (!LoadImages())
        return;
    OnResize();
    RepaintPanels();
}

void TFormMain::RebuildPanelBackgrounds()
{
    if (PaintBusy || isShutDown())
        return;
    PaintBusy = true;
    const QImage snapshot = GetFormImage();
    TranspDraw& compositor = *pTranspDraw;
    compositor.ReleaseAll();
    cursor_->release();
    SlotTable = SlotTableBack = TranspDraw::NoSlot;
    pointsBox_.slot = compositor.CaptureBox(snapshot, *PBPoints);
    answerBox_.slot = compositor.CaptureBox(snapshot, *PBResult);
    questionBox_.slot = compositor.CaptureBox(snapshot, *PBWanted);
    SlotTable = compositor.CaptureBox(snapshot, *PBWantedT1);
    intro_->setBackgroundSlot(compositor.CaptureBoxPart(snapshot, Intro::Area.x(), Intro::Area.y(),
        Intro::Area.width(), Intro::Area.height(), *PBWantedT1));
    // Every later composition of the two text boxes starts from a background with its cartouche.
    if (questionBox_.slot != TranspDraw::NoSlot)
        compositor.Slots[static_cast<std::size_t>(questionBox_.slot)].Saved->Draw(0, 0, ImKartR);
    if (answerBox_.slot != TranspDraw::NoSlot)
        compositor.Slots[static_cast<std::size_t>(answerBox_.slot)].Saved->Draw(0, 0, ImKartL);
    PaintBusy = false;
}
