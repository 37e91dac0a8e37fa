// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the tree, the question, answer and points boxes, the property table, the
// progress bars, the falcon and the menu. It owns the objects that do the work and the parts that
// keep their own state (Intro: the turning falcon; TableLayout: where the table's lines go;
// TableCursor: the cursor beside a table line; AnswerLog: the answer journal, the learning history
// and the game's misses; TreeSpotlight: the element the review lights), and keeps the state of play
// that its handlers share. Its own implementation is split by task:
//   MainWindow.cpp        start-up, layout, paint, resize, shutdown, what the intro asks of it
//   PlayController.cpp  game start, next question, game clock, settings synchronisation
//   AnswerEvaluation.cpp  clicks on the tree and on the table
//   HoverFeedback.cpp   mouse moves over the tree and the table
//   Panels.cpp          the boxes and the property table
//   MenuCommands.cpp    the menu and its handlers
//   ImageAssets.cpp     pictures, image lists, saved panel backgrounds
//   Learning.cpp        the review after a game and the "Lernstand" window
#pragma once

#include "AnswerLog.h"
#include "Compositor.h"
#include "DialogOnDemand.h"
#include "Edition.h"
#include "HighScoreDialog.h"
#include "Hover.h"
#include "ImageList.h"
#include "KeyboardFocus.h"
#include "Intro.h"
#include "LineList.h"
#include "Panel.h"
#include "Pause.h"
#include "PlaySession.h"
#include "SaveFailureNotice.h"
#include "SaveResult.h"
#include "Settings.h"
#include "TableCursor.h"
#include "TableLayout.h"
#include "TreeSpotlight.h"
#include "WindowGeometry.h"
#include "WindowPictures.h"

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

class AccessibleItems;
class AccessibleText;
class Announcer;
class KnowledgeBase;
class Options;
class PaintBox;
class PictureBox;
class QAction;
class QActionGroup;
class QDialog;
class QFrame;
class QKeyEvent;
class QPainter;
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

class MainWindow : public QMainWindow, private Intro::Host {
    Q_OBJECT

public:
    // The pauses after an answer on the tree and in the table, so the player sees the mark.
    static constexpr int TreeAnswerPauseMs = 200;
    static constexpr int TableAnswerPauseMs = 300;
    // The background picture's box at design size.
    static constexpr QSize DesignBackgroundSize = WindowGeometry::Background.design.size();
    // The drill's heading in the question box (Windows-1252).
    static std::string drillHeading();

    struct Dialogs {
        DialogOnDemand<HighScoreDialog> HighScore;
        DialogOnDemand<QDialog> About;
        DialogOnDemand<QDialog> Help;
    };

    // Creates the owned objects and loads the edition's knowledge base and the options from the
    // working directory; pictures are loaded at the first paint.
    MainWindow(SoundBackend& soundBackend, Dialogs dialogs, Edition edition = {});
    ~MainWindow() override;

    // The pauses after an answer; tests replace them so that nothing waits.
    void setPause(PauseFunction pause);
    // Where a picture that cannot be loaded is reported (an error box by default).
    using ErrorReport = std::function<void(const QString& message)>;
    void setErrorReport(ErrorReport report) { errorReport_ = std::move(report); }
    // Where the notice goes that the settings could not be saved (a message box by default).
    void setSaveNotice(SaveFailureNotice::Show show) { optionsSaveNotice_.setShow(std::move(show)); }

    // The game clock, for tests that drive time directly.
    QTimer* gameClock() const { return gameClock_; }
    // The turning falcon, for tests that drive its ticks.
    Intro& intro() const { return *intro_; }
    // The learning history and the misses of the last game.
    AnswerLog& answers() const { return *answers_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class MainWindowProbe;  // tests read the state record

    // Start-up, layout, paint, resize, shutdown
    void createComponents();
    void createParts();
    void schedulePaint();
    void paintWindow();
    void firstPaint();
    void applyAnchors();
    void onResize();
    void quit();
    void shutdown();
    bool isShutDown() const { return shutDown_; }

    // Play controller
    void startNewGame();
    void startGame(const std::vector<Game::Question>* drill);
    void startDrill();
    void showDrillHeader();
    void showNextQuestion(const PlaySession::Verdict& verdict);
    void onClockTick();
    void followClock();
    void applySettings(const Settings& settings);
    void syncSettings();
    void saveSettings();
    SaveResult writeOptions();
    void showQuestion();
    void endGameWithResult(int secondsLeft);

    // Answer evaluation
    void onTreeClick(int x, int y);
    void answerOnTree(int chosen);
    void onTableClick(QPoint at);
    void answerInTable(int line);
    void showAnswerMarks(const PlaySession::Verdict& verdict);

    // Hover feedback
    void onTreeHover(int x, int y);
    void hoverOnTree(int element);
    void onTableHover(int x, int y);
    void hoverOnTableLine(int line);
    int listedLineAt(QPoint point) const;

    // Keyboard play
    void keyPressEvent(QKeyEvent* event) override;
    bool treeKey(const QKeyEvent& event);
    bool tableKey(const QKeyEvent& event);
    void focusTreeElement(int element);
    void focusTableLine(int line);
    QStringList tableLineTexts() const;
    void drawTreeFocus(QPainter& painter) const;
    void drawTableFocus(QPainter& painter) const;

    // Accessibility: the boxes' items and texts, and news for a screen reader
    void makeBoxesAccessible();
    QString questionSpeech() const;
    void tellVerdict(const PlaySession::Verdict& verdict);
    void tellQuestion();
    void tellGameEnd(const QString& how);

    // Panels
    void repaintPanels();
    void showQuestionText(const std::string& caption, const std::string& text, const std::string& markup);
    void showAnswerText(const std::string& caption, const std::string& text, const std::string& markup);
    void showText(Panel<PanelText>& panel, PanelText text);
    void redrawText(Panel<PanelText>& panel);
    // The cell's text and pictures under the caption; an empty cell shows nothing.
    PanelText cellText(const std::string& caption, int column, int row) const;
    void showPoints(int points);
    void redrawPoints();
    void showHeader();
    void drawPropertyTable();
    void shadeWorkArea();
    const ImageList* imageListForTag(const std::string& tag) const;

    // Menu
    void createMenu();
    QAction* addSwitch(QMenu* menu, const QString& caption, std::function<bool(const Settings&)> isOn,
                       std::function<void(Settings&)> flip);
    QAction* addSwitch(QMenu* menu, const QString& caption, bool Settings::*setting);
    // "Sprache": the language of the next start.
    void addLanguageMenu(QMenu* optionsMenu);
    void addSoundSwitch(QMenu* menu, const QString& caption, SoundSwitch which);
    void setAllSounds(bool on);
    void showSettingsInMenu(const Settings& settings);
    void choosePlaySetting(const std::function<void(Settings&)>& change, bool showsHeader);
    void setGameType(GameType type);
    void setTimeMode(TimeMode mode);
    void setLevel(Level level);
    void setStartColumn(int column);
    void showHelp();
    void showAbout();
    void showHighScores();
    void showIntro();
    void showLearningState();
    void showElementCard(int element);

    // Learning: the review after a game, the element it lights, the cells' pictures
    void noteAnswer(GameType type, const PlaySession::Verdict& verdict);
    void offerReview();
    void lightReviewElement(int element);
    void placeBesideTree(QWidget* review) const;
    QPixmap cellPictures(const std::string& markup) const;

    // What the intro asks of the window
    bool drawingBlocked() const override { return isShutDown() || paintBusy_; }
    bool tableGame() const override;
    void stopGame() override;
    void clearTableArea() override;
    void rebuildPanelBackgrounds() override { savePanelBackgrounds(); }
    void redrawQuestionBox() override;

    // Image assets
    bool loadPictures();
    void savePanelBackgrounds();
    void followScreenRatio();
    QImage windowSnapshot();
    void showLoadError(const QString& message);

    // Components, in their stacking order
    QWidget* client_ = nullptr;
    PictureBox* backgroundPicture_ = nullptr;
    PaintBox* treeBox_ = nullptr;
    QFrame* tableFrame_ = nullptr;
    PictureBox* leftBarPicture_ = nullptr;
    PictureBox* rightBarPicture_ = nullptr;
    PaintBox* questionBox_ = nullptr;
    PaintBox* answerBox_ = nullptr;
    PictureBox* falconPicture_ = nullptr;
    PaintBox* pointsBox_ = nullptr;
    PaintBox* tableBox_ = nullptr;
    QProgressBar* questionsBar_ = nullptr;
    QProgressBar* timeBar_ = nullptr;
    QListWidget* debugList_ = nullptr;
    QTimer* gameClock_ = nullptr;
    // Hidden pictures: the cartouches and the table cursor
    QImage answerCartouche_;
    QImage questionCartouche_;
    QImage cursorPicture_;
    ImageList hebrewLetters_;
    ImageList spherePictures_;
    ImageList symbolPictures_;
    ImageList assiahPictures_;
    ImageList hebrewWords_;

    // Menu items
    QAction* newGameItem_ = nullptr;
    QAction* quitItem_ = nullptr;
    QAction* findPathItem_ = nullptr;
    QAction* findPropertyItem_ = nullptr;
    QAction* noLimitItem_ = nullptr;
    QAction* generousTimeItem_ = nullptr;
    QAction* tightTimeItem_ = nullptr;
    QAction* tutorialItem_ = nullptr;
    QAction* easyItem_ = nullptr;
    QAction* mediumItem_ = nullptr;
    QAction* hardItem_ = nullptr;
    std::array<QAction*, LastStartColumn> columnItems_{};  // start columns 1 .. 17
    QAction* lastPathItem_ = nullptr;
    // A menu item that switches one setting on and off, and how to read the setting for its mark.
    struct SettingSwitch {
        QAction* item;
        std::function<bool(const Settings&)> isOn;
    };
    std::vector<SettingSwitch> switches_;
    QAction* drillItem_ = nullptr;
    QAction* learningStateItem_ = nullptr;
    QAction* helpItem_ = nullptr;
    QAction* aboutItem_ = nullptr;
    QAction* highScoresItem_ = nullptr;
    QAction* introItem_ = nullptr;

    // State record
    TableLayout currentTable_;  // the property table as last drawn
    TreeHover treeHover_;
    TableHover tableHover_;
    Panel<PanelText> questionPanel_;
    Panel<PanelText> answerPanel_;
    Panel<int> pointsPanel_;
    int tableSlot_ = Compositor::NoSlot;
    int tableBackdropSlot_ = Compositor::NoSlot;
    bool paintBusy_ = true;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<Sound> sound_;
    std::unique_ptr<Compositor> compositor_;
    std::unique_ptr<SimpleTree> tree_;
    std::unique_ptr<KnowledgeBase> knowledgeBase_;
    // The settings and the rules of play.
    std::unique_ptr<PlaySession> session_;
    std::unique_ptr<Options> options_;
    std::unique_ptr<Intro> intro_;
    std::unique_ptr<TableCursor> cursor_;
    std::unique_ptr<AnswerLog> answers_;
    std::unique_ptr<TreeSpotlight> spotlight_;

    bool firstPaintPending_ = true;
    // The device pixel ratio the pictures were loaded for.
    qreal picturesRatio_ = 0;
    // The pictures being loaded on a second thread since the window was created; the first
    // paint takes them.
    std::future<WindowPictures> picturesAhead_;
    // Set once the window has shut down: every handler returns at once.
    bool shutDown_ = false;

    // The shading the table backdrop was made with.
    bool backdropShaded_ = false;

    // A game ended while the high scores were open from the menu: its review follows when they close.
    bool ReviewPending = false;

    // The keyboard's focus in play; the timer redraws the typed digits when they expire.
    KeyboardFocus keys_;
    QTimer* typedNumberExpiry_ = nullptr;
    // What a screen reader finds in the drawn boxes, and its news.
    AccessibleItems* treeItems_ = nullptr;
    AccessibleItems* tableItems_ = nullptr;
    AccessibleText* questionText_ = nullptr;
    AccessibleText* pointsText_ = nullptr;
    Announcer* announcer_ = nullptr;
    // The last answer's verdict, spoken with the next question or the end of the game.
    QString verdictSpeech_;


    SoundBackend& soundBackend_;
    Dialogs dialogs_;
    const Edition edition_;
    std::unique_ptr<ListBoxLines> debugLines_;
    PauseFunction pause_;
    ErrorReport errorReport_;
    SaveFailureNotice optionsSaveNotice_;
    bool paintQueued_ = false;
};
