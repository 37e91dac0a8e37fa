// The learning history at 10 000 cells, far more than a knowledge base of 17 columns of 32 rows
// gives: one answer with its save, reading the file, and writing its text.
#include "LearningHistory.h"
#include "TempDir.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int Cells = 10000;

// Keys like the knowledge base's, with umlauts, picture markup and now and then an escaped tab.
std::vector<CellKey> manyKeys()
{
    std::vector<CellKey> keys;
    for (int i = 0; i < Cells; ++i) {
        std::string cell = "Wert " + std::to_string(i) + " K\u00f6nigsskala <astro:" + std::to_string(i % 12) + ">";
        if (i % 50 == 0)
            cell += "\tmit Tab";
        keys.push_back({"Spalte " + std::to_string(i % 17 + 1), i % 32 + 1, std::move(cell)});
    }
    return keys;
}

struct Fixture {
    TempDir dir;
    std::vector<CellKey> keys = manyKeys();
    QDateTime when = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
    LearningHistory history{dir.path("lernstand.tsv")};

    Fixture()
    {
        for (std::size_t i = 0; i < keys.size(); ++i)
            history.recordAnswer(keys[i], i % 3 != 0, when.addSecs(static_cast<qint64>(i)));
    }
};

void RecordAnswerAndSave(benchmark::State& state)
{
    Fixture f;
    std::size_t next = 0;
    for (auto _ : state) {
        f.history.recordAnswer(f.keys[next], next % 2 == 0, f.when);
        if (!f.history.save()) {
            state.SkipWithError("the save failed");
            break;
        }
        next = (next + 7) % f.keys.size();
    }
}
BENCHMARK(RecordAnswerAndSave)->Unit(benchmark::kMillisecond);

void LoadHistory(benchmark::State& state)
{
    Fixture f;
    if (!f.history.save()) {
        state.SkipWithError("the save failed");
        return;
    }
    const std::string path = f.history.path();
    for (auto _ : state) {
        LearningHistory history(path);
        benchmark::DoNotOptimize(history.load());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(f.history.serialized().size()));
}
BENCHMARK(LoadHistory)->Unit(benchmark::kMillisecond);

void SerializeHistory(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state)
        benchmark::DoNotOptimize(f.history.serialized());
}
BENCHMARK(SerializeHistory)->Unit(benchmark::kMillisecond);

} // namespace
