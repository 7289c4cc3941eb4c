// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameModel.h"

#include <array>

#include "BestDescent.h"

#include "GameActions.h"
#include "Geometry.h"
#include "LevelTable.h"
#include "RulesWindow.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

using game_core::LevelTable;

// Whether a level writes its numbers in tenths, as the level table says.
bool inTenths(int level)
{
    return game_core::valuesOf(level) == game_core::ValueKind::Tenths;
}

// Both the message window's text and the start of the last step's spoken sentence are checked
// against these, word for word.
const QString Won = QStringLiteral("Bravo, vous avez gagné !");
const QString Lost = QStringLiteral("Perdu. Cherchez mieux !");

// The index is not checked here, so callers pass a level that isLevel has accepted or that is
// already in use.
const game_core::LevelRow &rowOf(int level)
{
    return LevelTable[static_cast<std::size_t>(level)];
}

// Whole numbers 1 to 9, or at a level of tenths values within one span of
// 1.4 starting at a whole number from 1 to 8.
bool fitsTheLevel(const game_core::Grid &cells, int rowCount, int level)
{
    // Both starting values lie outside the range of the numbers, so the first cell read replaces
    // them.
    int lowest = 1000;
    int highest = -1000;
    // Cells are indexed column first. Row r holds r + 1 cells, columns 0 to r, and the summit, row
    // 0, has no number to check.
    for (int r = 1; r <= rowCount; ++r) {
        for (int j = 0; j <= r; ++j) {
            lowest = std::min(lowest, cells[j][r]);
            highest = std::max(highest, cells[j][r]);
        }
    }
    if (!inTenths(level))
        return lowest >= 1 && highest <= 9;
    // Tenths are stored as whole numbers, so 3.0 to 4.4 is 30 to 44. Cells from 32 to 44 fit with
    // whole = 3; cells from 32 to 45 fit no span, since 45 is too high for 3 and 32 too low for 4.
    for (int whole = 1; whole <= 8; ++whole) {
        if (lowest >= 10 * whole && highest <= 10 * whole + 14)
            return true;
    }
    return false;
}

// Compares the triangle of rows 1 to rowCount; whatever the grids hold outside it makes no
// difference.
bool sameNumbers(const game_core::Grid &a, const game_core::Grid &b, int rowCount)
{
    for (int r = 1; r <= rowCount; ++r) {
        for (int j = 0; j <= r; ++j) {
            if (a[j][r] != b[j][r])
                return false;
        }
    }
    return true;
}

QString yesNo(bool b)
{
    return b ? QStringLiteral("yes") : QStringLiteral("no");
}

} // namespace

const char *GameModel::name(Move move)
{
    switch (move) {
    case Move::Nothing:
        return "nothing";
    case Move::Deal:
        return "deal";
    case Move::chooseLevel:
        return "level";
    case Move::Restart:
        return "restart";
    case Move::StepLeft:
        return "step-left";
    case Move::StepRight:
        return "step-right";
    case Move::OpenRules:
        return "rules-open";
    case Move::CloseRules:
        return "rules-closed";
    case Move::CloseMessage:
        return "message-closed";
    case Move::Quit:
        return "quit";
    case Move::RestartTick:
        return "restart-tick";
    case Move::Help:
        return "help";
    case Move::Hint:
        return "hint";
    case Move::Method:
        return "method";
    }
    // Reached only by a value that is none of the enumerators.
    return "?";
}

// Plays one move on the model and tells whether the rules allow it in the present state. The level
// matters to chooseLevel alone, and seen to the two moves that deal, because the model cannot
// foresee the numbers and takes them from what the game shows.
bool GameModel::apply(Move move, int level, const Sight &seen)
{
    // After Quit the model stays dead: doing nothing is the one move it still accepts.
    if (!m_alive)
        return move == Move::Nothing;
    switch (move) {
    case Move::Nothing:
        return true;
    case Move::Deal:
        return !modalOpen() && deal(m_level, seen);
    case Move::chooseLevel:
        if (modalOpen() || !game_core::isLevel(level))
            return false;
        // Set before the deal because dealSaid names m_level. It stays set if deal then refuses
        // the numbers, while m_dealLevel keeps the level of the last accepted deal.
        m_level = level;
        return deal(level, seen);
    case Move::Restart:
        // RECOMMENCER appears with the first step or when a message closes, and nothing here hides
        // it again, so a restart is also possible at the summit.
        if (modalOpen() || !m_recomShown)
            return false;
        // The path must be empty before the sentence is made, since numbersBelow reads the two
        // cells under the skier's present place.
        restart();
        m_said = clearMethod() + backAtSummitSaid();
        return true;
    case Move::StepLeft:
    case Move::StepRight:
        return !modalOpen() && m_arrowsShown && step(move == Move::StepRight);
    case Move::OpenRules:
        if (modalOpen())
            return false;
        m_rulesOpen = true;
        // Remembers how the rules were laid out at this opening. Help may be switched after they
        // close, and zoomMismatch still needs the layout they were given.
        m_rulesWithHelp = m_helpOn;
        m_said = RulesWindow::spokenRules(m_helpOn ? GameActions::keyLines() : QStringList());
        return true;
    case Move::CloseRules:
        if (!m_rulesOpen)
            return false;
        m_rulesOpen = false;
        // Closing the rules sends the skier back to the summit a little later, but only once a
        // puzzle has been dealt. The path stays until the tick, or until a step or a hint brings
        // the restart forward.
        m_restartPending = m_restartPending || m_dealt;
        return true;
    case Move::CloseMessage:
        if (!m_messageOpen)
            return false;
        // The finished path stays in red with no arrows under it until the pending restart. The
        // last sentence said stays as well.
        m_messageOpen = false;
        m_recomShown = true;
        m_blinking = false;
        m_arrowsShown = false;
        m_restartPending = true;
        return true;
    case Move::Quit:
        if (modalOpen())
            return false;
        m_alive = false;
        m_blinking = false;
        m_restartPending = false;
        return true;
    case Move::Help:
        if (modalOpen())
            return false;
        m_helpOn = !m_helpOn;
        // Switching help either way starts the hints again from the first.
        m_hintsGiven = 0;
        // Switching help on says nothing new. Switching it off takes the method's totals away if
        // some are showing, and the sentence loses the trailing space meant for joining it to
        // another.
        if (!m_helpOn && m_methodPresses > 0)
            m_said = clearMethod().trimmed();
        return true;
    case Move::Hint:
        // Asking for more than help gives says so, and changes nothing else.
        askHint();
        return true;
    case Move::Method:
        // Accepted in any state: without help or behind a dialog advanceMethod changes nothing,
        // and the game is expected to do the same.
        advanceMethod();
        return true;
    case Move::RestartTick:
        // Timers tick behind an open dialog too.
        if (!m_restartPending)
            return false;
        // Unlike the Restart move, the tick leaves the method's totals in place, so the sentence
        // says nothing of clearing them.
        restart();
        m_said = backAtSummitSaid();
        return true;
    }
    return false;
}

// Takes over the numbers the game shows if they could be a new puzzle of this level. A refusal
// leaves the puzzle, the path and the last sentence as they were.
bool GameModel::deal(int level, const Sight &seen)
{
    const int rowCount = rowOf(level).rowCount;
    // The row count is compared first, because fitsTheLevel reads as many rows as the level should
    // have.
    if (seen.rowCount != rowCount || !fitsTheLevel(seen.cells, rowCount, level))
        return false;
    // A new deal repeating the last one would take odds of one in 9^21.
    if (m_dealt && m_rowCount == rowCount && sameNumbers(m_cells, seen.cells, rowCount))
        return false;
    m_dealt = true;
    m_dealLevel = level;
    m_rowCount = rowCount;
    m_cells = seen.cells;
    // Empties the old path before dealSaid, which otherwise would read the numbers below a place
    // on the previous puzzle.
    restart();
    m_said = clearMethod() + dealSaid();
    return true;
}

// Puts the skier back on the summit of the same puzzle. The numbers, help, the method's totals and
// RECOMMENCER are left alone; callers that clear the totals do it themselves through clearMethod.
void GameModel::restart()
{
    m_hintsGiven = 0;
    m_restartPending = false;
    m_arrowsShown = true;
    m_blinking = true;
    m_path.clear();
}

bool GameModel::step(bool right)
{
    // The restart the rules left pending comes first: the step counts from the summit.
    if (m_restartPending)
        restart();
    if (pathLength() >= m_rowCount)
        return false;
    // m_path[k] is the column reached in row k + 1. A step left keeps the column number and a step
    // right adds one, so right, left, right gives 1, 1, 2 and no step can leave the triangle.
    const int column = (m_path.empty() ? 0 : m_path.back()) + (right ? 1 : 0);
    m_path.push_back(column);
    m_hintsGiven = 0;
    // Shown from the first step on.
    m_recomShown = true;
    if (pathLength() == m_rowCount)
        m_messageOpen = true;
    // The last step is told with the outcome, which is said after it.
    const QString cleared = clearMethod();
    // clearMethod has already run by now, so the totals are gone on the last step too; only the
    // sentence about them is left out. stepSaid comes after the path has grown, because it tells
    // of the cell just reached.
    m_said = (m_messageOpen ? QString() : cleared) + stepSaid();
    return true;
}

// Starts with a space so that it can be added to another sentence, and is empty on the bottom row,
// where nothing lies below. After one step right, it reads columns 1 and 2 of row 2.
QString GameModel::numbersBelow() const
{
    const int row = pathLength();
    if (row >= m_rowCount)
        return {};
    const int column = m_path.empty() ? 0 : m_path.back();
    return QStringLiteral(" En bas à gauche %1, à droite %2.")
        .arg(text(m_cells[column][row + 1], m_dealLevel),
             text(m_cells[column + 1][row + 1], m_dealLevel));
}

QString GameModel::dealSaid() const
{
    // The model's own names for the levels, as a French child reads them.
    static const std::array<QString, 3> levelNames{
        QStringLiteral("Débutant"), QStringLiteral("Confirmé"), QStringLiteral("Expert")};
    // Said right after a deal, when m_level and m_dealLevel are the same. at() throws for a level
    // without a name instead of reading past the array.
    return QStringLiteral("Niveau %1. Meilleure somme %2.")
               .arg(levelNames.at(static_cast<std::size_t>(m_level)),
                    text(bestSum(), m_dealLevel)) +
           numbersBelow();
}

QString GameModel::stepSaid() const
{
    const QString sums = QStringLiteral("Votre somme %1.").arg(text(pathSum(), m_dealLevel));
    if (pathLength() == m_rowCount) {
        // The best way is told only with help on and after a lost descent, the case in which the
        // two ways are known to part.
        const QString bestWay = m_helpOn && !won() ? u' ' + bestWaySaid() : QString();
        return (won() ? Won : Lost) + u' ' + sums +
               QStringLiteral(" Meilleure somme %1.").arg(text(bestSum(), m_dealLevel)) + bestWay;
    }
    const int row = pathLength();
    // With whole numbers, a first step onto a 5 gives "5, rangée 1. Votre somme 5." and then the
    // two numbers below.
    return QStringLiteral("%1, rangée %2. ")
               .arg(text(m_cells[m_path.back()][row], m_dealLevel))
               .arg(row) +
           sums + numbersBelow();
}

// Says a sum of zero outright, so restart must have emptied the path first for the numbers below
// to agree with it.
QString GameModel::backAtSummitSaid() const
{
    return QStringLiteral("Retour au sommet. Votre somme %1.").arg(text(0, m_dealLevel)) +
           numbersBelow();
}

bool GameModel::bestStepIsRight() const
{
    const int row = pathLength();
    if (row >= m_rowCount)
        return false;
    // below[j]: the best sum from cell (j, r) to the bottom, cell included,
    // worked out from the bottom row up to the row under the skier.
    std::array<game_core::Value, game_core::GridSize + 1> below{};
    // One array serves all the rows: going up in j, below[j + 1] still holds the row beneath when
    // below[j] is replaced. With 3 5 above 9 1 2, the bottom gives 9, 1, 2, then 3 + 9 = 12 and 5
    // + 2 = 7. The zeros it starts with stand for the row under the bottom.
    for (int r = m_rowCount; r > row; --r) {
        for (int j = 0; j <= r; ++j)
            below[j] = m_cells[j][r] + std::max(below[j], below[j + 1]);
    }
    const int column = m_path.empty() ? 0 : m_path.back();
    // From the summit of that example 7 is not above 12, so the answer is left. Equal sums answer
    // left as well.
    return below[column + 1] > below[column];
}

// Writes a stored value as the game shows it, with a decimal comma. At a level of tenths 45
// becomes "4,5" and 40 becomes "4"; at the others 40 stays "40".
QString GameModel::text(game_core::Value value, int level)
{
    if (!inTenths(level) || value % 10 == 0)
        return QString::number(inTenths(level) ? value / 10 : value);
    return QStringLiteral("%1,%2").arg(value / 10).arg(value % 10);
}

game_core::Value GameModel::bestSum() const
{
    return oracle::BestSum(m_cells, m_rowCount);
}

game_core::Value GameModel::pathSum() const
{
    game_core::Value sum = 0;
    for (std::size_t k = 0; k < m_path.size(); ++k)
        sum += m_cells[m_path[k]][static_cast<int>(k) + 1];
    return sum;
}

void GameModel::zoom(const Zoom &zoom)
{
    // Steps count from the zoom being shown, not from the one stored: if 150 was chosen and the
    // window holds only 120, the next step starts from 120.
    int percent = zoomPercent();
    if (zoom.reset) {
        percent = appearance::NaturalZoom;
    } else if (zoom.steps == 0) {
        return; // nothing asked: a fitting zoom goes on fitting
    }
    // In no further than the window holds the whole board; a step in with
    // no room for it chooses nothing, so the step chosen (or fitting) stays.
    const int largest = appearance::fittingZoom(m_area.width(), m_area.height());
    // A reset or a step out counts as a choice even if the percentage comes out the same, so it
    // ends the fitting. A step in counts only when it is really taken.
    bool chosen = zoom.reset || zoom.steps < 0;
    for (int k = 0; k < zoom.steps; ++k) {
        // Stops at the largest zoom step or at the window's limit. Of three steps asked with room
        // for one, that one is taken and kept.
        const int next = appearance::zoomedIn(percent);
        if (next <= percent || next > largest)
            break;
        percent = next;
        chosen = true;
    }
    for (int k = 0; k > zoom.steps; --k)
        percent = appearance::zoomedOut(percent);
    // Leaves both fields alone, so a fitting zoom goes on following the window.
    if (!chosen)
        return;
    m_fitting = false;
    m_zoomPercent = percent;
}

void GameModel::startZoom(const appearance::ZoomRequest &request)
{
    m_fitting = request.fit;
    // Going out from one percent more lets a requested percentage that is itself a step stand,
    // instead of dropping to the step below. While the zoom is fitting this value is not used.
    m_zoomPercent = appearance::zoomedOut(request.percent + 1);
}

int GameModel::zoomPercent() const
{
    // A step chosen is shown as far as the window holds it.
    const int largest = appearance::fittingZoom(m_area.width(), m_area.height());
    // The chosen value itself is not lowered. With 150 chosen in a window that holds 120, the zoom
    // is 120, and it is 150 again once the window has grown enough.
    return m_fitting ? largest : std::min(m_zoomPercent, largest);
}

int GameModel::zoomed(int natural) const
{
    return static_cast<int>(std::lround(natural * zoomPercent() / 100.0));
}

QRect GameModel::zoomed(const QRect &natural) const
{
    // Places rounded, sizes rounded up: a control holds its zoomed picture whole.
    const auto up = [this](int length) {
        // At 110 % a length of 21 gives 23.1 and so 24, where rounding would give 23 and cut the
        // picture. Taking off 1e-6 keeps a calculation error just above a whole number from adding
        // a pixel.
        return static_cast<int>(std::ceil(length * zoomPercent() / 100.0 - 1e-6));
    };
    return QRect(zoomed(natural.left()), zoomed(natural.top()), up(natural.width()),
                 up(natural.height()));
}

// Gives the corner of an arrow's picture in pixels before zooming. It needs a dealt puzzle, since
// the row count limits the steps.
QPoint GameModel::arrowPlace(bool right) const
{
    const game_core::LevelRow &g = rowOf(m_level);
    // The arrows follow every step but the one that reaches the bottom.
    const int steps = std::min(pathLength(), m_rowCount - 1);
    const int column = steps > 0 ? m_path[static_cast<std::size_t>(steps) - 1] : 0;
    const int half = g.stepX / 2;
    // Help moves them on the board where its rings would reach under them.
    const game_core::Point shift =
        m_helpOn ? game_core::helpArrowShift(g, right ? game_core::Direction::Right
                                                      : game_core::Direction::Left)
                 : game_core::Point{};
    // The column counts the steps right, and steps minus column the steps left, so the skier is 2
    // * column - steps half cells from the middle. One right and two left give 2 - 3 = -1, half a
    // cell to the left and three rows down.
    return {(right ? g.arrowRightX : g.arrowLeftX) + (2 * column - steps) * half + shift.x,
            g.arrowTop + steps * g.stepY + shift.y};
}

// Compares everything seen with the state the moves should have led to. The differences are
// gathered rather than stopping at the first, and an empty string means that the game and the
// model agree.
QString GameModel::mismatch(const Sight &seen) const
{
    QStringList wrong;
    const auto expect = [&wrong](bool holds, const QString &what) {
        if (!holds)
            wrong << what;
    };
    // Once the game has quit, only the window and its two timers are compared; the rest of the
    // model no longer describes anything on show.
    if (!m_alive) {
        expect(!seen.gameShown, QStringLiteral("the game window is still shown after QUITTER"));
        expect(!seen.blinkTimerActive, QStringLiteral("blinkTimer runs after QUITTER"));
        expect(!seen.restartTimerActive, QStringLiteral("restartTimer runs after QUITTER"));
        return wrong.join(QStringLiteral("; "));
    }
    expect(seen.gameShown, QStringLiteral("the game window is gone"));
    expect(seen.level == m_level,
           QStringLiteral("level %1 selected, expected %2").arg(seen.level).arg(m_level));
    const bool nine = game_core::pictureOf(m_level) == game_core::BoardPicture::NineRows;
    expect(seen.nineRowBoardShown == nine && seen.sixRowBoardShown == !nine,
           QStringLiteral("the wrong board is shown (six rows: %1, nine rows: %2)")
               .arg(yesNo(seen.sixRowBoardShown), yesNo(seen.nineRowBoardShown)));

    // Both sum fields read "0" before the first deal, when there are no numbers to work from.
    const QString best = m_dealt ? text(bestSum(), m_dealLevel) : QStringLiteral("0");
    expect(seen.bestSum == best, QStringLiteral("bestSumField reads \"%1\", the best sum is \"%2\"")
                                     .arg(seen.bestSum, best));
    const QString sum = m_dealt ? text(pathSum(), m_level) : QStringLiteral("0");
    expect(seen.sum == sum,
           QStringLiteral("pathSumField reads \"%1\", the path so far sums to \"%2\"")
               .arg(seen.sum, sum));
    if (m_dealt) {
        expect(seen.rowCount == m_rowCount && sameNumbers(seen.cells, m_cells, m_rowCount),
               QStringLiteral("the numbers changed without a new deal"));
    }

    // The order is red left, red right, blue left, blue right. Blinking swaps the colours at
    // moments the model does not follow, so either pair will do, but not a mixture or a single
    // arrow.
    const auto &a = seen.arrowShown;
    if (!m_arrowsShown) {
        expect(!a[0] && !a[1] && !a[2] && !a[3], QStringLiteral("arrows are shown"));
    } else {
        const bool red = a[0] && a[1] && !a[2] && !a[3];
        const bool blue = !a[0] && !a[1] && a[2] && a[3];
        expect(red || blue, QStringLiteral("not one pair of arrows of one colour (shown: %1%2%3%4)")
                                .arg(int(a[0]))
                                .arg(int(a[1]))
                                .arg(int(a[2]))
                                .arg(int(a[3])));
        // The picture's corner and its target's edges are rounded apart:
        // a pixel either way is the rounding, more is a misplaced arrow.
        const QPoint left(zoomed(arrowPlace(false).x()), zoomed(arrowPlace(false).y()));
        const QPoint right(zoomed(arrowPlace(true).x()), zoomed(arrowPlace(true).y()));
        const auto &p = seen.arrowPlace;
        const auto near = [](QPoint seenAt, QPoint expected) {
            return std::abs(seenAt.x() - expected.x()) <= 1 &&
                   std::abs(seenAt.y() - expected.y()) <= 1;
        };
        expect(near(p[0], left) && near(p[2], left) && near(p[1], right) && near(p[3], right),
               QStringLiteral("arrows at (%1,%2) (%3,%4), expected (%5,%6) (%7,%8) below the "
                              "skier's cell")
                   .arg(p[0].x())
                   .arg(p[0].y())
                   .arg(p[1].x())
                   .arg(p[1].y())
                   .arg(left.x())
                   .arg(left.y())
                   .arg(right.x())
                   .arg(right.y()));
        // The area that answers clicks is known relative to the picture's corner. It is moved to
        // the arrow's place before zooming, so that it is rounded once as a whole, and then has to
        // match exactly.
        if (m_layout) {
            const QRect &around = m_layout->arrowAroundPicture;
            const auto seenAt = [&seen](const char *arrow) {
                // Throws if the arrow was not recorded, so all four must be among the controls
                // seen.
                return seen.controls.at(QStringLiteral("game/") + QLatin1String(arrow));
            };
            const QRect leftBox = zoomed(around.translated(arrowPlace(false)));
            const QRect rightBox = zoomed(around.translated(arrowPlace(true)));
            expect(seenAt("redStepLeftButton") == leftBox &&
                       seenAt("blueStepLeftButton") == leftBox &&
                       seenAt("redStepRightButton") == rightBox &&
                       seenAt("blueStepRightButton") == rightBox,
                   QStringLiteral("the arrows answer at (%1,%2 %3x%4) (%5,%6 %7x%8), expected "
                                  "(%9,%10 %11x%12) and (%13,%14 %15x%16) at %17 %")
                       .arg(seenAt("redStepLeftButton").x())
                       .arg(seenAt("redStepLeftButton").y())
                       .arg(seenAt("redStepLeftButton").width())
                       .arg(seenAt("redStepLeftButton").height())
                       .arg(seenAt("redStepRightButton").x())
                       .arg(seenAt("redStepRightButton").y())
                       .arg(seenAt("redStepRightButton").width())
                       .arg(seenAt("redStepRightButton").height())
                       .arg(leftBox.x())
                       .arg(leftBox.y())
                       .arg(leftBox.width())
                       .arg(leftBox.height())
                       .arg(rightBox.x())
                       .arg(rightBox.y())
                       .arg(rightBox.width())
                       .arg(rightBox.height())
                       .arg(zoomPercent()));
        }
    }
    expect(seen.recomShown == m_recomShown,
           QStringLiteral("RECOMMENCER shown: %1").arg(yesNo(seen.recomShown)));

    expect(seen.messageShown == m_messageOpen,
           QStringLiteral("message shown: %1").arg(yesNo(seen.messageShown)));
    // The text is compared only when a message is both expected and shown; a message missing or
    // too many was reported just above.
    if (m_messageOpen && seen.messageShown) {
        const QString &outcome = won() ? Won : Lost;
        expect(seen.messageText == outcome,
               QStringLiteral("the message says \"%1\", expected \"%2\"")
                   .arg(seen.messageText, outcome));
    }
    expect(seen.rulesShown == m_rulesOpen,
           QStringLiteral("rules shown: %1").arg(yesNo(seen.rulesShown)));
    // The sentence for reading aloud and screen readers: a wrong or missing one
    // breaks the game for a child who cannot read the screen.
    expect(seen.said == m_said,
           QStringLiteral("the game said \"%1\", expected \"%2\"").arg(seen.said, m_said));
    expect(seen.rulesLength <= 64 * 1024,
           QStringLiteral("the rules pane holds %1 characters").arg(seen.rulesLength));
    expect(seen.blinkTimerActive == m_blinking,
           QStringLiteral("blinkTimer active: %1").arg(yesNo(seen.blinkTimerActive)));
    expect(seen.restartTimerActive == m_restartPending,
           QStringLiteral("restartTimer active: %1").arg(yesNo(seen.restartTimerActive)));

    if (!m_dealt) {
        expect(seen.boardAsDrawn, QStringLiteral("numbers on the board before any deal"));
    } else {
        for (int r = 1; r <= m_rowCount; ++r) {
            for (int j = 0; j <= r; ++j) {
                // The row is checked first because m_path has no entry for the rows still to come.
                const bool onPath =
                    r <= pathLength() && m_path[static_cast<std::size_t>(r) - 1] == j;
                const int ink = onPath ? Sight::RedInk : Sight::BlackInk;
                expect(seen.ink[j][r] == ink, QStringLiteral("cell (%1,%2) painted %3, expected %4")
                                                  .arg(j)
                                                  .arg(r)
                                                  .arg(seen.ink[j][r])
                                                  .arg(ink));
                // A cell that could not be made out on the screen passes here, but the wrong
                // colour does not. The ink recorded above has no such exception.
                const int shown = seen.shownInk[j][r];
                expect(shown == ink || shown == Sight::Unseen,
                       QStringLiteral("cell (%1,%2) shows %3 on screen, expected %4 at %5 %")
                           .arg(j)
                           .arg(r)
                           .arg(shown)
                           .arg(ink)
                           .arg(zoomPercent()));
            }
        }
    }
    // Adds its findings to the same list, so that they are reported with the others.
    zoomMismatch(seen, wrong);
    return wrong.join(QStringLiteral("; "));
}

void GameModel::zoomMismatch(const Sight &seen, QStringList &wrong) const
{
    const auto expect = [&wrong](bool holds, const QString &what) {
        if (!holds)
            wrong << what;
    };
    const int percent = zoomPercent();
    // In this text "%%2" is a percent sign followed by the second value, which gives "120 %,
    // fitting" or "120 %".
    expect(seen.zoomPercent == percent && seen.zoomFitting == m_fitting,
           QStringLiteral("the zoom is %1 %%2, expected %3 %%4 (window %5 x %6)")
               .arg(seen.zoomPercent)
               .arg(seen.zoomFitting ? QStringLiteral(", fitting") : QString())
               .arg(percent)
               .arg(m_fitting ? QStringLiteral(", fitting") : QString())
               .arg(seen.area.width())
               .arg(seen.area.height()));
    const qreal factor = percent / 100.0;
    const qreal ratio = factor * seen.screenRatio;
    // The board measures 800 by 600 before zooming. At 120 % on a screen with ratio 2 the factor
    // is 2.4 and the surface 1920 by 1440. At 110 % the product 800 * 1.1 comes out just above
    // 880, and without the 1e-6 it would be rounded up to 881.
    const QSize surface(static_cast<int>(std::ceil(800 * ratio - 1e-6)),
                        static_cast<int>(std::ceil(600 * ratio - 1e-6)));
    expect(qFuzzyCompare(seen.boardZoom, factor) && qFuzzyCompare(seen.boardRatio, ratio) &&
               seen.boardSurfaceSize == surface,
           QStringLiteral("the board is drawn at zoom %1, %2 device pixels a pixel, %3 x %4; "
                          "expected %5, %6, %7 x %8")
               .arg(seen.boardZoom)
               .arg(seen.boardRatio)
               .arg(seen.boardSurfaceSize.width())
               .arg(seen.boardSurfaceSize.height())
               .arg(factor)
               .arg(ratio)
               .arg(surface.width())
               .arg(surface.height()));
    // Without a recorded layout there are no natural places to compare with, so only the zoom and
    // the board's surface are checked.
    if (!m_layout)
        return;
    // Laid out with help, the rules' pane is taller by as much as the screen
    // holds, and OK lower by as much: that much is read off the pane.
    int helpExtra = 0;
    const QString pane = QStringLiteral("rules/rulesPane");
    if (m_rulesWithHelp && m_layout->controls.count(pane) && seen.controls.count(pane)) {
        const QRect natural = m_layout->controls.at(pane);
        // Makes the natural pane taller one pixel at a time until its zoomed rectangle is the one
        // seen, and keeps the first height that fits. The limit ends the search when the pane's
        // place or width is wrong and no height can match.
        while (helpExtra < 1000 &&
               zoomed(natural.adjusted(0, 0, 0, helpExtra)) != seen.controls.at(pane))
            ++helpExtra;
        expect(helpExtra < 1000, QStringLiteral("the rules' pane is %1 high with help at %2 %")
                                     .arg(seen.controls.at(pane).height())
                                     .arg(percent));
    }
    // Each control's natural rectangle is zoomed in one go and compared exactly. The pane and its
    // OK button first take the extra height found above, which is 0 when the rules were laid out
    // without help.
    for (const auto &[name, natural] : m_layout->controls) {
        const auto found = seen.controls.find(name);
        QRect expected = zoomed(natural);
        if (name == pane)
            expected = zoomed(natural.adjusted(0, 0, 0, helpExtra));
        else if (name == u"rules/okButton")
            expected = zoomed(natural.translated(0, helpExtra));
        // A control that was not seen is passed over, not reported.
        if (found == seen.controls.end())
            continue;
        expect(found->second == expected,
               QStringLiteral("%1 at (%2,%3 %4x%5), expected (%6,%7 %8x%9) at %10 %")
                   .arg(name)
                   .arg(found->second.x())
                   .arg(found->second.y())
                   .arg(found->second.width())
                   .arg(found->second.height())
                   .arg(expected.x())
                   .arg(expected.y())
                   .arg(expected.width())
                   .arg(expected.height())
                   .arg(percent));
    }
}

void GameModel::askHint()
{
    // Stays silent: the last sentence is kept and no hint is used up.
    if (!m_helpOn || modalOpen())
        return;
    if (!m_dealt) {
        m_said = QStringLiteral("Clique d'abord sur Commencer.");
        return;
    }
    // After a message closes there is no step to choose until the restart, so there is no hint
    // either.
    if (!m_arrowsShown)
        return;
    // The restart the rules left pending comes first, as for a step: the
    // hint is about the summit, said after the return to it.
    QString back;
    if (m_restartPending) {
        // Comes before hintsSaid, which works from the skier's place, and sets the count of hints
        // back to zero, so the first hint follows.
        restart();
        back = backAtSummitSaid() + QLatin1Char(' ');
    }
    const QStringList hints = hintsSaid();
    // The first request tells what both sides are worth, the second which to take, and later ones
    // that both were given. The count stops at two until a step, a restart, a deal or the help
    // switch clears it.
    if (m_hintsGiven < hints.size())
        m_said = back + hints.at(m_hintsGiven++);
    else if (!hints.isEmpty())
        m_said = back + QStringLiteral("Tu as déjà les deux indices pour ici. À toi de choisir !");
}

// Gives two hints, or none before a deal or on the bottom row. Nothing is changed here; askHint
// keeps the count.
QStringList GameModel::hintsSaid() const
{
    const int below = pathLength() + 1;
    if (!m_dealt || below > m_rowCount)
        return {};
    const int left = skierColumn();
    const auto written = [this](game_core::Value v) { return text(v, m_dealLevel); };
    // Each best sum includes the cell stepped onto, so it is all that this side can still add to
    // the player's sum.
    const game_core::Value fromLeft = oracle::BestFrom(m_cells, m_rowCount, left, below);
    const game_core::Value fromRight = oracle::BestFrom(m_cells, m_rowCount, left + 1, below);
    const QString leftNumber = written(m_cells[left][below]);
    const QString rightNumber = written(m_cells[left + 1][below]);
    const QString sums =
        QStringLiteral("Par le %1 à gauche : au mieux %2 de plus. Par le %3 à droite : au mieux "
                       "%4 de plus.")
            .arg(leftNumber, written(fromLeft), rightNumber, written(fromRight));
    // If the left is worth 12 and the right 7, the second hint names the number on the left. Equal
    // sums have their own sentence, as neither side is better.
    if (fromLeft > fromRight)
        return {sums, QStringLiteral("Mieux vaut aller à gauche, sur le %1.").arg(leftNumber)};
    if (fromRight > fromLeft)
        return {sums, QStringLiteral("Mieux vaut aller à droite, sur le %1.").arg(rightNumber)};
    return {sums, QStringLiteral("À gauche ou à droite, c'est pareil : au mieux %1 de plus.")
                      .arg(written(fromLeft))};
}

QString GameModel::bestWaySaid() const
{
    game_core::Puzzle descent;
    descent.cells = m_cells;
    descent.rowCount = m_rowCount;
    descent.pathRow = pathLength();
    // The puzzle counts its path from row 1, m_path from index 0. The whole path is needed because
    // the way returned is measured against it, down to the row where the two part.
    for (int r = 1; r <= descent.pathRow; ++r)
        descent.pathColumns[r] = m_path[static_cast<std::size_t>(r - 1)];
    const oracle::Way way = oracle::BestWayBeside(descent);
    QStringList numbers;
    game_core::Value sum = 0;
    for (int r = 1; r <= m_rowCount; ++r) {
        numbers << text(m_cells[way.columns[r]][r], m_dealLevel);
        // Added up from the cells of the way itself, not taken from bestSum, so the sum said
        // belongs to the numbers said.
        sum += m_cells[way.columns[r]][r];
    }
    // Numbers with a decimal comma are kept apart by semicolons.
    const bool tenths = game_core::valuesOf(m_dealLevel) == game_core::ValueKind::Tenths;
    return QStringLiteral("Meilleur chemin : %1. Somme %2. Les deux chemins se séparent à la "
                          "rangée %3.")
        .arg(numbers.join(tenths ? QStringLiteral("; ") : QStringLiteral(", ")),
             text(sum, m_dealLevel))
        .arg(way.partedRow);
}

// Unlike a hint, this works while the arrows are hidden and does not bring a pending restart
// forward, as the totals do not depend on the skier's place.
void GameModel::advanceMethod()
{
    if (!m_helpOn || modalOpen())
        return;
    if (!m_dealt) {
        m_said = QStringLiteral("Clique d'abord sur Commencer.");
        return;
    }
    // Every row, the best sum, the way; the press after takes it away.
    if (m_methodPresses == m_rowCount + 2) {
        m_said = clearMethod().trimmed();
        return;
    }
    m_said = methodSaid(++m_methodPresses);
}

// Changes the state as well as giving the sentence, so a second call in the same move returns
// nothing. The trailing space joins it to the sentence that follows.
QString GameModel::clearMethod()
{
    if (m_methodPresses == 0)
        return {};
    m_methodPresses = 0;
    return QStringLiteral("Totaux effacés. ");
}

QString GameModel::methodSaid(int press) const
{
    const auto written = [this](game_core::Value v) { return text(v, m_dealLevel); };
    const auto total = [this](int j, int r) { return oracle::BestFrom(m_cells, m_rowCount, j, r); };
    const bool tenths = game_core::valuesOf(m_dealLevel) == game_core::ValueKind::Tenths;
    const QString between = tenths ? QStringLiteral("; ") : QStringLiteral(", ");
    QStringList numbers;
    if (press <= m_rowCount) {
        // Rows are told from the bottom up: with six rows, press 1 is row 6 and press 6 is row 1.
        const int r = m_rowCount + 1 - press;
        for (int j = 0; j <= r; ++j)
            numbers << written(total(j, r));
        const QString row =
            QStringLiteral("Rangée %1 : totaux %2.").arg(r).arg(numbers.join(between));
        // Only the first press explains how a total is made.
        if (press > 1)
            return row;
        return QStringLiteral("De bas en haut : chaque total, c'est le nombre plus le plus grand "
                              "des deux totaux juste en dessous. ") +
               row;
    }
    if (press == m_rowCount + 1)
        return QStringLiteral("En haut, le plus grand total est %1 : c'est la meilleure somme, "
                              "comme dans Meilleure somme.")
            .arg(written(bestSum()));
    int column = 0;
    for (int r = 1; r <= m_rowCount; ++r) {
        // Starting from column 0 at the summit, each row goes to the larger of the two totals
        // below, and to the left when they are equal. With 3 5 above 9 1 2, totals 12 and 7 lead
        // to the 3, then 9 and 1 to the 9, and 3 + 9 is the best sum, 12.
        column = total(column + 1, r) > total(column, r) ? column + 1 : column;
        numbers << written(m_cells[column][r]);
    }
    return QStringLiteral("En suivant les plus grands totaux vers le bas : %1.")
        .arg(numbers.join(between));
}
