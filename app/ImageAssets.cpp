// The pictures of the main window: single pictures, the five image lists, and the saved panel
// backgrounds that every composition starts from.
#include "FormMain.h"

#include "PaintBox.h"
#include "Picture.h"
#include "PictureBox.h"
#include "TranspDraw.h"

#include <QMessageBox>
#include <QPainter>

void TFormMain::showLoadError(const QString& message)
{
    if (errorReport_)
        errorReport_(message);
    else
        QMessageBox::critical(this, QStringLiteral("Quillmere"), message);
}

bool TFormMain::loadSinglePicture(PictureBox* box, QImage* image, const std::string& path, bool transparent)
{
    const PictureResult loaded = loadPicture(path, transparent, devicePixelRatioF());
    if (!loaded.Error.isEmpty()) {
        showLoadError(loaded.Error);
        return false;
    }
    if (box)
        box->setPicture(loaded.Image);
    if (image)
        *image = loaded.Image;
    return true;
}

namespace {

const char* const CursorFile = "Bauteile/cursor.bmp";
const char* const CartoucheLeftFile = "Bauteile/KartuscheL.bmp";
const char* const CartoucheRightFile = "Bauteile/KartuscheR.bmp";
const char* const BackgroundFile = "Bauteile/Hintergrund.jpg";
const char* const FalconFile = "Bauteile/falke5.bmp";
const char* const BarFile = "Bauteile/balken.bmp";

constexpr ImageListFiles AssiaFiles{32, "himmelAssia/", "Assia", 40, 120, true};
constexpr ImageListFiles HebrewWordFiles{32, "hebWord/", "hebr", 40, 120, true};
constexpr ImageListFiles LetterFiles{27, "Buchstaben/", "", 50, 50, true};
constexpr ImageListFiles SymbolFiles{34, "Symbol/", "", 50, 50, true};
// One list holds the spheres in their four looks, after a blank.
constexpr std::array<ImageListFiles, 4> SphereFiles{{
    {10, "Sephs/", "True", 41, 41, true},
    {10, "Sephs/", "False", 41, 41, false},
    {10, "Sephs/", "High", 41, 41, false},
    {10, "Sephs/", "Virgin", 41, 41, false},
}};

} // namespace

std::vector<PictureRequest> TFormMain::pictureFiles(qreal ratio)
{
    std::vector<PictureRequest> files;
    for (const char* single : {CursorFile, CartoucheLeftFile, CartoucheRightFile, BackgroundFile, FalconFile,
                               BarFile, BarFile})
        files.push_back({single, ratio});
    std::vector<ImageListFiles> lists{AssiaFiles, HebrewWordFiles, LetterFiles, SymbolFiles};
    lists.insert(lists.end(), SphereFiles.begin(), SphereFiles.end());
    for (const ImageListFiles& list : lists) {
        const std::vector<PictureRequest> listFiles = imageListFiles(list.Count, list.Folder, list.Prefix, ratio);
        files.insert(files.end(), listFiles.begin(), listFiles.end());
    }
    return files;
}

bool TFormMain::FillImageList(ImageList& list, const ImageListFiles& files)
{
    PaintBusy = true;
    list.SetRatio(devicePixelRatioF());
    const QString error = fillImageList(list, files.Count, files.Folder, files.Prefix, files.Height, files.Width,
                                        files.WithBlank);
    if (!error.isEmpty()) {
        showLoadError(error);
        return false;
    }
    return true;
}

// A file that cannot be loaded stops the loading there: the error is shown, the pictures after
// it stay empty, and PaintBusy stays set, so the intro and the background rebuild stay off.
bool TFormMain::LoadImages()
{
    for (ImageList* list : {&ILassia, &ILhebrewLong, &ILHebrew, &ILsymbol, &ILseph})
        list->Clear();
    PicturesRatio = devicePixelRatioF();
    bool loaded = loadSinglePicture(nullptr, &IMCursor, CursorFile, true)
        && loadSinglePicture(nullptr, &ImKartL, CartoucheLeftFile, true)
        && loadSinglePicture(nullptr, &ImKartR, CartoucheRightFile, true)
        && loadSinglePicture(ImageHintergrund, nullptr, BackgroundFile, false)
        && loadSinglePicture(ImageFalke, nullptr, FalconFile, true)
        && loadSinglePicture(ImageBalkenL, nullptr, BarFile, true)
        && loadSinglePicture(ImageBalkenR, nullptr, BarFile, true)
        && FillImageList(ILassia, AssiaFiles)
        && FillImageList(ILhebrewLong, HebrewWordFiles)
        && FillImageList(ILHebrew, LetterFiles)
        && FillImageList(ILsymbol, SymbolFiles);
    for (const ImageListFiles& spheres : SphereFiles)
        loaded = loaded && FillImageList(ILseph, spheres);
    cursor_->setPicture(IMCursor);
    if (loaded)
        PaintBusy = false;
    return loaded;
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
    SlotWanted = SlotResult = SlotPoints = SlotTable = SlotTableBack = TranspDraw::NoSlot;
    SlotPoints = compositor.CaptureBox(snapshot, *PBPoints);
    SlotResult = compositor.CaptureBox(snapshot, *PBResult);
    SlotWanted = compositor.CaptureBox(snapshot, *PBWanted);
    SlotTable = compositor.CaptureBox(snapshot, *PBWantedT1);
    intro_->setBackgroundSlot(compositor.CaptureBoxPart(snapshot, Intro::Area.x(), Intro::Area.y(),
        Intro::Area.width(), Intro::Area.height(), *PBWantedT1));
    // Every later composition of the two text boxes starts from a background with its cartouche.
    if (SlotWanted != TranspDraw::NoSlot)
        compositor.Slots[static_cast<std::size_t>(SlotWanted)].Saved->Draw(0, 0, ImKartR);
    if (SlotResult != TranspDraw::NoSlot)
        compositor.Slots[static_cast<std::size_t>(SlotResult)].Saved->Draw(0, 0, ImKartL);
    PaintBusy = false;
}
