// SPDX-License-Identifier: GPL-3.0-or-later
// The order of a drill out of 10 000 cells, far more than a knowledge base of 17 columns of 32
// rows gives: some never asked, some asked before the scheduler existed, most with a memory state
// and about a third of these due.
#include "DrillOrder.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

constexpr int Cells = 10000;

std::vector<DrillCandidate> manyCells()
{
    std::mt19937 random(20240305);
    std::uniform_real_distribution<double> stability(0.3, 400);
    std::uniform_real_distribution<double> difficulty(1, 10);
    std::uniform_real_distribution<double> daysPerStability(0, 1.5);
    std::uniform_int_distribution<int> asked(1, 30);
    std::vector<DrillCandidate> cells;
    for (int id = 0; id < Cells; ++id) {
        const int timesAsked = asked(random);
        const int timesRight = std::uniform_int_distribution<int>(0, timesAsked)(random);
        DrillCandidate cell{id, true, timesAsked, timesRight, {stability(random), difficulty(random)}, 0};
        cell.daysSinceLast = daysPerStability(random) * cell.memory.stability;
        if (id % 5 == 0)
            cell = {id, false, 0, 0, {}, 0};
        else if (id % 5 == 1)
            cell.memory = {};
        cells.push_back(cell);
    }
    return cells;
}

void DrillOrderOf(benchmark::State& state)
{
    const std::vector<DrillCandidate> cells = manyCells();
    const Fsrs fsrs;
    const auto limit = static_cast<std::size_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(drillOrder(cells, fsrs, limit));
    state.SetItemsProcessed(state.iterations() * Cells);
}
// A drill of 20, and every cell in order.
BENCHMARK(DrillOrderOf)->Arg(20)->Arg(Cells)->Unit(benchmark::kMicrosecond);

void ReviewOneCell(benchmark::State& state)
{
    const Fsrs fsrs;
    MemoryState memory = fsrs.first(Grade::Good);
    int review = 0;
    for (auto _ : state) {
        memory = fsrs.next(memory, 3, gradeOf(++review % 4 != 0));
        benchmark::DoNotOptimize(memory);
    }
}
BENCHMARK(ReviewOneCell);

} // namespace
