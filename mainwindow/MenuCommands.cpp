// SPDX-License-Identifier: GPL-3.0-or-later
// The menu: settings of play, display and sound options, and the dialogs. Every handler changes
// a copy of the session's settings and applies it; the marks follow from the settings in one place
// (showSettingsInMenu).
#include "MainWindow.h"

#include "PlaySession.h"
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

void MainWindow::createMenu()
{
    QMenu* fileMenu = menuBar()->addMenu(tr("&Datei"));
    newGameItem_ = fileMenu->addAction(tr("Neues Spiel"));
    quitItem_ = fileMenu->addAction(tr("Beenden"));
    // The keys every desktop game has; the captions stay as they are.
    newGameItem_->setShortcut(QKeySequence(Qt::Key_F2));
    quitItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(newGameItem_, &QAction::triggered, this, &MainWindow::startNewGame);
    connect(quitItem_, &QAction::triggered, this, &MainWindow::quit);

    QMenu* gameMenu = menuBar()->addMenu(tr("&Spiel"));
    QMenu* gameTypeMenu = gameMenu->addMenu(tr("Spieltyp"));
    auto* typeGroup = new QActionGroup(gameTypeMenu);
    findPathItem_ = addRadio(gameTypeMenu, typeGroup, tr("Eigenschaft-->Pfad"));
    findPropertyItem_ = addRadio(gameTypeMenu, typeGroup, tr("Pfad-->Eigenschaft"));
    connect(findPathItem_, &QAction::triggered, this, [this] { setGameType(GameType::FindPath); });
    connect(findPropertyItem_, &QAction::triggered, this, [this] { setGameType(GameType::FindProperty); });

    QMenu* timeMenu = gameMenu->addMenu(tr("Zeit"));
    auto* timeGroup = new QActionGroup(timeMenu);
    noLimitItem_ = addRadio(timeMenu, timeGroup, tr("Ohne Grenze"));
    generousTimeItem_ = addRadio(timeMenu, timeGroup, tr("genug Zeit"));
    tightTimeItem_ = addRadio(timeMenu, timeGroup, tr("zu wenig"));
    connect(noLimitItem_, &QAction::triggered, this, [this] { setTimeMode(TimeMode::NoLimit); });
    connect(generousTimeItem_, &QAction::triggered, this, [this] { setTimeMode(TimeMode::Generous); });
    connect(tightTimeItem_, &QAction::triggered, this, [this] { setTimeMode(TimeMode::Tight); });

    QMenu* levelMenu = gameMenu->addMenu(tr("Schwierigkeit"));
    auto* levelGroup = new QActionGroup(levelMenu);
    tutorialItem_ = addRadio(levelMenu, levelGroup, tr("Lernmodus"));
    easyItem_ = addRadio(levelMenu, levelGroup, tr("leicht    (Eine Spalte)"));
    mediumItem_ = addRadio(levelMenu, levelGroup, tr("mittel    (%1 Fragen)").arg(Game::MediumQuestions));
    hardItem_ = addRadio(levelMenu, levelGroup, tr("schwer (%1 Fragen)").arg(Game::HardQuestions));
    connect(tutorialItem_, &QAction::triggered, this, [this] { setLevel(Level::Tutorial); });
    connect(easyItem_, &QAction::triggered, this, [this] { setLevel(Level::Easy); });
    connect(mediumItem_, &QAction::triggered, this, [this] { setLevel(Level::Medium); });
    connect(hardItem_, &QAction::triggered, this, [this] { setLevel(Level::Hard); });

    QMenu* columnMenu = gameMenu->addMenu(tr("(Start-) Spalte"));
    auto* columnGroup = new QActionGroup(columnMenu);
    for (int k = FirstStartColumn; k <= LastStartColumn; ++k) {
        QAction* item = addRadio(columnMenu, columnGroup, QString::number(k));
        connect(item, &QAction::triggered, this, [this, k] { setStartColumn(k); });
        columnItems_[static_cast<std::size_t>(k - 1)] = item;
    }
    columnItems_.back()->setVisible(false);
    gameMenu->addSeparator();
    drillItem_ = gameMenu->addAction(tr("Schwächen üben"));
    connect(drillItem_, &QAction::triggered, this, &MainWindow::startDrill);
    addSwitch(gameMenu, tr("Schwächen üben: alle Spalten"), &Settings::drillAllColumns);
    QMenu* newCellsMenu = gameMenu->addMenu(tr("Neue Zellen pro Tag"));
    auto* newCellsGroup = new QActionGroup(newCellsMenu);
    for (const int count : {0, 5, DefaultNewCellsPerDay, MostNewCellsPerDay}) {
        QAction* item = addSwitch(
            newCellsMenu, QString::number(count), [count](const Settings& s) { return s.newCellsPerDay == count; },
            [count](Settings& s) { s.newCellsPerDay = count; });
        newCellsGroup->addAction(item);
    }
    learningStateItem_ = gameMenu->addAction(tr("Lernstand…"));
    connect(learningStateItem_, &QAction::triggered, this, &MainWindow::showLearningState);

    QMenu* optionsMenu = menuBar()->addMenu(tr("&Optionen"));
    addSwitch(optionsMenu, tr("Blockiere Mehrdeutigkeit"), &Settings::blockAmbiguity);
    addSwitch(optionsMenu, tr("Hervorhebung unter Maus"), &Settings::highlight);
    lastPathItem_ = addSwitch(optionsMenu, tr("Letzter hervorgehobener Pfad"), &Settings::lastPath);
    QAction* allSoundsOn = optionsMenu->addAction(tr("Gesamten Sound an"));
    QAction* allSoundsOff = optionsMenu->addAction(tr("Gesamten Sound aus"));
    connect(allSoundsOn, &QAction::triggered, this, [this] { setAllSounds(true); });
    connect(allSoundsOff, &QAction::triggered, this, [this] { setAllSounds(false); });
    addSoundSwitch(optionsMenu, tr("Sound: Sytem "), SoundSwitch::System);
    addSoundSwitch(optionsMenu, tr("Sound: richtige Antwort"), SoundSwitch::Hit);
    addSoundSwitch(optionsMenu, tr("Sound: falsche Antwort "), SoundSwitch::Miss);
    addSwitch(optionsMenu, tr("Schattierung der Ausgabebox"), &Settings::shade);
    optionsMenu->addSeparator();
    addSwitch(optionsMenu, tr("Rückblick nach dem Spiel"), &Settings::review);
    addLanguageMenu(optionsMenu);

    QMenu* helpMenu = menuBar()->addMenu(tr("&Hilfe"));
    helpItem_ = helpMenu->addAction(tr("Dokumentation"));
    aboutItem_ = helpMenu->addAction(tr("Info"));
    highScoresItem_ = helpMenu->addAction(tr("HighScores"));
    introItem_ = helpMenu->addAction(tr("Intro"));
    helpItem_->setShortcut(QKeySequence(Qt::Key_F1));
    connect(helpItem_, &QAction::triggered, this, &MainWindow::showHelp);
    connect(aboutItem_, &QAction::triggered, this, &MainWindow::showAbout);
    connect(highScoresItem_, &QAction::triggered, this, &MainWindow::showHighScores);
    connect(introItem_, &QAction::triggered, this, &MainWindow::showIntro);

    // The marks of the defaults, until the first paint puts the stored settings in.
    showSettingsInMenu(Settings{});
}

// A switch's mark shows its setting; a click flips the setting and applies it.
QAction* MainWindow::addSwitch(QMenu* menu, const QString& caption, std::function<bool(const Settings&)> isOn,
                              std::function<void(Settings&)> flip)
{
    QAction* item = addToggle(menu, caption);
    connect(item, &QAction::triggered, this, [this, flip] {
        if (isShutDown())
            return;
        Settings changed = session_->settings();
        flip(changed);
        applySettings(changed);
    });
    switches_.push_back({item, std::move(isOn)});
    return item;
}

QAction* MainWindow::addSwitch(QMenu* menu, const QString& caption, bool Settings::*setting)
{
    return addSwitch(
        menu, caption, [setting](const Settings& s) { return s.*setting; },
        [setting](Settings& s) { s.*setting = !(s.*setting); });
}

void MainWindow::addSoundSwitch(QMenu* menu, const QString& caption, SoundSwitch which)
{
    addSwitch(
        menu, caption, [which](const Settings& s) { return soundOn(s.soundBits, which); },
        [which](Settings& s) { s.soundBits = flippedSoundBits(s.soundBits, which); });
}

void MainWindow::setAllSounds(bool on)
{
    if (isShutDown())
        return;
    Settings changed = session_->settings();
    changed.soundBits = allSoundBits(on);
    applySettings(changed);
}

// Every mark of the menu from the settings: one radio item of each group, every switch.
void MainWindow::showSettingsInMenu(const Settings& settings)
{
    // No signal blocker here: the radio groups learn of a new mark through the item's changed()
    // signal, and the handlers listen to triggered(), which setChecked never emits.
    (settings.gameType == GameType::FindProperty ? findPropertyItem_ : findPathItem_)->setChecked(true);
    QAction* timeMark = settings.timeMode == TimeMode::Generous ? generousTimeItem_
        : settings.timeMode == TimeMode::Tight                  ? tightTimeItem_
                                                                : noLimitItem_;
    timeMark->setChecked(true);
    QAction* levelMark = settings.level == Level::Tutorial ? tutorialItem_
        : settings.level == Level::Medium                  ? mediumItem_
        : settings.level == Level::Hard                    ? hardItem_
                                                           : easyItem_;
    levelMark->setChecked(true);
    const int column = settings.startColumn;
    if (column >= FirstStartColumn && column <= LastStartColumn)
        columnItems_[static_cast<std::size_t>(column - 1)]->setChecked(true);
    for (const SettingSwitch& settingSwitch : switches_)
        settingSwitch.item->setChecked(settingSwitch.isOn(settings));
    lastPathItem_->setEnabled(settings.highlight);
}

// A setting of play chosen from the menu stops a running game, even when it stays as it was.
void MainWindow::choosePlaySetting(const std::function<void(Settings&)>& change, bool showsHeader)
{
    if (isShutDown())
        return;
    Settings changed = session_->settings();
    change(changed);
    session_->choose(changed);
    if (showsHeader)
        showHeader();
    syncSettings();
}

void MainWindow::setGameType(GameType type)
{
    choosePlaySetting([type](Settings& s) { s.gameType = type; }, true);
}

void MainWindow::setTimeMode(TimeMode mode)
{
    choosePlaySetting([mode](Settings& s) { s.timeMode = mode; }, false);
}

void MainWindow::setLevel(Level level)
{
    choosePlaySetting([level](Settings& s) { s.level = level; }, true);
}

void MainWindow::setStartColumn(int column)
{
    choosePlaySetting([column](Settings& s) { s.startColumn = column; }, false);
}

void MainWindow::showHelp()
{
    showModally(dialogs_.Help.get());
}

void MainWindow::showAbout()
{
    showModally(dialogs_.About.get());
}

void MainWindow::showHighScores()
{
    HighScoreDialog* highScores = isShutDown() ? nullptr : dialogs_.HighScore.get();
    if (!highScores)
        return;
    const Settings& settings = session_->settings();
    highScores->SetCategory(settings.gameType, session_->highScoreLevel(), settings.timeMode);
    highScores->EnterResult(0, 0);
    highScores->ShowModal();
    if (ReviewPending)
        offerReview();
}

void MainWindow::showIntro()
{
    if (isShutDown())
        return;
    intro_->start();
    syncSettings();
}
