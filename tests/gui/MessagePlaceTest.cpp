// SPDX-License-Identifier: GPL-3.0-or-later
// Where the outcome's message opens: with help on, clear of every disc of the
// child's descent and of the best way, rings included, on a full HD screen
// at 100 % and fitted to it, and on a 200 % desktop when CTest runs these
// under QT_SCALE_FACTOR=2; without help, where it always has. And as wide as
// its title and its line need, in every language at every zoom.
#include "BestDescent.h"
#include "BoardDrawing.h"
#include "GameFixture.h"
#include "Language.h"
#include "TitleBar.h"
#include "Zoom.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTranslator>

#include <ostream>
#include <string>
#include <vector>

using game_core::Direction;

namespace {

constexpr Direction L = Direction::Left;
constexpr Direction R = Direction::Right;

// Where the message has always opened, its frame's top left corner.
const QPoint UsualPlace(683, 377);

// How far a ring reaches round its disc: drawn 3 px out with a 5.5 px pen.
constexpr qreal RingReach = 3 + 5.5 / 2;

void useLanguage(const char *code)
{
    qDeleteAll(qApp->findChildren<QTranslator *>());
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    if (QLatin1String(code) != QLatin1String("fr"))
        Language::install(*qApp, QString::fromLatin1(code));
}

struct Loss
{
    const char *name;
    const char *language;
    int level;
    bool fit;
    std::vector<Direction> route;
    friend void PrintTo(const Loss &c, std::ostream *os) { *os << c.name; }
};

std::string nameOf(const testing::TestParamInfo<Loss> &param)
{
    return param.param.name;
}

class MessagePlace : public GameFixture, public testing::WithParamInterface<Loss>
{
protected:
    void SetUp() override
    {
        useLanguage(GetParam().language);
        GameFixture::SetUp();
    }

    void TearDown() override
    {
        GameFixture::TearDown();
        useLanguage("fr");
    }

    // The level and zoom of the case, help on or off, a puzzle dealt and lost.
    void lose(bool help)
    {
        const Loss &c = GetParam();
        if (c.fit) {
            game->requestZoom({true, 100});
            ASSERT_GT(game->zoom().percent(), 100) << "the board is not fitted to the screen";
        }
        if (help)
            press(Qt::Key_F6);
        if (c.level == 0)
            press(Qt::Key_F2);
        else
            chooseLevel(c.level);
        for (Direction d : c.route)
            clickArrow(d);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(messageWindow));
        ASSERT_EQ(game->session().currentPuzzle().descentOutcome(), game_core::Outcome::Lost);
    }

    // Disc (j, r) with its ring, where the screen shows it.
    QRect ringOnScreen(int j, int r) const
    {
        const qreal zoom = game->zoom().factor();
        const QRectF disc = BoardDrawing::disc(game->session().geometry(), j, r)
                                .adjusted(-RingReach, -RingReach, RingReach, RingReach);
        const QRectF zoomed(disc.topLeft() * zoom, disc.size() * zoom);
        return zoomed.toAlignedRect().translated(game->mapToGlobal(QPoint(0, 0)));
    }
};

} // namespace

TEST_P(MessagePlace, WithHelpItHidesNoDiscOfEitherWay)
{
    lose(true);
    const game_core::Puzzle &puzzle = game->session().currentPuzzle();
    const oracle::Way way = oracle::BestWayBeside(puzzle);
    const QRect message = messageWindow->frameGeometry();
    EXPECT_TRUE(game->screen()->availableGeometry().contains(message))
        << "the message reaches off the screen";
    EXPECT_NE(message.topLeft(), UsualPlace) << "it did not move";
    for (int r = 1; r <= puzzle.rowCount; ++r) {
        for (int j : {puzzle.pathColumns[r], way.columns[r]}) {
            EXPECT_FALSE(message.intersects(ringOnScreen(j, r)))
                << "it hides disc " << j << " of row " << r << " at zoom "
                << game->zoom().percent();
        }
    }
}

TEST_P(MessagePlace, WithoutHelpItOpensWhereItAlwaysHas)
{
    lose(false);
    EXPECT_EQ(messageWindow->pos(), UsualPlace);
}

// Help on for one loss, off for the next: the message goes back to its own place.
TEST_P(MessagePlace, HelpTurnedOffBringsItBack)
{
    lose(true);
    ASSERT_NE(messageWindow->pos(), UsualPlace);
    press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([this] { return !messageWindow->isVisible(); }));
    press(Qt::Key_F6);
    ASSERT_TRUE(waitUntil([this] { return game->session().canStep(); }));
    for (Direction d : GetParam().route)
        clickArrow(d);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(messageWindow));
    EXPECT_EQ(messageWindow->pos(), UsualPlace);
}

// Each level's first puzzle, lost several ways: down either edge, and off
// the best way only near the bottom, where the two ways run side by side.
INSTANTIATE_TEST_SUITE_P(
    Losses, MessagePlace,
    testing::Values(Loss{"BeginnerLeftEdge", "fr", 0, false, {L, L, L, L, L, L}},
                    Loss{"BeginnerLeftEdgeFitted", "fr", 0, true, {L, L, L, L, L, L}},
                    Loss{"BeginnerLateEnglish", "en", 0, false, {R, R, L, R, L, L}},
                    Loss{"BeginnerLateEnglishFitted", "en", 0, true, {R, R, L, R, L, L}},
                    Loss{"NineRowsRightThenLeft", "fr", 1, false, {R, R, R, R, L, L, L, L, L}},
                    Loss{"NineRowsRightThenLeftFitted", "fr", 1, true, {R, R, R, R, L, L, L, L, L}},
                    Loss{"NineRowsLeftEdgeEnglish", "en", 1, false, std::vector<Direction>(9, L)},
                    Loss{"NineRowsLeftEdgeEnglishFitted", "en", 1, true,
                         std::vector<Direction>(9, L)},
                    Loss{"ExpertLeftEdge", "fr", 2, false, {L, L, L, L, L, L}},
                    Loss{"ExpertRightEdgeFitted", "fr", 2, true, {R, R, R, R, R, R}},
                    Loss{"ExpertRightEdgeEnglish", "en", 2, false, {R, R, R, R, R, R}},
                    Loss{"ExpertLeftEdgeEnglishFitted", "en", 2, true, {L, L, L, L, L, L}}),
    nameOf);

namespace {

struct Wording
{
    const char *language;
    int zoom;
    friend void PrintTo(const Wording &c, std::ostream *os)
    {
        *os << c.language << " at " << c.zoom << " %";
    }
};

class MessageWidth : public GameFixture, public testing::WithParamInterface<Wording>
{
protected:
    void SetUp() override
    {
        useLanguage(GetParam().language);
        GameFixture::SetUp();
        game->requestZoom({false, GetParam().zoom});
    }

    void TearDown() override
    {
        GameFixture::TearDown();
        useLanguage("fr");
    }

    void expectTitleAndLineShown()
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(messageWindow));
        auto *line = messageWindow->findChild<QLabel *>(QStringLiteral("textLabel"));
        ASSERT_NE(line, nullptr);
        EXPECT_GE(line->width(), line->sizeHint().width()) << line->text().toStdString();
        EXPECT_GE(messageWindow->width(), line->geometry().right() + 1 + 20 * game->zoom().factor())
            << line->text().toStdString();
        EXPECT_GE(messageWindow->width(),
                  TitleBar::widthForManagersTitle(messageWindow->windowTitle()))
            << messageWindow->windowTitle().toStdString() << " over " << line->text().toStdString();
        press(Qt::Key_Return);
        ASSERT_TRUE(waitUntil([this] { return !messageWindow->isVisible(); }));
    }
};

std::string wordingName(const testing::TestParamInfo<Wording> &param)
{
    return std::string(param.param.language) + "_" + std::to_string(param.param.zoom);
}

} // namespace

// Regression: the English win, "Well done, you won!", left the title bar too
// little room for "Message!", which read "Me… ge!".
TEST_P(MessageWidth, HoldsItsTitleAndItsLineWonOrLost)
{
    press(Qt::Key_F2);
    for (Direction d : oracle::BestRoute(game->session().currentPuzzle()))
        press(d == L ? Qt::Key_Left : Qt::Key_Right);
    expectTitleAndLineShown();
    ASSERT_TRUE(waitUntil([this] { return game->session().canStep(); }));
    for (int step = 0; step < 6; ++step)
        press(Qt::Key_Left);
    expectTitleAndLineShown();
}

INSTANTIATE_TEST_SUITE_P(Languages, MessageWidth,
                         testing::Values(Wording{"fr", 100}, Wording{"en", 100}, Wording{"es", 100},
                                         Wording{"de", 100}, Wording{"it", 100}, Wording{"en", 175},
                                         Wording{"de", 175}, Wording{"en", 300}),
                         wordingName);
