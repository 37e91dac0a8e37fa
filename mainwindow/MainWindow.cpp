// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, layout, paint, resize and shutdown of the main window.
#include "MainWindow.h"

#include "Compositor.h"
#include "Cp1252.h"
#include "KnowledgeBase.h"
#include "Options.h"
#include "PaintBox.h"
#include "PictureBox.h"
#include "PlaySession.h"
#include "RandomSource.h"
#include "SimpleTree.h"
#include "Sound.h"
#include "WindowGeometry.h"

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

MainWindow::MainWindow(SoundBackend& soundBackend, Dialogs dialogs, Edition edition)
    : soundBackend_(soundBackend)
    , dialogs_(std::move(dialogs))
    , edition_(std::move(edition))
    , pause_([this](int ms) { Pause(this, ms); })
    , optionsSaveNotice_(this, tr("Die Einstellungen konnten nicht gespeichert werden (%1)."))
{
    picturesAhead_ = std::async(std::launch::async, loadWindowPictures, devicePixelRatioF(), DesignBackgroundSize);
    setWindowTitle(QStringLiteral("Quillmere 2.00"));
    createComponents();
    createMenu();
    resize(WindowGeometry::DesignClient.width(),
           WindowGeometry::DesignClient.height() + menuBar()->sizeHint().height());
    createParts();
}

MainWindow::~MainWindow()
{
    shutdown();
}

void MainWindow::setPause(PauseFunction pause)
{
    pause_ = std::move(pause);
}

// Components in their stacking order: each one created later lies above the earlier ones.
void MainWindow::createComponents()
{
    auto* client = new ClientArea;
    client->Resized = [this] {
        applyAnchors();
        onResize();
        schedulePaint();
    };
    client_ = client;
    client_->resize(WindowGeometry::DesignClient);
    client_->setMinimumSize(WindowGeometry::MinimumClient);
    setCentralWidget(client_);

    backgroundPicture_ = new PictureBox(client_);
    backgroundPicture_->setGeometry(WindowGeometry::Background.design);
    backgroundPicture_->setStretched(true);
    backgroundPicture_->setEnabled(false);

    treeBox_ = new PaintBox(client_);
    treeBox_->setGeometry(WindowGeometry::Tree.design);
    treeBox_->setMouseTracking(true);
    connect(treeBox_, &PaintBox::mouseDown, this, [this](Qt::MouseButton, int x, int y) { onTreeClick(x, y); });
    connect(treeBox_, &PaintBox::mouseMove, this, &MainWindow::onTreeHover);

    tableFrame_ = new QFrame(client_);
    tableFrame_->setGeometry(WindowGeometry::TableFrame.design);
    tableFrame_->setFrameShape(QFrame::Box);
    tableFrame_->setFrameShadow(QFrame::Sunken);
    tableFrame_->setAttribute(Qt::WA_TransparentForMouseEvents);

    leftBarPicture_ = new PictureBox(client_);
    leftBarPicture_->setGeometry(WindowGeometry::LeftBarPicture.design);
    rightBarPicture_ = new PictureBox(client_);
    rightBarPicture_->setGeometry(WindowGeometry::RightBarPicture.design);

    questionBox_ = new PaintBox(client_);
    questionBox_->setGeometry(WindowGeometry::QuestionBox.design);
    answerBox_ = new PaintBox(client_);
    answerBox_->setGeometry(WindowGeometry::AnswerBox.design);

    falconPicture_ = new PictureBox(client_);
    falconPicture_->setGeometry(WindowGeometry::Falcon.design);
    falconPicture_->setAutoSize(true);
    falconPicture_->setCursor(Qt::PointingHandCursor);
    connect(falconPicture_, &PictureBox::clicked, this, &MainWindow::startNewGame);

    pointsBox_ = new PaintBox(client_);
    pointsBox_->setGeometry(WindowGeometry::Points.design);

    tableBox_ = new PaintBox(client_);
    tableBox_->setGeometry(WindowGeometry::Table.design);
    tableBox_->setMouseTracking(true);
    connect(tableBox_, &PaintBox::mouseDown, this, [this](Qt::MouseButton, int x, int y) { onTableClick({x, y}); });
    connect(tableBox_, &PaintBox::mouseMove, this, &MainWindow::onTableHover);

    // Whichever box finds a new device pixel ratio first has the whole window drawn anew, after
    // the event or paint it is in.
    for (PaintBox* box : {treeBox_, questionBox_, answerBox_, pointsBox_, tableBox_})
        connect(box, &PaintBox::ratioChanged, this, &MainWindow::followScreenRatio, Qt::QueuedConnection);

    questionsBar_ = makeVerticalBar(client_);
    questionsBar_->setGeometry(WindowGeometry::QuestionsBar.design);
    timeBar_ = makeVerticalBar(client_);
    timeBar_->setGeometry(WindowGeometry::TimeBar.design);
    timeBar_->hide();

    debugList_ = new QListWidget(client_);
    debugList_->setGeometry(WindowGeometry::DebugList.design);
    debugList_->hide();

    gameClock_ = new QTimer(this);
    gameClock_->setInterval(1000);
    connect(gameClock_, &QTimer::timeout, this, &MainWindow::onClockTick);

    hebrewLetters_.SetSize(50, 50);
    spherePictures_.SetSize(41, 41);
    symbolPictures_.SetSize(50, 50);
}

void MainWindow::createParts()
{
    random_ = std::make_unique<RandomSource>();
    sound_ = std::make_unique<Sound>(soundBackend_, *random_);
    // The work bitmap holds one panel at a time: as large as the largest, made here once rather
    // than grown panel by panel during the first paint.
    QSize workSize;
    for (const PaintBox* panel : {questionBox_, answerBox_, pointsBox_, tableBox_})
        workSize = workSize.expandedTo(panel->size());
    compositor_ = std::make_unique<Compositor>(workSize);
    intro_ = std::make_unique<Intro>(*compositor_, *tableBox_, static_cast<Intro::Host&>(*this));
    cursor_ = std::make_unique<TableCursor>(*compositor_, *tableBox_);
    tree_ = std::make_unique<SimpleTree>(&treeBox_->canvas(), &spherePictures_, 140, 25, [this](int ms) { pause_(ms); });
    spotlight_ = std::make_unique<TreeSpotlight>(*tree_);
    debugLines_ = std::make_unique<ListBoxLines>(debugList_);
    knowledgeBase_ = std::make_unique<KnowledgeBase>(debugLines_.get(), edition_.knowledgeBase);
    if (!edition_.historyNames.empty()) {
        auto names = std::make_shared<const KnowledgeBase>(nullptr, edition_.historyNames);
        // A translation keeps the history of the base it translates; another base keeps its own.
        if (sameCellsAndPictures(*knowledgeBase_, *names))
            knowledgeBase_->SetHistoryNames(std::move(names));
    }
    options_ = std::make_unique<Options>();
    session_ = std::make_unique<PlaySession>(*knowledgeBase_, *random_);
    session_->apply(options_->settings());
    answers_ = std::make_unique<AnswerLog>(this, "Daten/lernstand.tsv", *debugLines_);
    paintBusy_ = true;
    for (int i = FirstStartColumn; i <= std::min(knowledgeBase_->ColumnCount, LastStartColumn); ++i)
        columnItems_[i - 1]->setText(cp1252ToUnicode(knowledgeBase_->GetColumnTitle(i)));
    // The window itself takes the keys of play; the boxes draw the keyboard's focus over them.
    setFocusPolicy(Qt::StrongFocus);
    treeBox_->setOverlay([this](QPainter& painter) { drawTreeFocus(painter); });
    tableBox_->setOverlay([this](QPainter& painter) { drawTableFocus(painter); });
    typedNumberExpiry_ = new QTimer(this);
    typedNumberExpiry_->setSingleShot(true);
    connect(typedNumberExpiry_, &QTimer::timeout, treeBox_, qOverload<>(&QWidget::update));
    makeBoxesAccessible();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    schedulePaint();
}

// Nothing the program draws is lost when the window is covered, so the paint handler runs only
// when the window is first shown and after a resize: one queued call, never inside a Qt paint
// event.
void MainWindow::schedulePaint()
{
    if (paintQueued_ || isShutDown())
        return;
    paintQueued_ = true;
    QMetaObject::invokeMethod(this, [this] {
        paintQueued_ = false;
        paintWindow();
    }, Qt::QueuedConnection);
}

void MainWindow::paintWindow()
{
    if (isShutDown())
        return;
    if (firstPaintPending_) {
        firstPaintPending_ = false;
        firstPaint();
    }
    cursor_->release();
    if (!paintBusy_)
        repaintPanels();
}

void MainWindow::firstPaint()
{
    if (!loadPictures())
        return;
    // A window that was minimised when the game ended starts normal: a game started as an icon
    // looks as if it did not start.
    if (session_->settings().windowState == WindowState::Maximised)
        setWindowState(windowState() | Qt::WindowMaximized);
    showAnswerText("", "", "");
    syncSettings();
    showHeader();
    showPoints(0);
    intro_->start();
    compositor_->ReleaseAll();
    savePanelBackgrounds();
    backgroundPicture_->update();
}

bool MainWindow::tableGame() const
{
    return session_->settings().gameType == GameType::FindProperty;
}

void MainWindow::stopGame()
{
    session_->stop();
    followClock();
}

void MainWindow::clearTableArea()
{
    if (compositor_->BeginCompose(tableSlot_) == 0)
        compositor_->Flush();
}

void MainWindow::redrawQuestionBox()
{
    redrawText(questionPanel_);
}

// Anchors: boxes anchored right keep their distance to the right edge, boxes anchored at the
// bottom their distance to the bottom; a few have width or height limits.
void MainWindow::applyAnchors()
{
    const QSize client = client_->size();
    backgroundPicture_->setGeometry(WindowGeometry::Background.in(client));
    treeBox_->setGeometry(WindowGeometry::Tree.in(client));
    tableFrame_->setGeometry(WindowGeometry::TableFrame.in(client));
    tableBox_->setGeometry(WindowGeometry::Table.in(client));
}

void MainWindow::onResize()
{
    if (isShutDown())
        return;
    compositor_->ReleaseAll();
    savePanelBackgrounds();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    shutdown();
    event->accept();
}

void MainWindow::quit()
{
    shutdown();
    close();
}

// Runs once, however the window goes: "Beenden", the window's close button, the session ending.
void MainWindow::shutdown()
{
    if (shutDown_)
        return;
    shutDown_ = true;
    gameClock_->stop();
    intro_->timer()->stop();
    paintBusy_ = true;
    if (session_) {
        Settings last = session_->settings();
        last.windowState = isMaximized() ? WindowState::Maximised
            : isMinimized()              ? WindowState::Minimised
                                         : WindowState::Normal;
        session_->apply(last);
        // The window is going: a notice could no longer be read, so a failure here goes to the log.
        if (const SaveResult saved = writeOptions(); !saved)
            qWarning("%s", cp1252ToUnicode(saved.whyNot()).toLocal8Bit().constData());
    }
    intro_.reset();
    cursor_.reset();
    spotlight_.reset();
    knowledgeBase_.reset();
    tree_.reset();
    compositor_.reset();
    session_.reset();
    sound_.reset();
    options_.reset();
    if (HighScoreDialog* highScores = dialogs_.HighScore.built())
        highScores->releaseTable();
}
