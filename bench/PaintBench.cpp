// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tmessa.h"
#include "Tregles.h"
#include "Tscore1.h"
#include "Tski.h"

#include <QApplication>
#include <QComboBox>

#include <benchmark/benchmark.h>

// A click on COMMENCER deals and paints a whole board inside the click
// handler; at the nine-row level that is 54 cells copied and written.
namespace {

struct Windows
{
    Tski ski;
    Tscore1 score1{&ski};
    Tmessa messa{&ski};
    Tregles regles{&ski};

    explicit Windows(int level)
    {
        ski.setCompanions(score1, messa, regles);
        ski.show();
        auto *selector = ski.findChild<QComboBox *>(QStringLiteral("ComboBox1"));
        selector->setCurrentIndex(level);
        ski.ComboBox1Change();
    }
};

void BM_DealAndPaint(benchmark::State &state)
{
    Windows windows(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        windows.ski.Commencer1Click();
        QApplication::processEvents(); // the window's own repaint of the board
    }
}
BENCHMARK(BM_DealAndPaint)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_RestartPaint(benchmark::State &state)
{
    Windows windows(static_cast<int>(state.range(0)));
    windows.ski.Commencer1Click();
    for (auto _ : state) {
        windows.ski.recomClick();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_RestartPaint)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace
