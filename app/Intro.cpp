// The intro: the falcon turning in the property table's area until a game starts, with the hint
// to click the falcon at the top left.
#include "FormMain.h"

#include "Game.h"
#include "KabbDBase.h"
#include "PaintBox.h"
#include "Picture.h"
#include "TranspDraw.h"

#include <QTimer>

namespace {

constexpr int IntroFrameTotal = 39;
constexpr int IntroMaxRounds = 93;

std::string introFrameName(int n)
{
    return std::string("Intro/rotFalke000") + (n < 10 ? "0" : "") + std::to_string(n) + ".bmp";
}

} // namespace

void TFormMain::TimerIntroTimer()
{
    if (isShutDown() || PaintBusy)
        return;
    if (IntroNeedsStart && IntroRunning) {
        LoadIntroFrames(IntroFrameTotal);
        IntroNeedsStart = false;
        IntroFrameIndex = 0;
        if (pGame->GetGameType() == GameType::FindProperty)
            pTranspDraw->RestoreSlot(SlotTable);
        pGame->SetRunning(0);
        Canvas& table = PBWantedT1->canvas();
        table.Font.Color = Qt::yellow;
        table.Brush.Style = BrushStyle::Clear;
        table.Font.SetSize(12);
        table.TextOut(30, 300, std::string("Zum Starten auf den Falken klicken"));
        table.TextOut(30, 315, std::string("              (oben links)"));
    }
    // A failed load leaves no frames: the showing ends at once, nothing is drawn from nothing.
    if (!IntroRunning || IntroFrames.empty()) {
        TimerIntro->stop();
        if (pGame->GetGameType() != GameType::FindProperty && pTranspDraw->BeginCompose(SlotTable) == 0)
            pTranspDraw->Flush();
        pTranspDraw->Release(SlotIntro);
        SlotIntro = None;
        FreeIntroFrames();
        IntroRunning = false;
        IntroNeedsStart = true;
        return;
    }
    if (SlotIntro == None) {
        SlotIntro = pTranspDraw->SaveBoxRegion(*PBWantedT1, 80, 100, 170, 190);
        if (SlotIntro == None) {
            RebuildPanelBackgrounds();
            return;
        }
    }
    if (IntroFrameIndex >= IntroFrameTotal) {
        IntroFrameIndex = 0;
        ++IntroRounds;
        if (IntroRounds > IntroMaxRounds)
            IntroRunning = false;
    }
    if (pTranspDraw->BeginCompose(SlotIntro) != 0) {
        SlotIntro = None;
        return;
    }
    if (IntroFrameIndex < static_cast<int>(IntroFrames.size()))
        pTranspDraw->WorkBitmap.Draw(0, 0, IntroFrames[static_cast<std::size_t>(IntroFrameIndex)]);
    pTranspDraw->FlushIfCurrent(SlotIntro);
    ++IntroFrameIndex;
    if (++IntroTickCount == 5)
        ShowWanted(KabbDBase::NoValue, KabbDBase::NoValue, KabbDBase::NoValue);
}

void TFormMain::LoadIntroFrames(int count)
{
    if (IntroFrameCount == None)
        return;
    IntroFrameCount = count;
    for (int n = 0; n < count; ++n) {
        const PictureResult frame = loadPicture(introFrameName(n), true);
        if (!frame.Error.isEmpty()) {
            IntroFrames.clear();
            IntroRunning = false;
            IntroFrameCount = None;
            return;
        }
        IntroFrames.push_back(frame.Image);
    }
}

void TFormMain::FreeIntroFrames()
{
    if (IntroFrameCount == None)
        return;
    IntroFrames.clear();
}
