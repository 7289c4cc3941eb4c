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
#include "LevelTable.h"
#include "Numbers.h"
#include "QtGeometry.h"
#include "Texts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegion>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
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

    // The part of a total's pill above the number's box, where nothing but
    // the pill is ever painted.
    QRect pillTop(int j, int r) const
    {
        const QRect mark = QtGeometry::toRect(game_core::methodMarkBox(geometry(), j, r));
        const int numberTop = game_core::textOrigin(geometry(), game->session().level(), j, r).y;
        return mark.adjusted(0, 0, 0, numberTop - mark.bottom() - 1);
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
        ASSERT_TRUE(QTest::qWaitForWindowExposed(messageWindow));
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
    // Regression: wiping the rings painted the numbers under them again in
    // black, the child's red path included.
    for (int r = 1; r <= puzzle().pathRow; ++r)
        EXPECT_EQ(BoardReading::readNumber(inPlay()->surface(), inPlay()->picture(), geometry(), 0,
                                           {puzzle().pathColumns[r], r}, Qt::red),
                  puzzle().cells[puzzle().pathColumns[r]][r])
            << "row " << r << " of the path is no longer red";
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

namespace {

struct WithheldCase
{
    const char *when;
    int level;     // the level dealt before the asking; none when -1
    int asked;     // hints asked for, by key or by INDICE
    bool byButton; // the last one by INDICE rather than F5
    const char *sentence;
    friend void PrintTo(const WithheldCase &c, std::ostream *os) { *os << c.when; }
};

class HintWithheld : public Help, public testing::WithParamInterface<WithheldCase>
{
};

} // namespace

// A hint that cannot be given says why, on the game and aloud, instead of nothing.
TEST_P(HintWithheld, IsShownUnderTheButtonAndSaid)
{
    const WithheldCase &c = GetParam();
    press(Qt::Key_F6);
    const bool dealt = c.level >= 0;
    if (c.level == 0)
        press(Qt::Key_F2);
    else if (dealt) {
        chooseLevel(c.level);
        // The keys go to the game once the level list has closed.
        ASSERT_TRUE(
            waitUntil([this] { return QGuiApplication::focusWindow() == game->windowHandle(); }));
    }
    auto *note = control<QLabel>("helpNote");
    for (int k = 0; k < c.asked; ++k) {
        EXPECT_FALSE(note->isVisible()) << "shown before it was due";
        if (c.byButton && k == c.asked - 1)
            click(control("hintButton"));
        else
            press(Qt::Key_F5);
    }
    EXPECT_EQ(said(), c.sentence);
    ASSERT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), c.sentence);
    EXPECT_TRUE(game->rect().contains(note->geometry()));
    for (QWidget *other : game->findChildren<QWidget *>()) {
        if (other != note && other->isVisible() && other->parentWidget() == game.get() &&
            !qobject_cast<BoardImage *>(other)) {
            EXPECT_FALSE(note->geometry().intersects(other->geometry()))
                << other->objectName().toStdString();
        }
    }
    // On neither board does it cover a disc.
    for (int level : {0, 1}) {
        const game_core::LevelRow &rows = game_core::LevelTable[static_cast<std::size_t>(level)];
        for (int r = 1; r <= rows.rowCount; ++r) {
            for (int j = 0; j <= r; ++j)
                EXPECT_FALSE(
                    note->geometry().intersects(BoardDrawing::disc(rows, j, r).toAlignedRect()))
                    << "level " << level << " row " << r << " place " << j;
        }
    }
    // The arrows' blinking leaves it; the child's next move takes it away.
    if (dealt)
        QTest::qWait(2 * game_core::GameSession::BlinkInterval);
    EXPECT_TRUE(note->isVisible());
    press(dealt ? Qt::Key_Right : Qt::Key_F2);
    EXPECT_FALSE(note->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Table, HintWithheld,
    testing::Values(
        WithheldCase{"third by key", 0, 3, false,
                     "Tu as déjà les deux indices pour ici. À toi de choisir !"},
        WithheldCase{"third by INDICE", 0, 3, true,
                     "Tu as déjà les deux indices pour ici. À toi de choisir !"},
        WithheldCase{"third at Confirme", 1, 3, false,
                     "Tu as déjà les deux indices pour ici. À toi de choisir !"},
        WithheldCase{"before any deal by key", -1, 1, false, "Clique d'abord sur Commencer."},
        WithheldCase{"before any deal by INDICE", -1, 1, true, "Clique d'abord sur Commencer."}),
    [](const testing::TestParamInfo<WithheldCase> &withheld) {
        std::string name = withheld.param.when;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(Help, WithoutItNoHintSaysWhy)
{
    auto *note = control<QLabel>("helpNote");
    press(Qt::Key_F5);
    press(Qt::Key_F2);
    for (int k = 0; k < 3; ++k)
        press(Qt::Key_F5);
    EXPECT_FALSE(note->isVisible());
    EXPECT_NE(said(), "Tu as déjà les deux indices pour ici. À toi de choisir !");
}

// With help on the rules go on with what the marks mean and every key; the
// rules without help are exactly as they always were.
TEST_F(Help, TheRulesExplainItAndTheKeysOnlyWhileItIsOn)
{
    const auto openRules = [this] {
        press(Qt::Key_F1);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(rulesWindow));
    };
    const auto closeRules = [this] {
        press(Qt::Key_Return);
        EXPECT_TRUE(waitUntil([this] { return !rulesWindow->isVisible(); }));
    };
    const QString rules = QString::fromUtf8(Texts::Rules);
    openRules();
    auto *pane = rulesWindow->findChild<QPlainTextEdit *>(QStringLiteral("rulesPane"));
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->toPlainText(), rules);
    EXPECT_EQ(rulesWindow->size(), QSize(534, 382));
    closeRules();

    press(Qt::Key_F6);
    openRules();
    const QString shown = pane->toPlainText();
    EXPECT_TRUE(shown.startsWith(rules + QStringLiteral("\n\n")));
    const QStringList lines = shown.mid(rules.size()).split(u'\n', Qt::SkipEmptyParts);
    const QStringList expected{
        "Avec l'aide :",
        "+12 près d'un nombre : en passant par ce nombre, tu peux encore ajouter au plus 12 "
        "jusqu'en bas, ce nombre compris.",
        "Des ronds autour des nombres, après une descente ratée : le meilleur chemin.",
        "Des totaux sur les nombres, de bas en haut : chaque nombre plus le plus grand des deux "
        "totaux juste en dessous. En haut, le plus grand total est la meilleure somme.",
        "Les touches :",
        "Descendre à gauche : flèche gauche",
        "Descendre à droite : flèche droite",
        "Commencer : Ctrl+N ou F2",
        "Recommencer : Ctrl+R",
        "Règles : F1",
        "Quitter : Ctrl+Q",
        "Lecture à voix haute : F3",
        "Répéter : F4",
        "Indice : F5",
        "Aide : F6",
        "Comment trouver la meilleure somme : F7",
        "Agrandir : Ctrl++",
        "Réduire : Ctrl+-",
        "Taille normale : Ctrl+0",
        "Niveau : Tab jusqu'au niveau, puis flèche haut ou flèche bas",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_GT(rulesWindow->height(), 382) << "taller for its lines";
    const QString description =
        rulesWindow->findChild<QPushButton *>(QStringLiteral("okButton"))->accessibleDescription();
    EXPECT_TRUE(description.endsWith(u"Les touches : Descendre à gauche : flèche gauche. "
                                     u"Descendre à droite : flèche droite. Commencer : Ctrl+N ou "
                                     u"F2. Recommencer : Ctrl+R. Règles : F1. Quitter : Ctrl+Q. "
                                     u"Lecture à voix haute : F3. Répéter : F4. Indice : F5. Aide "
                                     u": F6. Comment trouver la meilleure somme : F7. "
                                     u"Agrandir : Ctrl++. Réduire : Ctrl+-. Taille normale "
                                     u": Ctrl+0. Niveau : Tab jusqu'au niveau, puis flèche haut "
                                     u"ou flèche bas."))
        << description.toStdString();
    closeRules();

    press(Qt::Key_F6);
    openRules();
    EXPECT_EQ(pane->toPlainText(), rules) << "help turned off took its lines away";
    EXPECT_EQ(rulesWindow->size(), QSize(534, 382));
    closeRules();
}

namespace {

// The method's totals, read from the board in play as the tests read it:
// the pixels each total's pill changed, the numbers untouched.
struct MethodCase
{
    const char *name;
    int level;
    std::vector<Direction> steps; // taken first, with both hints asked for after them
};

const MethodCase MethodCases[] = {
    {"Beginner", 0, {R, L}},
    {"NineRowsCrowded", 1, {R, R, L, R}},
    {"ExpertTenths", 2, {L}},
};

class MethodOnTheBoard : public Help, public testing::WithParamInterface<MethodCase>
{
protected:
    QRect markOf(int j, int r) const
    {
        return QtGeometry::toRect(game_core::methodMarkBox(geometry(), j, r));
    }

    // Whether a pixel is ink of a number: black or red on the yellow.
    static bool numberInk(QRgb c) { return qGreen(c) < 90 && qBlue(c) < 90; }

    // The pixels that differ between two pictures of the board, outside
    // boxes; a picture of the same size.
    static QRegion differing(const QImage &a, const QImage &b)
    {
        QRegion region;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                if (a.pixel(x, y) != b.pixel(x, y))
                    region += QRect(x, y, 1, 1);
            }
        }
        return region;
    }
};

} // namespace

TEST_P(MethodOnTheBoard, TotalsGoUpRowByRowOnTheirDiscsAndHideNothing)
{
    const MethodCase &c = GetParam();
    if (c.level != 0)
        chooseLevel(c.level);
    press(Qt::Key_F2);
    press(Qt::Key_F6);
    for (Direction d : c.steps)
        step(d);
    press(Qt::Key_F5);
    press(Qt::Key_F5);
    const game_core::Puzzle &p = puzzle();
    const QImage before = inPlay()->surface();
    ASSERT_EQ(before.devicePixelRatio(), 1.0) << "read at natural size";
    const auto total = [&p](int j, int r) { return oracle::BestFrom(p.cells, p.rowCount, j, r); };

    QImage last = before;
    for (int shown = 1; shown <= p.rowCount; ++shown) {
        press(Qt::Key_F7);
        const QImage now = inPlay()->surface();
        const int r = p.rowCount + 1 - shown;
        // Only the pills of the new row changed, each on its disc's top.
        QRegion marks;
        for (int j = 0; j <= r; ++j) {
            marks += markOf(j, r);
            EXPECT_FALSE(changedIn(pillTop(j, r)).isNull()) << "row " << r << ", place " << j;
        }
        const QRegion changed = differing(last, now);
        EXPECT_TRUE((changed - marks).isEmpty())
            << c.name << ", row " << r << ": painted outside its totals, at "
            << (changed - marks).boundingRect().x() << "," << (changed - marks).boundingRect().y();
        // Not one pixel of a number's ink is covered.
        for (int j = 0; j <= r; ++j) {
            const QRect m = markOf(j, r);
            for (int y = m.top(); y <= m.bottom(); ++y) {
                for (int x = m.left(); x <= m.right(); ++x) {
                    if (numberInk(before.pixel(x, y))) {
                        ASSERT_EQ(now.pixel(x, y), before.pixel(x, y))
                            << c.name << ": the total of (" << j << "," << r
                            << ") covers its number at " << x << "," << y;
                    }
                }
            }
        }
        // The sentence is the row's totals worked out here, in order.
        QStringList totals;
        for (int j = 0; j <= r; ++j)
            totals << Numbers::written(total(j, r), game->session().values());
        EXPECT_TRUE(said().contains(totals.join(c.level == 2 ? u"; " : u", ")))
            << said().toStdString();
        last = now;
    }

    press(Qt::Key_F7);
    EXPECT_FALSE(changedIn(QtGeometry::toRect(game_core::MethodSumBox)).isNull())
        << "the best sum found is shown beside the skier";
    EXPECT_TRUE(said().contains(
        Numbers::written(oracle::BestSum(p.cells, p.rowCount), game->session().values())));

    const std::vector<game_core::Cell> ringsBefore = ringedDiscs();
    press(Qt::Key_F7);
    std::vector<game_core::Cell> way = ringsBefore;
    int column = 0;
    for (int r = 1; r <= p.rowCount; ++r) {
        column = total(column + 1, r) > total(column, r) ? column + 1 : column;
        way.push_back({column, r});
    }
    std::sort(way.begin(), way.end(), [](game_core::Cell a, game_core::Cell b) {
        return std::pair(a.row, a.column) < std::pair(b.row, b.column);
    });
    way.erase(std::unique(way.begin(), way.end()), way.end());
    EXPECT_EQ(ringedDiscs(), way) << "the larger totals' way is ringed, the hint's ring kept";

    press(Qt::Key_F7);
    EXPECT_EQ(inPlay()->surface(), before) << "the last press takes the method away, all of it";
    EXPECT_EQ(said(), "Totaux effacés.");
}

INSTANTIATE_TEST_SUITE_P(Levels, MethodOnTheBoard, testing::ValuesIn(MethodCases),
                         [](const testing::TestParamInfo<MethodCase> &c) {
                             return std::string(c.param.name);
                         });

// Every total a level's pill may carry fits inside it: 54 on six rows,
// 81 on nine, 56,4 at Expert.
TEST(MethodMarks, HoldTheWidestTotalOfEachLevel)
{
    const QFontMetrics metrics(Boards::methodFont());
    for (int level = 0; level < game_core::LevelCount; ++level) {
        const game_core::LevelRow &g = game_core::LevelTable[level];
        const game_core::Box mark = game_core::methodMarkBox(g, 0, 1);
        const game_core::Value most =
            g.rowCount * (g.values == game_core::ValueKind::Tenths ? 94 : 9);
        for (game_core::Value total = 1; total <= most; ++total) {
            const QString text = Numbers::written(total, g.values);
            EXPECT_LE(metrics.boundingRect(text).width() + 4, mark.width())
                << level << ": " << text.toStdString();
        }
        EXPECT_LE(metrics.capHeight() + 2, mark.height()) << level;
    }
}

TEST_F(Help, TheMethodsButtonRuleAndClearingFollowHelp)
{
    EXPECT_FALSE(shown("methodButton"));
    press(Qt::Key_F2);
    const QImage dealt = inPlay()->surface();
    press(Qt::Key_F7);
    EXPECT_EQ(inPlay()->surface(), dealt) << "without help F7 shows nothing";
    EXPECT_FALSE(game->session().method().has_value());

    press(Qt::Key_F6);
    ASSERT_TRUE(shown("methodButton"));
    EXPECT_EQ(control("methodButton")->toolTip(), "Touche : F7");
    // Under INDICE, clear of every other control and of every disc and ring
    // of both boards.
    for (const char *other : {"newGameButton", "rulesButton", "quitButton", "restartButton",
                              "levelSelector", "hintButton"})
        EXPECT_FALSE(control("methodButton")->geometry().intersects(control(other)->geometry()))
            << other;
    const QRect button = control("methodButton")->geometry();
    for (int level = 0; level < game_core::LevelCount; ++level) {
        const game_core::LevelRow &g = game_core::LevelTable[level];
        for (int r = 1; r <= g.rowCount; ++r) {
            for (int j = 0; j <= r; ++j)
                EXPECT_FALSE(button.intersects(QtGeometry::toRect(game_core::ringBox(g, j, r))))
                    << "level " << level << ", disc (" << j << "," << r << ")";
        }
    }

    click(control("methodButton"));
    auto *note = control<QLabel>("helpNote");
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), Texts::translated(Texts::MethodRule));
    EXPECT_TRUE(said().startsWith(Texts::translated(Texts::MethodRule)));
    press(Qt::Key_F7);
    EXPECT_TRUE(note->isVisible()) << "the rule stays in sight while the rows go up";

    // A step takes it all away, said once.
    step(R);
    EXPECT_FALSE(game->session().method().has_value());
    EXPECT_FALSE(note->isVisible());
    for (int r = 1; r <= puzzle().rowCount; ++r) {
        for (int j = 0; j <= r; ++j)
            EXPECT_TRUE(changedIn(pillTop(j, r)).isNull())
                << "a total left on (" << j << "," << r << ")";
    }

    press(Qt::Key_F7);
    press(Qt::Key_F6);
    EXPECT_FALSE(shown("methodButton"));
    EXPECT_FALSE(game->session().method().has_value()) << "help turned off took it away";
}

// A zoom draws the board afresh: the totals shown go back on, sharp at the
// new size, and no more of them than were shown.
TEST_F(Help, TheMethodsTotalsComeBackOnABoardDrawnAfresh)
{
    chooseLevel(1);
    press(Qt::Key_F2);
    press(Qt::Key_F6);
    for (int rowsShown = 0; rowsShown < 3; ++rowsShown)
        press(Qt::Key_F7);
    inPlay()->drawFor(2);
    ASSERT_EQ(inPlay()->surface().devicePixelRatio(), 2.0);
    const int rows = puzzle().rowCount;
    for (int r = 1; r <= rows; ++r) {
        for (int j = 0; j <= r; ++j)
            EXPECT_EQ(changedIn(pillTop(j, r)).isNull(), r <= rows - 3)
                << "disc (" << j << "," << r << ")";
    }
    EXPECT_EQ(game->session().method()->rowsShown(), 3);
}
