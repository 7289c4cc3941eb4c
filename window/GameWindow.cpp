// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameWindow.h"

#include "Announcements.h"
#include "Announcer.h"
#include "BestPlayersWindow.h"
#include "BoardImage.h"
#include "Colours.h"
#include "Fonts.h"
#include "GameAccessibility.h"
#include "GameActions.h"
#include "GameKeys.h"
#include "LevelSelector.h"
#include "MessageWindow.h"
#include "Numbers.h"
#include "PictureButton.h"
#include "Pictures.h"
#include "QtGeometry.h"
#include "ReadAloud.h"
#include "RulesWindow.h"
#include "Texts.h"
#include "Zoom.h"
#include "ZoomGestures.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using game_core::ArrowPair;
using game_core::BoardPaint;
using game_core::Change;
using game_core::ClockCommand;
using game_core::Direction;

namespace {

using QtGeometry::toPoint;
using QtGeometry::toRect;

template<typename Control>
Control *named(Control *control, const char *name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

void showLabelPicture(QLabel *picture, Pictures::Label label, qreal zoom)
{
    // Drawn for every device pixel it covers, then shown pixel for pixel.
    const qreal screenRatio = picture->devicePixelRatioF();
    QPixmap pixels = QPixmap::fromImage(Pictures::label(label, screenRatio * zoom));
    pixels.setDevicePixelRatio(screenRatio);
    picture->setPixmap(pixels);
}

QLabel *labelPicture(QWidget *parent, ZoomedLayout &layout, const char *name, QPoint at,
                     Pictures::Label label, Texts::Text spoken)
{
    auto *picture = named(new QLabel(parent), name);
    layout.place(picture, QRect(at, Pictures::labelSize(label)));
    picture->setAccessibleName(Texts::translated(spoken));
    return picture;
}

// A button that stands for a command: a click triggers its action, and a
// screen reader says the action's name and keys.
void standFor(PictureButton *button, QAction *action)
{
    button->setAccessibleName(action->text());
    button->setAccessibleDescription(action->toolTip());
    QObject::connect(button, &PictureButton::clicked, action, &QAction::trigger);
}

// An arrow answers to a finger a little above and below its picture.
constexpr QMargins ArrowTarget(0, game_core::ArrowTargetAbove, 0, game_core::ArrowTargetBelow);
constexpr QPoint ArrowTargetCorner(ArrowTarget.left(), ArrowTarget.top());

PictureButton *arrowButton(QWidget *parent, ZoomedLayout &layout, const char *name, QPoint at,
                           Pictures::Arrow arrow)
{
    auto *button =
        named(new PictureButton(
                  Pictures::ArrowSize,
                  [arrow](qreal ratio) { return Pictures::arrow(arrow, ratio); }, parent),
              name);
    button->setTargetMargins(ArrowTarget);
    layout.place(button, QRect(at, Pictures::ArrowSize).marginsAdded(ArrowTarget));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

PictureButton *pictureButton(QWidget *parent, ZoomedLayout &layout, const char *name, QPoint at,
                             Pictures::Button picture)
{
    const QSize size = Pictures::buttonSize(picture);
    auto *button = named(
        new PictureButton(
            size, [picture](qreal ratio) { return Pictures::button(picture, ratio); }, parent),
        name);
    layout.place(button, QRect(at, size));
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QLineEdit *sumField(QWidget *parent, ZoomedLayout &layout, const char *name, const QRect &geometry,
                    Texts::Text spoken)
{
    auto *field = named(new QLineEdit(QStringLiteral("0"), parent), name);
    layout.place(field, geometry);
    field->setReadOnly(true);
    // Shown, never typed into: no text cursor, and the arrow keys stay the game's.
    field->setFocusPolicy(Qt::NoFocus);
    layout.setFont(field, Fonts::font(Fonts::Family::Casual, 19));
    field->setAccessibleName(Texts::translated(spoken));
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, Colours::Black);
    field->setPalette(palette);
    return field;
}

QTimer *clock(QObject *parent, const char *name, int interval)
{
    auto *timer = new QTimer(parent);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(interval);
    return timer;
}

} // namespace

GameWindow::GameWindow()
{
    setObjectName(QStringLiteral("gameWindow"));
    setWindowTitle(Texts::translated(Texts::GameTitle));
    // A close box and the system menu, but no minimize or maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowIcon(Pictures::windowIcon());
    Colours::setWindowColour(this, palette().color(QPalette::Button));
    QPalette text = palette();
    text.setColor(QPalette::WindowText, Colours::Black);
    setPalette(text);
    m_layout.setFont(this, Fonts::font(Fonts::Family::Casual, 13));
    move(240, 189);
    resize(800, 580);

    GameAccessibility::install();
    m_pictureRatio = devicePixelRatioF();
    // Nothing reaches the window's children at a touch: taps become clicks
    // there, and two fingers make a pinch here.
    setAttribute(Qt::WA_AcceptTouchEvents);
    grabGesture(Qt::PinchGesture);
    m_boardFont = Fonts::font(Fonts::Family::Casual, Fonts::pixelsFromPoints(14));
    m_actions = new GameActions(this);
    createControls();
    connectControls();
    new GameKeys(*this, *m_actions);
    new ZoomGestures(*this, *m_actions);
    updateActions();
}

void GameWindow::createControls()
{
    using game_core::BoardPicture;
    // Created bottom-most first: the boards, then the arrows and labels, and
    // the fields, buttons and selector above them all.
    m_nineRowBoard = named(new BoardImage(BoardPicture::NineRows, this), "nineRowBoard");
    m_nineRowBoard->hide();
    m_sixRowBoard = named(new BoardImage(BoardPicture::SixRows, this), "sixRowBoard");
    for (BoardImage *board : {m_nineRowBoard, m_sixRowBoard}) {
        // The whole window: beyond the picture it shows the window's colour.
        board->setGeometry(rect());
        board->setAccessibleName(Texts::translated(Texts::Mountain));
        // The board in play takes the focus after a deal: a screen reader
        // then follows the skier from disc to disc.
        board->setFocusPolicy(Qt::StrongFocus);
    }

    m_redStepLeftButton =
        arrowButton(this, m_layout, "redStepLeftButton", {352, 80}, Pictures::Arrow::RedLeft);
    m_redStepRightButton =
        arrowButton(this, m_layout, "redStepRightButton", {416, 80}, Pictures::Arrow::RedRight);
    m_yourSumLabel = labelPicture(this, m_layout, "yourSumLabel", {0, 40}, Pictures::Label::YourSum,
                                  Texts::YourSum);
    m_bestSumLabel = labelPicture(this, m_layout, "bestSumLabel", {2, 0}, Pictures::Label::BestSum,
                                  Texts::BestSum);
    m_levelLabel =
        labelPicture(this, m_layout, "levelLabel", {536, 0}, Pictures::Label::Level, Texts::Level);
    m_blueStepLeftButton =
        arrowButton(this, m_layout, "blueStepLeftButton", {352, 80}, Pictures::Arrow::BlueLeft);
    m_blueStepRightButton =
        arrowButton(this, m_layout, "blueStepRightButton", {416, 80}, Pictures::Arrow::BlueRight);

    m_bestSumField = sumField(this, m_layout, "bestSumField", {238, 0, 60, 32}, Texts::BestSum);
    m_pathSumField = sumField(this, m_layout, "pathSumField", {238, 40, 60, 34}, Texts::YourSum);
    m_newGameButton =
        pictureButton(this, m_layout, "newGameButton", {566, 123}, Pictures::Button::Start);
    m_rulesButton =
        pictureButton(this, m_layout, "rulesButton", {641, 74}, Pictures::Button::Rules);
    m_quitButton = pictureButton(this, m_layout, "quitButton", {632, 232}, Pictures::Button::Quit);
    m_restartButton =
        pictureButton(this, m_layout, "restartButton", {566, 173}, Pictures::Button::Restart);
    m_restartButton->hide();

    m_levelSelector = named(new LevelSelector(this), "levelSelector");
    m_layout.place(m_levelSelector, {640, 0, 145, 32});
    m_layout.setFont(m_levelSelector, Fonts::font(Fonts::Family::Sans, 21));
    m_levelSelector->setAccessibleName(Texts::translated(Texts::Level));
    for (int level = 0; level < game_core::LevelCount; ++level)
        m_levelSelector->addLevel(Texts::levelName(level));
    m_levelSelector->setCurrentIndex(-1);
    placeForTheirWords();
    showLabelPictures();

    setTabOrder(m_bestSumField, m_pathSumField);
    setTabOrder(m_pathSumField, m_newGameButton);
    setTabOrder(m_newGameButton, m_rulesButton);
    setTabOrder(m_rulesButton, m_quitButton);
    setTabOrder(m_quitButton, m_restartButton);
    setTabOrder(m_restartButton, m_levelSelector);
    setTabOrder(m_levelSelector, m_sixRowBoard);
    setTabOrder(m_sixRowBoard, m_nineRowBoard);
    m_newGameButton->setFocus();
    // The label pictures label the controls to their right. On Linux a
    // selector's own accessible name is its current item; its label says
    // what it chooses.
    m_bestSumLabel->setBuddy(m_bestSumField);
    m_yourSumLabel->setBuddy(m_pathSumField);
    m_levelLabel->setBuddy(m_levelSelector);

    // The blinking clock runs from the start; it has nothing to blink until
    // a puzzle is dealt.
    m_blinkTimer = clock(this, "blinkTimer", game_core::GameSession::BlinkInterval);
    m_blinkTimer->start();
    m_restartTimer = clock(this, "restartTimer", game_core::GameSession::RestartDelay);
    m_restartTimer->setSingleShot(true);
    m_giveBackTimer = clock(this, "giveBackTimer", GiveBackDelay);
    m_giveBackTimer->setSingleShot(true);

    m_announcer = new Announcer(this);
    m_readAloud = new ReadAloud(this);
}

void GameWindow::placeForTheirWords()
{
    // Words longer than the French ones widen their pictures and the
    // selector: the buttons and the selector keep to the right edge, the
    // level's label to the left of its selector, the sums' fields to the
    // right of their labels.
    constexpr int RightEdge = 785;
    constexpr int Gap = 6;
    // All at natural size, in the natural font: the zoom multiplies the result.
    const auto natural = [this](const QWidget *control) { return m_layout.natural(control); };
    for (PictureButton *button : {m_newGameButton, m_rulesButton, m_quitButton, m_restartButton})
        m_layout.move(button, {RightEdge - natural(button).width(), natural(button).y()});

    const QFontMetrics metrics(Fonts::font(Fonts::Family::Sans, 21));
    int widest = 0;
    for (int level = 0; level < m_levelSelector->count(); ++level)
        widest = std::max(widest, metrics.horizontalAdvance(m_levelSelector->itemText(level)));
    // Room for the drop-down arrow and the frame beside the longest name.
    const int selectorWidth = std::max(145, widest + 44);
    m_layout.place(m_levelSelector, {RightEdge - selectorWidth, 0, selectorWidth, 32});
    m_layout.move(m_levelLabel,
                  {natural(m_levelSelector).x() - 3 - natural(m_levelLabel).width(), 0});

    const int fieldsLeft =
        std::max(natural(m_bestSumLabel).right(), natural(m_yourSumLabel).right()) + 1 + Gap;
    for (QLineEdit *field : {m_bestSumField, m_pathSumField})
        m_layout.move(field, {std::max(238, fieldsLeft), natural(field).y()});
}

void GameWindow::connectControls()
{
    const GameActions &a = *m_actions;
    standFor(m_redStepLeftButton, a.action(Command::StepLeft));
    standFor(m_blueStepLeftButton, a.action(Command::StepLeft));
    standFor(m_redStepRightButton, a.action(Command::StepRight));
    standFor(m_blueStepRightButton, a.action(Command::StepRight));
    standFor(m_newGameButton, a.action(Command::NewGame));
    standFor(m_rulesButton, a.action(Command::Rules));
    standFor(m_quitButton, a.action(Command::Quit));
    standFor(m_restartButton, a.action(Command::Restart));
    connect(a.action(Command::StepLeft), &QAction::triggered, this, &GameWindow::stepLeft);
    connect(a.action(Command::StepRight), &QAction::triggered, this, &GameWindow::stepRight);
    connect(a.action(Command::NewGame), &QAction::triggered, this, &GameWindow::newGame);
    connect(a.action(Command::Restart), &QAction::triggered, this, &GameWindow::restartDescent);
    connect(a.action(Command::Rules), &QAction::triggered, this, &GameWindow::showRules);
    connect(a.action(Command::Quit), &QAction::triggered, this, &GameWindow::quit);
    connect(a.action(Command::ReadAloud), &QAction::triggered, m_readAloud, &ReadAloud::toggle);
    connect(a.action(Command::SayAgain), &QAction::triggered, this, &GameWindow::sayAgain);
    connect(a.action(Command::ZoomIn), &QAction::triggered, m_zoom, &Zoom::zoomIn);
    connect(a.action(Command::ZoomOut), &QAction::triggered, m_zoom, &Zoom::zoomOut);
    connect(a.action(Command::ZoomReset), &QAction::triggered, m_zoom, &Zoom::reset);
    connect(m_zoom, &Zoom::changed, this, &GameWindow::showZoom);
    // Only when the player changed the level: choosing the one already
    // selected goes on with the descent, and the program's own selection is
    // made with the signals blocked.
    connect(m_levelSelector, &QComboBox::currentIndexChanged, this, &GameWindow::chooseLevel);
    connect(m_blinkTimer, &QTimer::timeout, this, [this] { apply(m_session.blinkDue()); });
    connect(m_restartTimer, &QTimer::timeout, this, [this] { apply(m_session.restartDue()); });
    connect(m_giveBackTimer, &QTimer::timeout, this, &GameWindow::giveBackFreedPictures);
    connect(this, &GameWindow::sessionChanged, this, &GameWindow::announce);
    connectBoards();
}

void GameWindow::connectBoards()
{
    for (BoardImage *board : {m_sixRowBoard, m_nineRowBoard}) {
        connect(board, &BoardImage::tapped, this, &GameWindow::boardTapped);
        connect(board, &BoardImage::discChosen, this, &GameWindow::discChosen);
    }
}

void GameWindow::boardTapped(QPoint pressedAt, QPoint releasedAt)
{
    stepTowards(m_session.directionOfTap(QtGeometry::toGamePoint(pressedAt),
                                         QtGeometry::toGamePoint(releasedAt)));
}

void GameWindow::discChosen(int column, int row)
{
    stepTowards(m_session.directionTo(column, row));
}

void GameWindow::stepTowards(std::optional<Direction> direction)
{
    if (direction)
        m_actions->action(*direction == Direction::Left ? Command::StepLeft : Command::StepRight)
            ->trigger();
}

void GameWindow::setCompanions(BestPlayersWindow &bestPlayers, MessageWindow &message,
                               RulesWindow &rules)
{
    m_bestPlayersWindow = &bestPlayers;
    m_messageWindow = &message;
    m_rulesWindow = &rules;
    m_messageWindow->followZoom(*m_zoom);
    m_rulesWindow->followZoom(*m_zoom);
    connect(m_messageWindow, &QDialog::finished, this, &GameWindow::outcomeClosed);
    connect(m_rulesWindow, &QDialog::finished, this, &GameWindow::rulesClosed);
    // Closing either gives the keyboard back to the game window, whether or
    // not a window manager would.
    connect(m_messageWindow, &QDialog::finished, this, &QWidget::activateWindow);
    connect(m_rulesWindow, &QDialog::finished, this, &QWidget::activateWindow);
}

void GameWindow::showEvent(QShowEvent *event)
{
    // Only the first showing sets the game up; coming back from a dialog or
    // another application must not.
    if (!m_shownOnce) {
        Q_ASSERT_X(m_messageWindow && m_rulesWindow && m_bestPlayersWindow, "GameWindow",
                   "shown before its dialogs exist");
        m_shownOnce = true;
        setUpOnFirstShow();
        // Screens differ in pixel ratio; the pictures follow the window.
        connect(windowHandle(), &QWindow::screenChanged, this, &GameWindow::followScreen);
        followScreen(windowHandle()->screen());
    }
    QWidget::showEvent(event);
}

void GameWindow::setUpOnFirstShow()
{
    Colours::setWindowColour(m_messageWindow, Colours::DialogBlue);
    Colours::setWindowColour(m_bestPlayersWindow, Colours::DialogBlue);
    showArrows();
    showLevel();
}

void GameWindow::followScreen(QScreen *screen)
{
    for (const QMetaObject::Connection &c : m_screenRatioChanges)
        disconnect(c);
    // Queued: Qt settles the new scale before the window is asked for it.
    if (screen) {
        m_screenRatioChanges = {connect(screen, &QScreen::physicalDotsPerInchChanged, this,
                                        &GameWindow::matchPixelRatio, Qt::QueuedConnection),
                                connect(screen, &QScreen::logicalDotsPerInchChanged, this,
                                        &GameWindow::matchPixelRatio, Qt::QueuedConnection)};
    }
    matchPixelRatio();
}

void GameWindow::matchPixelRatio()
{
    const qreal ratio = devicePixelRatioF();
    if (ratio == m_pictureRatio)
        return;
    m_pictureRatio = ratio;
    // The arrows and picture buttons redraw themselves when next painted.
    showLabelPictures();
    m_sixRowBoard->reset();
    m_nineRowBoard->reset();
    repaintBoard();
}

void GameWindow::showLabelPictures()
{
    const qreal zoom = m_zoom->factor();
    showLabelPicture(m_yourSumLabel, Pictures::Label::YourSum, zoom);
    showLabelPicture(m_bestSumLabel, Pictures::Label::BestSum, zoom);
    showLabelPicture(m_levelLabel, Pictures::Label::Level, zoom);
}

void GameWindow::setZoom(const appearance::ZoomRequest &request)
{
    m_zoom->request(request, size());
}

void GameWindow::showZoom()
{
    // Only what is drawn changes: the session is not asked anything.
    const qreal zoom = m_zoom->factor();
    m_layout.apply();
    for (PictureButton *button : findChildren<PictureButton *>())
        button->setZoom(zoom);
    m_levelSelector->setZoom(zoom);
    showLabelPictures();
    m_sixRowBoard->setZoom(zoom);
    m_nineRowBoard->setZoom(zoom);
    repaintBoard();
    // Smaller than before: the larger pictures are freed, and can go back.
    if (zoom < m_zoomDrawn)
        m_giveBackTimer->start();
    m_zoomDrawn = zoom;
    emit zoomChanged();
}

void GameWindow::giveBackFreedPictures()
{
#ifdef __GLIBC__
    // The pictures of a larger zoom are freed, tens of megabytes at 400 %;
    // glibc keeps freed blocks, even large ones once its mmap threshold has
    // grown past them, so without this the program would stay as large as
    // the largest zoom it has been at. Later, not within the step: pages
    // given back must be faulted in again, and trimming at once doubles the
    // time a step takes.
    malloc_trim(0);
#endif
}

void GameWindow::resizeEvent(QResizeEvent *event)
{
    m_sixRowBoard->setGeometry(rect());
    m_nineRowBoard->setGeometry(rect());
    QWidget::resizeEvent(event);
    m_zoom->areaChanged(size());
}

void GameWindow::newGame()
{
    // Focused first, so that a screen reader says the deal after the board's name.
    board()->setFocus(Qt::OtherFocusReason);
    apply(m_session.newGame());
}

void GameWindow::restartDescent()
{
    apply(m_session.restartDescent());
}

void GameWindow::stepLeft()
{
    apply(m_session.stepDown(Direction::Left));
}

void GameWindow::stepRight()
{
    apply(m_session.stepDown(Direction::Right));
}

void GameWindow::chooseLevel(int level)
{
    apply(m_session.chooseLevel(level));
}

void GameWindow::showRules()
{
    Colours::setWindowColour(m_rulesWindow, Colours::windowColour(m_messageWindow));
    m_rulesWindow->setRulesShown(true);
    m_rulesWindow->open(); // the game goes on in rulesClosed
    m_readAloud->say(RulesWindow::spokenRules());
}

void GameWindow::rulesClosed()
{
    m_rulesWindow->setRulesShown(false);
    apply(m_session.rulesClosed());
}

void GameWindow::outcomeClosed()
{
    apply(m_session.outcomeClosed());
}

void GameWindow::quit()
{
    apply(m_session.quit());
    close();
}

void GameWindow::sayAgain()
{
    // Where the skier stands, as the board tells a screen reader.
    QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(board());
    m_readAloud->sayAgain(shown ? shown->text(QAccessible::Description) : QString());
}

void GameWindow::apply(const Change &change)
{
    if (!change.any())
        return;
    runClock(m_restartTimer, change.restartClock);
    runClock(m_blinkTimer, change.blinkClock);
    if (change.levelChanged)
        showLevel();
    paintBoard(change);
    // Shown in the same frame as the board they add up, before any message
    // can cover it.
    if (change.bestSumChanged)
        m_bestSumField->setText(Numbers::bestSum(m_session));
    if (change.pathSumChanged)
        m_pathSumField->setText(Numbers::pathSum(m_session));
    if (change.restartOfferedChanged)
        m_restartButton->setVisible(m_session.restartOffered());
    if (change.arrowsChanged)
        showArrows();
    updateActions();
    emit sessionChanged(change);
    if (change.finished != game_core::Outcome::Undecided)
        showOutcome(change.finished);
}

void GameWindow::announce(const Change &change)
{
    const QString sentence = Announcements::afterChange(m_session, change);
    // Reading aloud hears every sentence, steps included: a child follows no focus.
    m_readAloud->say(sentence);
    // A step onto the focused board is said by the disc the focus follows.
    if (change.reached && board()->hasFocus())
        return;
    m_announcer->say(sentence);
}

void GameWindow::runClock(QTimer *clock, ClockCommand command)
{
    if (command == ClockCommand::Start)
        clock->start();
    else if (command == ClockCommand::Stop)
        clock->stop();
}

void GameWindow::showLevel()
{
    const int level = m_session.level();
    if (m_levelSelector->currentIndex() != level) {
        const QSignalBlocker programsOwnChoice(m_levelSelector);
        m_levelSelector->setCurrentIndex(level);
    }
    // A screen reader names the selector after its label and leaves out the
    // level it shows: the label says both.
    m_levelLabel->setAccessibleName(
        Texts::translated(Texts::LevelIs).arg(Texts::levelName(m_session.level())));
    BoardImage *shown = board();
    BoardImage *hidden = shown == m_sixRowBoard ? m_nineRowBoard : m_sixRowBoard;
    const bool boardFocused = hidden->hasFocus();
    shown->show();
    hidden->hide();
    if (boardFocused)
        shown->setFocus(Qt::OtherFocusReason);
    m_sixRowBoard->setDiscs(shown == m_sixRowBoard ? &m_discs : nullptr);
    m_nineRowBoard->setDiscs(shown == m_nineRowBoard ? &m_discs : nullptr);
}

void GameWindow::paintBoard(const Change &change)
{
    const game_core::Puzzle &puzzle = m_session.currentPuzzle();
    const game_core::LevelRow &geometry = m_session.geometry();
    if (change.paint != BoardPaint::None) {
        // A new puzzle wipes the discs' faces; a restart wipes whole cells,
        // the marks between the discs included.
        const bool fresh = change.paint == BoardPaint::NewPuzzle;
        for (int r = 1; r <= puzzle.rowCount; ++r) {
            for (int j = 0; j <= r; ++j) {
                board()->copyFromPicture(toRect(fresh ? game_core::newPuzzleBox(geometry, j, r)
                                                      : game_core::restartBox(geometry, j, r)));
                drawNumber(j, r, Colours::Black);
            }
        }
    }
    if (change.reached)
        drawNumber(change.reached->column, change.reached->row, Colours::Red);
    if (change.paint != BoardPaint::None || change.reached)
        board()->showPainted();
}

void GameWindow::repaintBoard()
{
    const game_core::Puzzle &puzzle = m_session.currentPuzzle();
    if (!puzzle.hasPuzzle())
        return;
    for (int r = 1; r <= puzzle.rowCount; ++r) {
        for (int j = 0; j <= r; ++j)
            drawNumber(j, r, Colours::Black);
    }
    for (int r = 1; r <= puzzle.pathRow; ++r)
        drawNumber(puzzle.pathColumns[r], r, Colours::Red);
    board()->showPainted();
}

void GameWindow::drawNumber(int j, int r, const QColor &colour)
{
    board()->drawOpaqueText(
        toPoint(game_core::textOrigin(m_session.geometry(), m_session.level(), j, r)),
        Numbers::cell(m_session, j, r), m_boardFont, colour, Colours::DiscYellow);
}

void GameWindow::showArrows()
{
    const game_core::ArrowPlace &arrows = m_session.arrows();
    const bool red = arrows.pair == ArrowPair::Red;
    m_redStepLeftButton->setVisible(arrows.shown && red);
    m_redStepRightButton->setVisible(arrows.shown && red);
    m_blueStepLeftButton->setVisible(arrows.shown && !red);
    m_blueStepRightButton->setVisible(arrows.shown && !red);
    if (!arrows.shown)
        return; // hidden where they were, as the player last saw them
    for (PictureButton *left : {m_redStepLeftButton, m_blueStepLeftButton})
        m_layout.move(left, toPoint(arrows.left) - ArrowTargetCorner);
    for (PictureButton *right : {m_redStepRightButton, m_blueStepRightButton})
        m_layout.move(right, toPoint(arrows.right) - ArrowTargetCorner);
}

void GameWindow::updateActions()
{
    m_actions->action(Command::StepLeft)->setEnabled(m_session.canStep());
    m_actions->action(Command::StepRight)->setEnabled(m_session.canStep());
    m_actions->action(Command::Restart)->setEnabled(m_session.restartOffered());
}

void GameWindow::showOutcome(game_core::Outcome outcome)
{
    m_messageWindow->setText(
        Texts::translated(outcome == game_core::Outcome::Won ? Texts::Won : Texts::Lost));
    // Only spoken: the message shows the outcome alone, the board the sums.
    const QString sums = Announcements::outcomeSums(m_session);
    m_messageWindow->setSpokenDetail(sums);
    m_messageWindow->open(); // the game goes on in outcomeClosed
    // The message and the sums, as a screen reader hears the message window.
    m_readAloud->say(m_messageWindow->text() + u' ' + sums);
}

BoardImage *GameWindow::boardFor(int level) const
{
    return game_core::pictureOf(level) == game_core::BoardPicture::NineRows ? m_nineRowBoard
                                                                            : m_sixRowBoard;
}

BoardImage *GameWindow::board() const
{
    return boardFor(m_session.level());
}
