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
#include "GameFixture.h"
#include "Geometry.h"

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

    // Under the disc's number box, between the two discs of the next row.
    QRect underDisc(int j, int r) const
    {
        const game_core::Box face = game_core::newPuzzleBox(geometry(), j, r);
        return QRect(face.left - 8, face.bottom, face.width() + 16, 24);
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
    // descent, and once its message closes the board shows the numbers
    // alone, or after a loss the best way's rings, kept for the child to
    // follow until help goes off.
    step(L);
    if (below == puzzle().rowCount) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(messageWindow.get()));
        press(Qt::Key_Return);
        ASSERT_TRUE(waitUntil([this] { return !messageWindow->isVisible(); }));
        if (puzzle().descentOutcome() == game_core::Outcome::Lost) {
            const oracle::Way way = oracle::BestWayBeside(puzzle());
            std::vector<game_core::Cell> expected;
            for (int r = 1; r <= puzzle().rowCount; ++r)
                expected.push_back({way.columns[r], r});
            EXPECT_EQ(ringedDiscs(), expected);
            press(Qt::Key_F6);
        }
    }
    EXPECT_TRUE(ringedDiscs().empty());
    EXPECT_TRUE(taggedDiscs().empty());
}

INSTANTIATE_TEST_SUITE_P(Places, HintOnTheBoard, testing::ValuesIn(Places),
                         [](const testing::TestParamInfo<Place> &place) {
                             return std::string(place.param.name);
                         });

TEST_F(Help, ALossShowsTheBestWayUntilTheChildStepsOffIt)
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

    // Kept through OK and the return to the summit, for the child to follow.
    press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([this] { return !messageWindow->isVisible(); }));
    ASSERT_TRUE(waitUntil([this] { return game->session().canStep(); }));
    EXPECT_EQ(ringedDiscs(), expected) << "the best way went with the message";
    // 8 then 7 of the best way, 1 2 2 3 3 4 from row 1, then off it.
    step(R);
    step(R);
    EXPECT_EQ(ringedDiscs(), expected) << "a step along the best way took it away";
    EXPECT_EQ(BoardReading::readNumber(inPlay()->surface(), inPlay()->picture(), geometry(), 0,
                                       {2, 2}, Qt::red),
              puzzle().cells[2][2])
        << "the step onto a ringed disc is not painted";
    step(R);
    EXPECT_TRUE(ringedDiscs().empty()) << "the best way stayed after a step off it";
}

// The rings kept after a loss go with the puzzle, and with help.
TEST_F(Help, TheBestWayKeptGoesWithANewPuzzleOrHelpTurnedOff)
{
    for (Qt::Key key : {Qt::Key_F2, Qt::Key_F6}) {
        SCOPED_TRACE(key == Qt::Key_F2 ? "a new puzzle" : "help turned off");
        if (!game->session().helpOn())
            press(Qt::Key_F6);
        loseADescent();
        press(Qt::Key_Return);
        ASSERT_TRUE(waitUntil([this] { return game->session().canStep(); }));
        ASSERT_FALSE(ringedDiscs().empty());
        press(key);
        EXPECT_TRUE(ringedDiscs().empty());
    }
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
