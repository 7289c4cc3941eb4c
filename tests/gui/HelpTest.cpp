// SPDX-License-Identifier: GPL-3.0-or-later
// Help on the screen: the hint button, the hint's tags under the two discs
// below the skier, the ring round the better one, and the rings round the
// best way while a lost descent's message is open. The board is read pixel
// by pixel against its bare picture; what it should show comes from the
// tests' own best-sum search, never from the game's.
#include "Announcements.h"
#include "Announcer.h"
#include "BestDescent.h"
#include "BoardDrawing.h"
#include "BoardReading.h"
#include "Boards.h"
#include "GameFixture.h"
#include "Geometry.h"
#include "Numbers.h"
#include "QtGeometry.h"
#include "Texts.h"

#include <QFontMetrics>
#include <QPushButton>

#include <optional>
#include <vector>

using game_core::Direction;

namespace {

constexpr Direction L = Direction::Left;
constexpr Direction R = Direction::Right;

class Help : public GameFixture
{
protected:
    BoardImage *inPlay() const
    {
        return board(game->session().level() == 1 ? "nineRowBoard" : "sixRowBoard");
    }
    const game_core::LevelRow &geometry() const { return game->session().geometry(); }
    const game_core::Puzzle &puzzle() const { return game->session().currentPuzzle(); }

    // The pixels of a box of the board, in its own coordinates, that differ
    // from the bare picture.
    QRect changedIn(const QRect &box) const
    {
        const QImage &surface = inPlay()->surface();
        const QImage &picture = inPlay()->picture();
        const QRect pixels = BoardReading::touched(box, surface.devicePixelRatio());
        QRect changed;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                if (surface.pixel(x, y) != picture.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
            }
        }
        return changed;
    }

    // A ring shows above the disc, where nothing else of the game is painted.
    bool ringed(int j, int r) const
    {
        const QRectF disc = BoardDrawing::disc(geometry(), j, r);
        const QRect above(qRound(disc.center().x()) - 6, qRound(disc.top()) - 6, 12, 5);
        return !changedIn(above).isNull();
    }

    // Under the disc, between the two discs of the next row, where its tag hangs.
    QRect underDisc(int j, int r) const
    {
        return QtGeometry::toRect(game_core::hintTagBox(geometry(), j, r));
    }

    // The middle of the tag hung under a disc: its words on its white, with
    // none of the board around it; nothing when the disc has none.
    std::optional<QImage> tagUnder(int j, int r) const
    {
        const QRect changed = changedIn(underDisc(j, r));
        if (changed.isNull())
            return std::nullopt;
        return inPlay()->surface().copy(changed.adjusted(5, 3, -5, -3));
    }

    std::vector<game_core::Cell> ringedDiscs() const
    {
        std::vector<game_core::Cell> found;
        for (int r = 1; r <= puzzle().rowCount; ++r) {
            for (int j = 0; j <= r; ++j) {
                if (ringed(j, r))
                    found.push_back({j, r});
            }
        }
        return found;
    }

    std::vector<game_core::Cell> taggedDiscs() const
    {
        std::vector<game_core::Cell> found;
        for (int r = 1; r <= puzzle().rowCount; ++r) {
            for (int j = 0; j <= r; ++j) {
                if (tagUnder(j, r))
                    found.push_back({j, r});
            }
        }
        return found;
    }

    void step(Direction d) { press(d == L ? Qt::Key_Left : Qt::Key_Right); }
    QString said() const { return game->findChild<Announcer *>()->sentence(); }
    QString spokenDetail() const
    {
        return messageWindow->findChild<QPushButton *>()->accessibleDescription();
    }
};

// A place on a board, reached from the summit by steps.
struct Place
{
    const char *name;
    int level;
    std::vector<Direction> steps;
};

const Place Places[] = {
    {"BeginnerSummit", 0, {}},
    {"BeginnerMiddle", 0, {R, L}},
    {"BeginnerNextToLastRow", 0, {L, L, R, R}},
    {"NineRowsSummit", 1, {}},
    {"NineRowsNextToLastRow", 1, {R, R, L, R, L, L, R, L}},
    {"ExpertMiddle", 2, {L, R, R}},
};

class HintOnTheBoard : public Help, public testing::WithParamInterface<Place>
{
};

} // namespace

TEST_F(Help, OffItShowsAndSaysNothingNew)
{
    EXPECT_FALSE(shown("hintButton"));
    EXPECT_EQ(control("hintButton")->focusPolicy(), Qt::NoFocus);
    press(Qt::Key_F2);
    const QImage dealt = inPlay()->surface();
    press(Qt::Key_F5);
    EXPECT_EQ(inPlay()->surface(), dealt);
    EXPECT_FALSE(shown("hintButton"));

    loseADescent();
    EXPECT_TRUE(ringedDiscs().empty());
    EXPECT_EQ(spokenDetail(), Announcements::outcomeSums(game->session()));
}

TEST_F(Help, TheButtonIsThereOnlyWhileHelpIsOn)
{
    press(Qt::Key_F2);
    press(Qt::Key_F6);
    ASSERT_TRUE(shown("hintButton"));
    EXPECT_EQ(said(), "Aide activée");
    // In the Tab order, after RECOMMENCER.
    QWidget *next = control("restartButton")->nextInFocusChain();
    while (!(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    EXPECT_EQ(next->objectName(), "hintButton");
    // Clear of every other control.
    for (const char *other :
         {"newGameButton", "rulesButton", "quitButton", "restartButton", "levelSelector"})
        EXPECT_FALSE(control("hintButton")->geometry().intersects(control(other)->geometry()))
            << other;

    click(control("hintButton"));
    EXPECT_EQ(taggedDiscs().size(), 2U);
    press(Qt::Key_F6);
    EXPECT_FALSE(shown("hintButton"));
    EXPECT_TRUE(taggedDiscs().empty()) << "help turned off left the hint on the board";
}

TEST_P(HintOnTheBoard, TagsUnderTheTwoDiscsThenARingOnTheBetterOne)
{
    const Place &place = GetParam();
    if (place.level != 0)
        chooseLevel(place.level);
    press(Qt::Key_F2);
    press(Qt::Key_F6);
    for (Direction d : place.steps)
        step(d);
    const int below = static_cast<int>(place.steps.size()) + 1;
    const int left = puzzle().pathColumn;
    const game_core::Value fromLeft =
        oracle::BestFrom(puzzle().cells, puzzle().rowCount, left, below);
    const game_core::Value fromRight =
        oracle::BestFrom(puzzle().cells, puzzle().rowCount, left + 1, below);

    press(Qt::Key_F5);
    const std::vector<game_core::Cell> tagged = taggedDiscs();
    ASSERT_EQ(tagged.size(), 2U);
    EXPECT_EQ(tagged[0], (game_core::Cell{left, below}));
    EXPECT_EQ(tagged[1], (game_core::Cell{left + 1, below}));
    EXPECT_TRUE(ringedDiscs().empty()) << "a ring came with the first hint";
    // The same words on both tags exactly when both sums are the same.
    EXPECT_EQ(*tagUnder(left, below) == *tagUnder(left + 1, below), fromLeft == fromRight);

    press(Qt::Key_F5);
    std::vector<game_core::Cell> better;
    if (fromLeft >= fromRight)
        better.push_back({left, below});
    if (fromRight >= fromLeft)
        better.push_back({left + 1, below});
    EXPECT_EQ(ringedDiscs(), better);
    EXPECT_TRUE(tagUnder(left, below) && tagUnder(left + 1, below))
        << "the sums stay with the second hint";

    // The next step takes the hint away; onto the bottom row it ends the
    // descent, and the board is back to numbers alone once its message closes.
    step(L);
    if (below == puzzle().rowCount) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(messageWindow.get()));
        press(Qt::Key_Return);
        ASSERT_TRUE(waitUntil([this] { return !messageWindow->isVisible(); }));
    }
    EXPECT_TRUE(ringedDiscs().empty());
    EXPECT_TRUE(taggedDiscs().empty());
}

INSTANTIATE_TEST_SUITE_P(Places, HintOnTheBoard, testing::ValuesIn(Places),
                         [](const testing::TestParamInfo<Place> &place) {
                             return std::string(place.param.name);
                         });

TEST_F(Help, ALossShowsTheBestWayUntilTheMessageCloses)
{
    press(Qt::Key_F6);
    loseADescent();
    const oracle::Way way = oracle::BestWayBeside(puzzle());
    std::vector<game_core::Cell> expected;
    for (int r = 1; r <= puzzle().rowCount; ++r)
        expected.push_back({way.columns[r], r});
    EXPECT_EQ(ringedDiscs(), expected);
    // The child's own path is still red under the rings.
    for (int r = 1; r <= puzzle().rowCount; ++r)
        EXPECT_EQ(BoardReading::readNumber(inPlay()->surface(), inPlay()->picture(), geometry(), 0,
                                           {puzzle().pathColumns[r], r}, Qt::red),
                  puzzle().cells[puzzle().pathColumns[r]][r]);
    const QString bestWay = Announcements::bestWay(game->session());
    ASSERT_FALSE(bestWay.isEmpty());
    EXPECT_TRUE(spokenDetail().endsWith(bestWay)) << spokenDetail().toStdString();

    press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([this] { return !messageWindow->isVisible(); }));
    EXPECT_TRUE(ringedDiscs().empty()) << "the best way stayed after OK";
}

// Every sum a level's tag may carry fits inside the tag, which is fixed so
// that it clears the discs around it.
TEST(HintTags, HoldTheWidestSumOfEachLevel)
{
    for (int level = 0; level < game_core::LevelCount; ++level) {
        const game_core::LevelRow &g = game_core::LevelTable[level];
        const QFontMetrics metrics(Boards::hintTagFont(g.picture));
        const game_core::Box tag = game_core::hintTagBox(g, 0, 1);
        // Nine at most on every disc, and 9,4 at Expert.
        const game_core::Value most =
            g.rowCount * (g.values == game_core::ValueKind::Tenths ? 94 : 9);
        for (game_core::Value sum = 1; sum <= most; ++sum) {
            const QString text =
                Texts::translated(Texts::HintOnDisc).arg(Numbers::written(sum, g.values));
            EXPECT_LE(metrics.boundingRect(text).width() + 3, tag.width())
                << level << ": " << text.toStdString();
            EXPECT_LE(metrics.height(), tag.height() + 2) << level;
        }
    }
}

// With help on, the child's path was told from the other numbers by its red
// alone, which eyes that confuse red and green barely see on the yellow.
TEST_F(Help, ThePathsNumbersWearABarWhileHelpIsOn)
{
    const auto barred = [this] {
        std::vector<game_core::Cell> found;
        for (int r = 1; r <= puzzle().rowCount; ++r) {
            for (int j = 0; j <= r; ++j) {
                if (!changedIn(QtGeometry::toRect(game_core::pathMarkBox(geometry(), j, r)))
                         .isNull())
                    found.push_back({j, r});
            }
        }
        return found;
    };
    const auto path = [this] {
        std::vector<game_core::Cell> cells;
        for (int r = 1; r <= puzzle().pathRow; ++r)
            cells.push_back({puzzle().pathColumns[r], r});
        return cells;
    };
    press(Qt::Key_F2);
    step(R);
    step(L);
    EXPECT_TRUE(barred().empty()) << "help is off: the path as it always was";
    const QImage unhelped = inPlay()->surface();
    press(Qt::Key_F6);
    EXPECT_EQ(barred(), path());
    press(Qt::Key_F6);
    EXPECT_EQ(inPlay()->surface(), unhelped) << "help turned off left a mark";
    press(Qt::Key_F6);
    step(R);
    EXPECT_EQ(barred(), path()) << "the step just taken is marked too";
    // Under the number, not over it: the path's numbers still read red.
    for (const game_core::Cell &c : path())
        EXPECT_EQ(BoardReading::readNumber(inPlay()->surface(), inPlay()->picture(), geometry(), 0,
                                           {c.column, c.row}, Qt::red),
                  puzzle().cells[c.column][c.row]);
}

// Help turned off while its button had the keyboard sent the keys to the
// level selector, where Down deals a puzzle of another level.
TEST_F(Help, TurnedOffFromItsButtonItGivesTheKeysBackToTheBoard)
{
    press(Qt::Key_F2);
    press(Qt::Key_F6);
    control("hintButton")->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(control("hintButton")->hasFocus());
    press(Qt::Key_F6);
    ASSERT_FALSE(shown("hintButton"));
    EXPECT_TRUE(inPlay()->hasFocus()) << "the keys went on along the Tab order";
    const int level = game->session().level();
    press(Qt::Key_Down);
    EXPECT_EQ(game->session().level(), level);
}
