// SPDX-License-Identifier: GPL-3.0-or-later
#include "LongPlayer.h"

#include "ReviewDialog.h"

#include <QTreeWidget>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>

#include <algorithm>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace {

// Faults kept with their text; later ones are only counted.
constexpr std::size_t KeptFaults = 200;

// The captions must match the menu texts letter for letter, runs of spaces included, because
// chooseSettings finds the menu items by them. The game type is the index as it stands.
const char* const gameTypeCaptions[] = {"Eigenschaft-->Pfad", "Pfad-->Eigenschaft"};
// Indexed by level + 1, since the tutorial is level -1: the first caption belongs to the tutorial,
// the last to level 2.
const char* const levelCaptions[] = {"Lernmodus", "leicht    (Eine Spalte)", "mittel    (93 Fragen)",
                                     "schwer (156 Fragen)"};
const char* const timeModeCaptions[] = {"Ohne Grenze", "genug Zeit", "zu wenig"};

// playGame keeps this text as the context, so that a fault names the settings and the start column
// needed to find the game again.
std::string describe(const GameSettings& s, int column)
{
    return "game type " + std::to_string(s.gameType) + ", level " + std::to_string(s.level) + ", time mode "
        + std::to_string(s.timeMode) + ", start column " + std::to_string(column);
}

std::string pairText(const std::pair<int, int>& p)
{
    return "(" + std::to_string(p.first) + ", " + std::to_string(p.second) + ")";
}

// A size above 1 means that something already follows the brace, so the space goes only between
// pairs: {(0, 0) (12, 30)}, and {} for no results.
std::string resultsText(const std::vector<std::pair<int, int>>& results)
{
    std::string text = "{";
    for (const auto& r : results)
        text += (text.size() > 1 ? " " : "") + pairText(r);
    return text + "}";
}

} // namespace

// The kernel gives the figures of statm in pages, total size first and resident size second, hence
// the multiplication by the page size; the total is read only to get past it. If the read fails,
// residentBytes stays 0.
MemoryFigures measureMemory()
{
    MemoryFigures figures;
    std::ifstream statm("/proc/self/statm");
    unsigned long long size = 0;
    unsigned long long resident = 0;
    if (statm >> size >> resident)
        figures.residentBytes = resident * static_cast<unsigned long long>(sysconf(_SC_PAGESIZE));
    // Small blocks come from the arenas, large ones (whole pictures) are mapped on their own.
    const struct mallinfo2 heap = mallinfo2();
    figures.heapInUse = heap.uordblks + heap.hblkhd;
    return figures;
}

// The state of the game being played, as the player keeps it for itself.
struct LongPlayer::GameState {
    GameSettings settings;
    int column = 0;
    int questions = 0;  // the length the list must have
    // Set for untimed games and the tutorial too, because the game's own SecondsLeft is compared
    // with it at every start.
    int budget = 0;
    bool tutorial = false;
    // False in the tutorial whatever the time mode, as its clock counts up.
    bool timed = false;
    // Falls to -1 on the tick that ends the game, so it must not be used as a result once timeUp
    // is set.
    int secondsLeft = 0;  // the budget less the ticks so far
    int tutorSeconds = 0;
    int asked = 0;
    int rights = 0;
    bool timeUp = false;
    // Indexed by column and row, both counted from 1; index 0 stays unused, which is why the sizes
    // are 18 and 33.
    std::array<std::array<bool, 33>, 18> askedCells{};
};

// The same seed gives the same shuffles, columns and answers again, as long as the order of the
// random draws stays the same. Checks that fail in here are reported under round 0 with an empty
// context, since no game has been set up yet.
LongPlayer::LongPlayer(std::uint32_t seed)
    : random_(seed)
{
    // What was played before in the staged folder, the high scores among it, stays out.
    window_ = std::make_unique<Window>();
    check(window_->probe.firstPaintDone(), "the window never finished its first paint");
    KnowledgeBase& db = window_->probe.db();
    // Counts the filled cells independently of the game. expectedQuestions derives the length of
    // each game's list from these counts, so they must be complete before the first round.
    for (int col = 1; col <= Game::GameColumns; ++col) {
        for (int row = 1; row <= Game::GameRows; ++row)
            filled_[static_cast<std::size_t>(col)] += db.GetCell(col, row) != KnowledgeBase::NoValue ? 1 : 0;
        totalFilled_ += filled_[static_cast<std::size_t>(col)];
        // Only columns with at least one filled cell may start a game; in an empty one a
        // one-column game would have nothing to ask.
        if (filled_[static_cast<std::size_t>(col)] > 0)
            columnsWithQuestions_.push_back(col);
    }
    check(!columnsWithQuestions_.empty(), "the shipped knowledge base has no questions");
    findTreePoints();
}

// Members are destroyed in reverse order of declaration, so the window goes before the folder it
// reads from.
LongPlayer::~LongPlayer() = default;

// Two types, four levels and three time modes give 24 entries in a fixed order. playRound shuffles
// its own copy, and the test walks the same list to compare the tallies.
std::vector<GameSettings> LongPlayer::allSettings()
{
    std::vector<GameSettings> all;
    for (int type = 0; type <= 1; ++type)
        for (int level = -1; level <= 2; ++level)
            for (int mode = 0; mode <= 2; ++mode)
                all.push_back({type, level, mode});
    return all;
}

// For every tree element a point where the hit test finds that element alone: the middle of
// its bounds when that works, otherwise the first such point of the box.
void LongPlayer::findTreePoints()
{
    SimpleTree& tree = window_->probe.tree();
    std::array<bool, 33> found{};
    // First pass: the middle of the bounds is kept only if the hit test returns this very element
    // there, since the middle may miss its shape or belong to another one.
    for (int element = 1; element <= 32; ++element) {
        const SimpleTree::ElementRecord& r = tree.Record(element);
        const QPoint mid((r.X1 + r.X2) / 2, (r.Y1 + r.Y2) / 2);
        if (tree.ElementAt(mid.x(), mid.y()) == element) {
            treePoints_[static_cast<std::size_t>(element)] = mid;
            found[static_cast<std::size_t>(element)] = true;
        }
    }
    const int width = window_->probe.treeBox()->width();
    const int height = window_->probe.treeBox()->height();
    // Second pass: scans the box row by row from the top left and fills in only the elements still
    // without a point, so a middle found before is never replaced.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int element = tree.ElementAt(x, y);
            // The range is tested before the element is used as an index, because the hit test may
            // return a value outside 1 to 32 where no single element lies.
            if (element >= 1 && element <= 32 && !found[static_cast<std::size_t>(element)]) {
                treePoints_[static_cast<std::size_t>(element)] = {x, y};
                found[static_cast<std::size_t>(element)] = true;
            }
        }
    }
    // An element without a point keeps the default (0, 0); the fault is recorded here and the run
    // goes on.
    for (int element = 1; element <= 32; ++element)
        check(found[static_cast<std::size_t>(element)],
              "tree element " + std::to_string(element) + " cannot be clicked alone anywhere");
}

// Both ends are included, and low must not exceed high, so callers picking from a list have to
// rule out an empty one first. Each call advances the shared generator, so an added or dropped
// call changes all later choices.
int LongPlayer::uniform(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(random_);
}

// Records and returns without stopping anything, so the code after a failed check must still be
// able to run. The text passed to check is built even when the check holds, so it has to be valid
// in both cases.
void LongPlayer::fault(const std::string& what)
{
    ++faultCount_;
    if (faults_.size() < KeptFaults)
        faults_.push_back("round " + std::to_string(round_) + ", " + context_ + ": " + what);
}

// What the real event loop does between games: pending updates painted, deferred deletions done.
void LongPlayer::settle()
{
    // processEvents called from outside an event loop leaves deferred deletions in the queue, so
    // they are sent by type afterwards, for all receivers. Without that step objects given to
    // deleteLater would pile up over the rounds and look like a leak. Events go first because
    // handling them may queue further deletions.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void LongPlayer::playRound()
{
    // Raised before the games so that their faults carry the right round, counted from 1.
    ++round_;
    std::vector<GameSettings> order = allSettings();
    std::shuffle(order.begin(), order.end(), random_);
    for (const GameSettings& s : order) {
        playGame(s);
        // Also runs after the last game, so memory measured after a round does not include objects
        // still waiting for deletion.
        settle();
    }
}

int LongPlayer::pickStartColumn()
{
    // Column 1 stands in when no column has questions; the constructor has already recorded that,
    // and uniform could not draw from 0 to -1.
    if (columnsWithQuestions_.empty())
        return 1;
    return columnsWithQuestions_[static_cast<std::size_t>(
        uniform(0, static_cast<int>(columnsWithQuestions_.size()) - 1))];
}

// The time budget in seconds of each game type, level and time mode.
int LongPlayer::timeBudget(const GameSettings& s)
{
    // [game type][level 0, 1, 2 or tutorial][time mode 0 or 2, time mode 1]
    static const int budgets[2][3][2] = {{{64, 112}, {186, 325}, {312, 546}},
                                         {{128, 224}, {372, 651}, {624, 1092}}};
    // Level 2 and the tutorial, -1, share the last row. For example, type 1, level 1, time mode 1
    // reads budgets[1][1][1], 651 seconds, while time modes 0 and 2 both read 372.
    const int level = s.level == 0 ? 0 : s.level == 1 ? 1 : 2;
    return budgets[s.gameType][level][s.timeMode == 1 ? 1 : 0];
}

// The tutorial and the easy level ask every filled cell of the start column; the medium level
// 93 questions and the hard one 156, or every filled cell when there are fewer.
int LongPlayer::expectedQuestions(const GameSettings& s, int column) const
{
    if (s.level <= 0)
        return filled_[static_cast<std::size_t>(column)];
    // With 120 filled cells in all, the medium level would ask 93 and the hard one 120.
    return std::min(s.level == 1 ? 93 : 156, totalFilled_);
}

// Makes the four choices through the menu, then compares both the check marks and the game's own
// values with them, so a menu that shows one thing and sets another is noticed.
void LongPlayer::chooseSettings(const GameSettings& s, int column)
{
    Window& w = *window_;
    MainWindowProbe& p = w.probe;
    const QString captions[] = {QString::fromLatin1(gameTypeCaptions[s.gameType]),
                                QString::fromLatin1(levelCaptions[s.level + 1]),
                                QString::fromLatin1(timeModeCaptions[s.timeMode])};
    for (const QString& caption : captions)
        w.trigger(caption);
    p.columnItem(column)->trigger();
    // The checks wait until all choices are made, so that a later choice undoing an earlier one is
    // found as well.
    for (const QString& caption : captions) {
        QAction* item = p.action(caption);
        check(item && item->isChecked(), "menu item " + caption.toStdString() + " carries no check mark");
    }
    check(p.columnItem(column)->isChecked(), "the start column's menu item carries no check mark");
    check(storedNumber(p.game().GetGameType()) == s.gameType && storedNumber(p.game().GetLevel()) == s.level
              && storedNumber(p.game().TimeMode) == s.timeMode && p.game().GetStartColumn() == column,
          "the menu did not set the game up as chosen");
}

// Compares content, not row numbers: several rows may hold the same property, and each of them
// then counts as a right answer. Equal text with different markup counts as different.
bool LongPlayer::sameAnswer(int column, int row, int asked) const
{
    KnowledgeBase& db = window_->probe.db();
    return db.GetCellText(column, row) == db.GetCellText(column, asked)
        && db.GetCellMarkup(column, row) == db.GetCellMarkup(column, asked);
}

// A move onto an element whose property in the asked column is (or is not) the asked one and a
// click there; when every element holds the asked property, the answer is right whatever was wanted.
bool LongPlayer::answerOnTree(bool wantRight)
{
    MainWindowProbe& p = window_->probe;
    const int column = p.curCol();
    const int asked = p.curRow();
    rightChoices_.clear();
    wrongChoices_.clear();
    // The asked row always equals itself, so with a row in 1 to 32 there is at least one right
    // choice; only the wrong ones can be missing.
    for (int row = 1; row <= 32; ++row)
        (sameAnswer(column, row, asked) ? rightChoices_ : wrongChoices_).push_back(row);
    const bool right = wantRight || wrongChoices_.empty();
    const std::vector<int>& choices = right ? rightChoices_ : wrongChoices_;
    const int chosen = choices[static_cast<std::size_t>(uniform(0, static_cast<int>(choices.size()) - 1))];
    const QPoint at = treePoints_[static_cast<std::size_t>(chosen)];
    QTest::mouseMove(p.treeBox(), at);
    QTest::mouseClick(p.treeBox(), Qt::LeftButton, {}, at);
    // Tells what the click was, not what was wanted; the caller counts its expected points from
    // this.
    return right;
}

// A move onto a listed line of the table and a click there.
bool LongPlayer::answerInTable(GameState& g, bool wantRight)
{
    Window& w = *window_;
    MainWindowProbe& p = w.probe;
    const int column = p.curCol();
    const int asked = p.curRow();
    rightChoices_.clear();
    wrongChoices_.clear();
    bool askedListed = false;
    for (int line = 1; line <= 32; ++line) {
        // Table lines and rows are numbered separately. The choices collect lines, because those
        // are clicked, while the comparison needs the row listed there; 0 marks a line without
        // one.
        const int row = p.game().GetListRow(line);
        if (row == 0)
            continue;
        askedListed = askedListed || row == asked;
        (sameAnswer(column, row, asked) ? rightChoices_ : wrongChoices_).push_back(line);
    }
    check(askedListed, "the asked row " + std::to_string(asked) + " is not listed in the table (question "
                           + std::to_string(g.asked + 1) + ")");
    // With no line to click there is nothing to draw from; the check above has recorded the fault.
    if (rightChoices_.empty() && wrongChoices_.empty())
        return false;
    // The wish gives way to what is listed: a wanted miss becomes a hit when only right lines are
    // there, and a wanted hit becomes a miss when there is no right line.
    const bool right = (wantRight && !rightChoices_.empty()) || wrongChoices_.empty();
    const std::vector<int>& choices = right ? rightChoices_ : wrongChoices_;
    const int line = choices[static_cast<std::size_t>(uniform(0, static_cast<int>(choices.size()) - 1))];
    QPoint at = w.pointOfLine(line);
    // The table registers the line under the mouse only when the mouse moves; after a change of
    // column its lines may lie elsewhere, so a player resting on the target point moves a little.
    if (QCursor::pos() == p.tableBox()->mapToGlobal(at))
        at += QPoint(1, 0);
    QTest::mouseMove(p.tableBox(), at);
    // Checked before the click, so that a wrongly registered line is reported by itself and not
    // only through the points that follow from it.
    check(p.hoverItem() == line, "the mouse over table line " + std::to_string(line) + " registered line "
                                     + std::to_string(p.hoverItem()));
    QTest::mouseClick(p.tableBox(), Qt::LeftButton, {}, at);
    return right;
}

bool LongPlayer::answer(GameState& g, bool wantRight)
{
    return g.settings.gameType == 0 ? answerOnTree(wantRight) : answerInTable(g, wantRight);
}

// One tick of the game clock and what it must do: count up in the tutorial, count down in a
// timed game and end it on the tick that takes the time below 0.
void LongPlayer::tickAndFollow(GameState& g)
{
    MainWindowProbe& p = window_->probe;
    p.tick();
    ++tally_.ticks;
    // In the tutorial the points box serves as a seconds counter, while the game's own points must
    // stay 0.
    if (g.tutorial) {
        ++g.tutorSeconds;
        check(p.points() == g.tutorSeconds, "the tutorial's points box shows " + std::to_string(p.points())
                                                + " after " + std::to_string(g.tutorSeconds) + " seconds");
        check(p.game().GetPoints() == 0, "the tutorial scored points");
        return;
    }
    --g.secondsLeft;
    // Zero seconds left is still playing time. With a budget of 64, ticks 1 to 64 leave 63 down to
    // 0 and the game runs on; the 65th gives -1 and ends it.
    if (g.secondsLeft >= 0) {
        check(p.game().IsRunning(), "the game stopped with " + std::to_string(g.secondsLeft) + " seconds left");
        check(p.game().SecondsLeft == g.secondsLeft, "the game counts " + std::to_string(p.game().SecondsLeft)
                                                         + " seconds left instead of "
                                                         + std::to_string(g.secondsLeft));
        check(p.timeBar()->value() == g.secondsLeft, "the time bar shows " + std::to_string(p.timeBar()->value())
                                                         + " instead of " + std::to_string(g.secondsLeft));
        return;
    }
    // Set nowhere else; it ends both the tick loop and the question loop in playGame.
    g.timeUp = true;
    check(!p.game().IsRunning(), "the game runs on after its time is up");
    check(p.wanted()[1] == "Zeit ist um!", "time up without \"Zeit ist um!\" but \"" + p.wanted()[1] + "\"");
    check(p.timeBar()->value() == 0, "the time bar shows " + std::to_string(p.timeBar()->value()) + " at time up");
}

// Plays one game while keeping its own count of questions, points and seconds, and compares the
// window with that count after the start, after each tick and answer, and at the end. The expected
// values never come from the game under test, apart from the question it asks.
void LongPlayer::playGame(const GameSettings& s)
{
    Window& w = *window_;
    MainWindowProbe& p = w.probe;
    const int column = pickStartColumn();
    // Set before the menu is used, because the checks in chooseSettings already report with it.
    context_ = describe(s, column);
    chooseSettings(s, column);

    // The recordings are emptied after the setup and before the falcon is clicked, so the counts
    // at the end belong to this game alone.
    w.sound.played.clear();
    w.pauses.clear();
    w.highScores.results.clear();
    w.highScores.showings = 0;
    // No real setting has -1 as game type, so a category still at -1 shows that the start did not
    // set one.
    w.highScores.category = {-1, -1, -1};

    // The mouse goes to the falcon first: it leaves the tree or the table as a player's would.
    QTest::mouseMove(p.falcon(), QPoint(40, 50));
    w.clickFalcon();
    // Has to be read before the clock is stopped, as a stopped clock is never active.
    const bool clockStarted = p.clock()->isActive();
    // The player drives the clock itself, tick by tick.
    p.clock()->stop();

    GameState g;
    g.settings = s;
    g.column = column;
    g.questions = expectedQuestions(s, column);
    g.budget = timeBudget(s);
    g.tutorial = s.level == -1;
    g.timed = !g.tutorial && s.timeMode != 0;
    g.secondsLeft = g.budget;

    // Without a running game there is nothing to follow. The game is not tallied either, so the
    // test's count for this setting falls short too.
    if (!p.game().IsRunning()) {
        fault("the falcon started no game");
        return;
    }
    ++tally_.gamesPlayed;
    ++tally_.games(s);
    check(p.game().QuestionCount == g.questions, "the list holds " + std::to_string(p.game().QuestionCount)
                                                    + " questions instead of " + std::to_string(g.questions));
    check(clockStarted == (g.tutorial || g.timed), "the clock is " + std::string(clockStarted ? "on" : "off")
                                                       + " at the start");
    check(p.game().SecondsLeft == g.budget, "the game starts with " + std::to_string(p.game().SecondsLeft)
                                                + " seconds instead of " + std::to_string(g.budget));
    check(p.timeBar()->isVisible() == g.timed, "the time bar is " + std::string(g.timed ? "hidden" : "shown"));
    if (g.timed)
        check(p.timeBar()->maximum() == g.budget && p.timeBar()->value() == g.budget,
              "the time bar does not start full at the budget");
    // The bar runs from questions - 1 down to 0: 93 questions start it at 92 of 92. A single
    // question gives the value 0, with the maximum held at 1.
    check(p.questionsBar()->maximum() == std::max(1, g.questions - 1)
              && p.questionsBar()->value() == g.questions - 1,
          "the questions bar starts at " + std::to_string(p.questionsBar()->value()) + " of "
              + std::to_string(p.questionsBar()->maximum()));
    if (g.tutorial) {
        check(w.highScores.results.empty() && w.highScores.category[0] == -1,
              "the tutorial's start touched the high scores");
    } else {
        check(w.highScores.category == std::array<int, 3>{s.gameType, s.level, s.timeMode},
              "the high scores were set to another category");
        // The start itself enters (0, 0); the final result is expected as a second entry behind
        // it.
        check(w.highScores.results == std::vector<std::pair<int, int>>{{0, 0}},
              "the start entered " + resultsText(w.highScores.results) + " instead of {(0, 0)}");
    }
    check(w.highScores.showings == 0, "the high scores were shown at the start");

    // A timed game either hurries, with never more ticks in all than the budget, sometimes using
    // up every second before the last answer, or dawdles until time is up.
    const bool dawdle = g.timed && uniform(0, 1) == 1;
    // Whole seconds per question, at least 1. On the tree at the medium level with too little
    // time, 186 / 93 gives 2: a hurrying player takes 0 to 2 ticks before an answer, 186 at most
    // in all, a dawdling one 0 to 6.
    const int perAnswer = std::max(1, g.budget / std::max(1, g.questions));
    const int maxTicks = !g.timed ? (g.tutorial ? 2 : 0) : dawdle ? 3 * perAnswer : perAnswer;
    // One in three hurrying games on average. The draw is made only for those, because the
    // conditions before it cut it off.
    const bool useUpTime = g.timed && !dawdle && uniform(0, 2) == 0;
    const int rightPercent = uniform(20, 95);

    while (!g.timeUp) {
        const bool last = g.asked + 1 == g.questions;
        int ticks = maxTicks > 0 ? uniform(0, maxTicks) : 0;
        // Needed where the minimum of 1 second per answer, times the questions, exceeds the
        // budget; the hurrying player must never run out of time.
        if (!dawdle && g.timed)
            ticks = std::min(ticks, g.secondsLeft);
        // If random dawdling has not used up the time by the last question, one tick more than the
        // seconds left does: with 5 left, the sixth tick ends the game.
        if (last && dawdle)
            ticks = g.secondsLeft + 1;
        // Brings the time to exactly 0 before the last answer, which must still count.
        if (last && useUpTime)
            ticks = g.secondsLeft;
        for (int t = 0; t < ticks && !g.timeUp; ++t)
            tickAndFollow(g);
        // The question open at time up gets no answer, so it counts neither as right nor as
        // missed.
        if (g.timeUp)
            break;
        if (!p.game().IsRunning()) {
            fault("the game stopped after " + std::to_string(g.asked) + " answers");
            break;
        }
        const int col = p.curCol();
        const int row = p.curRow();
        // Guards the cell lookup and the index into askedCells; a question outside the range is
        // reported and not looked up.
        const bool cellOk = col >= 1 && col <= 17 && row >= 1 && row <= 32;
        check(cellOk && p.db().GetCell(col, row) != KnowledgeBase::NoValue,
              "question " + std::to_string(g.asked + 1) + " asks the empty cell (" + std::to_string(col) + ", "
                  + std::to_string(row) + ")");
        if (cellOk) {
            bool& seen = g.askedCells[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
            check(!seen, "the cell (" + std::to_string(col) + ", " + std::to_string(row) + ") is asked twice");
            seen = true;
        }
        if (s.level <= 0)
            check(col == column, "a one-column game asks column " + std::to_string(col));

        // A draw of 1 to 100 against the percentage: at 70, the draws 1 to 70 want a right answer.
        const bool right = answer(g, uniform(1, 100) <= rightPercent);
        ++g.asked;
        g.rights += right ? 1 : 0;
        ++tally_.answers;
        tally_.rightAnswers += right ? 1 : 0;
        // Leaves before the checks below, which hold only while questions remain; the last answer
        // must end the game.
        if (g.asked >= g.questions)
            break;
        check(p.game().IsRunning(), "the game ended after " + std::to_string(g.asked) + " of "
                                        + std::to_string(g.questions) + " answers");
        // With 93 questions the bar stands at 91 after the first answer and at 0 while the last
        // question is open.
        check(p.questionsBar()->value() == g.questions - 1 - g.asked,
              "the questions bar shows " + std::to_string(p.questionsBar()->value()) + " after "
                  + std::to_string(g.asked) + " of " + std::to_string(g.questions) + " answers");
        const int points = g.tutorial ? 0 : g.rights;
        check(p.game().GetPoints() == points, "the game has " + std::to_string(p.game().GetPoints())
                                                  + " points after " + std::to_string(points) + " right answers");
        if (!g.tutorial)
            check(p.points() == points, "the points box shows " + std::to_string(p.points()) + " instead of "
                                            + std::to_string(points));
    }

    // The end of the game, by the list or by the clock.
    check(!p.game().IsRunning(), "the game still runs after its end");
    // The bar already reached 0 with the last question open and must stay there after the final
    // answer.
    if (!g.timeUp) {
        check(p.questionsBar()->value() == 0,
              "the questions bar ends at " + std::to_string(p.questionsBar()->value()));
        if (g.timed) {
            ++tally_.timedListEnds;
            tally_.listEndsAtZero += g.secondsLeft == 0 ? 1 : 0;
        }
    } else {
        ++tally_.timeUps;
    }
    const int points = g.tutorial ? 0 : g.rights;
    check(p.game().GetPoints() == points, "the game ends with " + std::to_string(p.game().GetPoints())
                                              + " points instead of " + std::to_string(points));
    if (g.tutorial) {
        check(w.highScores.results.empty(), "the tutorial entered " + resultsText(w.highScores.results));
        check(w.highScores.showings == 0, "the tutorial showed the high scores");
    } else {
        // Right answers and seconds left. Time up enters 0, not the -1 of the player's own count;
        // an untimed game enters its untouched budget, so 21 right on the easy tree without a
        // limit gives (21, 64).
        const std::pair<int, int> result{g.rights, g.timeUp ? 0 : g.secondsLeft};
        const std::vector<std::pair<int, int>> expected{{0, 0}, result};
        check(w.highScores.results == expected, "the game entered " + resultsText(w.highScores.results)
                                                    + " instead of " + resultsText(expected));
        check(w.highScores.showings == 1,
              "the high scores were shown " + std::to_string(w.highScores.showings) + " times");
    }
    const auto& played = w.sound.played;
    const auto count = [&played](const char* name) { return std::count(played.begin(), played.end(), name); };
    const auto hits = count("sounds/hit");
    // A miss may play either of two sounds, so only their sum can be compared with the number of
    // wrong answers.
    const auto misses = count("sounds/smash2") + count("sounds/exp5");
    check(count("sounds/Start") + count("sounds/Start2") == 1, "not one start sound");
    check(count("sounds/end") + count("sounds/exit") == 1, "not one game-over sound");
    check(hits == g.rights && misses == g.asked - g.rights,
          std::to_string(hits) + " hit and " + std::to_string(misses) + " miss sounds for " + std::to_string(g.rights)
              + " right and " + std::to_string(g.asked - g.rights) + " wrong answers");

    // Every judged answer pauses once, shorter on the tree than in the table.
    const int answerPause = s.gameType == 0 ? 200 : 300;
    check(std::count(w.pauses.begin(), w.pauses.end(), answerPause) == g.asked,
          std::to_string(std::count(w.pauses.begin(), w.pauses.end(), answerPause)) + " pauses of "
              + std::to_string(answerPause) + " ms for " + std::to_string(g.asked) + " answers");

    // The clock's next tick after the end finds no game and changes nothing.
    const auto resultsBefore = w.highScores.results.size();
    const int pointsBefore = p.points();
    p.tick();
    // The player stopped the clock right after the start, so an active one here would have been
    // started again during the game.
    check(!p.clock()->isActive(), "the clock runs on after the game");
    check(w.highScores.results.size() == resultsBefore && w.highScores.showings == (g.tutorial ? 0 : 1),
          "a tick after the end reported to the high scores again");
    check(p.points() == pointsBefore, "a tick after the end changed the points box");

    // The review lists the misses; the player closes it before the next game.
    auto* review = w.window.findChild<ReviewDialog*>();
    const int missed = g.asked - g.rights;
    check((review != nullptr) == (missed > 0), std::string(review ? "a" : "no") + " review after "
                                                    + std::to_string(missed) + " misses");
    if (review) {
        check(review->list()->topLevelItemCount() == missed,
              "the review lists " + std::to_string(review->list()->topLevelItemCount()) + " of "
                  + std::to_string(missed) + " misses");
        review->reject();
    }
}
