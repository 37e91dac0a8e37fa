// SPDX-License-Identifier: GPL-3.0-or-later
// The learning history at 10 000 cells, far more than a knowledge base of 17 columns of 32 rows
// gives: one answer with its save, reading the file, and writing its text. The answer journal:
// one answer appended with its sync, and the history rebuilt from 100 000 answers.
#include "AnswerJournal.h"
#include "LearningHistory.h"
#include "TempDir.h"
#include "TextFile.h"

#include <benchmark/benchmark.h>

#include <iterator>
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

// An answer of every kind now and then: levels, drill and tutorial, both game types.
JournalAnswer journalAnswer(const CellKey& key, std::size_t i, const QDateTime& when)
{
    constexpr AnswerMode modes[] = {AnswerMode::Easy, AnswerMode::Medium, AnswerMode::Hard, AnswerMode::Drill,
        AnswerMode::Easy, AnswerMode::Medium, AnswerMode::Drill, AnswerMode::Hard, AnswerMode::Easy,
        AnswerMode::Tutorial};
    return {when, key, static_cast<int>(i % 32) + 1, i % 3 != 0,
        i % 2 == 0 ? GameType::FindPath : GameType::FindProperty, modes[i % std::size(modes)],
        static_cast<int>(500 + i % 9000)};
}

void AppendAnswerToJournal(benchmark::State& state)
{
    TempDir dir;
    const AnswerJournal journal(dir.path("antworten.tsv"));
    const std::vector<CellKey> keys = manyKeys();
    const QDateTime when(QDate(2026, 12, 16), QTime(13, 5, 9), Qt::OffsetFromUTC, 3600);
    std::size_t next = 0;
    for (auto _ : state) {
        if (!journal.append(journalAnswer(keys[next], next, when.addSecs(static_cast<qint64>(next))))) {
            state.SkipWithError("the append failed");
            break;
        }
        next = (next + 7) % keys.size();
    }
}
BENCHMARK(AppendAnswerToJournal)->Unit(benchmark::kMillisecond);

// 100 000 answers, ten to each cell, a few minutes to a day apart, written as appends write them;
// one in a hundred is marked as a slip.
struct JournalFixture {
    static constexpr std::size_t Answers = 100000;
    TempDir dir;
    AnswerJournal journal{dir.path("antworten.tsv")};
    std::size_t bytes = 0;

    JournalFixture()
    {
        const std::vector<CellKey> keys = manyKeys();
        QDateTime when(QDate(2024, 1, 1), QTime(8, 0, 0), Qt::OffsetFromUTC, 3600);
        std::string text = AnswerJournal::firstLines();
        for (std::size_t i = 0; i < Answers; ++i) {
            when = when.addSecs(static_cast<qint64>(60 + (i * 7919) % 5000));
            const JournalAnswer answer = journalAnswer(keys[(i * 7) % keys.size()], i, when);
            text += AnswerJournal::lineOf(answer) + '\n';
            if (i % 100 == 50)
                text += AnswerJournal::lineOf(JournalSlip{answer.when, answer.key, when.addSecs(30)}) + '\n';
        }
        bytes = text.size();
        if (!writeFileAtomically(journal.path(), text))
            bytes = 0;
    }
};

void ReplayJournalIntoHistory(benchmark::State& state)
{
    JournalFixture f;
    if (f.bytes == 0) {
        state.SkipWithError("the journal could not be written");
        return;
    }
    for (auto _ : state) {
        LearningHistory history("unused");
        const AnswerJournal::ReplayReport report = f.journal.replayInto(history);
        if (report.read.skippedLines != 0 || report.counted + report.ungraded + report.slips != 100000) {
            state.SkipWithError("the replay did not read every answer");
            break;
        }
        benchmark::DoNotOptimize(history.records().data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(f.bytes));
}
BENCHMARK(ReplayJournalIntoHistory)->Unit(benchmark::kMillisecond);

// Reading alone, to tell it from the updates of the history in a replay.
void ReadJournal(benchmark::State& state)
{
    JournalFixture f;
    if (f.bytes == 0) {
        state.SkipWithError("the journal could not be written");
        return;
    }
    for (auto _ : state) {
        std::size_t entries = 0;
        f.journal.read([&entries](JournalEntry&&) { ++entries; });
        benchmark::DoNotOptimize(entries);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(f.bytes));
}
BENCHMARK(ReadJournal)->Unit(benchmark::kMillisecond);

} // namespace
