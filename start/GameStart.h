// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CommandLine.h"
#include "FreedMemory.h"
#include "GameWindow.h"
#include "ProgressStart.h"
#include "TitleBar.h"

// The game's windows as the program starts them: the game window and every
// dialog it opens, kept in reach under any title bar (and above a class's
// full-screen game), reading
// aloud with the desktop's voice in the game's language when asked to, and
// at the zoom asked for. Created after the application and its language.
class GameStart
{
public:
    // titleBarsByQt: whether the windows' title bars are Qt's own, blind to
    // their flags, as on a Wayland desktop that draws none.
    explicit GameStart(const CommandLine::Request &request,
                       bool titleBarsByQt = TitleBar::drawnByQt());

    GameWindow &game() { return m_game; }

    // The game window is shown maximized, or full screen for a class, with
    // the puzzles asked for.
    void show();

    // The child's descents kept, with --remember; nothing otherwise.
    ProgressRecorder *progress() const { return m_progress ? m_progress->recorder() : nullptr; }

private:
    // Every dialog of the game, kept in reach and in its normal state.
    void keepDialog(QDialog &dialog) const;
    void readAloud(bool on);

    // The puzzles the command line asked for: fresh ones, or a code's first.
    std::optional<game_core::PuzzleCode> m_puzzle;
    std::optional<std::uint32_t> m_freshSeed;
    bool m_classroom = false;
    bool m_titleBarsByQt = false;

    // Only the game window is ever shown from here; it opens its dialogs.
    GameWindow m_game;
    // Memory a larger zoom held goes back to the system after zooming out.
    FreedMemory m_freedMemory{m_game.zoom(), nullptr};
    ProgressStart *m_progress = nullptr;
};
