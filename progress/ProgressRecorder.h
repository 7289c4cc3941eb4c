// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DescentWatch.h"
#include "ProgressStore.h"
#include "ProgressTally.h"

#include <QObject>

#include <array>
#include <functional>
#include <memory>

// Keeps each descent a child finishes, as the session reports it, and what
// the child's descents add up to. The store is opened after the first frame
// (a damaged file is checked through) or at the first descent kept; a
// store that cannot be used is said once, and the game plays on.
class ProgressRecorder : public QObject
{
    Q_OBJECT

public:
    using StoreMaker = std::function<std::unique_ptr<ProgressStore>()>;

    ProgressRecorder(StoreMaker makeStore, const QString &player, QObject *parent);
    ~ProgressRecorder() override;

    const QString &player() const { return m_player; }
    // The child who plays from now on; nothing is kept while there is none.
    void setPlayer(const QString &player);
    // The store, opened if it was not yet.
    ProgressStore &store();
    // The child's progress, with every descent kept.
    const ProgressTally &tally();

    // Opens the store once the window has painted its first frame.
    void openAfterFirstFrame(QObject &window);

public slots:
    // After the window showed what the session changed.
    void observe(const game_core::GameSession &session, const game_core::Change &change);

signals:
    // Once: the descents are not kept this time.
    void notKept(ProgressStore::Trouble trouble, const QString &place);
    // Once a level, after a run of first-try finds there; level is the next one.
    void nextLevelSuggested(int level);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tellTrouble();
    void keep(const game_core::FinishedDescent &finished);

    StoreMaker m_makeStore;
    QString m_player;
    std::unique_ptr<ProgressStore> m_store;
    ProgressTally m_tally;
    game_core::DescentWatch m_watch;
    bool m_troubleTold = false;
    std::array<bool, 3> m_suggested{};
};
