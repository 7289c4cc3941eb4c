// SPDX-License-Identifier: GPL-3.0-or-later
#include "BestDescent.h"
#include "GameFixture.h"
#include "Numbers.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using game_core::Direction;

namespace {

// Drives the real game windows through mouse, keyboard and accessibility actions, then checks what
// Qt's accessibility framework exposes. Two kinds of evidence are used: interfaces queried on
// demand for names, roles, values and descriptions, and update events collected by listen() into
// the shared list heard. The Accessibility fixture installs that listener before the game is
// built, and Spoken adds helpers for sentences and focus. Tests that count events must empty heard
// just before the action under test, and wait for the event loop where the board reports its
// changes late.
constexpr Direction L = Direction::Left;
constexpr Direction R = Direction::Right;

// What assistive technology was told, as the platform bridge would hear it.
struct Heard
{
    // Kept for comparison by address only; the tests never dereference it, so an entry may outlive
    // its object.
    QObject *object;
    QAccessible::Event type;
    // Index of the child the event concerns, or -1 when it concerns the object itself. Disc 0 is a
    // real child, so tests for "some disc" must use child >= 0.
    int child;
};

// At namespace scope because Qt takes a plain function pointer as update handler, which can carry
// no fixture pointer. It therefore outlives each test, and SetUp() empties it.
std::vector<Heard> heard;

void listen(QAccessibleEvent *event)
{
    // The fields are copied out so that no pointer to the event is kept after the handler returns.
    heard.push_back({event->object(), event->type(), event->child()});
}

// The interface belongs to Qt's accessibility cache: callers must not delete it. It is null for an
// object Qt has no interface for, which the tests check where they go on to use it.
QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString nameOf(QObject *object)
{
    // A missing interface gives an empty name, so a check for a non-empty name fails on it instead
    // of crashing.
    QAccessibleInterface *iface = accessible(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// What a screen reader announces a control as: the control that labels it,
// if any, else its own name. On Linux Qt names a selector after its current
// item and relies on its label for what it is.
QString labelOf(QAccessibleInterface *iface)
{
    // Each relation is a pair of interface and relation kind, hence first().first below: the first
    // labelling control. "bestSumField", for example, is announced as "Meilleure somme".
    const auto labels = iface->relations(QAccessible::Label);
    return labels.isEmpty() ? iface->text(QAccessible::Name)
                            : labels.first().first->text(QAccessible::Name);
}

} // namespace

// The windows as a screen reader finds them: accessibility switched on as an
// assistive technology would switch it on, and every update that would go to
// the platform bridge heard instead.
class Accessibility : public GameFixture
{
protected:
    void SetUp() override
    {
        // Events of an earlier test in the same process would otherwise be counted in this one.
        heard.clear();
        // Listener and activation both come before GameFixture::SetUp(), so that updates raised
        // while the fixture sets itself up are heard too.
        previousHandler = QAccessible::installUpdateHandler(listen);
        platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        ASSERT_NE(platform, nullptr);
        platform->setActive(true);
        // Without it no update reaches anyone and the tests would prove nothing.
        ASSERT_TRUE(QAccessible::isActive());
        // Reached only if the assertions above hold, since a failed ASSERT returns from SetUp() at
        // once.
        GameFixture::SetUp();
    }

    void TearDown() override
    {
        // Undoes SetUp() in reverse: the fixture goes first, while the listener is still in place,
        // then accessibility is switched off and the former handler put back.
        GameFixture::TearDown();
        // GoogleTest calls TearDown() even after a fatal failure in SetUp(), so platform can still
        // be null here.
        if (platform)
            platform->setActive(false);
        QAccessible::installUpdateHandler(previousHandler);
    }

    // Takes the object name of either board, "sixRowBoard" or "nineRowBoard", whether or not it is
    // the one in play.
    QAccessibleInterface *boardOf(const char *name) const { return accessible(board(name)); }

    // Names of the discs, row by row, as a screen reader reads them.
    static std::vector<std::vector<QString>> discNames(QAccessibleInterface *board)
    {
        // Cuts the board's flat list of children into rows, row r having r + 1 discs. Disc j of
        // row r thus has index (r - 1)(r + 2) / 2 + j: place 2 of row 3 is 2 * 5 / 2 + 2 = 7. The
        // tests' disc numbers all follow this rule.
        std::vector<std::vector<QString>> rows;
        int index = 0;
        // Both loops stop at childCount(). A board without discs gives no rows, and a number of
        // discs that fills no whole row leaves a short last row, which then differs from
        // dealtNames().
        for (int r = 1; index < board->childCount(); ++r) {
            rows.emplace_back();
            for (int j = 0; j <= r && index < board->childCount(); ++j, ++index)
                rows.back().push_back(board->child(index)->text(QAccessible::Name));
        }
        return rows;
    }

    // The expected counterpart of discNames(), built from the puzzle alone in the same row shape
    // so that the two compare directly. Cells are indexed column first, then row, and rows count
    // from 1.
    static std::vector<std::vector<QString>> dealtNames(const game_core::Puzzle &puzzle, int level)
    {
        std::vector<std::vector<QString>> rows;
        for (int r = 1; r <= puzzle.rowCount; ++r) {
            rows.emplace_back();
            for (int j = 0; j <= r; ++j)
                rows.back().push_back(
                    Numbers::written(puzzle.cells[j][r], game_core::valuesOf(level)));
        }
        return rows;
    }

    // Looks through everything heard since the last clear(). With child left at -1 it matches only
    // an event about the object itself, not one about any of its children.
    bool wasHeard(QObject *object, QAccessible::Event type, int child = -1) const
    {
        for (const Heard &h : heard) {
            if (h.object == object && h.type == type && h.child == child)
                return true;
        }
        return false;
    }

    // Either kind of text event on the sum field counts as the new sum being told.
    bool sumTold() const
    {
        for (const Heard &h : heard) {
            if (h.object == control("pathSumField") &&
                (h.type == QAccessible::TextUpdated || h.type == QAccessible::TextInserted))
                return true;
        }
        return false;
    }

    // What installUpdateHandler() returned, possibly null; TearDown() gives it back so the
    // listener does not stay installed after the test.
    QAccessible::UpdateHandler previousHandler = nullptr;
    // Null until SetUp() has found the platform's accessibility support.
    QPlatformAccessibility *platform = nullptr;
};

// Every control of every window has a name, read through Qt's accessibility
// framework as the platform bridge reads it.
TEST_F(Accessibility, EveryControlOfEveryWindowHasAName)
{
    loseADescent(); // the message has its line of text
    // Each window as the player meets it: the rules and the best players make
    // their controls when they are first shown.
    for (QWidget *shown :
         {static_cast<QWidget *>(rulesWindow), static_cast<QWidget *>(bestPlayersWindow)}) {
        shown->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
    }
    // The game window is held by the fixture's smart pointer, hence get(); the others are plain
    // pointers.
    const std::vector<QWidget *> windows = {game.get(), bestPlayersWindow, messageWindow,
                                            rulesWindow};
    for (QWidget *window : windows) {
        QAccessibleInterface *iface = accessible(window);
        ASSERT_NE(iface, nullptr);
        EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty())
            << window->objectName().toStdString();
        // Direct children only: the inner parts of a composite control are not controls of the
        // window and need no name here.
        const QList<QWidget *> controls =
            window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        int named = 0;
        for (QWidget *control : controls) {
            // A dialog can be a child of another window in Qt's object tree; it is not one of that
            // window's controls.
            if (control->isWindow())
                continue;
            EXPECT_FALSE(nameOf(control).isEmpty())
                << window->objectName().toStdString() << " / " << control->metaObject()->className()
                << " " << control->objectName().toStdString();
            ++named;
        }
        // Without this, a window whose children were not found would pass the loop above with
        // nothing checked.
        EXPECT_GT(named, 0) << window->objectName().toStdString();
    }
}

// One control of one window, found by the two object names, with the UTF-8 text and the role it
// must be announced with.
struct NameCase
{
    const char *window;
    const char *control;
    const char *name;
    QAccessible::Role role;

    // GoogleTest finds this by argument-dependent lookup and prints a failing case as, say,
    // "gameWindow/quitButton" instead of raw bytes.
    friend void PrintTo(const NameCase &c, std::ostream *os)
    {
        *os << c.window << "/" << c.control;
    }
};

// Gives the Accessibility fixture a NameCase parameter; each case runs as a test with its own
// set-up and tear-down.
class Names : public Accessibility, public testing::WithParamInterface<NameCase>
{
};

TEST_P(Names, AreFrenchAndSayWhatTheControlIs)
{
    const NameCase &c = GetParam();
    QWidget *window = nullptr;
    for (QWidget *w : {static_cast<QWidget *>(game.get()), static_cast<QWidget *>(messageWindow),
                       static_cast<QWidget *>(rulesWindow)}) {
        // A window name in the table that matches none of the three leaves window null, so a
        // misspelt case fails instead of being skipped.
        if (w->objectName() == QLatin1String(c.window))
            window = w;
    }
    ASSERT_NE(window, nullptr);
    // A dialog makes its controls when it is first shown, as the player meets them.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto *widget = window->findChild<QWidget *>(QLatin1String(c.control));
    ASSERT_NE(widget, nullptr);
    QAccessibleInterface *iface = accessible(widget);
    ASSERT_NE(iface, nullptr);
    // labelOf() rather than nameOf(), because fields and the level selector are announced by their
    // label. The table's text is UTF-8 and must be decoded before comparing.
    EXPECT_EQ(labelOf(iface), QString::fromUtf8(c.name));
    EXPECT_EQ(iface->role(), c.role);
}

// The red and blue arrows of one side share a name, as do the two boards: colour and size are not
// announced. A label and the field it labels appear with the same text but different roles.
const NameCase NameCases[] = {
    {"gameWindow", "redStepLeftButton", "Descendre à gauche", QAccessible::Button},
    {"gameWindow", "blueStepLeftButton", "Descendre à gauche", QAccessible::Button},
    {"gameWindow", "redStepRightButton", "Descendre à droite", QAccessible::Button},
    {"gameWindow", "blueStepRightButton", "Descendre à droite", QAccessible::Button},
    {"gameWindow", "newGameButton", "Commencer", QAccessible::Button},
    {"gameWindow", "restartButton", "Recommencer", QAccessible::Button},
    {"gameWindow", "rulesButton", "Règles", QAccessible::Button},
    {"gameWindow", "quitButton", "Quitter", QAccessible::Button},
    {"gameWindow", "bestSumField", "Meilleure somme", QAccessible::EditableText},
    {"gameWindow", "pathSumField", "Votre somme", QAccessible::EditableText},
    // The level is said with the selector's label: a screen reader leaves
    // out the selector's own name, its current item.
    {"gameWindow", "levelSelector", "Niveau : Débutant", QAccessible::ComboBox},
    {"gameWindow", "bestSumLabel", "Meilleure somme", QAccessible::Graphic},
    {"gameWindow", "yourSumLabel", "Votre somme", QAccessible::Graphic},
    {"gameWindow", "levelLabel", "Niveau : Débutant", QAccessible::Graphic},
    {"gameWindow", "sixRowBoard", "Montagne", QAccessible::List},
    {"gameWindow", "nineRowBoard", "Montagne", QAccessible::List},
    {"messageWindow", "okButton", "OK", QAccessible::Button},
    {"rulesWindow", "rulesPane", "Règles du jeu", QAccessible::EditableText},
    {"rulesWindow", "okButton", "OK", QAccessible::Button},
};

INSTANTIATE_TEST_SUITE_P(Accessibility, Names, testing::ValuesIn(NameCases));

TEST_F(Accessibility, TheSumsReadTheirValueAndTheSelectorItsLevel)
{
    // These figures rest on the first deal at the starting level being the same in every run: one
    // step right reaches the 8, and the best sum is 37.
    click(control("newGameButton"));
    clickArrow(R);
    EXPECT_EQ(accessible(control("bestSumField"))->text(QAccessible::Value), "37");
    EXPECT_EQ(accessible(control("pathSumField"))->text(QAccessible::Value), "8");
    EXPECT_EQ(accessible(control("levelSelector"))->text(QAccessible::Value), "Débutant");
}

TEST_F(Accessibility, TheKeysAreSaidAfterTheButtonsNames)
{
    // The shortcut is in the description, which is separate from the name, so the names checked in
    // NameCases stay free of it.
    EXPECT_EQ(accessible(control("newGameButton"))->text(QAccessible::Description),
              "Touche : Ctrl+N ou F2");
    EXPECT_EQ(accessible(control("blueStepLeftButton"))->text(QAccessible::Description),
              "Touche : flèche gauche");
}

TEST_F(Accessibility, TheBoardHasNoDiscsBeforeTheFirstPuzzle)
{
    // Until a puzzle is dealt there is nothing to list: the board has no children at all rather
    // than children with empty names, and its description says so.
    EXPECT_EQ(boardOf("sixRowBoard")->childCount(), 0);
    EXPECT_EQ(boardOf("sixRowBoard")->text(QAccessible::Description), "Pas encore de nombres");
}

// The parameter is an index into game_core::LevelTable, from 0 to 2.
class BoardOfEachLevel : public Accessibility, public testing::WithParamInterface<int>
{
};

TEST_P(BoardOfEachLevel, ReadsTheDealtNumbersOnlyOnTheBoardInPlay)
{
    const int level = GetParam();
    // Level 0 is already selected at the start, so its deal comes from the button; choosing one of
    // the other levels deals by itself.
    if (level == 0)
        click(control("newGameButton"));
    else
        chooseLevel(level);
    // A fresh Puzzle dealt once must give the same numbers as the game's own first deal. That
    // holds only while the game has dealt a single time, so no other deal may be added before
    // this.
    game_core::Puzzle expected;
    expected.newPuzzle(level, game_core::LevelTable[level].rowCount);

    // Level 1 alone uses the nine-row board; levels 0 and 2 share the six-row one. The board set
    // aside must list no discs, or a reader would find two mountains.
    const char *inPlay = level == 1 ? "nineRowBoard" : "sixRowBoard";
    const char *aside = level == 1 ? "sixRowBoard" : "nineRowBoard";
    EXPECT_EQ(discNames(boardOf(inPlay)), dealtNames(expected, level));
    EXPECT_EQ(boardOf(aside)->childCount(), 0);
    EXPECT_EQ(boardOf(inPlay)->text(QAccessible::Description), "Le glaveur est au sommet");
}

INSTANTIATE_TEST_SUITE_P(Accessibility, BoardOfEachLevel, testing::Values(0, 1, 2));

TEST_F(Accessibility, TheDiscsTellTheDescentSoFar)
{
    click(control("newGameButton"));
    // Right, right, left from the summit leads through discs 1, 4 and 7, for a sum of 8 + 7 + 4 =
    // 19.
    for (Direction d : {R, R, L})
        clickArrow(d);
    QAccessibleInterface *board = boardOf("sixRowBoard");
    // Rows 1 to 6 hold 2 + 3 + 4 + 5 + 6 + 7 = 27 discs. The fixed indices below depend on it.
    ASSERT_EQ(board->childCount(), 27);

    // Reached: (1, 1) "8", (2, 2) "7", (2, 3) "4", where the skier stands.
    const std::vector<std::pair<int, const char *>> described = {
        {0, "Rangée 1, place 1 sur 2"},
        {1, "Rangée 1, place 2 sur 2, sur la descente"},
        {4, "Rangée 2, place 3 sur 3, sur la descente"},
        {3, "Rangée 2, place 2 sur 3"},
        // The skier's disc says what the child needs next: the sum so far
        // and the numbers below, (2, 4) and (3, 4).
        {7, "Rangée 3, place 3 sur 4, sur la descente, le glaveur est ici. Votre somme 19. "
            "En bas à gauche 1, à droite 8."},
        {8, "Rangée 3, place 4 sur 4"},
        // One step takes him to either disc below him, and to no other.
        {11, "Rangée 4, place 3 sur 5, on peut y aller"},
        {12, "Rangée 4, place 4 sur 5, on peut y aller"},
        {10, "Rangée 4, place 2 sur 5"},
        {13, "Rangée 4, place 5 sur 5"},
        {26, "Rangée 6, place 7 sur 7"},
    };
    for (const auto &[index, description] : described) {
        EXPECT_EQ(board->child(index)->text(QAccessible::Description),
                  QString::fromUtf8(description))
            << "disc " << index;
    }
    EXPECT_EQ(board->child(7)->text(QAccessible::Name), "4");
    EXPECT_EQ(board->text(QAccessible::Description), "Le glaveur est sur le 4, rangée 3");

    // Counts over the whole board, since the list above covers only some discs: exactly the three
    // reached ones may mention the descent.
    int onDescent = 0;
    for (int index = 0; index < board->childCount(); ++index)
        onDescent += board->child(index)->text(QAccessible::Description).contains("descente");
    EXPECT_EQ(onDescent, 3);

    // Restarting keeps the numbers but clears the path. The same interfaces are read again, so
    // their descriptions must follow the game's state and not be fixed when created.
    click(control("restartButton"));
    EXPECT_EQ(board->child(7)->text(QAccessible::Description), "Rangée 3, place 3 sur 4");
    EXPECT_EQ(board->text(QAccessible::Description), "Le glaveur est au sommet");
}

TEST_F(Accessibility, EachDiscLiesOnItsDiscOfThePicture)
{
    click(control("newGameButton"));
    QAccessibleInterface *board = boardOf("sixRowBoard");
    const QRect boardRect = board->rect();
    for (int index = 0; index < board->childCount(); ++index) {
        QAccessibleInterface *disc = board->child(index);
        const QRect rect = disc->rect();
        EXPECT_TRUE(boardRect.contains(rect)) << "disc " << index;
        // Both rect() and childAt() work in screen coordinates, so the centre can be passed
        // straight back. The comparison is by pointer: child() and childAt() must hand out the
        // same interface for the same disc.
        EXPECT_EQ(board->childAt(rect.center().x(), rect.center().y()), disc) << "disc " << index;
        EXPECT_EQ(board->indexOfChild(disc), index);
        EXPECT_EQ(disc->parent(), board);
        EXPECT_EQ(disc->role(), QAccessible::ListItem);
    }
    // The first disc of the first row is drawn round the cell at
    // (originX - stepX / 2, originY + stepY), 14 px left of it and 5 above.
    EXPECT_EQ(board->child(0)->rect(),
              QRect(game->mapToGlobal(QPoint(380 - 58 - 14, 24 + 79 - 5)), QSize(58, 46)));
}

TEST_F(Accessibility, AStepTellsTheNewSumAndTheReachedDisc)
{
    click(control("newGameButton"));
    // Lets the updates still pending from the deal arrive before the list is emptied; otherwise
    // they could be mistaken for those of the step.
    QTest::qWait(0);
    heard.clear();
    clickArrow(R);
    EXPECT_TRUE(sumTold()) << "the sum field tells its new text";
    // Once the handler is done, the board tells which disc changed and where the skier is.
    ASSERT_TRUE(waitUntil(
        [this] { return wasHeard(board("sixRowBoard"), QAccessible::DescriptionChanged, 1); }));
    // Child -1 is the board itself, whose own description names the skier's place and so changes
    // with every step.
    EXPECT_TRUE(wasHeard(board("sixRowBoard"), QAccessible::DescriptionChanged, -1));
    // The discs one step now reaches, and the one it no longer does, changed;
    // a disc neither reached nor reachable did not.
    for (int disc : {0, 3, 4})
        EXPECT_TRUE(wasHeard(board("sixRowBoard"), QAccessible::DescriptionChanged, disc)) << disc;
    EXPECT_FALSE(wasHeard(board("sixRowBoard"), QAccessible::DescriptionChanged, 2))
        << "the disc left aside did not change";
}

// Discs offer a press action as a way to play without arrows. The list of actions must agree with
// what doAction() really does, so both are tested.
TEST_F(Accessibility, OnlyTheTwoDiscsBelowTheSkierOfferTheStepThere)
{
    click(control("newGameButton"));
    clickArrow(R);
    QAccessibleInterface *board = boardOf("sixRowBoard");
    // The skier on (1, 1): (1, 2) and (2, 2), discs 3 and 4, are one step away.
    for (int index = 0; index < board->childCount(); ++index) {
        QAccessibleActionInterface *actions = board->child(index)->actionInterface();
        ASSERT_NE(actions, nullptr) << "disc " << index;
        const bool reachable = index == 3 || index == 4;
        EXPECT_EQ(actions->actionNames(),
                  reachable ? QStringList{QAccessibleActionInterface::pressAction()}
                            : QStringList())
            << "disc " << index;
    }
    // Disc 4 is fetched before the step and pressed later; it must still act on the state of the
    // game at the moment of pressing.
    QAccessibleActionInterface *right = board->child(4)->actionInterface();
    const QString press = QAccessibleActionInterface::pressAction();
    EXPECT_EQ(right->localizedActionName(press), "Aller ici");
    EXPECT_EQ(right->localizedActionDescription(press), "Aller ici");

    // Pressing a disc out of reach does nothing; pressing one in reach steps there.
    board->child(5)->actionInterface()->doAction(press);
    // Disc 1 is the skier's own, and disc 5, pressed just before, lies two rows below him. The row
    // must still be 1 after both.
    board->child(1)->actionInterface()->doAction(press);
    EXPECT_EQ(game->session().currentPuzzle().pathRow, 1);
    right->doAction(press);
    EXPECT_EQ(game->session().currentPuzzle().pathRow, 2);
    EXPECT_EQ(game->session().currentPuzzle().pathColumn, 2) << "down to the right";
    // 8 for the first disc and 7 for the second: the action went through the same scoring as an
    // arrow.
    EXPECT_EQ(fieldText("pathSumField"), "15");
    EXPECT_EQ(board->child(4)->text(QAccessible::Name), "7");
    EXPECT_TRUE(board->child(4)->actionInterface()->actionNames().isEmpty())
        << "the skier's own disc is no step away";
}

// Covers both ends of a game: no discs to act on before the deal, and discs without any action or
// "aller" in their description once the last row is reached.
TEST_F(Accessibility, NoDiscOffersAStepBeforeADealNorOnceTheDescentIsOver)
{
    QAccessibleInterface *board = boardOf("sixRowBoard");
    EXPECT_EQ(board->childCount(), 0);
    loseADescent();
    for (int index = 0; index < board->childCount(); ++index) {
        EXPECT_TRUE(board->child(index)->actionInterface()->actionNames().isEmpty())
            << "disc " << index;
        EXPECT_FALSE(board->child(index)->text(QAccessible::Description).contains("aller"))
            << "disc " << index;
    }
}

// The role tells a reader how to treat a window: the outcome is a message to be read out at once,
// the rules an ordinary dialog.
TEST_F(Accessibility, EachWindowSaysWhatKindOfWindowItIs)
{
    EXPECT_EQ(accessible(game.get())->role(), QAccessible::Window);
    EXPECT_EQ(accessible(game.get())->text(QAccessible::Name), "Le glaveur");
    EXPECT_EQ(accessible(messageWindow)->role(), QAccessible::AlertMessage);
    EXPECT_EQ(accessible(rulesWindow)->role(), QAccessible::Dialog);
    EXPECT_EQ(accessible(rulesWindow)->text(QAccessible::Name), "Règles");
}

TEST_F(Accessibility, TheOutcomeIsAnAlert)
{
    loseADescent();
    // The role alone announces nothing; the alert event is what makes assistive technology read
    // the message when it opens.
    EXPECT_TRUE(wasHeard(messageWindow, QAccessible::Alert));
    auto *line = messageWindow->findChild<QLabel *>(QStringLiteral("textLabel"));
    EXPECT_EQ(nameOf(line), "Perdu. Cherchez mieux !");
}

// What the game says as it goes, heard as a screen reader hears it: the
// announcer, a notification never shown, told it appeared with a sentence;
// and the focus, which follows the skier's disc while the board has it.
class Spoken : public Accessibility
{
protected:
    QWidget *announcer() const { return control("announcer"); }

    // How many sentences the announcer has said so far.
    int sentencesSaid() const
    {
        int said = 0;
        // Each ObjectShow event on the announcer stands for one sentence, so the count starts
        // again from 0 whenever heard is cleared.
        for (const Heard &h : heard)
            said += h.object == announcer() && h.type == QAccessible::ObjectShow;
        return said;
    }

    // The sentence is the announcer's accessible name. It stays there after being said, so use
    // sentencesSaid() to tell whether it is new.
    QString lastSentence() const { return nameOf(announcer()); }

    // The discs the focus was moved onto, in order.
    std::vector<int> discsFocused(QObject *onBoard) const
    {
        // Focus events for the board as a whole carry child -1 and are left out; those for disc 0
        // are kept.
        std::vector<int> discs;
        for (const Heard &h : heard) {
            if (h.object == onBoard && h.type == QAccessible::Focus && h.child >= 0)
                discs.push_back(h.child);
        }
        return discs;
    }

    // Steps with the arrow keys, unlike clickArrow(), so that the keyboard focus stays where the
    // test put it.
    void step(Direction d) { press(d == L ? Qt::Key_Left : Qt::Key_Right); }
};

TEST_F(Spoken, TheAnnouncerIsANotificationNeverShown)
{
    QAccessibleInterface *iface = accessible(announcer());
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Notification);
    press(Qt::Key_F2);
    EXPECT_TRUE(announcer()->isHidden()) << "nothing on screen moves for it";
    // The announcer must not become a stop for the Tab key, as a player would land on something
    // that is not on screen.
    EXPECT_FALSE(announcer()->focusPolicy() & Qt::TabFocus);
}

// The ways of causing a sentence; the switch in Sentences holds the steps for each.
enum class Event { DealByF2, ExpertChosen, RestartByCtrlR, BackAfterTheMessage, StepFromAButton };

// The name serves both as the printed form of the case and as the suffix of the test's name, so it
// must be unique and made of letters, digits or underscores.
struct SentenceCase
{
    Event event;
    const char *name;
    const char *sentence;

    friend void PrintTo(const SentenceCase &c, std::ostream *os) { *os << c.name; }
};

class Sentences : public Spoken, public testing::WithParamInterface<SentenceCase>
{
};

TEST_P(Sentences, OneSentencePerEventWithTheNumbersAsWritten)
{
    const SentenceCase &c = GetParam();
    // Each branch clears heard after its preparation and right before the event, because the deal
    // and steps leading up to it may speak too. The shared check at the end then expects exactly
    // one sentence.
    switch (c.event) {
    case Event::DealByF2:
        heard.clear();
        press(Qt::Key_F2);
        break;
    case Event::ExpertChosen:
        heard.clear();
        chooseLevel(2);
        EXPECT_EQ(labelOf(accessible(control("levelSelector"))), "Niveau : Expert");
        break;
    case Event::RestartByCtrlR:
        press(Qt::Key_F2);
        step(R);
        heard.clear();
        press(Qt::ControlModifier | Qt::Key_R);
        break;
    case Event::BackAfterTheMessage:
        loseADescent();
        // The Return key must reach the message, not the game window, so the message has to be
        // active first.
        ASSERT_TRUE(QTest::qWaitForWindowActive(messageWindow));
        heard.clear();
        press(Qt::Key_Return);
        // The sentence does not come within the key press itself but once the game has taken over
        // again, hence the wait.
        ASSERT_TRUE(waitUntil([this] { return sentencesSaid() > 0; }));
        break;
    case Event::StepFromAButton:
        press(Qt::Key_F2);
        // With the focus on a button the board's discs cannot speak for the step, so a sentence
        // has to. TheFocusFollowsTheSkierFromDiscToDisc checks the opposite case.
        control("rulesButton")->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(waitUntil([this] { return control("rulesButton")->hasFocus(); }));
        heard.clear();
        step(R);
        QTest::qWait(0); // the board tells what changed once the handler is done
        EXPECT_EQ(discsFocused(board("sixRowBoard")), std::vector<int>{})
            << "the focus stays on the button";
        break;
    }
    EXPECT_EQ(sentencesSaid(), 1);
    EXPECT_EQ(lastSentence(), QString::fromUtf8(c.sentence));
}

const SentenceCase SentenceCases[] = {
    {Event::DealByF2, "DealByF2",
     "Niveau Débutant. Meilleure somme 37. En bas à gauche 1, à droite 8."},
    {Event::ExpertChosen, "ExpertChosen",
     "Niveau Expert. Meilleure somme 11,5. En bas à gauche 1, à droite 2,2."},
    {Event::RestartByCtrlR, "RestartByCtrlR",
     "Retour au sommet. Votre somme 0. En bas à gauche 1, à droite 8."},
    {Event::BackAfterTheMessage, "BackAfterTheMessage",
     "Retour au sommet. Votre somme 0. En bas à gauche 1, à droite 8."},
    {Event::StepFromAButton, "StepFromAButton",
     "8, rangée 1. Votre somme 8. En bas à gauche 3, à droite 7."},
};

INSTANTIATE_TEST_SUITE_P(Accessibility, Sentences, testing::ValuesIn(SentenceCases),
                         [](const auto &test) { return std::string(test.param.name); });

TEST_F(Spoken, TheFocusFollowsTheSkierFromDiscToDisc)
{
    press(Qt::Key_F2);
    BoardImage *six = board("sixRowBoard");
    ASSERT_TRUE(six->hasFocus()) << "a deal gives the board the focus";
    QAccessibleInterface *iface = boardOf("sixRowBoard");
    EXPECT_EQ(iface->focusChild(), nullptr) << "the skier is on the summit";
    // The deal itself is spoken, so the steps are measured against this count and not against 0.
    const int saidAtTheDeal = sentencesSaid();

    // (1, 1) "8", then (2, 2) "7", then (2, 3) "4": discs 1, 4 and 7.
    const std::vector<std::pair<Direction, int>> route = {{R, 1}, {R, 4}, {L, 7}};
    std::vector<int> expected;
    for (const auto &[direction, disc] : route) {
        step(direction);
        expected.push_back(disc);
        // Compares the whole history, not just its last entry: a disc focused twice, or one
        // skipped, fails as well. After the second step it must be exactly 1, 4.
        ASSERT_TRUE(waitUntil([&] { return discsFocused(six) == expected; }))
            << "after the step onto disc " << disc;
        EXPECT_EQ(iface->focusChild(), iface->child(disc));
        EXPECT_TRUE(iface->child(disc)->state().focused);
        EXPECT_TRUE(iface->child(disc)->state().focusable);
        // On the first step the front of the list is the current disc, which is rightly focused;
        // the second condition excuses that one case.
        EXPECT_FALSE(iface->child(expected.front())->state().focused && disc != expected.front())
            << "the disc left behind is not focused any more";
    }
    EXPECT_EQ(iface->child(7)->text(QAccessible::Name), "4");
    EXPECT_EQ(sentencesSaid(), saidAtTheDeal)
        << "the disc says each step: a sentence as well would cut it off";
}

// Regression: the focus event was skipped for the board's first disc, so a
// first step down-left went unsaid.
TEST_F(Spoken, AFirstStepDownLeftMovesTheFocusToRowOnePlaceOne)
{
    press(Qt::Key_F2);
    BoardImage *six = board("sixRowBoard");
    ASSERT_TRUE(six->hasFocus()) << "a deal gives the board the focus";
    step(L);
    // The braces matter: {0} is a list holding disc 0, the smallest index and the one easily
    // confused with "no disc".
    ASSERT_TRUE(waitUntil([&] { return discsFocused(six) == std::vector<int>{0}; }));
    QAccessibleInterface *disc = boardOf("sixRowBoard")->focusChild();
    ASSERT_NE(disc, nullptr);
    EXPECT_TRUE(disc->text(QAccessible::Description)
                    .startsWith(QString::fromUtf8("Rangée 1, place 1 sur 2")))
        << disc->text(QAccessible::Description).toStdString();
}

// Regression: the skier's disc said it was focused whatever had the focus,
// so a screen reader could take a button's focus for the board's.
TEST_F(Spoken, AStepFromAButtonLeavesNoDiscFocused)
{
    press(Qt::Key_F2);
    control("rulesButton")->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(waitUntil([this] { return control("rulesButton")->hasFocus(); }));
    step(R);
    QAccessibleInterface *iface = boardOf("sixRowBoard");
    ASSERT_GT(iface->childCount(), 0);
    // Looks at every disc, the skier's included: he has moved to disc 1, yet the focus is still on
    // the rules button.
    for (int index = 0; index < iface->childCount(); ++index)
        EXPECT_FALSE(iface->child(index)->state().focused) << "disc " << index;
    EXPECT_EQ(iface->focusChild(), nullptr);
}

TEST_F(Spoken, TheBlinkingArrowsSayNothing)
{
    press(Qt::Key_F2);
    step(L);
    // The focus move caused by the step arrives late; it has to be heard before the list is
    // emptied, or it would be counted against the blinking.
    QTest::qWait(0);
    heard.clear();
    // Long enough for several changes of the arrows, so silence here does not just mean that
    // nothing has happened yet.
    ASSERT_TRUE(letTimePass(3 * game_core::GameSession::BlinkInterval));
    EXPECT_EQ(sentencesSaid(), 0);
    EXPECT_EQ(discsFocused(board("sixRowBoard")), std::vector<int>{});
}

// A finished descent, won or lost, and the sums the message must say for it.
struct OutcomeCase
{
    bool wins;
    const char *said;

    friend void PrintTo(const OutcomeCase &c, std::ostream *os)
    {
        *os << (c.wins ? "won" : "lost");
    }
};

class OutcomeSpoken : public Spoken, public testing::WithParamInterface<OutcomeCase>
{
};

TEST_P(OutcomeSpoken, TheMessageSaysBothSumsAndShowsOnlyTheOutcome)
{
    const OutcomeCase &c = GetParam();
    press(Qt::Key_F2);
    // The winning route is worked out from the dealt numbers; the losing one is six steps left,
    // one for each row, for a sum of 18 against 37. The parentheses make six copies of L.
    const std::vector<Direction> route =
        c.wins ? oracle::BestRoute(game->session().currentPuzzle()) : std::vector<Direction>(6, L);
    for (Direction d : route)
        step(d);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(messageWindow));
    auto *ok = messageWindow->findChild<QPushButton *>(QStringLiteral("okButton"));
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->hasFocus());
    // The sums are put in the description of the focused button, so they are spoken when the
    // message opens while its visible text gives only the outcome.
    EXPECT_EQ(accessible(ok)->text(QAccessible::Description), QString::fromUtf8(c.said));
    EXPECT_EQ(messageWindow->text(),
              c.wins ? QString::fromUtf8("Bravo, vous avez gagné !") : "Perdu. Cherchez mieux !");
}

const OutcomeCase OutcomeCases[] = {
    {true, "Votre somme 37. Meilleure somme 37."},
    {false, "Votre somme 18. Meilleure somme 37."},
};

INSTANTIATE_TEST_SUITE_P(Accessibility, OutcomeSpoken, testing::ValuesIn(OutcomeCases));

// Regression: the disc ending the descent took the focus after the message
// window had opened, a focus event in the game window racing the message's
// own activation.
TEST_F(Spoken, TheDiscEndingTheDescentLeavesTheFocusToTheMessage)
{
    press(Qt::Key_F2);
    for (int k = 0; k < 6; ++k)
        step(L);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(messageWindow));
    QTest::qWait(0); // the board tells what changed once the handler is done
    // Rows 1 to 5 down the left edge: discs 0, 2, 5, 9 and 14; not 20.
    EXPECT_EQ(discsFocused(board("sixRowBoard")), (std::vector<int>{0, 2, 5, 9, 14}));
    EXPECT_TRUE(boardOf("sixRowBoard")->child(20)->text(QAccessible::Description).contains("ici"))
        << "the disc still tells where the skier stands";
}

TEST_F(Spoken, TheRulesAreReadWithTheFocusedOk)
{
    press(Qt::Key_F1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(rulesWindow));
    auto *ok = rulesWindow->findChild<QPushButton *>(QStringLiteral("okButton"));
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->hasFocus());
    // The whole text of the rules hangs on the button that has the focus, so it is read out
    // without the player having to move to the rules pane.
    const QString read = accessible(ok)->text(QAccessible::Description);
    EXPECT_TRUE(read.startsWith("Le glaveur. Aide le glaveur dans sa descente"))
        << "the title is a sentence of its own: " << read.toStdString();
    EXPECT_TRUE(read.endsWith("Pour jouer, clique sur Commencer.")) << read.toStdString();
    EXPECT_FALSE(read.contains('\n')) << "lines joined, as they are spoken";
}
