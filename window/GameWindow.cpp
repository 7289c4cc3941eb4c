// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameWindow.h"

#include "Announcements.h"
#include "BestPlayersWindow.h"
#include "BlinkingArrows.h"
#include "BoardImage.h"
#include "Boards.h"
#include "ClassroomGuard.h"
#include "Colours.h"
#include "Fonts.h"
#include "GameAccessibility.h"
#include "GameActions.h"
#include "GameControls.h"
#include "GameKeys.h"
#include "LevelSelector.h"
#include "MessagePlacement.h"
#include "MessageWindow.h"
#include "Narration.h"
#include "Numbers.h"
#include "PictureButton.h"
#include "PictureLabel.h"
#include "Pictures.h"
#include "QtGeometry.h"
#include "ReadAloud.h"
#include "RulesWindow.h"
#include "SpokenBoard.h"
#include "Texts.h"
#include "WindowTitle.h"
#include "Zoom.h"
#include "ZoomGestures.h"
#include "ZoomedLayout.h"

#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>

using game_core::Change;
using game_core::ClockCommand;
using game_core::Direction;

namespace {

void runClock(QTimer *clock, ClockCommand command)
{
    if (command == ClockCommand::Start)
        clock->start();
    else if (command == ClockCommand::Stop)
        clock->stop();
}

} // namespace

GameWindow::GameWindow()
    : m_zoom(new Zoom(this))
    , m_layout(new ZoomedLayout(this))
{
    setObjectName(QStringLiteral("gameWindow"));
    Fonts::nameApplicationFamily();
    setWindowTitle(Texts::translated(Texts::GameTitle));
    // A close box and the system menu, but no minimize or maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowIcon(Pictures::windowIcon());
    Colours::setWindowColour(this, palette().color(QPalette::Button));
    QPalette text = palette();
    text.setColor(QPalette::WindowText, Colours::Black);
    setPalette(text);
    move(240, 189);
    resize(800, 580);

    GameAccessibility::install();
    // Nothing reaches the window's children at a touch: taps become clicks
    // there, and two fingers make a pinch here.
    setAttribute(Qt::WA_AcceptTouchEvents);
    grabGesture(Qt::PinchGesture);
    m_actions = new GameActions(this);
    createControls();
    // Set after the controls are made: a sum field lays out its words in the
    // font it inherits as it is made, and would load this one for nothing.
    m_layout->setFont(this, Fonts::font(Fonts::Family::Casual, 13));
    connectActions();
    connectClocks();
    new GameKeys(*this, *m_actions);
    new ZoomGestures(*this, *m_actions);
    m_layout->follow(*m_zoom);
    createDialogs();
    updateActions();
}

GameWindow::~GameWindow()
{
    // Closed while the game they report to is still whole.
    delete m_rulesWindow;
    delete m_messageWindow;
    delete m_bestPlayersWindow;
}

void GameWindow::createControls()
{
    // Created bottom-most first: the boards, then the arrows and labels, and
    // the fields, buttons and selector above them all.
    m_boards = new Boards(m_session, this);
    for (BoardImage *board : {m_boards->other(), m_boards->inPlay()}) {
        m_layout->fill(board);
        board->setAccessibleName(Texts::translated(Texts::Mountain));
    }
    m_arrows = new BlinkingArrows(this, *m_layout);
    m_controls = std::make_unique<GameControls>(*this, *m_layout);
    // The boards come last as Tab goes round.
    setTabOrder(m_controls->levelSelector, m_boards->inPlay());
    setTabOrder(m_boards->inPlay(), m_boards->other());

    m_restartTimer = new QTimer(this);
    m_restartTimer->setObjectName(QStringLiteral("restartTimer"));
    m_restartTimer->setInterval(game_core::GameSession::RestartDelay);
    m_restartTimer->setSingleShot(true);
    m_narration = new Narration(m_session, *m_boards, this);
}

void GameWindow::connectActions()
{
    const GameActions &a = *m_actions;
    m_arrows->standFor(a.action(Command::StepLeft), a.action(Command::StepRight));
    m_controls->standFor(a);
    connect(a.action(Command::StepLeft), &QAction::triggered, this, &GameWindow::stepLeft);
    connect(a.action(Command::StepRight), &QAction::triggered, this, &GameWindow::stepRight);
    connect(a.action(Command::NewGame), &QAction::triggered, this, &GameWindow::newGame);
    connect(a.action(Command::Restart), &QAction::triggered, this, &GameWindow::restartDescent);
    connect(a.action(Command::Rules), &QAction::triggered, this, &GameWindow::showRules);
    connect(a.action(Command::Quit), &QAction::triggered, this, &GameWindow::quit);
    connect(a.action(Command::ReadAloud), &QAction::triggered, &readAloud(), &ReadAloud::toggle);
    connect(a.action(Command::SayAgain), &QAction::triggered, this, &GameWindow::sayAgain);
    connect(a.action(Command::Hint), &QAction::triggered, this,
            [this] { apply(m_session.askHint()); });
    connect(a.action(Command::Help), &QAction::triggered, this,
            [this] { apply(m_session.toggleHelp()); });
    connect(a.action(Command::Method), &QAction::triggered, this,
            [this] { apply(m_session.advanceMethod()); });
    connect(a.action(Command::ZoomIn), &QAction::triggered, m_zoom, &Zoom::zoomIn);
    connect(a.action(Command::ZoomOut), &QAction::triggered, m_zoom, &Zoom::zoomOut);
    connect(a.action(Command::ZoomReset), &QAction::triggered, m_zoom, &Zoom::reset);
    // Only when the player changed the level: choosing the one already
    // selected goes on with the descent, and the program's own selection is
    // made with the signals blocked.
    connect(m_controls->levelSelector, &QComboBox::currentIndexChanged, this,
            &GameWindow::chooseLevel);
    connect(m_boards, &Boards::tapped, this, [this](QPoint pressedAt, QPoint releasedAt) {
        stepTowards(m_session.directionOfTap(QtGeometry::toGamePoint(pressedAt),
                                             QtGeometry::toGamePoint(releasedAt)));
    });
    connect(&m_narration->spokenBoard(), &SpokenBoard::chosen, this,
            [this](int column, int row) { stepTowards(m_session.directionTo(column, row)); });
}

void GameWindow::connectClocks()
{
    connect(m_arrows, &BlinkingArrows::blinkDue, this, [this] { apply(m_session.blinkDue()); });
    connect(m_restartTimer, &QTimer::timeout, this, [this] { apply(m_session.restartDue()); });
}

void GameWindow::stepTowards(std::optional<Direction> direction)
{
    if (direction)
        m_actions->action(*direction == Direction::Left ? Command::StepLeft : Command::StepRight)
            ->trigger();
}

void GameWindow::createDialogs()
{
    m_bestPlayersWindow = new BestPlayersWindow(this);
    m_messageWindow = new MessageWindow(this);
    m_rulesWindow = new RulesWindow(this);
    m_messageWindow->followZoom(*m_zoom);
    m_messageWindow->setPlacer(
        [this](const QRect &usual) { return MessagePlacement::frame(*this, usual); });
    m_rulesWindow->followZoom(*m_zoom);
    connect(m_messageWindow, &QDialog::finished, this, &GameWindow::outcomeClosed);
    connect(m_rulesWindow, &QDialog::finished, this, &GameWindow::rulesClosed);
    // Closing either gives the keyboard back to the game window, whether or
    // not a window manager would.
    connect(m_messageWindow, &QDialog::finished, this, &QWidget::activateWindow);
    connect(m_rulesWindow, &QDialog::finished, this, &QWidget::activateWindow);
}

ReadAloud &GameWindow::readAloud() const
{
    return m_narration->readAloud();
}

void GameWindow::showEvent(QShowEvent *event)
{
    // Only the first showing sets the game up; coming back from a dialog or
    // another application must not.
    if (!m_shownOnce) {
        m_shownOnce = true;
        Colours::setWindowColour(m_messageWindow, Colours::DialogBlue);
        Colours::setWindowColour(m_bestPlayersWindow, Colours::DialogBlue);
        m_arrows->show(m_session.arrows());
        showLevel();
    }
    QWidget::showEvent(event);
}

void GameWindow::requestZoom(const appearance::ZoomRequest &request)
{
    m_zoom->request(request, size());
}

void GameWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_zoom->areaChanged(size());
}

void GameWindow::newGame()
{
    // Focused first, so that a screen reader says the deal after the board's name.
    m_boards->inPlay()->setFocus(Qt::OtherFocusReason);
    apply(m_session.newGame());
}

void GameWindow::startWith(const game_core::PuzzleCode &code)
{
    m_boards->inPlay()->setFocus(Qt::OtherFocusReason);
    apply(m_session.startWith(code));
}

void GameWindow::startWithHelp()
{
    m_session.setHelp(true);
    showHelpButtons();
}

void GameWindow::tellNote(const QString &sentence)
{
    m_noteKept = true;
    m_controls->showHelpNote(sentence);
    m_narration->tellNote(sentence);
}

void GameWindow::placeControl(QWidget *control, const QRect &natural)
{
    m_layout->place(control, natural);
}

void GameWindow::startAtLevel(int level, bool kept)
{
    apply(m_session.askLevel(level, kept));
    m_controls->levelSelector->setEnabled(!m_session.levelKept());
}

void GameWindow::keepForClassroom()
{
    m_classroom = new ClassroomGuard(*this, *m_controls->quitButton);
    m_classroom->setObjectName(QStringLiteral("classroomGuard"));
    connect(m_classroom, &ClassroomGuard::told, this, [this](const QString &sentence) {
        m_controls->showHelpNote(sentence);
        m_narration->say(sentence);
    });
    connect(m_classroom, &ClassroomGuard::granted, this, &GameWindow::quit);
    // A screen reader user learns it before pressing.
    PictureButton *quit = m_controls->quitButton;
    quit->setAccessibleDescription(Announcements::quitHold(game_core::QuitHold::Event::TooShort) +
                                   QLatin1Char(' ') + quit->accessibleDescription());
}

void GameWindow::closeEvent(QCloseEvent *event)
{
    if (m_classroom && !m_classroom->mayClose()) {
        event->ignore();
        m_classroom->refuse();
        return;
    }
    QWidget::closeEvent(event);
}

void GameWindow::showHelpButtons()
{
    // Hidden with the keyboard on it, a help button gives the keys back to
    // the board, not on along the Tab order to the level selector, where
    // Down deals a puzzle of another level.
    if (!m_session.helpOn() &&
        (m_controls->hintButton->hasFocus() || m_controls->methodButton->hasFocus()))
        m_boards->inPlay()->setFocus(Qt::OtherFocusReason);
    // Hidden, they are out of the keyboard's way as well: without help the
    // Tab order is the game's own.
    m_controls->showHelpButtons(m_session.helpOn());
    m_controls->showKeys(m_session.helpOn());
}

void GameWindow::showHelpNote(const Change &change)
{
    // Why no hint came stays until the descent, the board or help moves on;
    // the arrows' blinking leaves it.
    if (m_noteKept && change.paint != game_core::BoardPaint::NewPuzzle &&
        change.hintWithheld == game_core::HintWithheld::No && !change.methodChanged)
        return;
    m_noteKept = false;
    const std::optional<game_core::Method> &method = m_session.method();
    if (change.hintWithheld != game_core::HintWithheld::No)
        m_controls->showHelpNote(Announcements::hintWithheld(change));
    else if (change.methodChanged && method && method->rowsShown() == 1 && !method->found())
        // The method's rule stays in sight while its rows go up.
        m_controls->showHelpNote(Announcements::methodRule());
    else if (change.methodChanged && !method)
        m_controls->showHelpNote({});
    else if (change.paint != game_core::BoardPaint::None || change.reached || change.hintChanged ||
             change.helpChanged || change.finished != game_core::Outcome::Undecided)
        m_controls->showHelpNote({});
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
    m_rulesWindow->setKeyLines(
        m_session.helpOn() ? GameActions::keyLines({m_classroom != nullptr, m_session.levelKept()})
                           : QStringList());
    m_rulesWindow->setRulesShown(true);
    m_rulesWindow->open(); // the game goes on in rulesClosed
    m_narration->tellRules(m_rulesWindow->spokenRulesShown());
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
    // In a classroom the hold decides, and calls again once it is long enough.
    if (m_classroom && !m_classroom->mayClose())
        return;
    apply(m_session.quit());
    close();
}

void GameWindow::sayAgain()
{
    m_narration->sayAgain();
}

void GameWindow::apply(const Change &change)
{
    if (!change.any())
        return;
    runClock(m_restartTimer, change.restartClock);
    m_arrows->runClock(change.blinkClock);
    if (change.levelChanged)
        showLevel();
    m_boards->show(change);
    if (change.paint == game_core::BoardPaint::NewPuzzle)
        showPuzzleCode();
    // Shown in the same frame as the board they add up, before any message
    // can cover it.
    if (change.bestSumChanged)
        m_controls->bestSumField->setText(Numbers::bestSum(m_session));
    if (change.pathSumChanged)
        m_controls->pathSumField->setText(Numbers::pathSum(m_session));
    if (change.restartOfferedChanged)
        m_controls->restartButton->setVisible(m_session.restartOffered());
    if (change.arrowsChanged)
        m_arrows->show(m_session.arrows());
    if (change.helpChanged)
        showHelpButtons();
    showHelpNote(change);
    updateActions();
    if (change.finished != game_core::Outcome::Undecided)
        showOutcome(change.finished);
    m_narration->tell(change);
    emit applied(m_session, change);
}

void GameWindow::showLevel()
{
    const int level = m_session.level();
    if (m_controls->levelSelector->currentIndex() != level) {
        const QSignalBlocker programsOwnChoice(m_controls->levelSelector);
        m_controls->levelSelector->setCurrentIndex(level);
    }
    m_controls->levelLabel->setAccessibleName(Announcements::levelShown(m_session));
}

void GameWindow::showPuzzleCode()
{
    setWindowTitle(WindowTitle::of(m_session));
    const std::optional<game_core::PuzzleCode> &code = m_session.puzzleCode();
    m_controls->showCode(
        code ? Texts::translated(Texts::CodeOnGame).arg(QString::fromStdString(code->text()))
             : QString(),
        Announcements::puzzleCode(m_session));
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
    // Only spoken: the message shows the outcome alone, the board the sums
    // and, after a loss with help on, the best way.
    m_messageWindow->setSpokenDetail(Announcements::outcomeDetail(m_session));
    m_messageWindow->open(); // the game goes on in outcomeClosed
}
