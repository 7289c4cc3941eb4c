// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameWindow.h"

#include "Announcements.h"
#include "BestPlayersWindow.h"
#include "BlinkingArrows.h"
#include "BoardImage.h"
#include "Boards.h"
#include "Colours.h"
#include "Fonts.h"
#include "GameAccessibility.h"
#include "GameActions.h"
#include "GameKeys.h"
#include "LevelSelector.h"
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
#include <QFontMetrics>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>

using game_core::Change;
using game_core::ClockCommand;
using game_core::Direction;

namespace {

template<typename Control>
Control *named(Control *control, const char *name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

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
    setWindowTitle(Texts::translated(Texts::GameTitle));
    // A close box and the system menu, but no minimize or maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowIcon(Pictures::windowIcon());
    Colours::setWindowColour(this, palette().color(QPalette::Button));
    QPalette text = palette();
    text.setColor(QPalette::WindowText, Colours::Black);
    setPalette(text);
    m_layout->setFont(this, Fonts::font(Fonts::Family::Casual, 13));
    move(240, 189);
    resize(800, 580);

    GameAccessibility::install();
    // Nothing reaches the window's children at a touch: taps become clicks
    // there, and two fingers make a pinch here.
    setAttribute(Qt::WA_AcceptTouchEvents);
    grabGesture(Qt::PinchGesture);
    m_actions = new GameActions(this);
    createControls();
    connectActions();
    connectClocks();
    new GameKeys(*this, *m_actions);
    new ZoomGestures(*this, *m_actions);
    m_layout->follow(*m_zoom);
    connect(m_layout, &ZoomedLayout::applied, this, &GameWindow::zoomChanged);
    updateActions();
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
    createLabels();
    createFields();
    createButtons();
    createSelector();
    placeForTheirWords();
    orderTabs();

    m_restartTimer = named(new QTimer(this), "restartTimer");
    m_restartTimer->setInterval(game_core::GameSession::RestartDelay);
    m_restartTimer->setSingleShot(true);
    m_narration = new Narration(m_session, *m_boards, this);
}

void GameWindow::createLabels()
{
    const auto label = [this](const char *name, QPoint at, Pictures::Label picture,
                              Texts::Text spoken) {
        auto *created = named(new PictureLabel(picture, this), name);
        m_layout->place(created, QRect(at, Pictures::labelSize(picture)));
        created->setAccessibleName(Texts::translated(spoken));
        return created;
    };
    m_yourSumLabel = label("yourSumLabel", {0, 40}, Pictures::Label::YourSum, Texts::YourSum);
    m_bestSumLabel = label("bestSumLabel", {2, 0}, Pictures::Label::BestSum, Texts::BestSum);
    m_levelLabel = label("levelLabel", {536, 0}, Pictures::Label::Level, Texts::Level);
}

void GameWindow::createFields()
{
    const auto field = [this](const char *name, const QRect &geometry, Texts::Text spoken) {
        auto *created = named(new QLineEdit(QStringLiteral("0"), this), name);
        m_layout->place(created, geometry);
        created->setReadOnly(true);
        // Shown, never typed into: no text cursor, and the arrow keys stay the game's.
        created->setFocusPolicy(Qt::NoFocus);
        m_layout->setFont(created, Fonts::font(Fonts::Family::Casual, 19));
        created->setAccessibleName(Texts::translated(spoken));
        QPalette palette = created->palette();
        palette.setColor(QPalette::Text, Colours::Black);
        created->setPalette(palette);
        return created;
    };
    m_bestSumField = field("bestSumField", {238, 0, 60, 32}, Texts::BestSum);
    m_pathSumField = field("pathSumField", {238, 40, 60, 34}, Texts::YourSum);
    // The label pictures label the fields to their right.
    m_bestSumLabel->setBuddy(m_bestSumField);
    m_yourSumLabel->setBuddy(m_pathSumField);
}

void GameWindow::createButtons()
{
    const auto button = [this](const char *name, QPoint at, Pictures::Button picture) {
        const QSize size = Pictures::buttonSize(picture);
        auto *created = named(
            new PictureButton(
                size, [picture](qreal ratio) { return Pictures::button(picture, ratio); }, this),
            name);
        m_layout->place(created, QRect(at, size));
        created->setFocusPolicy(Qt::StrongFocus);
        return created;
    };
    m_newGameButton = button("newGameButton", {566, 123}, Pictures::Button::Start);
    m_rulesButton = button("rulesButton", {641, 74}, Pictures::Button::Rules);
    m_quitButton = button("quitButton", {632, 232}, Pictures::Button::Quit);
    m_restartButton = button("restartButton", {566, 173}, Pictures::Button::Restart);
    m_restartButton->hide();
    // Under QUITTER, where nothing else lies; shown only while help is on.
    m_hintButton = button("hintButton", {632, 282}, Pictures::Button::Hint);
    m_hintButton->setFocusPolicy(Qt::NoFocus);
    m_hintButton->hide();
}

void GameWindow::createSelector()
{
    m_levelSelector = named(new LevelSelector(this), "levelSelector");
    m_layout->place(m_levelSelector, {640, 0, 145, 32});
    m_layout->setFont(m_levelSelector, Fonts::font(Fonts::Family::Sans, 21));
    m_levelSelector->setAccessibleName(Texts::translated(Texts::Level));
    for (int level = 0; level < game_core::LevelCount; ++level)
        m_levelSelector->addLevel(Texts::levelName(level));
    m_levelSelector->setCurrentIndex(-1);
    // On Linux a selector's own accessible name is its current item; its
    // label says what it chooses.
    m_levelLabel->setBuddy(m_levelSelector);
}

void GameWindow::orderTabs()
{
    QWidget *const order[] = {
        m_bestSumField,  m_pathSumField, m_newGameButton, m_rulesButton,      m_quitButton,
        m_restartButton, m_hintButton,   m_levelSelector, m_boards->inPlay(), m_boards->other()};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    m_newGameButton->setFocus();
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
    const auto natural = [this](const QWidget *control) { return m_layout->natural(control); };
    for (PictureButton *button :
         {m_newGameButton, m_rulesButton, m_quitButton, m_restartButton, m_hintButton})
        m_layout->move(button, {RightEdge - natural(button).width(), natural(button).y()});

    const QFontMetrics metrics(Fonts::font(Fonts::Family::Sans, 21));
    int widest = 0;
    for (int level = 0; level < m_levelSelector->count(); ++level)
        widest = std::max(widest, metrics.horizontalAdvance(m_levelSelector->itemText(level)));
    // Room for the drop-down arrow and the frame beside the longest name.
    const int selectorWidth = std::max(145, widest + 44);
    m_layout->place(m_levelSelector, {RightEdge - selectorWidth, 0, selectorWidth, 32});
    m_layout->move(m_levelLabel,
                   {natural(m_levelSelector).x() - 3 - natural(m_levelLabel).width(), 0});

    const int fieldsLeft =
        std::max(natural(m_bestSumLabel).right(), natural(m_yourSumLabel).right()) + 1 + Gap;
    for (QLineEdit *field : {m_bestSumField, m_pathSumField})
        m_layout->move(field, {std::max(238, fieldsLeft), natural(field).y()});
}

void GameWindow::connectActions()
{
    const GameActions &a = *m_actions;
    m_arrows->standFor(a.action(Command::StepLeft), a.action(Command::StepRight));
    m_newGameButton->standFor(a.action(Command::NewGame));
    m_rulesButton->standFor(a.action(Command::Rules));
    m_quitButton->standFor(a.action(Command::Quit));
    m_restartButton->standFor(a.action(Command::Restart));
    m_hintButton->standFor(a.action(Command::Hint));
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
    connect(a.action(Command::ZoomIn), &QAction::triggered, m_zoom, &Zoom::zoomIn);
    connect(a.action(Command::ZoomOut), &QAction::triggered, m_zoom, &Zoom::zoomOut);
    connect(a.action(Command::ZoomReset), &QAction::triggered, m_zoom, &Zoom::reset);
    // Only when the player changed the level: choosing the one already
    // selected goes on with the descent, and the program's own selection is
    // made with the signals blocked.
    connect(m_levelSelector, &QComboBox::currentIndexChanged, this, &GameWindow::chooseLevel);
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

ReadAloud &GameWindow::readAloud() const
{
    return m_narration->readAloud();
}

void GameWindow::showEvent(QShowEvent *event)
{
    // Only the first showing sets the game up; coming back from a dialog or
    // another application must not.
    if (!m_shownOnce) {
        Q_ASSERT_X(m_messageWindow && m_rulesWindow && m_bestPlayersWindow, "GameWindow",
                   "shown before its dialogs exist");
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
    showHintButton();
}

void GameWindow::showHintButton()
{
    // Hidden, it is out of the keyboard's way as well: without help the
    // Tab order is the game's own.
    m_hintButton->setFocusPolicy(m_session.helpOn() ? Qt::StrongFocus : Qt::NoFocus);
    m_hintButton->setVisible(m_session.helpOn());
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
    m_narration->tellRules(RulesWindow::spokenRules());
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
        setWindowTitle(WindowTitle::of(m_session));
    // Shown in the same frame as the board they add up, before any message
    // can cover it.
    if (change.bestSumChanged)
        m_bestSumField->setText(Numbers::bestSum(m_session));
    if (change.pathSumChanged)
        m_pathSumField->setText(Numbers::pathSum(m_session));
    if (change.restartOfferedChanged)
        m_restartButton->setVisible(m_session.restartOffered());
    if (change.arrowsChanged)
        m_arrows->show(m_session.arrows());
    if (change.helpChanged)
        showHintButton();
    updateActions();
    m_narration->tell(change);
    if (change.finished != game_core::Outcome::Undecided)
        showOutcome(change.finished);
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
    m_levelLabel->setAccessibleName(Texts::translated(Texts::LevelIs).arg(Texts::levelName(level)));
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
    m_narration->tellOutcome(outcome);
}
