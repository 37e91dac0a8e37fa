// The main window: the tree, the question, answer and points boxes, the property table, the
// progress bars, the falcon and the menu. It owns the objects that do the work and the parts that
// keep their own state (Intro: the turning falcon; TableLayout: where the table's lines go;
// TableCursor: the cursor beside a table line; AnswerLog: the learning history and the game's
// misses; TreeSpotlight: the element the review lights), and keeps the state of play that its handlers share. Its own implementation is split
// by task:
//   FormMain.cpp        start-up, layout, paint, resize, shutdown, what the intro asks of it
//   PlayController.cpp  game start, next question, game clock, settings synchronisation
//   AnswerEvaluation.cpp  clicks on the tree and on the table
//   HoverFeedback.cpp   mouse moves over the tree and the table
//   Panels.cpp          the boxes and the property table
//   MenuCommands.cpp    the menu and its handlers
//   ImageAssets.cpp     pictures, image lists, saved panel backgrounds
//   Learning.cpp        the review after a game and the "Lernstand" window
#pragma once

#include "AnswerLog.h"
#include "DialogOnDemand.h"
#include "Hover.h"
#include "PlaySession.h"
#include "HighScoreDialog.h"
#include "ImageList.h"
#include "Intro.h"
#include "LineList.h"
#include "Panel.h"
#include "Pause.h"
#include "SaveFailureNotice.h"
#include "Settings.h"
#include "TableCursor.h"
#include "TableLayout.h"
#include "TranspDraw.h"
#include "TreeSpotlight.h"
#include "WindowGeometry.h"
#include "WindowPictures.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

class KabbDBase;
class Options;
class PaintBox;
class PictureBox;
class QAction;
class QActionGroup;
class QDialog;
class QFrame;
class QPixmap;
class QListWidget;
class QMenu;
class QProgressBar;
class QTimer;
class RandomSource;
class SimpleTree;
class Sound;
class SoundBackend;

// The debug list box seen as a list of lines, for the knowledge base to report into.
class ListBoxLines final : public LineList {
public:
    explicit ListBoxLines(QListWidget* box) : box_(box) {}
    void Clear() override;
    void Add(const std::string& line) override;

private:
    QListWidget* box_;
};

class TFormMain : public QMainWindow, private Intro::Host {
    Q_OBJECT

public:
    // The pauses after an answer on the tree and in the table, so the player sees the mark.
    static constexpr int TreeAnswerPauseMs = 200;
    static constexpr int TableAnswerPauseMs = 300;
    // The background picture's box at design size.
    static constexpr QSize DesignBackgroundSize = WindowGeometry::Background.design.size();
    // The drill's heading in the question box (Windows-1252).
    static inline const std::string DrillHeading = "Schw\xE4" "chen \xFC" "ben";

    struct Dialogs {
        DialogOnDemand<HighScoreDialog> HighScore;
        DialogOnDemand<QDialog> About;
        DialogOnDemand<QDialog> Help;
    };

    // Creates the owned objects and loads the knowledge base and options from the working
    // directory; pictures are loaded at the first paint.
    TFormMain(SoundBackend& soundBackend, Dialogs dialogs);
    ~TFormMain() override;

    // The pauses after an answer; tests replace them so that nothing waits.
    void setPause(PauseFunction pause);
    // Where a picture that cannot be loaded is reported (an error box by default).
    using ErrorReport = std::function<void(const QString& message)>;
    void setErrorReport(ErrorReport report) { errorReport_ = std::move(report); }
    // Where the notice goes that the settings could not be saved (a message box by default).
    void setSaveNotice(SaveFailureNotice::Show show) { optionsSaveNotice_.setShow(std::move(show)); }

    // The game clock, for tests that drive time directly.
    QTimer* gameClock() const { return GameClock; }
    // The turning falcon, for tests that drive its ticks.
    Intro& intro() const { return *intro_; }
    // The learning history and the misses of the last game.
    AnswerLog& answers() const { return *answers_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class FormMainProbe;  // tests read the state record

    // Start-up, layout, paint, resize, shutdown
    void createComponents();
    void FormCreate();
    void schedulePaint();
    void OnPaint();
    void firstPaint();
    void applyAnchors();
    void OnResize();
    void MenueExitClick();
    void shutdown();
    bool isShutDown() const { return !ShutdownPending; }

    // Play controller
    void startNewGame();
    void startGame(const std::vector<Game::Question>* drill);
    void startDrill();
    void showDrillHeader();
    void showNextQuestion(const PlaySession::Verdict& verdict);
    void onClockTick();
    void followClock();
    void applySettings(const Settings& settings);
    void SyncSettings();
    void saveSettings();
    bool writeOptions(std::string* whyNot);
    void showQuestion();
    void endGameWithResult(int secondsLeft);

    // Answer evaluation
    void onTreeClick(int x, int y);
    void onTableClick();

    // Hover feedback
    void onTreeHover(int x, int y);
    void onTableHover(int x, int y);

    // Panels
    void RepaintPanels();
    void ShowWanted(const std::string& caption, const std::string& text, const std::string& markup);
    void ShowResult(const std::string& caption, const std::string& text, const std::string& markup);
    void showText(Panel<PanelText>& panel, PanelText text);
    void redrawText(Panel<PanelText>& panel);
    // The cell's text and pictures under the caption; an empty cell shows nothing.
    PanelText cellText(const std::string& caption, int column, int row) const;
    void ShowPoints(int points);
    void redrawPoints();
    void ShowHeader();
    void DrawPropertyTable();
    void ShadeWorkArea();
    const ImageList* imageListForTag(const std::string& tag) const;

    // Menu
    void createMenu();
    QAction* addSwitch(QMenu* menu, const QString& caption, std::function<bool(const Settings&)> isOn,
                       std::function<void(Settings&)> flip);
    QAction* addSwitch(QMenu* menu, const QString& caption, bool Settings::*setting);
    void addSoundSwitch(QMenu* menu, const QString& caption, SoundSwitch which);
    void setAllSounds(bool on);
    void showSettingsInMenu(const Settings& settings);
    void choosePlaySettings(const Settings& settings, bool showsHeader);
    void setGameType(GameType type);
    void setTimeMode(TimeMode mode);
    void setLevel(Level level);
    void setStartColumn(int column);
    void MenueDokuClick();
    void MenueInfoClick();
    void MenueHighScoresClick();
    void ShowIntro1Click();
    void MenueLearningStateClick();

    // Learning: the review after a game, the element it lights, the cells' pictures
    void noteAnswer(GameType type, const PlaySession::Verdict& verdict);
    void offerReview();
    void lightReviewElement(int element);
    void placeBesideTree(QWidget* review) const;
    QPixmap cellPictures(const std::string& markup) const;

    // What the intro asks of the window
    bool drawingBlocked() const override { return isShutDown() || PaintBusy; }
    bool tableGame() const override;
    void stopGame() override;
    void clearTableArea() override;
    void rebuildPanelBackgrounds() override { RebuildPanelBackgrounds(); }
    void redrawQuestionBox() override;

    // Image assets
    bool LoadImages();
    void RebuildPanelBackgrounds();
    void followScreenRatio();
    QImage GetFormImage();
    void showLoadError(const QString& message);

    // Components, in their stacking order
    QWidget* Client = nullptr;
    PictureBox* ImageHintergrund = nullptr;
    PaintBox* PBTree = nullptr;
    QFrame* BevelR = nullptr;
    PictureBox* ImageBalkenL = nullptr;
    PictureBox* ImageBalkenR = nullptr;
    PaintBox* PBWanted = nullptr;
    PaintBox* PBResult = nullptr;
    PictureBox* ImageFalke = nullptr;
    PaintBox* PBPoints = nullptr;
    PaintBox* PBWantedT1 = nullptr;
    QProgressBar* ProgressBarL = nullptr;
    QProgressBar* ProgressBarR = nullptr;
    QListWidget* LBDebug = nullptr;
    QTimer* GameClock = nullptr;
    // Hidden pictures: the cartouches and the table cursor
    QImage ImKartL;
    QImage ImKartR;
    QImage IMCursor;
    ImageList ILHebrew;
    ImageList ILseph;
    ImageList ILsymbol;
    ImageList ILassia;
    ImageList ILhebrewLong;

    // Menu items
    QAction* MenueNewGame = nullptr;
    QAction* MenueExit = nullptr;
    QAction* MenueRandom = nullptr;
    QAction* MenueComplete = nullptr;
    QAction* MenueNoLimit = nullptr;
    QAction* MenueTimeMedium = nullptr;
    QAction* MenueTimerHard = nullptr;
    QAction* MenueTutorial = nullptr;
    QAction* MenueLow = nullptr;
    QAction* MenueMedium = nullptr;
    QAction* MenueHigh = nullptr;
    std::array<QAction*, LastStartColumn> MenueColumns{};  // MenueN11 .. MenueN171
    QAction* MenueLastPath = nullptr;
    // A menu item that switches one setting on and off, and how to read the setting for its mark.
    struct SettingSwitch {
        QAction* item;
        std::function<bool(const Settings&)> isOn;
    };
    std::vector<SettingSwitch> switches_;
    QAction* MenueDrill = nullptr;
    QAction* MenueLearningState = nullptr;
    QAction* MenueDoku = nullptr;
    QAction* MenueInfo = nullptr;
    QAction* MenueHighScores = nullptr;
    QAction* ShowIntri1 = nullptr;

    // State record
    TableLayout CurrentTable;  // the property table as last drawn
    TreeHover treeHover_;
    TableHover tableHover_;
    Panel<PanelText> questionBox_;
    Panel<PanelText> answerBox_;
    Panel<int> pointsBox_;
    int SlotTable = TranspDraw::NoSlot;
    int SlotTableBack = TranspDraw::NoSlot;
    bool PaintBusy = true;
    std::unique_ptr<RandomSource> pRandom;
    std::unique_ptr<Sound> pSound;
    std::unique_ptr<TranspDraw> pTranspDraw;
    std::unique_ptr<SimpleTree> pTree;
    std::unique_ptr<KabbDBase> pDBase;
    // The settings and the rules of play.
    std::unique_ptr<PlaySession> session_;
    std::unique_ptr<Options> pOptions;
    std::unique_ptr<Intro> intro_;
    std::unique_ptr<TableCursor> cursor_;
    std::unique_ptr<AnswerLog> answers_;
    std::unique_ptr<TreeSpotlight> spotlight_;

    bool FirstPaint = true;
    // The device pixel ratio the pictures were loaded for.
    qreal PicturesRatio = 0;
    // The pictures being loaded on a second thread since the window was created; the first
    // paint takes them.
    std::future<WindowPictures> picturesAhead_;
    bool ShutdownPending = true;

    // The shading the table backdrop was made with.
    bool BackdropShaded = false;

    // A game ended while the high scores were open from the menu: its review follows when they close.
    bool ReviewPending = false;


    SoundBackend& soundBackend_;
    Dialogs dialogs_;
    std::unique_ptr<ListBoxLines> debugLines_;
    PauseFunction pause_;
    ErrorReport errorReport_;
    SaveFailureNotice optionsSaveNotice_;
    bool paintQueued_ = false;
};
