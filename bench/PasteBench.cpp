// SPDX-License-Identifier: GPL-3.0-or-later
// A paste into the rules pane, from Ctrl+V to the pane drawn again: what a
// player waits for before the game answers. The pane keeps 65,536
// characters at most, so a paste far past that costs no more than one of
// exactly that size; a bound set too high shows here as a slower figure.
//
// The time reported is the processor time the program spends on it, as in
// the click benchmark.

#include "RulesPane.h"
#include "RulesWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

double threadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// A single line without spaces, the kind that once froze the game.
void BM_PasteOneLine(benchmark::State &state)
{
    RulesWindow rules(nullptr);
    rules.setRulesShown(true);
    rules.show();
    if (!QTest::qWaitForWindowExposed(&rules))
        qFatal("the rules window never showed");
    auto *pane = rules.findChild<RulesPane *>(QStringLiteral("rulesPane"));
    if (!pane)
        qFatal("no rules pane");
    QGuiApplication::clipboard()->setText(
        QString(static_cast<qsizetype>(state.range(0)), QLatin1Char('x')));
    pane->setFocus();
    for (auto _ : state) {
        pane->setPlainText(RulesWindow::rulesText());
        pane->moveCursor(QTextCursor::End);
        QCoreApplication::processEvents();
        const double start = threadSeconds();
        QTest::keyClick(pane, Qt::Key_V, Qt::ControlModifier);
        pane->viewport()->repaint();
        QCoreApplication::processEvents();
        state.SetIterationTime(threadSeconds() - start);
    }
    state.counters["kept"] = static_cast<double>(pane->toPlainText().size());
}
BENCHMARK(BM_PasteOneLine)
    ->Arg(64 * 1024)
    ->Arg(1024 * 1024)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
