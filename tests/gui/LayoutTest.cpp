// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardImage.h"
#include "Fonts.h"
#include "GameFixture.h"
#include "GameWindow.h"
#include "PictureButton.h"
#include "QtGeometry.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Checks the game window's controls against one table of names, kinds, places and visibility, in
// two states. The LayoutAtCreation tests build a window for each test and read it without showing
// it, so they see what construction alone sets up. The LayoutOnScreen tests use the shared game
// fixture and check what depends on a shown window: resolved fonts, the larger size, stacking,
// mouse hits and tap sizes. Both look controls up by object name, so renaming one means changing
// the table and the lists here as well.
enum class Kind { Field, Selector, Picture, PictureButton, Board };

// Serves only the failure text of the placement test, next to the class name that Qt reports for
// the actual widget.
const char *kindName(Kind kind)
{
    switch (kind) {
    case Kind::Field:
        return "QLineEdit";
    case Kind::Selector:
        return "QComboBox";
    case Kind::Picture:
        return "QLabel";
    case Kind::PictureButton:
        return "PictureButton";
    case Kind::Board:
        return "BoardImage";
    }
    // Reached only by a value outside the enumerators; with no default case, a compiler can warn
    // when a new kind is left out of the switch.
    return "?";
}

// Accepts subclasses too, since qobject_cast succeeds for a derived class. A null object matches
// no kind.
bool isKind(QObject *object, Kind kind)
{
    switch (kind) {
    case Kind::Field:
        return qobject_cast<QLineEdit *>(object) != nullptr;
    case Kind::Selector:
        return qobject_cast<QComboBox *>(object) != nullptr;
    case Kind::Picture:
        return qobject_cast<QLabel *>(object) != nullptr;
    case Kind::PictureButton:
        return qobject_cast<PictureButton *>(object) != nullptr;
    case Kind::Board:
        return qobject_cast<BoardImage *>(object) != nullptr;
    }
    return false;
}

struct ControlCase
{
    const char *name;
    Kind kind;
    QRect geometry; // a null rectangle: fills the window's client area
    bool shownAtCreation;

    // GoogleTest finds this by argument-dependent lookup and prints the control's name for a
    // failing case instead of a dump of the struct's bytes.
    friend void PrintTo(const ControlCase &c, std::ostream *os) { *os << c.name; }
};

const QRect FillsWindow;

// In creation order, bottom-most first.
const std::array<ControlCase, 16> Controls{{
    {"nineRowBoard", Kind::Board, FillsWindow, false},
    {"sixRowBoard", Kind::Board, FillsWindow, true},
    {"redStepLeftButton", Kind::PictureButton, {352, 80, 25, 20}, true},
    {"redStepRightButton", Kind::PictureButton, {416, 80, 25, 20}, true},
    {"yourSumLabel", Kind::Picture, {0, 40, 186, 32}, true},
    {"bestSumLabel", Kind::Picture, {2, 0, 230, 32}, true},
    {"levelLabel", Kind::Picture, {536, 0, 101, 32}, true},
    {"blueStepLeftButton", Kind::PictureButton, {352, 80, 25, 20}, true},
    {"blueStepRightButton", Kind::PictureButton, {416, 80, 25, 20}, true},
    {"bestSumField", Kind::Field, {238, 0, 60, 32}, true},
    {"pathSumField", Kind::Field, {238, 40, 60, 34}, true},
    {"newGameButton", Kind::PictureButton, {566, 123, 219, 40}, true},
    {"rulesButton", Kind::PictureButton, {641, 74, 144, 40}, true},
    {"quitButton", Kind::PictureButton, {632, 232, 153, 40}, true},
    {"restartButton", Kind::PictureButton, {566, 173, 219, 40}, false},
    {"levelSelector", Kind::Selector, {640, 0, 145, 32}, true},
}};

// The same four names appear in Controls; the arrow tests and the stacking test loop over this
// shorter list.
const std::array<const char *, 4> Arrows{"redStepLeftButton", "redStepRightButton",
                                         "blueStepLeftButton", "blueStepRightButton"};

// Where a control is seen: a picture button's picture, which may be smaller
// than the area it answers to.
QRect seenPlace(QWidget *widget)
{
    // Widgets of other classes make the cast null and fall through to geometry(). The widget
    // itself must not be null.
    if (auto *button = qobject_cast<PictureButton *>(widget))
        return button->pictureGeometry();
    return widget->geometry();
}

// The game window as the program creates it, never shown: showing it runs
// the first activation, which hides the arrows and selects a level.
class LayoutAtCreation : public testing::Test
{
protected:
    // Searches the window's descendants by object name and type, so a control of the wrong type is
    // reported as missing too. The check is non-fatal because GoogleTest's fatal assertions need a
    // function returning void; a caller that must stop on null has to assert on the result itself.
    template<typename T = QWidget>
    T *control(const char *name)
    {
        T *found = game.findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << "no " << name;
        return found;
    }

    QTimer *timer(const char *name) { return control<QTimer>(name); }

    // GoogleTest constructs the fixture anew for each test, so no test sees changes another made
    // to the window.
    GameWindow game;
};

// The fixture supplies the window and the lookup, the interface supplies GetParam(), so each row
// of Controls runs as its own test on a new window.
class LayoutOfEachControl : public LayoutAtCreation, public testing::WithParamInterface<ControlCase>
{
};

TEST_P(LayoutOfEachControl, HasItsKindPlaceAndVisibility)
{
    const ControlCase &c = GetParam();
    auto *widget = control(c.name);
    ASSERT_NE(widget, nullptr);
    // Geometry is relative to the parent, so the table's coordinates hold only for direct children
    // of the game window.
    EXPECT_EQ(widget->parentWidget(), &game);
    EXPECT_TRUE(isKind(widget, c.kind)) << c.name << " is a " << widget->metaObject()->className()
                                        << ", not a " << kindName(c.kind);
    const QRect expected = c.geometry.isNull() ? game.rect() : c.geometry;
    EXPECT_EQ(seenPlace(widget), expected);
    // isHidden() tells whether the control itself was hidden. isVisible() would be false for all
    // of them here, because their window is not shown.
    EXPECT_EQ(!widget->isHidden(), c.shownAtCreation);
}

// The control's name becomes part of the test's name, so names in the table must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(AtCreation, LayoutOfEachControl, testing::ValuesIn(Controls),
                         [](const auto &test) { return std::string(test.param.name); });

TEST_F(LayoutAtCreation, IsCaptionedWithACloseBoxButNoMinimizeOrMaximizeButton)
{
    EXPECT_EQ(game.objectName(), "gameWindow");
    EXPECT_EQ(game.windowTitle(), "Le glaveur");
    const Qt::WindowFlags flags = game.windowFlags();
    EXPECT_TRUE(game.isWindow());
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // An ordinary sizeable frame.
    EXPECT_NE(game.minimumSize(), game.maximumSize());
}

TEST_F(LayoutAtCreation, UsesTheComicStandInAt13PixelsForItsOwnText)
{
    // font() gives the font as requested, whether or not it is installed; the on-screen font test
    // checks what it resolves to.
    EXPECT_EQ(game.font().family(), "Comic Neue");
    EXPECT_EQ(game.font().pixelSize(), 13);
}

TEST_F(LayoutAtCreation, SumFieldsAreReadOnlyAndReadZero)
{
    for (const char *name : {"bestSumField", "pathSumField"}) {
        SCOPED_TRACE(name);
        auto *field = control<QLineEdit>(name);
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(field->isReadOnly());
        EXPECT_EQ(field->text(), "0");
        EXPECT_EQ(field->font().family(), "Comic Neue");
        EXPECT_EQ(field->font().pixelSize(), 19);
    }
}

TEST_F(LayoutAtCreation, SelectorOffersTheThreeLevelsWithNoneChosen)
{
    auto *selector = control<QComboBox>("levelSelector");
    ASSERT_NE(selector, nullptr);
    ASSERT_EQ(selector->count(), 3);
    EXPECT_EQ(selector->itemText(0), "Débutant");
    EXPECT_EQ(selector->itemText(1), "Confirmé");
    EXPECT_EQ(selector->itemText(2), "Expert");
    // By default a combo box makes its first item current when it is filled, so -1 shows that the
    // selection was cleared or held back.
    EXPECT_EQ(selector->currentIndex(), -1);
    EXPECT_FALSE(selector->isEditable());
    EXPECT_EQ(selector->font().family(), "Liberation Sans");
    EXPECT_EQ(selector->font().pixelSize(), 21);
    // An item without a size hint gives an invalid size, whose height is -1, and so fails here as
    // well.
    for (int i = 0; i < selector->count(); ++i)
        EXPECT_EQ(selector->itemData(i, Qt::SizeHintRole).toSize().height(), 24) << "item " << i;
}

TEST_F(LayoutAtCreation, ArrowsAnswerAroundTheirPictureAsTheGameSays)
{
    for (const char *name : Arrows) {
        auto *arrow = control<PictureButton>(name);
        const QRect picture = arrow->pictureGeometry();
        // The placement table gives these same pictures 25 by 20, so the game's constants must
        // agree with it.
        EXPECT_EQ(picture.size(), QSize(game_core::ArrowWidth, game_core::ArrowHeight)) << name;
        // The picture's top left corner goes into game coordinates, the game's rule turns it into
        // the answering area, and the result comes back as a Qt rectangle to compare with the
        // whole widget.
        EXPECT_EQ(arrow->geometry(), QtGeometry::toRect(game_core::arrowTarget(
                                         QtGeometry::toGamePoint(picture.topLeft()))))
            << name;
    }
}

TEST_F(LayoutAtCreation, ArrowsNeverTakeTheFocus)
{
    for (const char *name : Arrows)
        EXPECT_EQ(control(name)->focusPolicy(), Qt::NoFocus) << name;
}

TEST_F(LayoutAtCreation, TabGoesThroughTheButtonsToTheSelectorAndTheBoardAndRoundAgain)
{
    // The nine-row board comes next to the six-row one: only the board in
    // play is shown, so Tab stops on one of them.
    const std::array<const char *, 8> order{"newGameButton", "rulesButton",   "quitButton",
                                            "restartButton", "levelSelector", "sixRowBoard",
                                            "nineRowBoard",  "newGameButton"};
    // The first name is repeated at the end, so the eight entries make seven steps and the last
    // one checks the way round from the boards to the first button.
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        QWidget *next = control(order[i])->nextInFocusChain();
        // The focus chain holds every widget, whatever its focus policy or visibility. Those that
        // Tab does not stop on are passed over here, while the hidden restart button and nine-row
        // board still count as stops.
        while (next != nullptr && !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->objectName(), order[i + 1]) << "after " << order[i];
    }
    // The sums are only shown: no text cursor in them.
    for (const char *field : {"bestSumField", "pathSumField"})
        EXPECT_EQ(control(field)->focusPolicy(), Qt::NoFocus) << field;
}

TEST_F(LayoutAtCreation, BlinkTimerRunsAndRestartTimerWaits)
{
    QTimer *blink = timer("blinkTimer");
    QTimer *restart = timer("restartTimer");
    ASSERT_NE(blink, nullptr);
    ASSERT_NE(restart, nullptr);
    EXPECT_EQ(blink->interval(), 400);
    EXPECT_TRUE(blink->isActive());
    EXPECT_FALSE(blink->isSingleShot());
    EXPECT_EQ(restart->interval(), 200);
    EXPECT_FALSE(restart->isActive());
    EXPECT_TRUE(restart->isSingleShot());
}

struct PointsCase
{
    int points;
    int pixels;
};

TEST(LayoutFonts, PointSizesAreMeantAt96DotsPerInch)
{
    // A point is 1/72 inch, so pixels are points times 96/72, rounded to the nearest: 14 gives
    // 18.67 and so 19, 10 gives 13.33 and so 13, 12 gives exactly 16.
    for (const PointsCase c : {PointsCase{14, 19}, PointsCase{8, 11}, PointsCase{10, 13},
                               PointsCase{12, 16}, PointsCase{9, 12}})
        EXPECT_EQ(Fonts::pixelsFromPoints(c.points), c.pixels) << c.points << " points";
}

using LayoutOnScreen = GameFixture;

TEST_F(LayoutOnScreen, FontsResolveToTheInstalledStandIns)
{
    // QFontInfo describes the font actually matched, so this fails where the family is not
    // installed even though the requested name is right.
    EXPECT_EQ(QFontInfo(control<QLineEdit>("bestSumField")->font()).family(), "Comic Neue");
    EXPECT_EQ(QFontInfo(control<QLineEdit>("pathSumField")->font()).family(), "Comic Neue");
    EXPECT_EQ(QFontInfo(control<QComboBox>("levelSelector")->font()).family(), "Liberation Sans");

    const QFont board = Fonts::font(Fonts::Family::Casual, Fonts::pixelsFromPoints(14));
    EXPECT_EQ(QFontInfo(board).family(), "Comic Neue");
    EXPECT_EQ(QFontInfo(board).pixelSize(), 19);
    EXPECT_EQ(QFontInfo(Fonts::font(Fonts::Family::Dialog, 13)).family(), "DejaVu Sans");
}

TEST_F(LayoutOnScreen, BoardsFillTheWindowWhileEveryOtherControlKeepsItsPlace)
{
    // At the size named here, a control that moved with the window could still be in its place,
    // and the loop below would prove nothing.
    ASSERT_NE(game->size(), QSize(800, 580)) << "the window did not open maximized";
    for (const ControlCase &c : Controls) {
        const QRect expected = c.geometry.isNull() ? game->rect() : c.geometry;
        EXPECT_EQ(seenPlace(control(c.name)), expected) << c.name;
    }
}

struct StackingCase
{
    // Must come later among the window's children than each name in below.
    const char *upper;
    std::vector<const char *> below;
};

TEST_F(LayoutOnScreen, FieldsButtonsAndSelectorLieAboveTheBoardsAndArrows)
{
    const std::vector<const char *> boards{"sixRowBoard", "nineRowBoard"};
    std::vector<const char *> boardsAndArrows = boards;
    // Arrows and labels need only lie above the two boards; the fields, the other buttons and the
    // selector are checked against all six names.
    boardsAndArrows.insert(boardsAndArrows.end(), Arrows.begin(), Arrows.end());

    const std::vector<StackingCase> cases{
        {"redStepLeftButton", boards},
        {"redStepRightButton", boards},
        {"blueStepLeftButton", boards},
        {"blueStepRightButton", boards},
        {"yourSumLabel", boards},
        {"bestSumLabel", boards},
        {"levelLabel", boards},
        {"bestSumField", boardsAndArrows},
        {"pathSumField", boardsAndArrows},
        {"newGameButton", boardsAndArrows},
        {"rulesButton", boardsAndArrows},
        {"quitButton", boardsAndArrows},
        {"restartButton", boardsAndArrows},
        {"levelSelector", boardsAndArrows},
    };
    // Later siblings are drawn over earlier ones.
    const QObjectList &stack = game->children();
    for (const StackingCase &c : cases) {
        // The child list also holds objects that are not widgets, such as timers. They do no harm,
        // since only the relative order of two positions is compared.
        const qsizetype upper = stack.indexOf(control(c.upper));
        for (const char *lower : c.below)
            EXPECT_GT(upper, stack.indexOf(control(lower))) << c.upper << " under " << lower;
    }
}

TEST_F(LayoutOnScreen, TheMouseReachesFieldsButtonsAndSelectorThroughTheBoard)
{
    // restartButton is left out: it is created hidden, and childAt() passes over hidden widgets.
    for (const char *name : {"bestSumField", "pathSumField", "newGameButton", "rulesButton",
                             "quitButton", "levelSelector"}) {
        QWidget *widget = control(name);
        QWidget *hit = game->childAt(widget->geometry().center());
        ASSERT_NE(hit, nullptr) << name;
        // childAt() returns the innermost widget, which may be a part inside the control rather
        // than the control itself.
        EXPECT_TRUE(hit == widget || widget->isAncestorOf(hit))
            << name << " is covered by " << hit->objectName().toStdString();
    }
}

TEST_F(LayoutOnScreen, EveryControlAFingerTapsIsAtLeast24By24)
{
    // A child's finger, or a hand that shakes, misses anything smaller.
    game->findChild<QAction *>(QStringLiteral("rulesAction"))->trigger();
    // Sizes are read only after each window is exposed, because a layout may not have given its
    // widgets their final size before that.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rulesWindow));
    messageWindow->setText(QStringLiteral("Perdu"));
    messageWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(messageWindow));
    bestPlayersWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bestPlayersWindow));
    int tappable = 0;
    for (QWidget *window : std::initializer_list<QWidget *>{game.get(), messageWindow, rulesWindow,
                                                            bestPlayersWindow}) {
        for (QWidget *control : window->findChildren<QWidget *>()) {
            if (!qobject_cast<QAbstractButton *>(control) && !qobject_cast<QComboBox *>(control))
                continue;
            ++tappable;
            // The whole answering area is measured, not the picture: an arrow's picture is only 20
            // high and would fail by itself.
            EXPECT_GE(control->width(), 24) << control->objectName().toStdString();
            EXPECT_GE(control->height(), 24) << control->objectName().toStdString();
        }
    }
    // Without a minimum count, a search that found no controls would pass with nothing measured.
    EXPECT_GE(tappable, 11)
        << "the game window alone has eight buttons, four arrows and a selector";
}

} // namespace
