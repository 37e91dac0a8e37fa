// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's costs: start-up to the end of the first paint, the property table of the
// largest column, and one hover move over the table and over the tree. Runs in a copy of the
// staged game folder with the shipped knowledge base. Run with QT_SCALE_FACTOR=2 for a 200 %
// screen.
#include "MainWindowFixture.h"

#include <benchmark/benchmark.h>

namespace {

void StartUpToFirstPaint(benchmark::State& state)
{
    GameFolder folder;
    for (auto _ : state) {
        Window w;
        benchmark::DoNotOptimize(w.probe.firstPaintDone());
    }
}
BENCHMARK(StartUpToFirstPaint)->Unit(benchmark::kMillisecond);

// The column with the most filled cells, played as the table game.
struct TableGame {
    GameFolder folder;
    Window w;

    TableGame()
    {
        int largest = 1;
        for (int col = 1; col <= 17; ++col) {
            if (w.probe.game().MakeSortedList(col) > w.probe.game().MakeSortedList(largest))
                largest = col;
        }
        w.trigger(QStringLiteral("Pfad-->Eigenschaft"));
        w.probe.columnItem(largest)->trigger();
        w.clickFalcon();
    }
};

void DrawPropertyTableLargestColumn(benchmark::State& state)
{
    TableGame g;
    for (auto _ : state)
        g.w.probe.redrawTable();
}
BENCHMARK(DrawPropertyTableLargestColumn)->Unit(benchmark::kMicrosecond);

void HoverMoveOverTable(benchmark::State& state)
{
    TableGame g;
    int line = 1;
    for (auto _ : state) {
        line = line % 20 + 1;
        sendHoverMove(g.w.probe.tableBox(), g.w.pointOfLine(line));
        // The repaint that the move asks for belongs to its cost.
        QCoreApplication::processEvents();
    }
}
BENCHMARK(HoverMoveOverTable)->Unit(benchmark::kMicrosecond);

void HoverMoveOverTree(benchmark::State& state)
{
    GameFolder folder;
    Window w;
    w.clickFalcon();
    const QPoint points[] = {w.pointOf(13), w.pointOf(14), w.pointOf(6), QPoint(5, 480)};
    int i = 0;
    for (auto _ : state) {
        sendHoverMove(w.probe.treeBox(), points[i++ % 4]);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(HoverMoveOverTree)->Unit(benchmark::kMicrosecond);

} // namespace
