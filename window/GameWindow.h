// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardDiscs.h"
#include "GameSession.h"
#include "Zoom.h"
#include "ZoomedLayout.h"

#include <QFont>
#include <QWidget>

#include <array>
#include <optional>

class Announcer;
class BestPlayersWindow;
class BoardImage;
class GameActions;
class MessageWindow;
class PictureButton;
class LevelSelector;
class QLabel;
class QLineEdit;
class QScreen;
class QTimer;
class ReadAloud;
class RulesWindow;

// The game window: the board, the two sums, the level selector, the picture
// buttons and the blinking arrows that take the skier down. The session
// decides everything; this window passes it the player's commands and the
// clocks' ticks, and shows what each one changed.
class GameWindow : public QWidget
{
    Q_OBJECT

public:
    GameWindow();

    // The windows this one colours and opens. They are created after it, and
    // it cannot be shown without them.
    void setCompanions(BestPlayersWindow &bestPlayers, MessageWindow &message, RulesWindow &rules);

    const game_core::GameSession &session() const { return m_session; }
    // Says what the screen reader is told, aloud, when turned on.
    ReadAloud &readAloud() const { return *m_readAloud; }
    // How large the game is drawn; its dialogs follow it too.
    const Zoom &zoom() const { return *m_zoom; }
    // A step, or the largest step the window holds as it is resized.
    void setZoom(const appearance::ZoomRequest &request);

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
    // After the window has shown what an operation of the session changed.
    void sessionChanged(const game_core::Change &change);
    // After everything was drawn again at a new zoom.
    void zoomChanged();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setUpOnFirstShow();
    void createControls();
    void placeForTheirWords();
    void connectControls();
    void connectBoards();
    // A disc tapped or chosen: the step that reaches it, if one does, taken
    // through the same action as its arrow and keys.
    void boardTapped(QPoint pressedAt, QPoint releasedAt);
    void discChosen(int column, int row);
    void stepTowards(std::optional<game_core::Direction> direction);
    void outcomeClosed();
    void rulesClosed();
    void followScreen(QScreen *screen);
    void matchPixelRatio();
    void showLabelPictures();
    void showZoom();
    // Returns to the system the memory the pictures of a larger zoom held.
    static void giveBackFreedPictures();

    // Shows what the session changed, then tells whoever listens.
    void apply(const game_core::Change &change);
    void paintBoard(const game_core::Change &change);
    void showLevel();
    void showArrows();
    void updateActions();
    static void runClock(QTimer *clock, game_core::ClockCommand command);
    void showOutcome(game_core::Outcome outcome);
    // Says what changed through a screen reader, if anything is to be said.
    void announce(const game_core::Change &change);

    BoardImage *boardFor(int level) const;
    BoardImage *board() const;
    void drawNumber(int j, int r, const QColor &colour);
    // Paints the board afresh as the game left it: numbers black, path red.
    void repaintBoard();

    game_core::GameSession m_session;
    BoardDiscs m_discs{m_session};
    Zoom *const m_zoom = new Zoom(this);
    ZoomedLayout m_layout{*m_zoom};
    QFont m_boardFont;

    bool m_shownOnce = false;
    // The device pixel ratio the pictures were drawn for.
    qreal m_pictureRatio = 1;
    std::array<QMetaObject::Connection, 2> m_screenRatioChanges;

    BestPlayersWindow *m_bestPlayersWindow = nullptr;
    MessageWindow *m_messageWindow = nullptr;
    RulesWindow *m_rulesWindow = nullptr;
    GameActions *m_actions = nullptr;

    BoardImage *m_nineRowBoard = nullptr;
    BoardImage *m_sixRowBoard = nullptr;
    PictureButton *m_redStepLeftButton = nullptr;
    PictureButton *m_redStepRightButton = nullptr;
    QLabel *m_yourSumLabel = nullptr;
    QLabel *m_bestSumLabel = nullptr;
    QLabel *m_levelLabel = nullptr;
    PictureButton *m_blueStepLeftButton = nullptr;
    PictureButton *m_blueStepRightButton = nullptr;
    QLineEdit *m_bestSumField = nullptr;
    QLineEdit *m_pathSumField = nullptr;
    PictureButton *m_newGameButton = nullptr;
    PictureButton *m_rulesButton = nullptr;
    PictureButton *m_quitButton = nullptr;
    PictureButton *m_restartButton = nullptr;
    LevelSelector *m_levelSelector = nullptr;
    QTimer *m_blinkTimer = nullptr;
    QTimer *m_restartTimer = nullptr;
    // Gives memory back once the player has stopped zooming out.
    QTimer *m_giveBackTimer = nullptr;
    static constexpr int GiveBackDelay = 1000; // ms
    qreal m_zoomDrawn = 1;
    Announcer *m_announcer = nullptr;
    ReadAloud *m_readAloud = nullptr;
};
