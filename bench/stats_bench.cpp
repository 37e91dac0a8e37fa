// SPDX-License-Identifier: GPL-3.0-or-later
// The "Verlauf" from a journal of 100 000 answers over some two months, in a knowledge base of 17
// columns of 32 rows: the statistics from the file, from entries already read, and the four plots
// drawn into an image at 100 % and 200 %.
#include "AnswerJournal.h"
#include "KbFileBuilder.h"
#include "KnowledgeBase.h"
#include "LearningHistory.h"
#include "Statistics.h"
#include "StatisticsView.h"
#include "TempDir.h"
#include "TextFile.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int Columns = 17;
constexpr std::size_t Answers = 100000;

std::string kbText()
{
    KbFileBuilder file(Columns, 12);
    for (int column = 1; column <= Columns; ++column)
        file.name(column, "Spalte_" + std::to_string(column)).fill(column, 1, 32);
    return file.text();
}

// An answer every 50 seconds for 58 days up to now, spread over every cell; one in ten in the
// tutorial, one in a hundred taken back as a slip.
struct Fixture {
    TempDir dir;
    KnowledgeBase base{nullptr, dir.write("Kabb.odb", kbText())};
    AnswerJournal journal{dir.path("antworten.tsv")};
    LearningHistory history{dir.path("lernstand.tsv")};
    QDateTime now{QDate(2026, 12, 16), QTime(21, 0), Qt::OffsetFromUTC, 3600};
    bool ready = false;

    Fixture()
    {
        std::vector<CellKey> keys;
        for (int column = 1; column <= Columns; ++column) {
            for (int row = 1; row <= 32; ++row)
                keys.push_back(cellKeyOf(base, column, row));
        }
        const QDateTime start = now.addSecs(-static_cast<qint64>(Answers) * 50);
        std::string text = AnswerJournal::firstLines();
        for (std::size_t i = 0; i < Answers; ++i) {
            const CellKey& key = keys[(i * 7) % keys.size()];
            const QDateTime when = start.addSecs(static_cast<qint64>(i) * 50);
            const JournalAnswer answer{when, key, key.row, i % 3 != 0, GameType::FindPath,
                i % 10 == 9 ? AnswerMode::Tutorial : AnswerMode::Medium, 1500};
            text += AnswerJournal::lineOf(answer) + '\n';
            if (i % 100 == 50)
                text += AnswerJournal::lineOf(JournalSlip{when, key, when.addSecs(30)}) + '\n';
        }
        ready = writeFileAtomically(journal.path(), text);
        journal.replayInto(history);
    }
};

void StatisticsFromJournalFile(benchmark::State& state)
{
    Fixture f;
    if (!f.ready) {
        state.SkipWithError("the journal could not be written");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(computeStatistics(f.journal, f.history, f.base, f.now));
}
BENCHMARK(StatisticsFromJournalFile)->Unit(benchmark::kMillisecond);

// The figures alone, from entries read before.
void StatisticsFromEntries(benchmark::State& state)
{
    Fixture f;
    std::vector<JournalEntry> entries;
    f.journal.read([&entries](JournalEntry&& entry) { entries.push_back(std::move(entry)); });
    if (entries.size() < Answers) {
        state.SkipWithError("the journal could not be read");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(computeStatistics(entries, f.history, f.base, f.now));
}
BENCHMARK(StatisticsFromEntries)->Unit(benchmark::kMillisecond);

// The view's four plots drawn into an image of 960 x 640 at the pixel ratio given.
void DrawStatisticsView(benchmark::State& state)
{
    Fixture f;
    StatisticsView view(computeStatistics(f.journal, f.history, f.base, f.now));
    view.resize(960, 640);
    view.show();
    const auto ratio = static_cast<qreal>(state.range(0));
    QImage image(view.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        image.fill(Qt::white);
        view.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(DrawStatisticsView)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
