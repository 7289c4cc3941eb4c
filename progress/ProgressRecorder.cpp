// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressRecorder.h"

#include <QEvent>
#include <QTimer>

#include <cmath>

// Turns each finished descent into a stored record and a running tally. observe() hands every
// change to the watch, and a descent it reports goes through keep(), which writes to the store
// first and adds to the tally only once that succeeded. Nothing is opened here: store() does it at
// the first need, whether that is the call queued after the first paint, tally() or keep(), and
// fills the tally from what is already kept.
ProgressRecorder::ProgressRecorder(StoreMaker makeStore, const QString &player, QObject *parent)
    : QObject(parent)
    , m_makeStore(std::move(makeStore))
    , m_player(player)
{}

ProgressRecorder::~ProgressRecorder() = default;

ProgressStore &ProgressRecorder::store()
{
    if (!m_store) {
        m_store = m_makeStore();
        if (!m_player.isEmpty())
            m_tally = ProgressTally(m_store->descents(m_player));
        // Told after m_store is set, so a slot that calls store() again gets this one instead of
        // opening a second.
        tellTrouble();
    }
    return *m_store;
}

void ProgressRecorder::setPlayer(const QString &player)
{
    m_player = player;
    // The next levels already suggested were for the child before.
    m_suggested = {};
    if (m_store)
        m_tally = ProgressTally(m_store->descents(m_player));
}

const ProgressTally &ProgressRecorder::tally()
{
    store();
    return m_tally;
}

void ProgressRecorder::openAfterFirstFrame(QObject &window)
{
    window.installEventFilter(this);
}

bool ProgressRecorder::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        // One paint is enough: later ones must not queue the opening again.
        watched->removeEventFilter(this);
        // Queued, so that the frame is on the screen first.
        QTimer::singleShot(0, this, [this] { store(); });
    }
    return false;
}

void ProgressRecorder::observe(const game_core::GameSession &session,
                               const game_core::Change &change)
{
    // Fed even while nobody is named, so that the watch follows the whole session; only the
    // keeping is skipped.
    const std::optional<game_core::FinishedDescent> finished =
        m_watch.observe(session, change, game_core::DescentWatch::Clock::now());
    if (finished && !m_player.isEmpty())
        keep(*finished);
}

void ProgressRecorder::keep(const game_core::FinishedDescent &finished)
{
    // A puzzle without a code is named by its place, such as #12. Times are rounded to the nearest
    // second: a count of 12500 is kept as 13.
    const DescentRecord descent{
        .when = QDateTime::currentDateTimeUtc(),
        .player = m_player,
        .level = finished.level,
        .puzzle = finished.code ? QString::fromStdString(finished.code->text())
                                : QStringLiteral("#%1").arg(finished.place),
        .sum = finished.sum,
        .bestSum = finished.bestSum,
        .won = finished.won,
        .hintsAsked = finished.hintsAsked,
        .bestWayShown = finished.bestWayShown,
        .methodShown = finished.methodShown,
        .seconds = static_cast<int>(std::lround(finished.taken.count() / 1000.0)),
    };
    if (!store().record(descent)) {
        tellTrouble();
        return;
    }
    m_tally.add(descent);
    const auto level = static_cast<std::size_t>(descent.level);
    // With three levels, only 0 and 1 have a next one to suggest. The flag is set before the
    // signal, so a longer streak does not suggest it again.
    if (level + 1 < m_suggested.size() && !m_suggested[level] &&
        m_tally.firstTryStreak(descent.level) >= ProgressTally::StreakForNextLevel) {
        m_suggested[level] = true;
        emit nextLevelSuggested(descent.level + 1);
    }
}

void ProgressRecorder::tellTrouble()
{
    if (m_troubleTold || m_store->trouble() == ProgressStore::Trouble::None)
        return;
    m_troubleTold = true;
    emit notKept(m_store->trouble(), m_store->place());
}
