// The menu: settings of play, display and sound options, and the dialogs. Every handler changes
// a copy of the session's settings and applies it; the marks follow from the settings in one place
// (showSettingsInMenu).
#include "FormMain.h"

#include "PlaySession.h"
#include "SimpleTree.h"
#include "Sound.h"

#include <QAction>
#include <QActionGroup>
#include <QDialog>
#include <QKeySequence>
#include <QMenuBar>
#include <QTimer>

#include <climits>

namespace {

// The group is exclusive by Qt's default, so checking one action unchecks its neighbours;
// showSettingsInMenu() relies on that and only checks the right one.
QAction* addRadio(QMenu* menu, QActionGroup* group, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setCheckable(true);
    group->addAction(action);
    return action;
}

// Without a group each toggle keeps its own mark, which Qt flips on a click before triggered() is
// emitted.
QAction* addToggle(QMenu* menu, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setCheckable(true);
    return action;
}

// exec() runs its own event loop until the dialog closes, so timers such as the game clock go on
// meanwhile. For a null dialog nothing is shown.
void showModally(QDialog* dialog)
{
    if (dialog)
        dialog->exec();
}

} // namespace

// Runs in the constructor after createComponents() and before FormCreate(), so session_ is still
// null here: the code may connect handlers that use it but must not read it. FormCreate() in turn
// needs the column items made here, because it writes the knowledge base's titles into them.
void TFormMain::createMenu()
{
    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    MenueNewGame = datei->addAction(QStringLiteral("Neues Spiel"));
    MenueExit = datei->addAction(QStringLiteral("Beenden"));
    // The keys every desktop game has; the captions stay as they are.
    MenueNewGame->setShortcut(QKeySequence(Qt::Key_F2));
    MenueExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(MenueNewGame, &QAction::triggered, this, &TFormMain::startNewGame);
    connect(MenueExit, &QAction::triggered, this, &TFormMain::MenueExitClick);

    QMenu* spiel = menuBar()->addMenu(QStringLiteral("&Spiel"));
    QMenu* gameType = spiel->addMenu(QStringLiteral("Spieltyp"));
    auto* typeGroup = new QActionGroup(gameType);
    MenueRandom = addRadio(gameType, typeGroup, QStringLiteral("Eigenschaft-->Pfad"));
    MenueComplete = addRadio(gameType, typeGroup, QStringLiteral("Pfad-->Eigenschaft"));
    // Qt emits triggered() for a click on an already checked radio item too, so choosing the
    // current type again still reaches choosePlaySettings() and stops the game.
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
    // The question counts come from Game, so the captions follow when the rules change there.
    MenueMedium = addRadio(schwierigkeit, levelGroup, QStringLiteral("mittel    (%1 Fragen)").arg(Game::MediumQuestions));
    MenueHigh = addRadio(schwierigkeit, levelGroup, QStringLiteral("schwer (%1 Fragen)").arg(Game::HardQuestions));
    connect(MenueTutorial, &QAction::triggered, this, [this] { setLevel(Level::Tutorial); });
    connect(MenueLow, &QAction::triggered, this, [this] { setLevel(Level::Easy); });
    connect(MenueMedium, &QAction::triggered, this, [this] { setLevel(Level::Medium); });
    connect(MenueHigh, &QAction::triggered, this, [this] { setLevel(Level::Hard); });

    QMenu* spalten = spiel->addMenu(QStringLiteral("(Start-) Spalte"));
    auto* columnGroup = new QActionGroup(spalten);
    for (int k = FirstStartColumn; k <= LastStartColumn; ++k) {
        // The number is only a first caption: FormCreate() replaces it with the column's title as
        // far as the knowledge base has columns.
        QAction* item = addRadio(spalten, columnGroup, QString::number(k));
        connect(item, &QAction::triggered, this, [this, k] { setStartColumn(k); });
        // Columns count from 1, the array from 0: column 3 lies at index 2. FormCreate() and
        // showSettingsInMenu() use the same shift.
        MenueColumns[static_cast<std::size_t>(k - 1)] = item;
    }
    // Hidden but kept in the array, so the index rule holds and a stored start column of
    // LastStartColumn still finds its item.
    MenueColumns.back()->setVisible(false);
    spiel->addSeparator();
    MenueDrill = spiel->addAction(QStringLiteral("Schwächen üben"));
    connect(MenueDrill, &QAction::triggered, this, &TFormMain::startDrill);
    MenueLearningState = spiel->addAction(QStringLiteral("Lernstand…"));
    connect(MenueLearningState, &QAction::triggered, this, &TFormMain::MenueLearningStateClick);

    QMenu* optionen = menuBar()->addMenu(QStringLiteral("&Optionen"));
    addSwitch(optionen, QStringLiteral("Blockiere Mehrdeutigkeit"), &Settings::blockAmbiguity);
    addSwitch(optionen, QStringLiteral("Hervorhebung unter Maus"), &Settings::highlight);
    MenueLastPath = addSwitch(optionen, QStringLiteral("Letzter hervorgehobener Pfad"), &Settings::lastPath);
    QAction* allSoundsOn = optionen->addAction(QStringLiteral("Gesamten Sound an"));
    QAction* allSoundsOff = optionen->addAction(QStringLiteral("Gesamten Sound aus"));
    connect(allSoundsOn, &QAction::triggered, this, [this] { setAllSounds(true); });
    connect(allSoundsOff, &QAction::triggered, this, [this] { setAllSounds(false); });
    addSoundSwitch(optionen, QStringLiteral("Sound: Sytem "), SoundSwitch::System);
    addSoundSwitch(optionen, QStringLiteral("Sound: richtige Antwort"), SoundSwitch::Hit);
    addSoundSwitch(optionen, QStringLiteral("Sound: falsche Antwort "), SoundSwitch::Miss);
    addSwitch(optionen, QStringLiteral("Schattierung der Ausgabebox"), &Settings::shade);
    optionen->addSeparator();
    addSwitch(optionen, QStringLiteral("Rückblick nach dem Spiel"), &Settings::review);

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

    // The marks of the defaults, until the first paint puts the stored settings in.
    showSettingsInMenu(Settings{});
}

// A switch's mark shows its setting; a click flips the setting and applies it.
QAction* TFormMain::addSwitch(QMenu* menu, const QString& caption, std::function<bool(const Settings&)> isOn,
                              std::function<void(Settings&)> flip)
{
    // Both callables are kept: flip in the click handler, isOn in switches_, where
    // showSettingsInMenu() calls it at each refresh. They must speak of the same setting, or the
    // mark and the effect of a click would part.
    QAction* item = addToggle(menu, caption);
    connect(item, &QAction::triggered, this, [this, flip] {
        // shutdown() releases session_ while the menu items still exist, so a late click must end
        // here.
        if (isShutDown())
            return;
        Settings changed = session_->settings();
        flip(changed);
        applySettings(changed);
    });
    switches_.push_back({item, std::move(isOn)});
    return item;
}

// For plain on/off settings: the member pointer names the bool, which one lambda reads for the
// mark and the other negates for the click.
QAction* TFormMain::addSwitch(QMenu* menu, const QString& caption, bool Settings::*setting)
{
    return addSwitch(
        menu, caption, [setting](const Settings& s) { return s.*setting; },
        [setting](Settings& s) { s.*setting = !(s.*setting); });
}

// XOR flips just the bits of this switch and leaves the other sounds as they are. If the plain
// bits are 5 and the switch's number is 4, 5 ^ 4 = 1 turns it off, and 1 ^ 4 = 5 turns it on
// again.
void TFormMain::addSoundSwitch(QMenu* menu, const QString& caption, SoundSwitch which)
{
    addSwitch(
        menu, caption, [which](const Settings& s) { return soundOn(s.soundBits, which); },
        [which](Settings& s) { s.soundBits = plainSoundBits(s.soundBits) ^ storedNumber(which); });
}

void TFormMain::setAllSounds(bool on)
{
    if (isShutDown())
        return;
    Settings changed = session_->settings();
    // INT_MAX has every bit below the sign set; plainSoundBits() brings it to the form the single
    // switches also start from, so one sound can be flipped on its own afterwards.
    changed.soundBits = on ? plainSoundBits(INT_MAX) : 0;
    applySettings(changed);
}

// Every mark of the menu from the settings: one radio item of each group, every switch.
void TFormMain::showSettingsInMenu(const Settings& settings)
{
    // No signal blocker here: the radio groups learn of a new mark through the item's changed()
    // signal, and the handlers listen to triggered(), which setChecked never emits.
    (settings.gameType == GameType::FindProperty ? MenueComplete : MenueRandom)->setChecked(true);
    // Any time mode other than the two named falls through to the item without a limit, so the
    // group is never left without a mark.
    QAction* timeMark = settings.timeMode == TimeMode::Generous ? MenueTimeMedium
        : settings.timeMode == TimeMode::Tight                  ? MenueTimerHard
                                                                : MenueNoLimit;
    timeMark->setChecked(true);
    // The easy item is the fallback here, for Level::Easy itself and for any value not listed.
    QAction* levelMark = settings.level == Level::Tutorial ? MenueTutorial
        : settings.level == Level::Medium                  ? MenueMedium
        : settings.level == Level::Hard                    ? MenueHigh
                                                           : MenueLow;
    levelMark->setChecked(true);
    const int column = settings.startColumn;
    // A start column outside the range leaves the group's mark where it was and keeps the index
    // inside the array.
    if (column >= FirstStartColumn && column <= LastStartColumn)
        MenueColumns[static_cast<std::size_t>(column - 1)]->setChecked(true);
    // Switches stand in no group, so each must be both set and cleared here, unlike the radio
    // items above.
    for (const SettingSwitch& settingSwitch : switches_)
        settingSwitch.item->setChecked(settingSwitch.isOn(settings));
    // onTreeHover() lights elements, with or without the last path, only while highlight is on, so
    // the item is greyed without it. Its setting and its mark stay as they are.
    MenueLastPath->setEnabled(settings.highlight);
}

// A setting of play chosen from the menu stops a running game, even when it stays as it was.
void TFormMain::choosePlaySettings(const Settings& settings, bool showsHeader)
{
    if (isShutDown())
        return;
    // The game is stopped first, so none is running when its settings change. The header and the
    // synchronisation follow once the session holds the new values.
    session_->stop();
    session_->apply(settings);
    if (showsHeader)
        ShowHeader();
    SyncSettings();
}

void TFormMain::setGameType(GameType type)
{
    Settings changed = session_->settings();
    changed.gameType = type;
    // A new type or level redraws the header; time mode and start column pass false and leave it
    // alone.
    choosePlaySettings(changed, true);
}

void TFormMain::setTimeMode(TimeMode mode)
{
    Settings changed = session_->settings();
    changed.timeMode = mode;
    choosePlaySettings(changed, false);
}

void TFormMain::setLevel(Level level)
{
    Settings changed = session_->settings();
    changed.level = level;
    choosePlaySettings(changed, true);
}

void TFormMain::setStartColumn(int column)
{
    Settings changed = session_->settings();
    changed.startColumn = column;
    choosePlaySettings(changed, false);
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
    // After shutdown no dialog is fetched, since the category below is read from session_. A null
    // from get() ends the handler as well.
    HighScoreDialog* highScores = isShutDown() ? nullptr : dialogs_.HighScore.get();
    if (!highScores)
        return;
    // The tutorial keeps no scores: the menu shows the easy level's.
    const Settings& settings = session_->settings();
    const Level level = settings.level == Level::Tutorial ? Level::Easy : settings.level;
    highScores->SetCategory(settings.gameType, level, settings.timeMode);
    // The menu has no game result to hand over, hence the zeros; the category is set before, so
    // the dialog already knows which list is meant.
    highScores->EnterResult(0, 0);
    highScores->ShowModal();
    // The clock can end a game while the dialog is open. Its review was put off until now, so that
    // it does not appear over the scores.
    if (ReviewPending)
        offerReview();
}

void TFormMain::ShowIntro1Click()
{
    if (isShutDown())
        return;
    // This only arms the timer: a running game stops at the first unblocked tick, when
    // beginShowing() calls stopGame(). If a showing is already on, it continues from its current
    // frame, because needsStart_ is still false.
    intro_->start();
    SyncSettings();
}
