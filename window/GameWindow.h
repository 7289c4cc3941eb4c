// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameSession.h"
#include "ZoomSteps.h"

#include <QWidget>

#include <memory>
#include <optional>

class BlinkingArrows;
class ClassroomGuard;
class BestPlayersWindow;
class Boards;
class GameActions;
class GameControls;
class MessageWindow;
class Narration;
class QTimer;
class ReadAloud;
class RulesWindow;
class Zoom;
class ZoomedLayout;

// The game window: the board, the two sums, the level selector, the picture
// buttons and the blinking arrows that take the skier down. The session
// decides everything; this window passes it the player's commands and the
// clocks' ticks, and shows what each one changed.
class GameWindow : public QWidget
{
    Q_OBJECT

public:
    GameWindow();
    ~GameWindow() override;

    // The windows it opens, made with it.
    BestPlayersWindow &bestPlayersWindow() const { return *m_bestPlayersWindow; }
    MessageWindow &messageWindow() const { return *m_messageWindow; }
    RulesWindow &rulesWindow() const { return *m_rulesWindow; }

    const game_core::GameSession &session() const { return m_session; }
    // Says what the screen reader is told, aloud, when turned on.
    ReadAloud &readAloud() const;
    // How large the game is drawn; its dialogs follow it too.
    const Zoom &zoom() const { return *m_zoom; }
    // Asks for a step, or for the largest step the window holds as it is resized.
    void requestZoom(const appearance::ZoomRequest &request);
    // Fresh puzzles from seed on, or from a code's puzzle, dealt at once.
    void dealFreshPuzzles(std::uint32_t seed) { m_session.dealFreshPuzzles(seed); }
    void startWith(const game_core::PuzzleCode &code);
    // Help on from the start, as the command line asks it: before the first
    // deal there is nothing to show, and nothing is said.
    void startWithHelp();
    // The level asked for at start, before any deal; kept, the level
    // selector shows it and cannot be changed.
    void startAtLevel(int level, bool kept);
    // A class plays: no click, key or close ends the game, only an adult's
    // long hold of QUITTER or its keys.
    void keepForClassroom();
    // A sentence about the game beyond the board, such as a child's progress:
    // shown on the game until the next deal, and said.
    void tellNote(const QString &sentence);
    // A control of an option's own, placed and zoomed with the game's.
    void placeControl(QWidget *control, const QRect &natural);

public slots:
    void newGame();
    void restartDescent();
    void stepLeft();
    void stepRight();
    void chooseLevel(int level);
    void showRules();
    void quit();
    // The last sentence read aloud again, and where the skier stands.
    void sayAgain();

signals:
    // After everything a change of the session made was shown and told.
    void applied(const game_core::GameSession &session, const game_core::Change &change);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createControls();
    // Made last: each follows the zoom and reports back when it closes.
    void createDialogs();
    void connectActions();
    void connectClocks();
    // A disc tapped or chosen: the step that reaches it, if one does, taken
    // through the same action as its arrow and keys.
    void stepTowards(std::optional<game_core::Direction> direction);
    void outcomeClosed();
    void rulesClosed();

    // Shows what the session changed, then tells whoever listens.
    void apply(const game_core::Change &change);
    void showLevel();
    // In the title, and on the game while puzzles have codes.
    void showPuzzleCode();
    void updateActions();
    void showOutcome(game_core::Outcome outcome);
    void showHelpButtons();
    void showHelpNote(const game_core::Change &change);

    game_core::GameSession m_session;
    Zoom *const m_zoom;
    ZoomedLayout *const m_layout;
    GameActions *m_actions = nullptr;
    Boards *m_boards = nullptr;
    BlinkingArrows *m_arrows = nullptr;
    Narration *m_narration = nullptr;
    bool m_shownOnce = false;
    // A note from tellNote is on the game, kept until the next deal.
    bool m_noteKept = false;

    BestPlayersWindow *m_bestPlayersWindow = nullptr;
    MessageWindow *m_messageWindow = nullptr;
    RulesWindow *m_rulesWindow = nullptr;

    std::unique_ptr<GameControls> m_controls;
    QTimer *m_restartTimer = nullptr;
    ClassroomGuard *m_classroom = nullptr;
};
