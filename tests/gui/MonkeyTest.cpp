// SPDX-License-Identifier: GPL-3.0-or-later
#include "Monkey.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QStringList unexpectedWarnings;
QtMessageHandler passOn = nullptr;

// The offscreen platform says, each time the level list opens, that it can
// neither raise a window nor grab the keyboard; any other warning from Qt is
// something the monkey broke.
void screenMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (type != QtDebugMsg && type != QtInfoMsg)
        unexpectedWarnings << message;
    passOn(type, context, message);
}

long long fromEnvironment(const char *name, long long fallback)
{
    bool ok = false;
    const long long value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? value : fallback;
}

void print(std::uint64_t seed, const Monkey::Tally &t, double seconds)
{
    std::printf("monkey seed %llu: %lld events in %.1f s (%.0f a second), %lld launches, "
                "%lld descents won, %lld lost\n",
                static_cast<unsigned long long>(seed), t.events, seconds, t.events / seconds,
                t.launches, t.wins, t.losses);
    std::printf("  events:");
    for (const auto &[kind, count] : t.kinds)
        std::printf(" %s %lld (%.1f s)", qPrintable(kind), count, t.nanoseconds.at(kind) / 1e9);
    std::printf("\n  zoom: %lld launches zoomed, %lld zoom changes, %lld events zoomed, %lld in a "
                "window that holds a zoom; by zoom:",
                t.zoomedLaunches, t.zoomChanges, t.eventsZoomed, t.eventsZoomable);
    for (const auto &[percent, count] : t.atZoom)
        std::printf(" %d%% %lld", percent, count);
    std::printf("\n  moves:");
    for (const auto &[move, count] : t.moves)
        std::printf(" %s %lld", qPrintable(move), count);
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace

// Seeds and length come from GLAVEUR_MONKEY_SEED and GLAVEUR_MONKEY_EVENTS;
// without them, a short run of two seeds.
TEST(Monkey, PlaysAtRandomWithoutBreakingWhatAChildSees)
{
    std::vector<std::uint64_t> seeds{1, 2};
    if (qEnvironmentVariableIsSet("GLAVEUR_MONKEY_SEED"))
        seeds = {static_cast<std::uint64_t>(fromEnvironment("GLAVEUR_MONKEY_SEED", 1))};
    const long long events = fromEnvironment("GLAVEUR_MONKEY_EVENTS", 2000);
    constexpr long long Chunk = 50'000;

    passOn = qInstallMessageHandler(screenMessages);
    long long descents = 0;
    long long deals = 0;
    long long rules = 0;
    long long methodRows = 0;
    long long launches = 0;
    long long zoomChanges = 0;
    long long eventsZoomed = 0;
    long long eventsZoomable = 0;
    for (const std::uint64_t seed : seeds) {
        QElapsedTimer clock;
        clock.start();
        Monkey monkey(seed);
        QString broken;
        for (long long played = 0; played < events && broken.isEmpty(); played += Chunk) {
            broken = monkey.play(std::min(Chunk, events - played));
            if (events > Chunk)
                print(seed, monkey.tally(), std::max(1LL, clock.elapsed()) / 1000.0);
        }
        if (events <= Chunk)
            print(seed, monkey.tally(), std::max(1LL, clock.elapsed()) / 1000.0);
        ASSERT_TRUE(broken.isEmpty()) << broken.toStdString();
        const Monkey::Tally &t = monkey.tally();
        descents += t.wins + t.losses;
        deals += t.moves.count(QStringLiteral("deal")) ? t.moves.at(QStringLiteral("deal")) : 0;
        rules += t.moves.count(QStringLiteral("rules-closed"))
                     ? t.moves.at(QStringLiteral("rules-closed"))
                     : 0;
        methodRows += t.moves.count(QStringLiteral("method-row-checked"))
                          ? t.moves.at(QStringLiteral("method-row-checked"))
                          : 0;
        launches += t.launches;
        zoomChanges += t.zoomChanges;
        eventsZoomed += t.eventsZoomed;
        eventsZoomable += t.eventsZoomable;
    }
    qInstallMessageHandler(passOn);
    EXPECT_TRUE(unexpectedWarnings.isEmpty())
        << unexpectedWarnings.size()
        << " warnings, the first: " << unexpectedWarnings.value(0).toStdString();

    // A run that never dealt, finished a descent, read the rules, heard the
    // method, started again or played zoomed would prove little.
    EXPECT_GT(deals, 0);
    EXPECT_GT(descents, 0);
    EXPECT_GT(rules, 0);
    EXPECT_GT(methodRows, 0) << "no row of the method's totals was told and checked";
    EXPECT_GT(launches, static_cast<long long>(seeds.size()));
    EXPECT_GT(zoomChanges, 0);
    // The zoom goes no further than the window holds: a monkey that keeps
    // the window small cannot play zoomed.
    EXPECT_GT(eventsZoomed, events / 4)
        << eventsZoomable << " events were played in a window that holds a zoom";
}
