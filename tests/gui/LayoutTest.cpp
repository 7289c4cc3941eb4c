// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardImage.h"
#include "Fonts.h"
#include "GameFixture.h"
#include "PictureButton.h"
#include "Tski.h"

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

enum class Kind { Field, Selector, Picture, PictureButton, Board };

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
    return "?";
}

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

    friend void PrintTo(const ControlCase &c, std::ostream *os) { *os << c.name; }
};

const QRect FillsWindow;

// In creation order, bottom-most first.
const std::array<ControlCase, 16> Controls{{
    {"Image3", Kind::Board, FillsWindow, false},
    {"Image1", Kind::Board, FillsWindow, true},
    {"SpeedButton1", Kind::PictureButton, {352, 80, 25, 20}, true},
    {"SpeedButton2", Kind::PictureButton, {416, 80, 25, 20}, true},
    {"Image5", Kind::Picture, {0, 40, 186, 32}, true},
    {"Image6", Kind::Picture, {2, 0, 230, 32}, true},
    {"Image2", Kind::Picture, {536, 0, 101, 32}, true},
    {"SpeedButton3", Kind::PictureButton, {352, 80, 25, 20}, true},
    {"SpeedButton4", Kind::PictureButton, {416, 80, 25, 20}, true},
    {"Edit1", Kind::Field, {238, 0, 60, 32}, true},
    {"Edit2", Kind::Field, {238, 40, 60, 34}, true},
    {"BitBtn3", Kind::PictureButton, {566, 123, 219, 40}, true},
    {"BitBtn4", Kind::PictureButton, {641, 74, 144, 40}, true},
    {"BitBtn5", Kind::PictureButton, {632, 232, 153, 40}, true},
    {"recom", Kind::PictureButton, {566, 173, 219, 40}, false},
    {"ComboBox1", Kind::Selector, {640, 0, 145, 32}, true},
}};

const std::array<const char *, 4> Arrows{"SpeedButton1", "SpeedButton2", "SpeedButton3",
                                         "SpeedButton4"};

// The game window as the program creates it, never shown: showing it runs
// the first activation, which hides the arrows and selects a level.
class LayoutAtCreation : public testing::Test
{
protected:
    template<typename T = QWidget>
    T *control(const char *name)
    {
        T *found = ski.findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << "no " << name;
        return found;
    }

    QTimer *timer(const char *name) { return control<QTimer>(name); }

    Tski ski;
};

class LayoutOfEachControl : public LayoutAtCreation, public testing::WithParamInterface<ControlCase>
{
};

TEST_P(LayoutOfEachControl, HasItsKindPlaceAndVisibility)
{
    const ControlCase &c = GetParam();
    auto *widget = control(c.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->parentWidget(), &ski);
    EXPECT_TRUE(isKind(widget, c.kind)) << c.name << " is a " << widget->metaObject()->className()
                                        << ", not a " << kindName(c.kind);
    const QRect expected = c.geometry.isNull() ? ski.rect() : c.geometry;
    EXPECT_EQ(widget->geometry(), expected);
    EXPECT_EQ(!widget->isHidden(), c.shownAtCreation);
}

INSTANTIATE_TEST_SUITE_P(AtCreation, LayoutOfEachControl, testing::ValuesIn(Controls),
                         [](const auto &test) { return std::string(test.param.name); });

TEST_F(LayoutAtCreation, IsCaptionedWithACloseBoxButNoMinimizeOrMaximizeButton)
{
    EXPECT_EQ(ski.objectName(), "ski");
    EXPECT_EQ(ski.windowTitle(), "Le glaveur");
    const Qt::WindowFlags flags = ski.windowFlags();
    EXPECT_TRUE(ski.isWindow());
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // An ordinary sizeable frame.
    EXPECT_NE(ski.minimumSize(), ski.maximumSize());
}

TEST_F(LayoutAtCreation, UsesTheComicStandInAt13PixelsForItsOwnText)
{
    EXPECT_EQ(ski.font().family(), "Comic Neue");
    EXPECT_EQ(ski.font().pixelSize(), 13);
}

TEST_F(LayoutAtCreation, SumFieldsAreReadOnlyAndReadZero)
{
    for (const char *name : {"Edit1", "Edit2"}) {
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
    auto *selector = control<QComboBox>("ComboBox1");
    ASSERT_NE(selector, nullptr);
    ASSERT_EQ(selector->count(), 3);
    EXPECT_EQ(selector->itemText(0), "Débutant");
    EXPECT_EQ(selector->itemText(1), "Confirmé");
    EXPECT_EQ(selector->itemText(2), "Expert");
    EXPECT_EQ(selector->currentIndex(), -1);
    EXPECT_FALSE(selector->isEditable());
    EXPECT_EQ(selector->font().family(), "Liberation Sans");
    EXPECT_EQ(selector->font().pixelSize(), 21);
    for (int i = 0; i < selector->count(); ++i)
        EXPECT_EQ(selector->itemData(i, Qt::SizeHintRole).toSize().height(), 24) << "item " << i;
}

TEST_F(LayoutAtCreation, ArrowsNeverTakeTheFocus)
{
    for (const char *name : Arrows)
        EXPECT_EQ(control(name)->focusPolicy(), Qt::NoFocus) << name;
}

TEST_F(LayoutAtCreation, TabGoesThroughTheButtonsToTheSelectorAndRoundAgain)
{
    const std::array<const char *, 6> order{"BitBtn3", "BitBtn4",   "BitBtn5",
                                            "recom",   "ComboBox1", "BitBtn3"};
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        QWidget *next = control(order[i])->nextInFocusChain();
        while (next != nullptr && !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->objectName(), order[i + 1]) << "after " << order[i];
    }
    // The sums are only shown: no text cursor in them.
    for (const char *field : {"Edit1", "Edit2"})
        EXPECT_EQ(control(field)->focusPolicy(), Qt::NoFocus) << field;
}

TEST_F(LayoutAtCreation, BlinkTimerRunsAndRestartTimerWaits)
{
    QTimer *blink = timer("Timer1");
    QTimer *restart = timer("Timer2");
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
    for (const PointsCase c : {PointsCase{14, 19}, PointsCase{8, 11}, PointsCase{10, 13},
                               PointsCase{12, 16}, PointsCase{9, 12}})
        EXPECT_EQ(Fonts::pixelsFromPoints(c.points), c.pixels) << c.points << " points";
}

using LayoutOnScreen = GameFixture;

TEST_F(LayoutOnScreen, FontsResolveToTheInstalledStandIns)
{
    EXPECT_EQ(QFontInfo(control<QLineEdit>("Edit1")->font()).family(), "Comic Neue");
    EXPECT_EQ(QFontInfo(control<QLineEdit>("Edit2")->font()).family(), "Comic Neue");
    EXPECT_EQ(QFontInfo(control<QComboBox>("ComboBox1")->font()).family(), "Liberation Sans");

    const QFont board = Fonts::font(Fonts::Family::ComicSansMS, Fonts::pixelsFromPoints(14));
    EXPECT_EQ(QFontInfo(board).family(), "Comic Neue");
    EXPECT_EQ(QFontInfo(board).pixelSize(), 19);
    EXPECT_EQ(QFontInfo(Fonts::font(Fonts::Family::MSSansSerif, 13)).family(), "DejaVu Sans");
}

TEST_F(LayoutOnScreen, BoardsFillTheWindowWhileEveryOtherControlKeepsItsPlace)
{
    ASSERT_NE(ski->size(), QSize(800, 580)) << "the window did not open maximized";
    for (const ControlCase &c : Controls) {
        const QRect expected = c.geometry.isNull() ? ski->rect() : c.geometry;
        EXPECT_EQ(control(c.name)->geometry(), expected) << c.name;
    }
}

struct StackingCase
{
    const char *upper;
    std::vector<const char *> below;
};

TEST_F(LayoutOnScreen, FieldsButtonsAndSelectorLieAboveTheBoardsAndArrows)
{
    const std::vector<const char *> boards{"Image1", "Image3"};
    std::vector<const char *> boardsAndArrows = boards;
    boardsAndArrows.insert(boardsAndArrows.end(), Arrows.begin(), Arrows.end());

    const std::vector<StackingCase> cases{
        {"SpeedButton1", boards},     {"SpeedButton2", boards},
        {"SpeedButton3", boards},     {"SpeedButton4", boards},
        {"Image5", boards},           {"Image6", boards},
        {"Image2", boards},           {"Edit1", boardsAndArrows},
        {"Edit2", boardsAndArrows},   {"BitBtn3", boardsAndArrows},
        {"BitBtn4", boardsAndArrows}, {"BitBtn5", boardsAndArrows},
        {"recom", boardsAndArrows},   {"ComboBox1", boardsAndArrows},
    };
    // Later siblings are drawn over earlier ones.
    const QObjectList &stack = ski->children();
    for (const StackingCase &c : cases) {
        const qsizetype upper = stack.indexOf(control(c.upper));
        for (const char *lower : c.below)
            EXPECT_GT(upper, stack.indexOf(control(lower))) << c.upper << " under " << lower;
    }
}

TEST_F(LayoutOnScreen, TheMouseReachesFieldsButtonsAndSelectorThroughTheBoard)
{
    for (const char *name : {"Edit1", "Edit2", "BitBtn3", "BitBtn4", "BitBtn5", "ComboBox1"}) {
        QWidget *widget = control(name);
        QWidget *hit = ski->childAt(widget->geometry().center());
        ASSERT_NE(hit, nullptr) << name;
        EXPECT_TRUE(hit == widget || widget->isAncestorOf(hit))
            << name << " is covered by " << hit->objectName().toStdString();
    }
}

} // namespace
