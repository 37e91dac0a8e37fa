// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the real main window in a temporary game folder (GameFolder.h), with a knowledge base
// written by the test, a recording sound back end and high-score dialog, and no real pauses.
#pragma once

#include "Announcer.h"
#include "Compositor.h"
#include "Game.h"
#include "GameFolder.h"
#include "HighScoreDialog.h"
#include "KbFileBuilder.h"
#include "KnowledgeBase.h"
#include "MainWindow.h"
#include "Options.h"
#include "PaintBox.h"
#include "PictureBox.h"
#include "SettingsPrinting.h"
#include "SimpleTree.h"
#include "Sound.h"
#include "SoundBackend.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

// The tests read the window's state record through this friend.
class MainWindowProbe {
public:
    explicit MainWindowProbe(MainWindow& window) : w(window) {}

    Game& game() { return w.session_->game(); }
    const PlaySession& session() { return *w.session_; }
    SimpleTree& tree() { return *w.tree_; }
    KnowledgeBase& db() { return *w.knowledgeBase_; }
    Compositor& compositor() { return *w.compositor_; }
    Sound& sound() { return *w.sound_; }
    PaintBox* treeBox() { return w.treeBox_; }
    PaintBox* tableBox() { return w.tableBox_; }
    PaintBox* pointsBox() { return w.pointsBox_; }
    PaintBox* wantedBox() { return w.questionBox_; }
    PaintBox* resultBox() { return w.answerBox_; }
    PictureBox* falcon() { return w.falconPicture_; }
    PictureBox* background() { return w.backgroundPicture_; }
    QProgressBar* questionsBar() { return w.questionsBar_; }
    QProgressBar* timeBar() { return w.timeBar_; }
    QTimer* clock() { return w.gameClock_; }
    QListWidget* debugList() { return w.debugList_; }
    const QImage& cartoucheR() { return w.questionCartouche_; }
    QAction* columnItem(int k) { return w.columnItems_[static_cast<std::size_t>(k - 1)]; }

    bool firstPaintDone() const { return !w.firstPaintPending_; }
    void waitForPicturesAhead() { w.picturesAhead_.wait(); }
    void loadPicturesAheadFor(qreal ratio)
    {
        w.picturesAhead_ = std::async(std::launch::async, loadWindowPictures, ratio, MainWindow::DesignBackgroundSize);
    }
    bool paintBusy() const { return w.paintBusy_; }
    int curCol() const { return w.session_->question().Column; }
    int curRow() const { return w.session_->question().Row; }
    // The table line under the mouse in the table game, the last element under it in the tree game.
    int hoverItem() const { return w.tableGame() ? w.tableHover_.line : w.treeHover_.lastElement; }
    const TableLayout& table() const { return w.currentTable_; }
    int slotWanted() const { return w.questionPanel_.slot; }
    std::array<std::string, 3> wanted() const { return lines(w.questionPanel_.shown); }
    std::array<std::string, 3> result() const { return lines(w.answerPanel_.shown); }
    int points() const { return w.pointsPanel_.shown; }
    // The keyboard's focus element (tree game) and line (table game); what was last announced.
    int keyElement() const { return w.keys_.element; }
    int keyLine() const { return w.keys_.line; }
    QString announced() const { return w.announcer_->message(); }
    bool highlightOn() const { return w.session_->settings().highlight; }
    bool lastPathOn() const { return w.session_->settings().lastPath; }
    bool shadeOn() const { return w.session_->settings().shade; }

    void tick() { w.onClockTick(); }
    void redrawTable() { w.drawPropertyTable(); }
    int slotTable() const { return w.tableSlot_; }
    const TableCursor& cursor() const { return *w.cursor_; }
    int slotTableBack() const { return w.tableBackdropSlot_; }

    QAction* action(const QString& caption)
    {
        for (QAction* a : w.findChildren<QAction*>()) {
            if (a->text() == caption)
                return a;
        }
        ADD_FAILURE() << "no menu item " << caption.toStdString();
        return nullptr;
    }

private:
    static std::array<std::string, 3> lines(const PanelText& t) { return {t.caption, t.text, t.markup}; }

    MainWindow& w;
};

// A hover move as the window system delivers it to the widget. QTest's own moves do not reach a
// widget under a scale factor on the offscreen platform.
inline void sendHoverMove(QWidget* widget, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

struct RecordingSound final : SoundBackend {
    void Play(const std::string& name, bool) override { played.push_back(name); }
    std::vector<std::string> played;
};

// The high-score dialog's stand-in; shown can be set to act as if the dialog were open. The
// category is kept as the numbers the files keep.
struct RecordingHighScores final : HighScoreDialog {
    void SetCategory(GameType gameType, Level level, TimeMode timeMode) override
    {
        category = {storedNumber(gameType), storedNumber(level), storedNumber(timeMode)};
    }
    void EnterResult(int points, int secondsLeft) override { results.push_back({points, secondsLeft}); }
    void ShowModal() override { ++showings; }
    bool IsShown() const override { return shown; }
    void releaseTable() override { ++destroyed; }

    std::array<int, 3> category{};
    std::vector<std::pair<int, int>> results;
    int showings = 0;
    int destroyed = 0;
    bool shown = false;
};

// The window, shown and past its first paint, with the intro timer and the clock stopped so the
// test drives time itself.
class Window {
public:
    explicit Window(Edition edition = {})
        : window(sound,
                 {[this] {
                      ++highScoreBuilds;
                      return &highScores;
                  },
                  {}, {}},
                 std::move(edition))
        , probe(window)
    {
        window.setPause([this](int ms) { pauses.push_back(ms); });
        window.setErrorReport([this](const QString& message) { errors.push_back(message); });
        window.setSaveNotice([this](const QString& message) { notices.push_back(message); });
        window.answers().setSaveNotice([this](const QString& message) { notices.push_back(message); });
        window.answers().setLoadNotice([this](const QString& message) { loadNotices.push_back(message); });
        // The test drives the intro and the clock tick by tick: on a slow machine (a sanitizer
        // build) a tick of their own could come while the window shows, before they are stopped.
        window.intro().timer()->setInterval(std::chrono::hours(1));
        probe.clock()->setInterval(std::chrono::hours(1));
        window.show();
        EXPECT_TRUE(QTest::qWaitFor([this] { return probe.firstPaintDone(); }));
        window.intro().timer()->stop();
        probe.clock()->stop();
    }

    // A point of the tree box where the hit test finds exactly this element.
    QPoint pointOf(int element)
    {
        const SimpleTree::ElementRecord& r = probe.tree().Record(element);
        const QPoint mid((r.X1 + r.X2) / 2, (r.Y1 + r.Y2) / 2);
        if (probe.tree().ElementAt(mid.x(), mid.y()) == element)
            return mid;
        for (int y = 0; y < 495; ++y)
            for (int x = 0; x < 281; ++x)
                if (probe.tree().ElementAt(x, y) == element)
                    return {x, y};
        ADD_FAILURE() << "no point for element " << element;
        return {};
    }

    void clickTree(QPoint at) { QTest::mouseClick(probe.treeBox(), Qt::LeftButton, {}, at); }
    void clickTree(int element) { clickTree(pointOf(element)); }
    void moveOverTree(QPoint at) { QTest::mouseMove(probe.treeBox(), at); }
    void clickFalcon() { QTest::mouseClick(probe.falcon(), Qt::LeftButton, {}, QPoint(40, 50)); }
    void trigger(const QString& caption)
    {
        if (QAction* a = probe.action(caption))
            a->trigger();
    }

    // The table line that shows the row, then a move onto it and a click.
    int lineOf(int row)
    {
        for (int line = 1; line <= 32; ++line)
            if (probe.game().GetListRow(line) == row)
                return line;
        ADD_FAILURE() << "row " << row << " is not listed";
        return 0;
    }
    QPoint pointOfLine(int line) { return probe.table().inBox(probe.tableBox()->size()).lineRect(line).center(); }
    void answerInTable(int row)
    {
        const QPoint at = pointOfLine(lineOf(row));
        QTest::mouseMove(probe.tableBox(), at);
        QTest::mouseClick(probe.tableBox(), Qt::LeftButton, {}, at);
    }

    // Colour on the tree canvas a third of the way along a path, where no other path lies. The
    // middle of a path may lie where a later one crosses it (Samekh's middle, under the path from
    // Netzach to Hod), and a redraw of the whole tree draws the elements in their order.
    QColor pathColour(int path)
    {
        const SimpleTree::ElementRecord& r = probe.tree().Record(path);
        const Canvas& canvas = probe.treeBox()->canvas();
        const QPointF at = (QPointF(r.X1, r.Y1) * 2 + QPointF(r.X2, r.Y2)) / 3 * canvas.Ratio();
        return canvas.Image().pixelColor(
            QPoint(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))));
    }

    RecordingSound sound;
    RecordingHighScores highScores;
    // How often the window asked for its high-score dialog to be built.
    int highScoreBuilds = 0;
    MainWindow window;
    MainWindowProbe probe;
    std::vector<int> pauses;
    std::vector<QString> errors;
    std::vector<QString> notices;
    // What the window said about the learning history it read.
    std::vector<QString> loadNotices;
};
