// SPDX-License-Identifier: GPL-3.0-or-later
// What one visible panel update costs: a composition on the saved background and the single copy
// to the panel, for the question box and for the full property table.
#include "Compositor.h"
#include "PaintBox.h"

#include <benchmark/benchmark.h>

#include <QWidget>

#include <vector>

namespace {

// The main window's client area with the two boxes and a background saved from its image.
struct Fixture {
    Fixture()
    {
        client.resize(1000, 600);
        question = new PaintBox(&client);
        question->setGeometry(88, 2, 330, 80);
        table = new PaintBox(&client);
        table->setGeometry(432, 94, 313, 470);

        QImage snapshot(client.size(), QImage::Format_RGB32);
        for (int y = 0; y < snapshot.height(); ++y)
            for (int x = 0; x < snapshot.width(); ++x)
                snapshot.setPixel(x, y, qRgb(x & 255, y & 255, 90));
        questionSlot = draw.CaptureBox(snapshot, *question);
        tableSlot = draw.CaptureBox(snapshot, *table);

        // A symbol picture as the image lists hold them: opaque lines on a clear ground.
        picture = QImage(50, 50, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        for (int i = 5; i < 45; ++i) {
            picture.setPixelColor(i, i, Qt::white);
            picture.setPixelColor(i, 25, Qt::white);
        }
    }

    QWidget client;
    PaintBox* question = nullptr;
    PaintBox* table = nullptr;
    Compositor draw;
    int questionSlot = Compositor::NoSlot;
    int tableSlot = Compositor::NoSlot;
    QImage picture;
};

void ComposeQuestionPanel(benchmark::State& state)
{
    Fixture f;
    const QString caption = QStringLiteral("Gew\u00E4hlt:");
    const QString first = QStringLiteral("Geburah");
    const QString second = QStringLiteral("Strenge, Gericht");
    for (auto _ : state) {
        f.draw.BeginCompose(f.questionSlot);
        f.draw.WorkBitmap.Font.SetSize(12);
        f.draw.WorkBitmap.TextOut(40, 10, caption);
        f.draw.WorkBitmap.TextOut(40, 25, first);
        f.draw.WorkBitmap.TextOut(40, 39, second);
        f.draw.WorkBitmap.Draw(30, 17, f.picture);
        benchmark::DoNotOptimize(f.draw.Flush());
    }
}
BENCHMARK(ComposeQuestionPanel)->Unit(benchmark::kMicrosecond);

void ComposePropertyTable(benchmark::State& state)
{
    Fixture f;
    const int height = f.table->height();
    std::vector<QString> lines;
    for (int i = 1; i <= 32; ++i)
        lines.push_back(QStringLiteral("Eigenschaft %1 des Pfades").arg(i));
    for (auto _ : state) {
        f.draw.BeginCompose(f.tableSlot);
        f.draw.WorkBitmap.Font.SetSize(10);
        for (int i = 1; i <= 32; ++i)
            f.draw.WorkBitmap.TextOut(25, (i - 1) * height / 32, lines[static_cast<std::size_t>(i - 1)]);
        benchmark::DoNotOptimize(f.draw.Flush());
    }
}
BENCHMARK(ComposePropertyTable)->Unit(benchmark::kMicrosecond);

} // namespace
