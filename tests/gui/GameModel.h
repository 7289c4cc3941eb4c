// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Puzzle.h"
#include "Sight.h"
#include "ZoomSteps.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <memory>
#include <vector>

// What the game should show a child, followed move by move from what the
// child did and worked out afresh from the dealt numbers alone: it shares no
// bookkeeping with the game window.
class GameModel
{
public:
    enum class Move {
        Nothing,
        Deal,        // COMMENCER
        chooseLevel, // a level picked in the list, which deals too
        Restart,     // RECOMMENCER
        StepLeft,
        StepRight,
        OpenRules,
        CloseRules,
        CloseMessage,
        Quit,
        RestartTick, // the delayed restart after a dialog
        Help,        // F6: help turned on or off
        Hint,        // F5: the next hint, when help gives one
        Method,      // F7: the method one press further, when help is on
    };
    static constexpr std::array AllMoves{
        Move::Nothing,     Move::Deal,      Move::chooseLevel, Move::Restart,      Move::StepLeft,
        Move::StepRight,   Move::OpenRules, Move::CloseRules,  Move::CloseMessage, Move::Quit,
        Move::RestartTick, Move::Help,      Move::Hint,        Move::Method};
    static const char *name(Move move);

    // What a zoom event may do: steps in (or out, below zero), or back to
    // natural size. A zoom changes how large the game is drawn, nothing else.
    struct Zoom
    {
        int steps = 0;
        bool reset = false;
    };

    // Where the controls sit at natural size, learnt once from a window at
    // 100 %: at every zoom they must sit there times the zoom. The arrows
    // move with the skier; for them, their box around the picture's corner.
    struct NaturalLayout
    {
        std::map<QString, QRect> controls;
        QRect arrowAroundPicture;
    };

    // Makes a move; false when the game could not make it from here. A deal
    // takes its numbers from what the window dealt (seen), and fails unless
    // they are new and fit the level.
    bool apply(Move move, int level, const Sight &seen);
    // Follows a zoom event, from the zoom shown before it.
    void zoom(const Zoom &zoom);
    // How the game was launched: a step, or fitting its window.
    void startZoom(const appearance::ZoomRequest &request);
    // The window's size seen after an event, which a fitting zoom follows
    // and a chosen one is shown within.
    void seeArea(QSize area) { m_area = area; }
    void knowLayout(std::shared_ptr<const NaturalLayout> layout) { m_layout = std::move(layout); }
    // The zoom the game should show now, in percent.
    int zoomPercent() const;
    // A length at natural size as the window shows it at the zoom in play,
    // edges rounded as a child's ruler would find them.
    int zoomed(int natural) const;
    QRect zoomed(const QRect &natural) const;

    // What differs between the model and what is seen; empty when nothing does.
    QString mismatch(const Sight &seen) const;

    bool alive() const { return m_alive; }
    bool modalOpen() const { return m_messageOpen || m_rulesOpen; }
    bool messageOpen() const { return m_messageOpen; }
    bool rulesOpen() const { return m_rulesOpen; }
    bool restartPending() const { return m_restartPending; }
    bool arrowsShown() const { return m_arrowsShown; }
    bool dealt() const { return m_dealt; }
    int level() const { return m_level; }
    int pathLength() const { return static_cast<int>(m_path.size()); }
    // The column of the skier's cell in row pathLength().
    int skierColumn() const { return m_path.empty() ? 0 : m_path.back(); }
    int rowCount() const { return m_rowCount; }
    const game_core::Grid &cells() const { return m_cells; }
    // The column reached in rows 1, 2, ... of the descent.
    const std::vector<int> &path() const { return m_path; }
    bool helpOn() const { return m_helpOn; }
    // Whether a hint, and so its tags on the board, is shown for the skier's place.
    bool hintShown() const { return m_hintsGiven > 0; }
    // The two hints for the skier's place, in the order they are given;
    // none where there is no step to take.
    QStringList hintsSaid() const;
    // The best way beside the descent, as said after a loss with help on.
    QString bestWaySaid() const;
    // How far the method is shown: 0 when it is not, then one press more
    // for each row from the bottom, the best sum found and the way traced.
    int methodPresses() const { return m_methodPresses; }
    // What the method says at its press number press (1 for the first),
    // worked out from every way down tried one by one.
    QString methodSaid(int press) const;
    // Whether the descent so far collects the best sum (at the bottom row).
    bool won() const { return pathSum() == bestSum(); }
    // The way down from the skier's cell that keeps the best sum in reach.
    bool bestStepIsRight() const;

    // The largest sum over every descent of the dealt numbers, tried one by one.
    // A value as the given level writes it.
    static QString text(game_core::Value value, int level);

private:
    bool deal(int level, const Sight &seen);
    void restart();
    bool step(bool right);
    game_core::Value bestSum() const;
    game_core::Value pathSum() const;
    // Where the left and right arrows stand for the descent so far.
    QPoint arrowPlace(bool right) const;

    bool m_alive = true;
    int m_level = 0;
    bool m_dealt = false;
    int m_dealLevel = 0;
    int m_rowCount = 0;
    game_core::Grid m_cells{};
    std::vector<int> m_path; // the column reached in rows 1, 2, ...
    bool m_arrowsShown = false;
    bool m_blinking = true;
    bool m_restartPending = false;
    bool m_messageOpen = false;
    bool m_rulesOpen = false;
    // The rules were last opened with help on: laid out with its lines.
    bool m_rulesWithHelp = false;
    bool m_recomShown = false;
    bool m_helpOn = false;
    int m_hintsGiven = 0; // for the skier's place, two at most
    int m_methodPresses = 0;
    // The last sentence the game should have said, for reading aloud and
    // screen readers alike, written out here from the model's numbers.
    QString m_said;

    bool m_fitting = false;
    int m_zoomPercent = appearance::NaturalZoom; // the step chosen
    QSize m_area;
    std::shared_ptr<const NaturalLayout> m_layout;

    void zoomMismatch(const Sight &seen, QStringList &wrong) const;
    QString numbersBelow() const;
    QString dealSaid() const;
    QString stepSaid() const;
    void askHint();
    void advanceMethod();
    // Takes the method away; the words said first, when it was shown.
    QString clearMethod();
    QString backAtSummitSaid() const;
};
