// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameModel.h"
#include "Puzzle.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <utility>
#include <vector>

class QWidget;
class QWindow;
class Sight;
class MessageWindow;
class RulesWindow;
class BestPlayersWindow;
class GameWindow;
class TestSpeechEngine;

// A seeded random player. It plays the four windows as a restless child
// would, with real mouse, key and wheel input delivered through the windows,
// resizes, zooms (keys, Ctrl+wheel, a launch zoomed or fitting the window),
// dialogs closed every way there is, pauses that let the timers tick,
// QUITTER and a fresh start. After every event it checks what a child
// sees against a model of the game of its own (GameModel).
class Monkey
{
public:
    struct Tally
    {
        long long events = 0;
        std::map<QString, long long> kinds;       // the events played, by kind
        std::map<QString, long long> nanoseconds; // the time they took, by kind
        std::map<QString, long long> moves;       // what the game made of them
        long long wins = 0;
        long long losses = 0;
        long long launches = 0;
        long long zoomedLaunches = 0;    // launched at a zoom or fitting the window
        long long zoomChanges = 0;       // events after which the game was drawn at a new zoom
        long long eventsZoomed = 0;      // events played at a zoom other than 100 %
        long long eventsZoomable = 0;    // events played in a window that holds more than 100 %
        std::map<int, long long> atZoom; // events played, by the zoom they ended at
    };

    explicit Monkey(std::uint64_t seed);
    ~Monkey();
    Monkey(const Monkey &) = delete;
    Monkey &operator=(const Monkey &) = delete;

    // Plays count more events. Returns an empty string, or what a child would
    // have seen go wrong, with the seed and the last events to replay it.
    QString play(long long count);

    const Tally &tally() const { return m_tally; }

private:
    using Move = GameModel::Move;
    // A move the game may make in answer to an event; level for chooseLevel.
    using Answer = std::pair<Move, int>;

    struct Event
    {
        QString kind;
        QString what;
        std::vector<Answer> answers; // the moves this event may cause
        bool anyAnswer = false;      // a key: whatever the game binds it to
        // The zooms this event may take the game to; none, when empty.
        std::vector<GameModel::Zoom> zooms{};
    };

    // What a zoom must leave alone: the game as the session holds it, and
    // the dialogs as a child sees them.
    struct Untouched
    {
        int level = 0;
        int phase = 0;
        game_core::Grid cells{};
        int rowCount = 0;
        std::array<int, game_core::GridSize> path{};
        int pathRow = 0;
        game_core::Value pathSum = 0;
        game_core::Value bestSum = 0;
        bool arrowsShown = false;
        QPoint arrowLeft;
        QPoint arrowRight;
        bool restartOffered = false;
        bool restartPending = false;
        bool messageShown = false;
        QString messageText;
        bool rulesShown = false;
        QString rulesText;
        bool operator==(const Untouched &) const = default;
    };
    Untouched untouched() const;
    static QString differences(const Untouched &before, const Untouched &after);

    void launch();
    // A natural-size look at the windows, once, for the zoomed ones to match.
    void learnLayout();
    void land();

    Event playOne();
    Event playWhileMessageOpen();
    Event playWhileRulesOpen();
    Event playWhileLevelListOpen();
    Event playOnGameWindow();

    Event clickPlaceOf(const char *control);
    Event clickAnArrowsPlace();
    Event clickAnywhere();
    Event clickGameAt(QPoint pos, const QString &what, const QString &kind);
    Event pressKey(QWindow *window, const QString &kind);
    // F7 to the game window: the method's next step, as a child follows it.
    Event pressMethodKey();
    Event turnWheel();
    Event pressZoomKey();
    Event turnWheelWithCtrl();
    Event clickADisc();
    Event resizeWindow();
    Event pause();
    Event awaitRestart();
    Event closeDialog(QWidget *dialog, Move closing);
    Event typeIntoRules();
    Event pasteIntoRules();
    Event chooseInLevelList();
    Event closeGameByItsCloseBox();

    // The moves a click on a control of the game window may cause.
    std::vector<Answer> answersFor(const QWidget *receiver, QPoint pos) const;
    // A click on the board steps when it lands on one of the two discs below
    // the skier while the arrows show.
    Move boardClicked(QPoint boardPos) const;
    QString follow(const Event &event, const Sight &seen);
    // Every hint said, and the best way said as a lost descent's message
    // opens, against the monkey's own best-sum search over the model.
    QString checkHelp();
    QString report(long long index, const QString &problem) const;
    void remember(long long index, const Event &event, const QString &outcome);

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_random); }
    QPoint somewhereIn(const QRect &area);
    // The part of the game window a pointer can reach.
    QRect onScreen() const;

    std::uint64_t m_seed;
    std::mt19937_64 m_random;
    GameModel m_model;
    std::shared_ptr<const GameModel::NaturalLayout> m_naturalLayout;
    Tally m_tally;
    std::deque<QString> m_lastEvents;
    long long m_blinks = 0;
    long long m_restarts = 0;
    long long m_zoomsShown = 0; // the game's zoomChanged during the event
    bool m_closedByCloseBox = false;
    QString m_lastTold; // what the screen reader was told last
    bool m_messageWasOpen = false;

    std::unique_ptr<GameWindow> m_game;
    TestSpeechEngine *m_speech = nullptr; // made by the game when reading is turned on
    // The game window's own.
    MessageWindow *m_messageWindow = nullptr;
    RulesWindow *m_rulesWindow = nullptr;
};
