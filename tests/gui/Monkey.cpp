// SPDX-License-Identifier: GPL-3.0-or-later
#include "Monkey.h"

#include "Announcer.h"
#include "BestDescent.h"
#include "BestPlayersWindow.h"
#include "BoardDrawing.h"
#include "GameWindow.h"
#include "Geometry.h"
#include "LevelTable.h"
#include "MessageWindow.h"
#include "PictureButton.h"
#include "QtGeometry.h"
#include "ReadAloud.h"
#include "RulesWindow.h"
#include "Sight.h"
#include "TestSpeechEngine.h"
#include "Texts.h"
#include "Zoom.h"
#include "ZoomedLayout.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace {

// A seeded random player sends the real game window one input after another and checks the outcome
// against GameModel, which keeps its own account of the game. play() runs the loop: playOne()
// draws and delivers an event suited to whichever window is open and returns the moves it may have
// caused, follow() tries those on copies of the model until one agrees with the Sight taken of the
// screen, and that copy becomes the model. checkHelp() then compares what was announced with the
// model as just advanced, so it has to come after follow(). Timer ticks are counted per event,
// because a delayed restart may fall in the middle of one. launch() has to have run before an
// event is played, and again after land().
constexpr std::size_t Remembered = 30;

// The order matters: clickAnArrowsPlace() works out an index as 0 for left or 1 for right, plus 2
// for the blue pair. A best step to the right with the blue pair drawn gives 1 + 2 = 3,
// "blueStepRightButton".
constexpr std::array Arrows{"redStepLeftButton", "redStepRightButton", "blueStepLeftButton",
                            "blueStepRightButton"};
// Places where a click must change nothing: answersFor() knows none of these names and so falls
// through to Move::Nothing.
constexpr std::array Quiet{"bestSumField", "pathSumField", "yourSumLabel", "bestSumLabel",
                           "levelLabel"};

// Keys a child might press, with or without a modifier.
constexpr std::array Keys{
    Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Space,     Qt::Key_Return,   Qt::Key_Enter,
    Qt::Key_Escape, Qt::Key_Left,    Qt::Key_Right,     Qt::Key_Up,       Qt::Key_Down,
    Qt::Key_Home,   Qt::Key_End,     Qt::Key_PageUp,    Qt::Key_PageDown, Qt::Key_F1,
    Qt::Key_F3,     Qt::Key_F4,      Qt::Key_Backspace, Qt::Key_Delete,   Qt::Key_C,
    Qt::Key_D,      Qt::Key_E,       Qt::Key_R,         Qt::Key_Q,        Qt::Key_V,
    Qt::Key_1,      Qt::Key_F5,      Qt::Key_F5,        Qt::Key_F6,       Qt::Key_F7,
    Qt::Key_F7,
};
// Repeats are weights. NoModifier fills four of the seven places, so four key presses in seven are
// plain on average; in Keys above, F5 and F7 stand twice for the same reason.
constexpr std::array Modifiers{Qt::NoModifier, Qt::NoModifier,    Qt::NoModifier,
                               Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                               Qt::AltModifier};

// The zoom keys as keyboards deliver them, each with what it asks for.
struct ZoomKey
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // What the model is told the key asks for: the number is the steps in or out, and the flag
    // marks the return to natural size. turnWheelWithCtrl() builds the same value from its
    // notches.
    GameModel::Zoom zoom;
};
constexpr std::array ZoomIns{
    ZoomKey{Qt::Key_Plus, Qt::ControlModifier, {1, false}},
    ZoomKey{Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, {1, false}},
    ZoomKey{Qt::Key_Equal, Qt::ControlModifier, {1, false}},
    ZoomKey{Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, {1, false}},
};
constexpr std::array ZoomOuts{
    ZoomKey{Qt::Key_Minus, Qt::ControlModifier, {-1, false}},
    ZoomKey{Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, {-1, false}},
};
constexpr std::array ZoomResets{
    ZoomKey{Qt::Key_0, Qt::ControlModifier, {0, true}},
    ZoomKey{Qt::Key_0, Qt::ControlModifier | Qt::KeypadModifier, {0, true}},
};

// The controls a wheel may turn over, the board's among them.
constexpr std::array Controls{
    "bestSumField",       "pathSumField",        "yourSumLabel",      "bestSumLabel",
    "levelLabel",         "newGameButton",       "restartButton",     "rulesButton",
    "quitButton",         "levelSelector",       "redStepLeftButton", "redStepRightButton",
    "blueStepLeftButton", "blueStepRightButton", "sixRowBoard",       "nineRowBoard"};

// Side, in board pixels, of the square clickADisc() aims into. It chooses the target and nothing
// more: boardClicked() judges by the ellipse, so a click in the square's corner may rightly be no
// move.
constexpr int DiscBox = 30;

// Letters, digits and punctuation a child types, all of them plain keys.
constexpr char Typed[] =
    "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789 .,;:!?-'";

QString keyName(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // QKeySequence takes key and modifiers packed into one integer, hence the OR. The text serves
    // the event log, not the key press itself.
    return QKeySequence(static_cast<int>(modifiers.toInt()) | key).toString();
}

QString where(QPoint p)
{
    return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
}

} // namespace

// The seed is kept beside the generator it starts, so that report() can print the line that
// replays the run.
Monkey::Monkey(std::uint64_t seed)
    : m_seed(seed)
    , m_random(seed)
{
    launch();
}

Monkey::~Monkey()
{
    land();
}

// Starts a fresh game and a fresh model that agree with each other. The generator, the tally, the
// event log and the learnt layout outlive a launch, so one run can span several games.
void Monkey::launch()
{
    m_game = std::make_unique<GameWindow>();
    // Both pointers come from the game just made, so they have to be taken again at each launch
    // and are not to be used once land() has run.
    m_messageWindow = &m_game->messageWindow();
    m_rulesWindow = &m_game->rulesWindow();
    // F3 among the keys turns reading aloud on and off, here into a test engine.
    m_speech = nullptr;
    // The maker runs when the game asks for an engine, so m_speech stays null until then and
    // play() tests it before use. The maker hands the engine to the parent it is given; m_speech
    // is just a way to reach it.
    m_game->readAloud().setEngineMaker([this](QObject *parent) {
        m_speech = new TestSpeechEngine(TestSpeechEngine::Start::Works, parent);
        return m_speech;
    });
    // The game itself is the context object of these connections, so they end with it and a later
    // launch does not count twice. The blink count goes into the event log and takes no part in
    // the judgement.
    QObject::connect(m_game->findChild<QTimer *>(QStringLiteral("blinkTimer")), &QTimer::timeout,
                     m_game.get(), [this] { ++m_blinks; });
    // follow() fits exactly this many restart ticks around the move, so a tick missed or counted
    // twice here would make it reject a game that behaved well.
    QObject::connect(m_game->findChild<QTimer *>(QStringLiteral("restartTimer")), &QTimer::timeout,
                     m_game.get(), [this] { ++m_restarts; });
    QObject::connect(m_game->findChild<ZoomedLayout *>(), &ZoomedLayout::applied, m_game.get(),
                     [this] { ++m_zoomsShown; });
    // The first launch is at natural size, to learn it; later ones now and
    // then start zoomed, as a child's settings would have it.
    appearance::ZoomRequest start;
    // Without a learnt layout this launch has to stay at natural size, since learnLayout() below
    // measures the controls as they stand. The same request goes to the model further down; if the
    // two differed, the first comparison would fail.
    if (m_naturalLayout && chance(0.5)) {
        start.fit = chance(0.3);
        start.percent = appearance::ZoomSteps[static_cast<std::size_t>(
            below(static_cast<int>(appearance::ZoomSteps.size())))];
        m_game->requestZoom(start);
        ++m_tally.zoomedLaunches;
    }
    // The window must be up before its size is read: the model is given the area the screen really
    // granted, and the layout is measured on a window laid out for showing.
    m_game->showMaximized();
    if (!QTest::qWaitForWindowExposed(m_game.get()))
        qWarning("monkey: the game window never showed");
    m_game->activateWindow();
    if (!m_naturalLayout)
        learnLayout();
    // A blank model is told what the game started from: the zoom asked for, the area it has to fit
    // in, and where the controls stand at natural size.
    m_model = GameModel{};
    m_model.startZoom(start);
    m_model.seeArea(m_game->size());
    m_model.knowLayout(m_naturalLayout);
    ++m_tally.launches;
}

// Measures once, on the unzoomed first launch, where the controls stand. Models of later launches
// get this same layout, so it must not be taken from a zoomed window.
void Monkey::learnLayout()
{
    // The rules' pane and OK are made as the rules are first laid out; here
    // they are laid out as the game first lays them out, without help, so
    // that their places are learnt too.
    m_rulesWindow->setKeyLines({});
    const Sight seen = Sight::of(*m_game, *m_messageWindow, *m_rulesWindow);
    auto layout = std::make_shared<GameModel::NaturalLayout>();
    layout->controls = seen.controls;
    // The arrows move with the skier, so where they happen to stand now is no fixed place to hold
    // them to. Their entries in the Sight carry the "game/" prefix, which has to be part of the
    // key erased.
    for (const char *arrow : Arrows)
        layout->controls.erase(QStringLiteral("game/") + QLatin1String(arrow));
    const auto *arrow = m_game->findChild<PictureButton *>(QLatin1String(Arrows[0]));
    // Keeps the button's rectangle relative to its picture's corner, so that it can be put back
    // around the picture wherever that goes. The first arrow is measured and stands for all four.
    layout->arrowAroundPicture = arrow->geometry().translated(-arrow->pictureGeometry().topLeft());
    m_naturalLayout = layout;
}

// Records what a change of zoom must leave alone. The zoom, the window's size and the places of
// its widgets are left out on purpose, since those are expected to change.
Monkey::Untouched Monkey::untouched() const
{
    const game_core::GameSession &session = m_game->session();
    const game_core::Puzzle &puzzle = session.currentPuzzle();
    Untouched u;
    u.level = session.level();
    u.phase = static_cast<int>(session.currentPhase());
    u.cells = puzzle.cells;
    u.rowCount = puzzle.rowCount;
    u.path = puzzle.pathColumns;
    u.pathRow = puzzle.pathRow;
    u.pathSum = puzzle.pathSum;
    u.bestSum = puzzle.bestSum;
    u.arrowsShown = session.arrows().shown;
    u.arrowLeft = QPoint(session.arrows().left.x, session.arrows().left.y);
    u.arrowRight = QPoint(session.arrows().right.x, session.arrows().right.y);
    u.restartOffered = session.restartOffered();
    u.restartPending = session.restartIsPending();
    u.messageShown = m_messageWindow->isVisible();
    u.messageText = m_messageWindow->text();
    u.rulesShown = m_rulesWindow->isVisible();
    // No pane yet: the rules were never laid out.
    const auto *pane = m_rulesWindow->findChild<QPlainTextEdit *>(QStringLiteral("rulesPane"));
    u.rulesText = pane ? pane->toPlainText() : QString();
    return u;
}

// Gives the names of the parts that differ, joined by commas, or an empty string when nothing
// does; play() takes the empty string as agreement. Related fields share a name, so "path" may
// mean its columns or its row.
QString Monkey::differences(const Untouched &before, const Untouched &after)
{
    QStringList changed;
    const auto compare = [&changed](bool same, const char *what) {
        if (!same)
            changed << QLatin1String(what);
    };
    compare(before.level == after.level, "level");
    compare(before.phase == after.phase, "phase");
    compare(before.cells == after.cells && before.rowCount == after.rowCount, "numbers");
    compare(before.path == after.path && before.pathRow == after.pathRow, "path");
    compare(before.pathSum == after.pathSum && before.bestSum == after.bestSum, "sums");
    compare(before.arrowsShown == after.arrowsShown && before.arrowLeft == after.arrowLeft &&
                before.arrowRight == after.arrowRight,
            "arrows");
    compare(before.restartOffered == after.restartOffered, "restart offered");
    compare(before.restartPending == after.restartPending, "restart pending");
    compare(before.messageShown == after.messageShown && before.messageText == after.messageText,
            "message");
    compare(before.rulesShown == after.rulesShown && before.rulesText == after.rulesText, "rules");
    return changed.join(QStringLiteral(", "));
}

// Destroys the game window. The message, rules and speech pointers still hold their old values
// afterwards, which is why play() calls launch() straight after it.
void Monkey::land()
{
    m_game.reset();
}

// Plays count events and stops at the first disagreement, returning its report; an empty string
// means they all agreed. Events are numbered from the running tally, so a second call carries on
// where the first stopped.
QString Monkey::play(long long count)
{
    for (long long n = 0; n < count; ++n) {
        const long long index = m_tally.events;
        // Counted afresh for each event. A restart tick left over from the event before has
        // already been applied to the model, and follow() would look for it a second time.
        m_blinks = 0;
        m_restarts = 0;
        m_zoomsShown = 0;
        // Taken before each event, since whether the zoom changes is known only afterwards, when
        // the earlier state is gone.
        const Untouched before = untouched();
        QElapsedTimer clock;
        clock.start();
        const Event event = playOne();
        // The speech engine ends its sentence now and then, as a voice would.
        if (m_speech && chance(0.5))
            m_speech->finishSpeaking();
        // Raised before follow() runs, which is why follow() logs the event as events - 1: the
        // same number as index.
        ++m_tally.events;
        ++m_tally.kinds[event.kind];
        m_tally.nanoseconds[event.kind] += clock.nsecsElapsed();
        // This event comes with no answers, so follow() would report it as impossible. It is
        // judged here instead, by whether the window has gone.
        if (m_closedByCloseBox) {
            // The program would end here; a child starts it again.
            m_closedByCloseBox = false;
            remember(index, event, QStringLiteral("game closed"));
            if (m_game->isVisible())
                return report(index, QStringLiteral("the close box left the game window open"));
            land();
            launch();
            continue;
        }
        // checkHelp() reads m_model, so follow() must have advanced it first. When follow() fails,
        // the model no longer stands for the game and comparing the spoken help would only hide
        // the first fault.
        QString problem = follow(event, Sight::of(*m_game, *m_messageWindow, *m_rulesWindow));
        if (problem.isEmpty())
            problem = checkHelp();
        if (!problem.isEmpty())
            return report(index, problem);
        const int percent = m_game->zoom().percent();
        ++m_tally.atZoom[percent];
        // Counted beside eventsZoomable, the events at which the window had room for more than
        // natural size, so that the two can be compared.
        m_tally.eventsZoomed += percent != appearance::NaturalZoom ? 1 : 0;
        m_tally.eventsZoomable += m_game->zoom().largest() > appearance::NaturalZoom ? 1 : 0;
        if (m_zoomsShown > 0) {
            ++m_tally.zoomChanges;
            // Only what is drawn changes: not the game, nor an open dialog.
            // (An event that may also be a move, or during which the
            // restart ticked, is the model's to judge.)
            const bool onlyZoom =
                !event.anyAnswer && m_restarts == 0 &&
                std::all_of(event.answers.begin(), event.answers.end(),
                            [](const Answer &a) { return a.first == Move::Nothing; });
            // A wheel turned with Ctrl over the closed level list can only be Nothing, so the
            // before and after states are compared. With the list open it may also pick a level;
            // then the states may differ and the comparison is skipped.
            const QString changed = onlyZoom ? differences(before, untouched()) : QString();
            if (!changed.isEmpty())
                return report(index, QStringLiteral("a zoom to %1 % changed the game: %2")
                                         .arg(percent)
                                         .arg(changed));
        }
        // The move just followed ended the program by the model's account. The next event needs a
        // window to act on, so a new game is started at once.
        if (!m_model.alive()) {
            land();
            launch();
        }
    }
    return {};
}

// Finds the move the game made: one of those the event may cause, with the
// delayed restart's ticks before or after it, that leaves the model seeing
// exactly what the child sees.
QString Monkey::follow(const Event &event, const Sight &seen)
{
    // The event's own list is tried in order and the first fit is taken, so the order decides
    // between moves that look the same on the screen.
    std::vector<Answer> answers = event.answers;
    if (event.anyAnswer) {
        answers.clear();
        // Stands for a key whose effect is not known beforehand. RestartTick is left out because
        // ticks come from the timer and are put in below by count; chooseLevel needs a level, so
        // it is tried once for each.
        for (const Move move : GameModel::AllMoves) {
            if (move == Move::chooseLevel) {
                for (int level = 0; level < game_core::LevelCount; ++level)
                    answers.emplace_back(move, level);
            } else if (move != Move::RestartTick) {
                answers.emplace_back(move, -1);
            }
        }
    }
    const auto ticks = static_cast<int>(m_restarts);
    std::vector<GameModel::Zoom> zooms = event.zooms;
    // An event that names no zoom gets one default entry, meaning no change. An empty list would
    // make tries zero and leave no move examined.
    if (zooms.empty())
        zooms.emplace_back();
    QString closest;
    int closestCount = INT_MAX;
    for (const auto &[move, level] : answers) {
        // One number runs over both choices: the remainder picks the zoom, the quotient the ticks
        // that come before the move. With two zooms and one tick there are four tries: 0 and 1 put
        // the move before the tick, 2 and 3 put it after, each with the first and then the second
        // zoom.
        const int tries = (ticks + 1) * static_cast<int>(zooms.size());
        for (int before = 0; before < tries; ++before) {
            // The zoom happens alongside the move: it must change nothing of it.
            GameModel trial = m_model;
            trial.zoom(zooms[static_cast<std::size_t>(before) % zooms.size()]);
            // The size seen after the event is given before the move is tried, since an event may
            // resize the window and the zoom has to fit the new area.
            trial.seeArea(seen.area);
            bool possible = true;
            const int ticksBefore = before / static_cast<int>(zooms.size());
            // apply() returning false means the move cannot happen from this state. The trial is a
            // copy, so whatever it had already taken in is dropped with it and m_model is
            // untouched.
            for (int k = 0; k < ticksBefore && possible; ++k)
                possible = trial.apply(Move::RestartTick, -1, seen);
            possible = possible && trial.apply(move, level, seen);
            for (int k = ticksBefore; k < ticks && possible; ++k)
                possible = trial.apply(Move::RestartTick, -1, seen);
            if (!possible)
                continue;
            const QString wrong = trial.mismatch(seen);
            if (wrong.isEmpty()) {
                // Compares the model as it was with the trial, so it must stand before m_model is
                // replaced. A message newly open marks the end of a descent, counted once as won
                // or lost.
                const bool descentEnded = !m_model.messageOpen() && trial.messageOpen();
                if (descentEnded)
                    ++(trial.won() ? m_tally.wins : m_tally.losses);
                ++m_tally.moves[QString::fromLatin1(GameModel::name(move))];
                m_tally.moves[QStringLiteral("restart-tick")] += ticks;
                m_model = trial;
                remember(m_tally.events - 1, event,
                         QString::fromLatin1(GameModel::name(move)) +
                             (move == Move::chooseLevel ? QString::number(level) : QString()));
                return {};
            }
            // The semicolons in the mismatch text serve as a measure of how far off a try is. The
            // smallest count is kept for the report, and the earlier try wins a tie.
            const auto count = static_cast<int>(wrong.count(QLatin1Char(';')));
            if (count < closestCount) {
                closestCount = count;
                closest = QStringLiteral("taken as %1: %2")
                              .arg(QString::fromLatin1(GameModel::name(move)), wrong);
            }
        }
    }
    // Logged even though nothing fitted, so that the failing event stands last in the report.
    remember(m_tally.events - 1, event, QStringLiteral("?"));
    if (closest.isEmpty())
        closest = QStringLiteral("no move this event may cause is possible from here");
    // The two texts tell different faults apart: moves that could happen but left another picture
    // than the one seen, and moves the model refuses altogether in its present state.
    return closest + QStringLiteral(" (restart ticks during the event: %1)").arg(ticks);
}

void Monkey::remember(long long index, const Event &event, const QString &outcome)
{
    m_lastEvents.push_back(QStringLiteral("#%1 %2: %3 => %4 [blinks %5, restart ticks %6]")
                               .arg(index)
                               .arg(event.kind, event.what, outcome)
                               .arg(m_blinks)
                               .arg(m_restarts));
    if (m_lastEvents.size() > Remembered)
        m_lastEvents.pop_front();
}

// The replay needs index + 1 events because numbering starts at 0: a failure at event #41 is
// reached by playing 42. The seed's mark stands twice in the text and one arg() fills both.
QString Monkey::report(long long index, const QString &problem) const
{
    QString text = QStringLiteral("seed %1, event #%2: %3\n"
                                  "replay: GLAVEUR_MONKEY_SEED=%1 GLAVEUR_MONKEY_EVENTS=%4\n"
                                  "the last events:\n")
                       .arg(m_seed)
                       .arg(index)
                       .arg(problem)
                       .arg(index + 1);
    for (const QString &line : m_lastEvents)
        text += QStringLiteral("  ") + line + QLatin1Char('\n');
    return text;
}

// Chooses by the windows really on the screen, not by what the model believes, so that the event
// suits what is there even when the two disagree; follow() then finds the disagreement. The
// dialogs are tested first because they hold the game window behind them.
Monkey::Event Monkey::playOne()
{
    if (m_model.restartPending() && chance(0.05))
        return awaitRestart();
    if (m_messageWindow->isVisible())
        return playWhileMessageOpen();
    if (m_rulesWindow->isVisible())
        return playWhileRulesOpen();
    if (m_game->findChild<QComboBox *>(QStringLiteral("levelSelector"))
            ->view()
            ->window()
            ->isVisible())
        return playWhileLevelListOpen();
    return playOnGameWindow();
}

Monkey::Event Monkey::playWhileMessageOpen()
{
    // The limits are cumulative: below 60 closes the message, the next 15 in a hundred click where
    // the arrows stand, and so on. Those clicks on the game behind must do nothing while the
    // message is open.
    const int pick = below(100);
    if (pick < 60)
        return closeDialog(m_messageWindow, Move::CloseMessage);
    if (pick < 75)
        return clickPlaceOf(Arrows[static_cast<std::size_t>(below(Arrows.size()))]);
    if (pick < 82)
        return clickAnywhere();
    if (pick < 90)
        return pressKey(QGuiApplication::focusWindow(), QStringLiteral("key"));
    if (pick < 93)
        return pressZoomKey();
    if (pick < 96)
        return pause();
    return chance(0.5) ? turnWheel() : turnWheelWithCtrl();
}

Monkey::Event Monkey::playWhileRulesOpen()
{
    const int pick = below(100);
    if (pick < 35)
        return closeDialog(m_rulesWindow, Move::CloseRules);
    if (pick < 50)
        return typeIntoRules();
    if (pick < 57)
        return pasteIntoRules();
    if (pick < 65) {
        auto *pane = m_rulesWindow->findChild<QWidget *>(QStringLiteral("rulesPane"));
        // The pane's geometry is used as a position in the rules window, which holds as long as
        // the pane is its direct child. The click can also move the focus into the pane, where
        // Return and space no longer press OK.
        const QPoint at = somewhereIn(pane->geometry());
        QTest::mouseClick(m_rulesWindow->windowHandle(), Qt::LeftButton, {}, at);
        return {QStringLiteral("click-rules-pane"), where(at), {{Move::Nothing, -1}}};
    }
    if (pick < 80)
        return clickPlaceOf(chance(0.5) ? "newGameButton" : "rulesButton");
    if (pick < 87)
        return pressKey(QGuiApplication::focusWindow(), QStringLiteral("key"));
    if (pick < 90)
        return pressZoomKey();
    if (pick < 95)
        return pause();
    return chance(0.5) ? turnWheel() : turnWheelWithCtrl();
}

Monkey::Event Monkey::playWhileLevelListOpen()
{
    const int pick = below(100);
    if (pick < 60)
        return chooseInLevelList();
    if (pick < 75) {
        QWidget *list = m_game->findChild<QComboBox *>(QStringLiteral("levelSelector"))->view();
        Event e = pressKey(list->window()->windowHandle(), QStringLiteral("key-level-list"));
        // Must follow pressKey(), which marks most keys as able to cause any move. A key given to
        // the open list can pick one of the three levels or do nothing, so the wider set would let
        // a wrong move pass.
        e.anyAnswer = false;
        e.answers = {{Move::Nothing, -1},
                     {Move::chooseLevel, 0},
                     {Move::chooseLevel, 1},
                     {Move::chooseLevel, 2}};
        return e;
    }
    if (pick < 88)
        return clickAnywhere();
    if (pick < 92)
        return pressZoomKey();
    if (pick < 96)
        return chance(0.5) ? turnWheel() : turnWheelWithCtrl();
    return pause();
}

Monkey::Event Monkey::playOnGameWindow()
{
    // Weights out of 1000; the arrows most, so that descents reach the bottom.
    int pick = below(1000);
    // Each call takes its weight off pick and succeeds when that goes below zero. With pick at
    // 470, the arrows leave 470 - 430 = 40 and the discs then give 40 - 60 = -20, so a disc is
    // clicked. The weights add up to 889, which leaves 111 in a thousand for the key press at the
    // end.
    const auto within = [&pick](int weight) {
        pick -= weight;
        return pick < 0;
    };
    // A child following the method presses on, row after row, with the key
    // or its button.
    if (m_model.helpOn() && m_model.methodPresses() > 0 && chance(0.6))
        return chance(0.7) ? pressMethodKey() : clickPlaceOf("methodButton");
    if (within(430))
        return clickAnArrowsPlace();
    if (within(60))
        return clickADisc();
    if (within(50))
        return pressZoomKey();
    if (within(25))
        return turnWheelWithCtrl();
    if (within(40))
        return clickPlaceOf("newGameButton");
    if (within(30))
        return clickPlaceOf("restartButton");
    if (within(20))
        return clickPlaceOf("rulesButton");
    if (within(3))
        return clickPlaceOf("quitButton");
    if (within(35))
        return clickPlaceOf("levelSelector");
    if (within(15))
        return clickPlaceOf("methodButton");
    if (within(35))
        return clickPlaceOf(Quiet[static_cast<std::size_t>(below(Quiet.size()))]);
    if (within(80))
        return clickAnywhere();
    if (within(45))
        return turnWheel();
    if (within(10))
        return resizeWindow();
    if (within(10))
        return pause();
    if (within(1))
        return closeGameByItsCloseBox();
    return pressKey(QGuiApplication::focusWindow(), QStringLiteral("key"));
}

QRect Monkey::onScreen() const
{
    // The window the platform shows may be smaller than the widget was asked to be.
    return m_game->rect().intersected(QRect(QPoint(0, 0), m_game->windowHandle()->size()));
}

// Picks a pixel inside the area, its last column and row included. An empty area counts as one
// pixel wide or high, so below() is not asked for a number under zero and the result is the area's
// corner.
QPoint Monkey::somewhereIn(const QRect &area)
{
    return {area.left() + below(std::max(1, area.width())),
            area.top() + below(std::max(1, area.height()))};
}

// Aims at the place of a control even while it is hidden; clickGameAt() then works out what really
// lies there. The name must exist in the window, and the control must be its direct child, since
// its geometry is taken as a window position.
Monkey::Event Monkey::clickPlaceOf(const char *control)
{
    const auto *widget = m_game->findChild<QWidget *>(QLatin1String(control));
    const QString what = QStringLiteral("place of %1%2 ")
                             .arg(QLatin1String(control),
                                  widget->isHidden() ? QStringLiteral(" (hidden)") : QString());
    return clickGameAt(somewhereIn(widget->geometry()), what, QStringLiteral("click-control"));
}

Monkey::Event Monkey::clickAnArrowsPlace()
{
    // Half the time a careful child, who goes the best way down.
    std::size_t arrow = static_cast<std::size_t>(below(Arrows.size()));
    if (m_model.arrowsShown() && chance(0.5))
        arrow = (m_model.bestStepIsRight() ? 1 : 0) + (chance(0.5) ? 2 : 0);
    return clickPlaceOf(Arrows[arrow]);
}

Monkey::Event Monkey::clickAnywhere()
{
    return clickGameAt(somewhereIn(onScreen()), QString(), QStringLiteral("click-anywhere"));
}

// The answers are worked out before the click is sent, because the click may move the arrows, open
// a dialog or close the list, and the same point would then mean something else.
Monkey::Event Monkey::clickGameAt(QPoint pos, const QString &what, const QString &kind)
{
    Event e{kind, what + where(pos), {}};
    if (!onScreen().contains(pos)) {
        // Beyond a shrunken window the pointer is over something else.
        e.what += QStringLiteral(", outside the window");
        e.answers = {{Move::Nothing, -1}};
        return e;
    }
    // The point may hit a widget nested in a control, so the search climbs to the window's direct
    // child, whose name answersFor() knows. It ends at null when nothing but the window lies
    // there.
    const QWidget *receiver = m_game->childAt(pos);
    while (receiver && receiver->parentWidget() != m_game.get())
        receiver = receiver->parentWidget();
    e.what += QStringLiteral(" on ") +
              (receiver ? receiver->objectName() : QStringLiteral("the window itself"));
    const bool levelListOpen = m_game->findChild<QComboBox *>(QStringLiteral("levelSelector"))
                                   ->view()
                                   ->window()
                                   ->isVisible();
    if (m_messageWindow->isVisible() || m_rulesWindow->isVisible()) {
        e.answers = {{Move::Nothing, -1}}; // a dialog holds the game window
    } else {
        e.answers = answersFor(receiver, pos);
        if (levelListOpen) {
            // The list lies over the window: the press may pick an item in
            // it, or close it and go through, or close it and stop there.
            e.answers.emplace_back(Move::Nothing, -1);
            for (int level = 0; level < game_core::LevelCount; ++level)
                e.answers.emplace_back(Move::chooseLevel, level);
        }
    }
    // Sent to the window rather than to the receiver found above, so that Qt itself decides who
    // gets it and the guess is really put to the test.
    QTest::mouseClick(m_game->windowHandle(), Qt::LeftButton, {}, pos);
    return e;
}

Monkey::Move Monkey::boardClicked(QPoint widgetPos) const
{
    if (!m_model.dealt() || !m_model.arrowsShown() || m_model.restartPending())
        return Move::Nothing;
    // The board is drawn at the zoom the model expects, from its top-left
    // corner: a board pixel covers the window pixels that divide down to it.
    const int percent = m_model.zoomPercent();
    // The division rounds down. At 150 %, window pixels 99 and 100 both give board pixel 66, and
    // 101 gives 67.
    const QPoint boardPos(widgetPos.x() * 100 / percent, widgetPos.y() * 100 / percent);
    const game_core::LevelRow &g = game_core::LevelTable[static_cast<std::size_t>(m_model.level())];
    // The next step lands one row below the path's end, in the skier's own column or the one after
    // it. After three steps, in column 2, that means row 4 and columns 2 and 3.
    const int row = m_model.pathLength() + 1;
    // Anywhere on the ellipse the picture draws, judged at the board pixel's
    // middle; and on the hint's tag while one is shown.
    const QPointF middle(boardPos.x() + 0.5, boardPos.y() + 0.5);
    for (int right = 0; right < 2; ++right) {
        const int column = m_model.skierColumn() + right;
        const QRectF disc = BoardDrawing::disc(g, column, row);
        // Distances from the centre are divided by the half width and half height, so that the
        // ellipse becomes a circle of radius 1 and the sum of the squares tells inside from
        // outside. The left disc is tried first.
        const qreal dx = (middle.x() - disc.center().x()) / (disc.width() / 2);
        const qreal dy = (middle.y() - disc.center().y()) / (disc.height() / 2);
        const bool onTag =
            m_model.hintShown() &&
            QtGeometry::toRect(game_core::hintTagBox(g, column, row)).contains(boardPos);
        if (dx * dx + dy * dy <= 1 || onTag)
            return right ? Move::StepRight : Move::StepLeft;
    }
    return Move::Nothing;
}

// Turns the control under the pointer into the move it must cause. A name not listed here, or no
// receiver, gives Nothing; that includes the level selector, whose click opens a list without yet
// choosing a level.
std::vector<Monkey::Answer> Monkey::answersFor(const QWidget *receiver, QPoint pos) const
{
    const QString name = receiver ? receiver->objectName() : QString();
    if (name == QLatin1String("sixRowBoard") || name == QLatin1String("nineRowBoard"))
        return {{boardClicked(receiver->mapFrom(m_game.get(), pos)), -1}};
    if (name == QLatin1String("redStepLeftButton") || name == QLatin1String("blueStepLeftButton"))
        return {{Move::StepLeft, -1}};
    if (name == QLatin1String("redStepRightButton") || name == QLatin1String("blueStepRightButton"))
        return {{Move::StepRight, -1}};
    if (name == QLatin1String("newGameButton"))
        return {{Move::Deal, -1}};
    if (name == QLatin1String("rulesButton"))
        return {{Move::OpenRules, -1}};
    if (name == QLatin1String("quitButton"))
        return {{Move::Quit, -1}};
    if (name == QLatin1String("restartButton"))
        return {{Move::Restart, -1}};
    if (name == QLatin1String("hintButton"))
        return {{Move::Hint, -1}};
    if (name == QLatin1String("methodButton"))
        return {{Move::Method, -1}};
    return {{Move::Nothing, -1}};
}

Monkey::Event Monkey::clickADisc()
{
    // Mostly the two discs the arrows point to; now and then any disc.
    const game_core::LevelRow &g = game_core::LevelTable[static_cast<std::size_t>(m_model.level())];
    // Rows run from 1 to rowCount, and row r has columns 0 to r, hence below(row + 1).
    int row = 1 + below(g.rowCount);
    int column = below(row + 1);
    // The path must still be short of the last row, or the row aimed at would lie below the board.
    if (m_model.arrowsShown() && m_model.pathLength() < g.rowCount && chance(0.8)) {
        row = m_model.pathLength() + 1;
        column = m_model.skierColumn() + below(2);
    }
    // Each row starts half a step further left than the one above. With a stepX of 40, row 3
    // starts 60 to the left of originX, and its column 2 stands 20 to the right of it.
    const QPoint corner(g.originX - (row * g.stepX) / 2 + column * g.stepX,
                        g.originY + row * g.stepY);
    // The window pixels whose board pixel lies in the disc's box, at the
    // zoom the model expects.
    const int percent = m_model.zoomPercent();
    // Rounds up, the counterpart of the rounding down in boardClicked(). At 150 %, board pixel 66
    // begins at window pixel 99 and 96 begins at 144, so a box from 66 runs from 99 to 143, and
    // 143 still divides down to 95.
    const auto first = [percent](int board) { return (board * percent + 99) / 100; };
    const QRect shown(QPoint(first(corner.x()), first(corner.y())),
                      QPoint(first(corner.x() + DiscBox) - 1, first(corner.y() + DiscBox) - 1));
    return clickGameAt(somewhereIn(shown),
                       QStringLiteral("disc (%1,%2) at %3 % ").arg(column).arg(row).arg(percent),
                       QStringLiteral("click-disc"));
}

Monkey::Event Monkey::pressZoomKey()
{
    // In more often than out or back to natural size, so that much of the
    // play happens zoomed.
    const int pick = below(100);
    const ZoomKey &z = pick < 55   ? ZoomIns[static_cast<std::size_t>(below(ZoomIns.size()))]
                       : pick < 85 ? ZoomOuts[static_cast<std::size_t>(below(ZoomOuts.size()))]
                                   : ZoomResets[static_cast<std::size_t>(below(ZoomResets.size()))];
    // Keys go where the focus is, which may be a dialog or the list. No window has it when the
    // application is not active, so the game window stands in.
    QWindow *window = QGuiApplication::focusWindow();
    if (!window || !window->isVisible())
        window = m_game->windowHandle();
    Event e{QStringLiteral("zoom-key"),
            keyName(z.key, z.modifiers) + QStringLiteral(" to ") + window->objectName(),
            {{Move::Nothing, -1}}};
    // Read before the key is sent, since the key may close the list. The zoom is expected apart
    // from the move, which stays Nothing.
    const bool levelListOpen = m_game->findChild<QComboBox *>(QStringLiteral("levelSelector"))
                                   ->view()
                                   ->window()
                                   ->isVisible();
    // A dialog takes the keys for itself; the open level list may too.
    if (m_messageWindow->isVisible() || m_rulesWindow->isVisible())
        e.zooms = {GameModel::Zoom{}};
    else if (levelListOpen)
        e.zooms = {GameModel::Zoom{}, z.zoom};
    else
        e.zooms = {z.zoom};
    QTest::keyClick(window, z.key, z.modifiers);
    return e;
}

Monkey::Event Monkey::turnWheelWithCtrl()
{
    const auto *control = m_game->findChild<QWidget *>(
        QLatin1String(Controls[static_cast<std::size_t>(below(Controls.size()))]));
    // A control may lie partly or wholly beyond a shrunken window. When none of it is left, the
    // wheel turns somewhere in the window instead, so the event is not wasted.
    const QRect area = control->geometry().intersected(onScreen());
    const QPoint pos = somewhereIn(area.isEmpty() ? onScreen() : area);
    const int pick = below(100);
    // Mostly one notch in, less often one out, and in the rest from -3 to 3. That range includes
    // 0, a wheel event that turns nothing and must zoom nothing.
    const int notches = pick < 55 ? 1 : pick < 85 ? -1 : below(7) - 3;
    Event e{QStringLiteral("zoom-wheel"),
            QStringLiteral("Ctrl+%1 notches at %2 over %3")
                .arg(notches)
                .arg(where(pos), control->objectName()),
            {{Move::Nothing, -1}}};
    const bool levelListOpen = m_game->findChild<QComboBox *>(QStringLiteral("levelSelector"))
                                   ->view()
                                   ->window()
                                   ->isVisible();
    const GameModel::Zoom zoom{notches, false};
    QWindow *window = m_game->windowHandle();
    // sendEvent() hands the event straight to the window without passing through the platform, so
    // the hold of an open dialog has to be tested for here.
    if (QGuiApplication::modalWindow() && QGuiApplication::modalWindow() != window) {
        e.zooms = {GameModel::Zoom{}}; // a window a dialog holds gets no wheel
    } else {
        if (levelListOpen) {
            // The open list may scroll instead, and pick as it scrolls.
            e.zooms = {GameModel::Zoom{}, zoom};
            for (int level = 0; level < game_core::LevelCount; ++level)
                e.answers.emplace_back(Move::chooseLevel, level);
        } else {
            e.zooms = {zoom};
        }
        // Qt counts a wheel's turn in eighths of a degree and a usual notch is 15 degrees, hence
        // 120 for each: two notches out are -240.
        QWheelEvent wheel(pos, m_game->mapToGlobal(pos), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window, &wheel);
    }
    // Lets what the wheel set off, such as posted events, run before the screen is looked at;
    // otherwise follow() might see a layout halfway through.
    QCoreApplication::processEvents();
    return e;
}

Monkey::Event Monkey::pressKey(QWindow *window, const QString &kind)
{
    if (!window || !window->isVisible())
        window = m_game->windowHandle();
    const Qt::Key key = Keys[static_cast<std::size_t>(below(Keys.size()))];
    const Qt::KeyboardModifiers modifiers =
        Modifiers[static_cast<std::size_t>(below(Modifiers.size()))];
    Event e{kind, keyName(key, modifiers) + QStringLiteral(" to ") + window->objectName(), {}};
    // The whole set of moves is tried for such a key, which shows that the result is a possible
    // one but not that this key should have caused it.
    e.anyAnswer = true; // whatever the game binds it to: the model finds out
    // Help's keys change nothing a child sees but what is said next: the
    // model is told which they are, or it would take them for nothing.
    const bool toTheGame = window == m_game->windowHandle() && modifiers == Qt::NoModifier;
    if (toTheGame && (key == Qt::Key_F5 || key == Qt::Key_F6 || key == Qt::Key_F7)) {
        e.anyAnswer = false;
        const Move move = key == Qt::Key_F5   ? Move::Hint
                          : key == Qt::Key_F6 ? Move::Help
                                              : Move::Method;
        // The move stands before Nothing because follow() takes the first that fits. Nothing
        // remains for when the model refuses the move, as the key may come when it has no effect.
        e.answers = {{move, -1}, {Move::Nothing, -1}};
    }
    QTest::keyClick(window, key, modifiers);
    return e;
}

Monkey::Event Monkey::pressMethodKey()
{
    // Goes to the game window whatever has the focus, so that a child's row of F7 presses is not
    // broken off by the focus being elsewhere. The answers are those pressKey() gives for the same
    // key.
    QTest::keyClick(m_game->windowHandle(), Qt::Key_F7);
    return {QStringLiteral("key"),
            QStringLiteral("F7 to the game"),
            {{Move::Method, -1}, {Move::Nothing, -1}}};
}

Monkey::Event Monkey::turnWheel()
{
    auto *levels = m_game->findChild<QComboBox *>(QStringLiteral("levelSelector"));
    const QPoint pos = chance(0.5) ? somewhereIn(levels->geometry()) : somewhereIn(onScreen());
    const int notches = chance(0.5) ? 1 : (chance(0.5) ? -1 : below(7) - 3);
    Event e{QStringLiteral("wheel"),
            QStringLiteral("%1 notches at %2").arg(notches).arg(where(pos)),
            {{Move::Nothing, -1}}};
    // The selector changes level when the wheel turns over it, and so may its open list. Nothing
    // stays first among the answers, for a wheel that reaches the end of the list or turns by 0.
    const bool overLevels = m_game->childAt(pos) == levels || levels->view()->window()->isVisible();
    if (overLevels && !m_messageWindow->isVisible() && !m_rulesWindow->isVisible()) {
        for (int level = 0; level < game_core::LevelCount; ++level)
            e.answers.emplace_back(Move::chooseLevel, level);
    }
    // Delivered as the platform delivers it: a window a dialog holds gets none.
    QWindow *window = m_game->windowHandle();
    if (!QGuiApplication::modalWindow() || QGuiApplication::modalWindow() == window) {
        QWheelEvent wheel(pos, m_game->mapToGlobal(pos), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window, &wheel);
    }
    QCoreApplication::processEvents();
    return e;
}

Monkey::Event Monkey::resizeWindow()
{
    Event e{QStringLiteral("resize"), QString(), {{Move::Nothing, -1}}};
    // Maximized most often: a smaller window holds no zoom above natural
    // size, and much of the play should happen zoomed.
    const int pick = below(100);
    if (pick < 60) {
        e.what = QStringLiteral("maximized");
        m_game->showMaximized();
    } else if (pick < 70) {
        e.what = QStringLiteral("normal");
        m_game->showNormal();
    } else {
        // Spread evenly over the scales, from a dot to a wall of screens.
        const auto scaled = [this](int largest) {
            // An even draw of the logarithm makes small sizes as common as large ones: half the
            // widths asked for lie below about 62, the square root of 3800. The smallest is exp(0)
            // = 1, so no side comes out as 0.
            return static_cast<int>(
                std::exp(std::uniform_real_distribution<double>(0, std::log(largest))(m_random)));
        };
        const QSize size(scaled(3800), scaled(3000));
        e.what = QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
        m_game->resize(size);
    }
    QCoreApplication::processEvents();
    return e;
}

Monkey::Event Monkey::pause()
{
    // Mostly a moment; now and then long enough for the timers to tick.
    const int ms = chance(0.9) ? below(31) : 150 + below(301);
    QTest::qWait(ms);
    return {QStringLiteral("pause"), QStringLiteral("%1 ms").arg(ms), {{Move::Nothing, -1}}};
}

Monkey::Event Monkey::awaitRestart()
{
    // Waits for the tick itself, for two seconds at most, and play() has set the count to 0 just
    // before. A restart that does not come is no failure here: the text says so, and follow()
    // judges the screen.
    const bool ticked = QTest::qWaitFor([this] { return m_restarts > 0; }, 2000);
    return {QStringLiteral("pause"),
            ticked ? QStringLiteral("until the restart")
                   : QStringLiteral("for a restart, none came"),
            {{Move::Nothing, -1}}};
}

Monkey::Event Monkey::closeDialog(QWidget *dialog, Move closing)
{
    Event e{QStringLiteral("close-dialog"), dialog->objectName(), {{closing, -1}}};
    // Five ways to close, equally likely, that must all end in the same move. Apart from Return in
    // the rules, closing is the one answer allowed, so a dialog that stays open is reported.
    switch (below(5)) {
    case 0: {
        auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("okButton"));
        e.what += QStringLiteral(" by OK");
        QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {},
                          ok->mapTo(dialog, somewhereIn(ok->rect())));
        break;
    }
    case 1:
        e.what += QStringLiteral(" by Return");
        // In the rules, Return starts a new line when the pane has the focus.
        if (closing == Move::CloseRules)
            e.answers.emplace_back(Move::Nothing, -1);
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
        break;
    case 2:
        e.what += QStringLiteral(" by Escape");
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
        break;
    case 3:
        e.what += QStringLiteral(" by close()");
        dialog->close();
        break;
    default:
        e.what += QStringLiteral(" by the window's close request");
        // Asks the window beneath the widget to close, as the platform does for a title bar's
        // close box, where the case above calls the widget directly.
        dialog->windowHandle()->close();
        break;
    }
    QCoreApplication::processEvents();
    return e;
}

Monkey::Event Monkey::typeIntoRules()
{
    const int length = 1 + below(20);
    QString typed;
    // The size less one leaves out the zero that ends the array, so that it is not typed as a
    // character.
    for (int k = 0; k < length; ++k)
        typed += QLatin1Char(Typed[below(static_cast<int>(sizeof Typed) - 1)]);
    Event e{QStringLiteral("type-rules"),
            QLatin1Char('"') + typed + QLatin1Char('"'),
            // With the focus on OK, a space presses it.
            {{Move::Nothing, -1}, {Move::CloseRules, -1}}};
    // A space may close the rules halfway through. The characters left are still sent to that
    // window, and must then change nothing.
    for (const QChar c : typed)
        QTest::keyClick(m_rulesWindow->windowHandle(), c.toLatin1());
    return e;
}

Monkey::Event Monkey::pasteIntoRules()
{
    const int pick = below(100);
    // Mostly short pieces of 1 to 50 characters, then 100 to 5099, and now and then 70,000 or a
    // full 1,048,576, to see that a large paste neither closes the rules nor upsets the game.
    const int length = pick < 60   ? 1 + below(50)
                       : pick < 85 ? 100 + below(5000)
                       : pick < 95 ? 70'000
                                   : 1024 * 1024;
    const bool spaces = chance(0.5);
    QString text(length, QLatin1Char('x'));
    // Moves on by 1 to 12 characters at a time, so a large text costs far fewer draws than it has
    // letters; those passed over stay "x". Without spaces the text is a single unbroken word, with
    // nowhere to wrap between words.
    for (int k = 0; k < length; k += 1 + below(12))
        text[k] = spaces && k % 7 == 0 ? QLatin1Char(' ') : QLatin1Char('a' + below(26));
    QGuiApplication::clipboard()->setText(text);
    Event e{QStringLiteral("paste-rules"),
            QStringLiteral("%1 characters").arg(length),
            {{Move::Nothing, -1}}};
    QTest::keyClick(m_rulesWindow->windowHandle(), Qt::Key_V, Qt::ControlModifier);
    return e;
}

Monkey::Event Monkey::chooseInLevelList()
{
    QAbstractItemView *list =
        m_game->findChild<QComboBox *>(QStringLiteral("levelSelector"))->view();
    QWidget *popup = list->window();
    const int index = below(game_core::LevelCount);
    // The item's rectangle is given in the viewport's coordinates and cut to the part in view,
    // then mapped to the popup that receives the click.
    const QRect item =
        list->visualRect(list->model()->index(index, 0)).intersected(list->viewport()->rect());
    const QPoint at = list->viewport()->mapTo(popup, somewhereIn(item));
    Event e{QStringLiteral("level-list"),
            QStringLiteral("item %1 at %2").arg(index).arg(where(at)),
            {{Move::chooseLevel, index}, {Move::Nothing, -1}}};
    QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, {}, at);
    return e;
}

Monkey::Event Monkey::closeGameByItsCloseBox()
{
    m_game->windowHandle()->close();
    QCoreApplication::processEvents();
    // Tells play() to skip follow() for this event, which has no answers, and to start a new game.
    m_closedByCloseBox = true;
    return {QStringLiteral("close-game"), QStringLiteral("by its close box"), {}};
}

// Compares the spoken and written help with what the model worked out for itself, and returns an
// empty string when they agree. It has to run after each followed event, because it remembers the
// last sentence and whether the message was open.
QString Monkey::checkHelp()
{
    const QString told = m_game->findChild<Announcer *>()->sentence();
    // The announcer goes on holding its last sentence, so an old one must not be judged against a
    // model that has since moved on.
    const bool fresh = told != m_lastTold;
    m_lastTold = told;
    // Only a hint opens with these words.
    static const QStringList hintOpenings{QStringLiteral("Par le "), QStringLiteral("Mieux vaut "),
                                          QStringLiteral("À gauche ou à droite")};
    // A hint is known by its opening words alone, in French. A hint worded with a new opening has
    // to have it added above, or it passes without being checked.
    const bool aHint = std::any_of(hintOpenings.begin(), hintOpenings.end(),
                                   [&told](const QString &o) { return told.startsWith(o); });
    if (fresh && aHint) {
        // Counted so that a run can show that hints were really compared, not just that none was
        // wrong.
        ++m_tally.moves[QStringLiteral("hint-checked")];
        if (!m_model.hintsSaid().contains(told))
            return QStringLiteral("hint said \"%1\", expected one of \"%2\"")
                .arg(told, m_model.hintsSaid().join(QStringLiteral("\" or \"")));
    }

    // A row of the method's totals, told to the screen reader as read aloud:
    // the model worked every total out from the numbers alone.
    const int presses = m_model.methodPresses();
    // The sentence has to end with the expected row; words before it are accepted. A press count
    // outside 1 to the number of rows belongs to no row, so the branch below then reports any
    // sentence that gives totals.
    if (fresh && presses >= 1 && presses <= m_model.rowCount() &&
        told.endsWith(m_model.methodSaid(presses))) {
        ++m_tally.moves[QStringLiteral("method-row-checked")];
    } else if (fresh && told.contains(QStringLiteral(" : totaux "))) {
        return QStringLiteral("the method said \"%1\", expected \"%2\"")
            .arg(told, presses >= 1 ? m_model.methodSaid(presses) : QStringLiteral("nothing"));
    }

    // True for the one event at which the message appears, so its text is checked once for each
    // descent.
    const bool opened = !m_messageWasOpen && m_model.messageOpen();
    m_messageWasOpen = m_model.messageOpen();
    if (!opened)
        return {};
    const QString detail = m_messageWindow->findChild<QPushButton *>()->accessibleDescription();
    const QString bestWay = m_model.bestWaySaid();
    const bool shown = !m_model.won() && m_model.helpOn();
    if (shown)
        ++m_tally.moves[QStringLiteral("best-way-checked")];
    // After a loss with help on, the description has to end with the best way, set off by a space.
    // In the other cases, a win or help off, the best way must not appear anywhere in it.
    if (shown ? !detail.endsWith(QLatin1Char(' ') + bestWay) : detail.contains(bestWay))
        return QStringLiteral("the message said \"%1\"; best way \"%2\" %3")
            .arg(detail, bestWay,
                 shown ? QStringLiteral("expected") : QStringLiteral("not expected"));
    return {};
}
