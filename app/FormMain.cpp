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
#include "WindowGeometry.h"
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
    resize(WindowGeometry::DesignClient.width(),
           WindowGeometry::DesignClient.height() + menuBar()->sizeHint().height());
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
    Client->resize(WindowGeometry::DesignClient);
    Client->setMinimumSize(WindowGeometry::MinimumClient);
    setCentralWidget(Client);

    ImageHintergrund = new PictureBox(Client);
    ImageHintergrund->setGeometry(WindowGeometry::Background.design);
    ImageHintergrund->setStretched(true);
    ImageHintergrund->setEnabled(false);

    PBTree = new PaintBox(Client);
    PBTree->setGeometry(WindowGeometry::Tree.design);
    PBTree->setMouseTracking(true);
    connect(PBTree, &PaintBox::mouseDown, this, [this](Qt::MouseButton, int x, int y) { onTreeClick(x, y); });
    connect(PBTree, &PaintBox::mouseMove, this, &TFormMain::onTreeHover);

    BevelR = new QFrame(Client);
    BevelR->setGeometry(WindowGeometry::TableFrame.design);
    BevelR->setFrameShape(QFrame::Box);
    BevelR->setFrameShadow(QFrame::Sunken);
    BevelR->setAttribute(Qt::WA_TransparentForMouseEvents);

    ImageBalkenL = new PictureBox(Client);
    ImageBalkenL->setGeometry(WindowGeometry::LeftBarPicture.design);
    ImageBalkenR = new PictureBox(Client);
    ImageBalkenR->setGeometry(WindowGeometry::RightBarPicture.design);

    PBWanted = new PaintBox(Client);
    PBWanted->setGeometry(WindowGeometry::QuestionBox.design);
    PBResult = new PaintBox(Client);
    PBResult->setGeometry(WindowGeometry::AnswerBox.design);

    ImageFalke = new PictureBox(Client);
    ImageFalke->setGeometry(WindowGeometry::Falcon.design);
    ImageFalke->setAutoSize(true);
    ImageFalke->setCursor(Qt::PointingHandCursor);
    connect(ImageFalke, &PictureBox::clicked, this, &TFormMain::startNewGame);

    PBPoints = new PaintBox(Client);
    PBPoints->setGeometry(WindowGeometry::Points.design);

    PBWantedT1 = new PaintBox(Client);
    PBWantedT1->setGeometry(WindowGeometry::Table.design);
    PBWantedT1->setMouseTracking(true);
    connect(PBWantedT1, &PaintBox::mouseDown, this, [this](Qt::MouseButton, int, int) { onTableClick(); });
    connect(PBWantedT1, &PaintBox::mouseMove, this, &TFormMain::onTableHover);

    // Whichever box finds a new device pixel ratio first has the whole window drawn anew, after
    // the event or paint it is in.
    for (PaintBox* box : {PBTree, PBWanted, PBResult, PBPoints, PBWantedT1})
        connect(box, &PaintBox::ratioChanged, this, &TFormMain::followScreenRatio, Qt::QueuedConnection);

    ProgressBarL = makeVerticalBar(Client);
    ProgressBarL->setGeometry(WindowGeometry::QuestionsBar.design);
    ProgressBarR = makeVerticalBar(Client);
    ProgressBarR->setGeometry(WindowGeometry::TimeBar.design);
    ProgressBarR->hide();

    LBDebug = new QListWidget(Client);
    LBDebug->setGeometry(WindowGeometry::DebugList.design);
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
    const QSize client = Client->size();
    ImageHintergrund->setGeometry(WindowGeometry::Background.in(client));
    PBTree->setGeometry(WindowGeometry::Tree.in(client));
    BevelR->setGeometry(WindowGeometry::TableFrame.in(client));
    PBWantedT1->setGeometry(WindowGeometry::Table.in(client));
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
