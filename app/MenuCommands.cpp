// The menu: settings of play, display and sound options, and the dialogs. Every handler changes
// one setting and then lets SyncSettings put marks, clock and options right.
#include "FormMain.h"

#include "Game.h"
#include "SimpleTree.h"
#include "Sound.h"

#include <QAction>
#include <QActionGroup>
#include <QDialog>
#include <QKeySequence>
#include <QMenuBar>
#include <QTimer>

namespace {

QAction* addRadio(QMenu* menu, QActionGroup* group, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setCheckable(true);
    group->addAction(action);
    return action;
}

QAction* addToggle(QMenu* menu, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setCheckable(true);
    return action;
}

void showModally(QDialog* dialog)
{
    if (dialog)
        dialog->exec();
}

} // namespace

void TFormMain::createMenu()
{
    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    MenueNewGame = datei->addAction(QStringLiteral("Neues Spiel"));
    MenueExit = datei->addAction(QStringLiteral("Beenden"));
    // The keys every desktop game has; the captions stay as they are.
    MenueNewGame->setShortcut(QKeySequence(Qt::Key_F2));
    MenueExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(MenueNewGame, &QAction::triggered, this, &TFormMain::MenueNewGameClick);
    connect(MenueExit, &QAction::triggered, this, &TFormMain::MenueExitClick);

    QMenu* spiel = menuBar()->addMenu(QStringLiteral("&Spiel"));
    QMenu* gameType = spiel->addMenu(QStringLiteral("Spieltyp"));
    auto* typeGroup = new QActionGroup(gameType);
    MenueRandom = addRadio(gameType, typeGroup, QStringLiteral("Eigenschaft-->Pfad"));
    MenueComplete = addRadio(gameType, typeGroup, QStringLiteral("Pfad-->Eigenschaft"));
    connect(MenueRandom, &QAction::triggered, this, [this] { setGameType(GameType::FindPath); });
    connect(MenueComplete, &QAction::triggered, this, [this] { setGameType(GameType::FindProperty); });

    QMenu* zeit = spiel->addMenu(QStringLiteral("Zeit"));
    auto* timeGroup = new QActionGroup(zeit);
    MenueNoLimit = addRadio(zeit, timeGroup, QStringLiteral("Ohne Grenze"));
    MenueTimeMedium = addRadio(zeit, timeGroup, QStringLiteral("genug Zeit"));
    MenueTimerHard = addRadio(zeit, timeGroup, QStringLiteral("zu wenig"));
    connect(MenueNoLimit, &QAction::triggered, this, [this] { setTimeMode(TimeMode::NoLimit); });
    connect(MenueTimeMedium, &QAction::triggered, this, [this] { setTimeMode(TimeMode::Generous); });
    connect(MenueTimerHard, &QAction::triggered, this, [this] { setTimeMode(TimeMode::Tight); });

    QMenu* schwierigkeit = spiel->addMenu(QStringLiteral("Schwierigkeit"));
    auto* levelGroup = new QActionGroup(schwierigkeit);
    MenueTutorial = addRadio(schwierigkeit, levelGroup, QStringLiteral("Lernmodus"));
    MenueLow = addRadio(schwierigkeit, levelGroup, QStringLiteral("leicht    (Eine Spalte)"));
    MenueMedium = addRadio(schwierigkeit, levelGroup, QStringLiteral("mittel    (93 Fragen)"));
    MenueHigh = addRadio(schwierigkeit, levelGroup, QStringLiteral("schwer (156 Fragen)"));
    connect(MenueTutorial, &QAction::triggered, this, [this] { setLevel(Level::Tutorial); });
    connect(MenueLow, &QAction::triggered, this, [this] { setLevel(Level::Easy); });
    connect(MenueMedium, &QAction::triggered, this, [this] { setLevel(Level::Medium); });
    connect(MenueHigh, &QAction::triggered, this, [this] { setLevel(Level::Hard); });

    QMenu* spalten = spiel->addMenu(QStringLiteral("(Start-) Spalte"));
    auto* columnGroup = new QActionGroup(spalten);
    for (int k = 1; k <= 17; ++k) {
        QAction* item = addRadio(spalten, columnGroup, QString::number(k));
        connect(item, &QAction::triggered, this, [this, k] { setStartColumn(k); });
        MenueColumns[static_cast<std::size_t>(k - 1)] = item;
    }
    MenueColumns[16]->setVisible(false);
    spiel->addSeparator();
    MenueDrill = spiel->addAction(QStringLiteral("Schwächen üben"));
    connect(MenueDrill, &QAction::triggered, this, &TFormMain::MenueDrillClick);
    MenueLearningState = spiel->addAction(QStringLiteral("Lernstand…"));
    connect(MenueLearningState, &QAction::triggered, this, &TFormMain::MenueLearningStateClick);

    QMenu* optionen = menuBar()->addMenu(QStringLiteral("&Optionen"));
    MenueBlockAmbig = addToggle(optionen, QStringLiteral("Blockiere Mehrdeutigkeit"));
    MenueFlashSephonMouseMove = addToggle(optionen, QStringLiteral("Hervorhebung unter Maus"));
    MenueLastPath = addToggle(optionen, QStringLiteral("Letzter hervorgehobener Pfad"));
    MenueSoundOn = optionen->addAction(QStringLiteral("Gesamten Sound an"));
    MenueSoundOff = optionen->addAction(QStringLiteral("Gesamten Sound aus"));
    MenueSound_system = addToggle(optionen, QStringLiteral("Sound: Sytem "));
    MenueSound_hit = addToggle(optionen, QStringLiteral("Sound: richtige Antwort"));
    MenueSound_miss = addToggle(optionen, QStringLiteral("Sound: falsche Antwort "));
    Shade1 = addToggle(optionen, QStringLiteral("Schattierung der Ausgabebox"));
    optionen->addSeparator();
    MenueReview = addToggle(optionen, QStringLiteral("Rückblick nach dem Spiel"));
    // Toggles flip their setting; the mark follows through SyncSettings.
    auto toggle = [this](QAction* item, auto flip) {
        connect(item, &QAction::triggered, this, [this, flip] {
            if (isShutDown())
                return;
            flip();
            SyncSettings();
        });
    };
    toggle(MenueBlockAmbig, [this] { pTree->BlockAmbiguity = !pTree->BlockAmbiguity; });
    toggle(MenueFlashSephonMouseMove, [this] { HighlightOn = !HighlightOn; });
    toggle(MenueLastPath, [this] { LastPathOn = !LastPathOn; });
    toggle(Shade1, [this] { ShadeOn = !ShadeOn; });
    toggle(MenueReview, [this] { ReviewOn = !ReviewOn; });
    toggle(MenueSoundOn, [this] { pSound->SystemOff = pSound->HitOff = pSound->MissOff = false; });
    toggle(MenueSoundOff, [this] { pSound->HitOff = pSound->MissOff = pSound->SystemOff = true; });
    toggle(MenueSound_system, [this] { pSound->SystemOff = !pSound->SystemOff; });
    toggle(MenueSound_hit, [this] { pSound->HitOff = !pSound->HitOff; });
    toggle(MenueSound_miss, [this] { pSound->MissOff = !pSound->MissOff; });

    QMenu* hilfe = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    MenueDoku = hilfe->addAction(QStringLiteral("Dokumentation"));
    MenueInfo = hilfe->addAction(QStringLiteral("Info"));
    MenueHighScores = hilfe->addAction(QStringLiteral("HighScores"));
    ShowIntri1 = hilfe->addAction(QStringLiteral("Intro"));
    MenueDoku->setShortcut(QKeySequence(Qt::Key_F1));
    connect(MenueDoku, &QAction::triggered, this, &TFormMain::MenueDokuClick);
    connect(MenueInfo, &QAction::triggered, this, &TFormMain::MenueInfoClick);
    connect(MenueHighScores, &QAction::triggered, this, &TFormMain::MenueHighScoresClick);
    connect(ShowIntri1, &QAction::triggered, this, &TFormMain::ShowIntro1Click);

    // The marks of the design, until the first paint puts the stored settings in.
    MenueRandom->setChecked(true);
    MenueNoLimit->setChecked(true);
    MenueLow->setChecked(true);
    MenueColumns[0]->setChecked(true);
    MenueBlockAmbig->setChecked(true);
    MenueFlashSephonMouseMove->setChecked(true);
    MenueSound_system->setChecked(true);
    MenueSound_hit->setChecked(true);
    MenueSound_miss->setChecked(true);
    MenueReview->setChecked(true);
}

void TFormMain::MenueNewGameClick()
{
    FormButton1_dwn();
}

void TFormMain::setGameType(GameType type)
{
    if (isShutDown())
        return;
    pGame->SetRunning(0);
    pGame->SetGameType(type);
    ShowHeader();
    SyncSettings();
}

void TFormMain::setTimeMode(TimeMode mode)
{
    if (isShutDown())
        return;
    pGame->SetRunning(0);
    pGame->SetTimeMode(mode);
    SyncSettings();
}

void TFormMain::setLevel(Level level)
{
    if (isShutDown())
        return;
    pGame->SetRunning(0);
    pGame->SetLevel(level);
    ShowHeader();
    SyncSettings();
}

void TFormMain::setStartColumn(int column)
{
    if (isShutDown())
        return;
    pGame->SetStartColumn(column);
    SyncSettings();
}

void TFormMain::MenueDokuClick()
{
    showModally(dialogs_.Help.get());
}

void TFormMain::MenueInfoClick()
{
    showModally(dialogs_.About.get());
}

void TFormMain::MenueHighScoresClick()
{
    HighScoreDialog* highScores = isShutDown() ? nullptr : dialogs_.HighScore.get();
    if (!highScores)
        return;
    // The tutorial keeps no scores: the menu shows the easy level's.
    const Level level = pGame->GetLevel() == Level::Tutorial ? Level::Easy : pGame->GetLevel();
    highScores->SetCategory(pGame->GetGameType(), level, pGame->GetTimeMode());
    highScores->EnterResult(0, 0);
    highScores->ShowModal();
    if (ReviewPending)
        offerReview();
}

void TFormMain::ShowIntro1Click()
{
    if (isShutDown())
        return;
    intro_->start();
    SyncSettings();
}
