// Start-up, layout, paint, resize and shutdown of the main window.
#include "FormMain.h"

#include "PlaySession.h"
#include "KabbDBase.h"
#include "Options.h"
#include "PaintBox.h"
#include "PictureBox.h"
#include "RandomSource.h"
#include "SimpleTree.h"
#include "Sound.h"
#include "TranspDraw.h"
#include "Cp1252.h"

#include <QCloseEvent>
#include <QFrame>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QTimer>

#include <algorithm>

void ListBoxLines::Clear()
{
    box_->clear();
}

void ListBoxLines::Add(const std::string& line)
{
    box_->addItem(cp1252ToUnicode(line));
}

namespace {

// The client area widget reports its resizes, so the window can apply its anchors before the
// panel backgrounds are grabbed again.
class ClientArea : public QWidget {
public:
    std::function<void()> Resized;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        if (Resized)
            Resized();
    }
};

QProgressBar* makeVerticalBar(QWidget* parent)
{
    auto* bar = new QProgressBar(parent);
    bar->setOrientation(Qt::Vertical);
    bar->setTextVisible(false);
    bar->setRange(0, 100);
    bar->setValue(100);
    return bar;
}

} // namespace

TFormMain::TFormMain(SoundBackend& soundBackend, Dialogs dialogs)
    : soundBackend_(soundBackend)
    , dialogs_(std::move(dialogs))
    , pause_([this](int ms) { Pause(this, ms); })
    , optionsSaveNotice_(this, QStringLiteral("Die Einstellungen konnten"))
{
    picturesAhead_ = std::async(std::launch::async, loadWindowPictures, devicePixelRatioF(), DesignBackgroundSize);
    setWindowTitle(QStringLiteral("Quillmere 2.00"));
    createComponents();
    createMenu();
    resize(DesignClientWidth, DesignClientHeight + menuBar()->sizeHint().height());
    FormCreate();
}

TFormMain::~TFormMain()
{
    shutdown();
}

void TFormMain::setPause(PauseFunction pause)
{
    pause_ = std::move(pause);
}

// Components in their stacking order: each one created later lies above the earlier ones.
void TFormMain::createComponents()
{
    auto* client = new ClientArea;
    client->Resized = [this] {
        applyAnchors();
        OnResize();
        schedulePaint();
    };
    Client = client;
    Client->resize(DesignClientWidth, DesignClientHeight);
    // Small enough to shrink, large enough that the growing boxes keep at least one pixel.
    Client->setMinimumSize(DesignClientWidth - 312, DesignClientHeight - 494);
    setCentralWidget(Client);

    ImageHintergrund = new PictureBox(Client);
    ImageHintergrund->setGeometry(-6, 0, 782, 596);
    ImageHintergrund->setStretched(true);
    ImageHintergrund->setEnabled(false);

    PBTree = new PaintBox(Client);
    PBTree->setGeometry(136, 82, 281, 495);
    PBTree->setMouseTracking(true);
    connect(PBTree, &PaintBox::mouseDown, this, [this](Qt::MouseButton, int x, int y) { onTreeClick(x, y); });
    connect(PBTree, &PaintBox::mouseMove, this, &TFormMain::onTreeHover);

    BevelR = new QFrame(Client);
    BevelR->setGeometry(424, 88, 330, 484);
    BevelR->setFrameShape(QFrame::Box);
    BevelR->setFrameShadow(QFrame::Sunken);
    BevelR->setAttribute(Qt::WA_TransparentForMouseEvents);

    ImageBalkenL = new PictureBox(Client);
    ImageBalkenL->setGeometry(16, 100, 20, 420);
    ImageBalkenR = new PictureBox(Client);
    ImageBalkenR->setGeometry(48, 100, 20, 420);

    PBWanted = new PaintBox(Client);
    PBWanted->setGeometry(88, 2, 330, 80);
    PBResult = new PaintBox(Client);
    PBResult->setGeometry(424, 2, 330, 80);

    ImageFalke = new PictureBox(Client);
    ImageFalke->setGeometry(0, 0, 84, 104);
    ImageFalke->setAutoSize(true);
    ImageFalke->setCursor(Qt::PointingHandCursor);
    connect(ImageFalke, &PictureBox::clicked, this, &TFormMain::startNewGame);

    PBPoints = new PaintBox(Client);
    PBPoints->setGeometry(8, 520, 97, 50);

    PBWantedT1 = new PaintBox(Client);
    PBWantedT1->setGeometry(432, 94, 313, 470);
    PBWantedT1->setMouseTracking(true);
    connect(PBWantedT1, &PaintBox::mouseDown, this, [this](Qt::MouseButton, int, int) { onTableClick(); });
    connect(PBWantedT1, &PaintBox::mouseMove, this, &TFormMain::onTableHover);

    // Whichever box finds a new device pixel ratio first has the whole window drawn anew, after
    // the event or paint it is in.
    for (PaintBox* box : {PBTree, PBWanted, PBResult, PBPoints, PBWantedT1})
        connect(box, &PaintBox::ratioChanged, this, &TFormMain::followScreenRatio, Qt::QueuedConnection);

    ProgressBarL = makeVerticalBar(Client);
    ProgressBarL->setGeometry(20, 104, 9, 413);
    ProgressBarR = makeVerticalBar(Client);
    ProgressBarR->setGeometry(52, 104, 9, 413);
    ProgressBarR->hide();

    LBDebug = new QListWidget(Client);
    LBDebug->setGeometry(72, 296, 25, 25);
    LBDebug->hide();

    GameClock = new QTimer(this);
    GameClock->setInterval(1000);
    connect(GameClock, &QTimer::timeout, this, &TFormMain::onClockTick);

    ILHebrew.SetSize(50, 50);
    ILseph.SetSize(41, 41);
    ILsymbol.SetSize(50, 50);
}

void TFormMain::FormCreate()
{
    pRandom = std::make_unique<RandomSource>();
    pSound = std::make_unique<Sound>(soundBackend_, *pRandom);
    pTranspDraw = std::make_unique<TranspDraw>();
    intro_ = std::make_unique<Intro>(*pTranspDraw, *PBWantedT1, static_cast<Intro::Host&>(*this));
    cursor_ = std::make_unique<TableCursor>(*pTranspDraw, *PBWantedT1);
    pTree = std::make_unique<SimpleTree>(&PBTree->canvas(), &ILseph, 140, 25, [this](int ms) { pause_(ms); });
    spotlight_ = std::make_unique<TreeSpotlight>(*pTree);
    debugLines_ = std::make_unique<ListBoxLines>(LBDebug);
    pDBase = std::make_unique<KabbDBase>(debugLines_.get());
    pOptions = std::make_unique<Options>();
    session_ = std::make_unique<PlaySession>(*pDBase, *pRandom);
    session_->apply(pOptions->settings());
    answers_ = std::make_unique<AnswerLog>(this, "Daten/lernstand.tsv", *debugLines_);
    PaintBusy = true;
    for (int i = 1; i <= std::min(pDBase->ColumnCount, 17); ++i)
        MenueColumns[i - 1]->setText(cp1252ToUnicode(pDBase->GetColumnTitle(i)));
}

void TFormMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    schedulePaint();
}

// Nothing the program draws is lost when the window is covered, so the paint handler runs only
// when the window is first shown and after a resize: one queued call, never inside a Qt paint
// event.
void TFormMain::schedulePaint()
{
    if (paintQueued_ || isShutDown())
        return;
    paintQueued_ = true;
    QMetaObject::invokeMethod(this, [this] {
        paintQueued_ = false;
        OnPaint();
    }, Qt::QueuedConnection);
}

void TFormMain::OnPaint()
{
    if (isShutDown())
        return;
    if (FirstPaint) {
        FirstPaint = false;
        firstPaint();
    }
    cursor_->release();
    if (!PaintBusy)
        RepaintPanels();
}

void TFormMain::firstPaint()
{
    if (!LoadImages())
        return;
    // A window that was minimised when the game ended starts normal: a game started as an icon
    // looks as if it did not start.
    if (session_->settings().windowState == WindowState::Maximised)
        setWindowState(windowState() | Qt::WindowMaximized);
    ShowResult("", "", "");
    SyncSettings();
    ShowHeader();
    ShowPoints(0);
    intro_->start();
    pTranspDraw->ReleaseAll();
    RebuildPanelBackgrounds();
    ImageHintergrund->update();
}

bool TFormMain::tableGame() const
{
    return session_->settings().gameType == GameType::FindProperty;
}

void TFormMain::stopGame()
{
    session_->stop();
    followClock();
}

void TFormMain::clearTableArea()
{
    if (pTranspDraw->BeginCompose(SlotTable) == 0)
        pTranspDraw->Flush();
}

void TFormMain::redrawQuestionBox()
{
    redrawText(questionBox_);
}

// Anchors: boxes anchored right keep their distance to the right edge, boxes anchored at the
// bottom their distance to the bottom; a few have width or height limits.
void TFormMain::applyAnchors()
{
    const int w = Client->width();
    const int h = Client->height();
    const int dw = w - DesignClientWidth;
    const int dh = h - DesignClientHeight;
    ImageHintergrund->setGeometry(-6, 0, std::max(1, DesignBackgroundSize.width() + dw),
                                  std::max(1, DesignBackgroundSize.height() + dh));
    PBTree->setGeometry(136, 82, 281, std::max(1, 495 + dh));
    BevelR->setGeometry(424, 88, std::max(1, 330 + dw), 484);
    PBWantedT1->setGeometry(432, 94, std::clamp(313 + dw, 1, 666), 470);
}

void TFormMain::OnResize()
{
    if (isShutDown())
        return;
    pTranspDraw->ReleaseAll();
    RebuildPanelBackgrounds();
}

void TFormMain::closeEvent(QCloseEvent* event)
{
    shutdown();
    event->accept();
}

void TFormMain::MenueExitClick()
{
    shutdown();
    close();
}

// Runs once, however the window goes: "Beenden", the window's close button, the session ending.
void TFormMain::shutdown()
{
    if (!ShutdownPending)
        return;
    ShutdownPending = false;
    GameClock->stop();
    intro_->timer()->stop();
    PaintBusy = true;
    if (session_) {
        Settings last = session_->settings();
        last.windowState = isMaximized() ? WindowState::Maximised
            : isMinimized()              ? WindowState::Minimised
                                         : WindowState::Normal;
        session_->apply(last);
        // The window is going: a notice could no longer be read, so a failure here goes to the log.
        std::string whyNot;
        if (!writeOptions(&whyNot))
            qWarning("%s", cp1252ToUnicode(whyNot).toLocal8Bit().constData());
    }
    intro_.reset();
    cursor_.reset();
    spotlight_.reset();
    pDBase.reset();
    pTree.reset();
    pTranspDraw.reset();
    session_.reset();
    pSound.reset();
    pOptions.reset();
    if (HighScoreDialog* highScores = dialogs_.HighScore.built())
        highScores->FormDestroy();
}
