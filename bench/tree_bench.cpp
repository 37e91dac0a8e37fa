// SPDX-License-Identifier: GPL-3.0-or-later
// The tree's hot spots: the hit test runs on every mouse move over the tree, and the whole tree is
// redrawn on every repaint of the panels.
#include "SimpleTree.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int boxWidth = 281;
constexpr int boxHeight = 495;

ImageList discPictures()
{
    const QRgb mask = qRgb(255, 0, 255);
    ImageList list;
    list.SetSize(41, 41);
    for (int index = 0; index <= 40; ++index) {
        QImage picture(41, 41, QImage::Format_ARGB32);
        picture.fill(mask);
        for (int y = 0; y < 41; ++y)
            for (int x = 0; x < 41; ++x)
                if (index > 0 && (x - 20) * (x - 20) + (y - 20) * (y - 20) <= 400)
                    picture.setPixelColor(x, y, QColor(60 + index * 4, 120, 200 - index * 3));
        list.AddMasked(picture, mask);
    }
    return list;
}

// Every point of the tree's box once; state.range(0) selects BlockAmbiguity, which decides
// whether the search stops at the first hit.
void ElementAtWholeBox(benchmark::State& state)
{
    SimpleTree tree(nullptr, nullptr, 140, 25);
    tree.BlockAmbiguity = state.range(0) != 0;
    for (auto _ : state) {
        int sum = 0;
        for (int y = 0; y < boxHeight; ++y)
            for (int x = 0; x < boxWidth; ++x)
                sum += tree.ElementAt(x, y);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * boxWidth * boxHeight);
}
BENCHMARK(ElementAtWholeBox)->ArgName("block")->Arg(1)->Arg(0);

void DrawTreeWhole(benchmark::State& state)
{
    const ImageList pictures = discPictures();
    Canvas canvas(QSize(boxWidth, boxHeight), QColor(20, 30, 40));
    SimpleTree tree(&canvas, &pictures, 140, 25);
    for (int e = 1; e <= Element::Count; ++e)
        tree.SetMark(e, static_cast<TreeMark>(e % 4));
    for (auto _ : state) {
        tree.DrawTree();
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
}
BENCHMARK(DrawTreeWhole)->Unit(benchmark::kMicrosecond);

} // namespace
