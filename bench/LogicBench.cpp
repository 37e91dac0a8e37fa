// SPDX-License-Identifier: GPL-3.0-or-later
// Load and generation costs of a full knowledge base: 17 columns of 32 filled rows.
#include "Game.h"
#include "KbFileBuilder.h"
#include "TempDir.h"

#include <benchmark/benchmark.h>

namespace {

// The text is built on the first call and kept for the life of the program, so every fixture
// shares one copy and the returned reference stays valid.
const std::string& fullKnowledgeBase()
{
    static const std::string text = [] {
        KbFileBuilder file(17, 16);
        for (int col = 1; col <= 17; ++col) {
            file.name(col, "Spalte_" + std::to_string(col) + (col % 3 == 0 ? "<1>" : ""));
            // Rows stay below 100, so each cell's number is unique: column 2, row 5 gives 205,
            // column 17, row 32 gives 1732.
            for (int row = 1; row <= 32; ++row)
                file.cell(col, row, "Wert_" + std::to_string(col * 100 + row) + "<astro:" +
                                        std::to_string(row) + ">");
        }
        return file.text();
    }();
    return text;
}

// Members initialise in declaration order, which matters here: path needs dir, db needs path, and
// game needs db and random.
struct Fixture {
    TempDir dir;
    std::string path = dir.write("Kabb.odb", fullKnowledgeBase());
    KnowledgeBase db{nullptr, path};
    RandomSource random;
    std::int64_t now = 1765800000;
    // The clock captures this, so a fixture must not be copied or moved. Each reading is one
    // higher than the last: 1765800000, then 1765800001.
    Game game{&db, random, [this] { return now++; }};
};

void LoadKnowledgeBase(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state) {
        // Destroying the knowledge base at the end of each pass is timed too.
        KnowledgeBase db(nullptr, f.path);
        benchmark::DoNotOptimize(db.ColumnCount);
    }
}
BENCHMARK(LoadKnowledgeBase);

void MakeQuestionList(benchmark::State& state)
{
    Fixture f;
    f.game.SetLevel(static_cast<Level>(state.range(0)));
    f.game.SetStartColumn(5);
    for (auto _ : state)
        benchmark::DoNotOptimize(f.game.MakeQuestionList());
}
BENCHMARK(MakeQuestionList)->ArgName("level")->Arg(-1)->Arg(0)->Arg(1)->Arg(2);

void MakeSortedList(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state)
        benchmark::DoNotOptimize(f.game.MakeSortedList(7));
}
BENCHMARK(MakeSortedList);

void MakeShuffledList(benchmark::State& state)
{
    Fixture f;
    // The flip comes before the call, so the first pass shuffles column 6.
    int column = 3;
    for (auto _ : state) {
        // Alternate columns so every call shuffles anew.
        column = column == 3 ? 6 : 3;
        benchmark::DoNotOptimize(f.game.MakeShuffledList(column));
    }
}
BENCHMARK(MakeShuffledList);

} // namespace
