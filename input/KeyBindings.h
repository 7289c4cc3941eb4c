// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameActions.h"

#include <QKeyCombination>

#include <array>

// A key and the command it runs; told says whether a screen reader names it
// with the command.
struct KeyBinding
{
    QKeyCombination keys;
    Command command;
    bool told;
};

// Every key of the game, the one place to change one. Keypad 1 and 3 sit
// down-left and down-right of the pad's middle; with Num Lock off the same
// keys arrive as End and Page Down. The rest of the keypad is left to screen
// readers, which review the screen with it, and so the keypad is never told.
// Zooming in takes plus as keyboards deliver it: with Shift where plus is a
// shifted key, and as the equals key it shares with the US layout; zero
// comes with Shift where digits are shifted keys (French keyboards).
inline constexpr auto KeyBindings = std::to_array<KeyBinding>({
    {QKeyCombination(Qt::Key_Left), Command::StepLeft, true},
    {Qt::KeypadModifier | Qt::Key_1, Command::StepLeft, false},
    {Qt::KeypadModifier | Qt::Key_End, Command::StepLeft, false},
    {QKeyCombination(Qt::Key_Right), Command::StepRight, true},
    {Qt::KeypadModifier | Qt::Key_3, Command::StepRight, false},
    {Qt::KeypadModifier | Qt::Key_PageDown, Command::StepRight, false},
    {Qt::ControlModifier | Qt::Key_N, Command::NewGame, true},
    {QKeyCombination(Qt::Key_F2), Command::NewGame, true},
    {Qt::ControlModifier | Qt::Key_R, Command::Restart, true},
    {QKeyCombination(Qt::Key_F1), Command::Rules, true},
    {Qt::ControlModifier | Qt::Key_Q, Command::Quit, true},
    {QKeyCombination(Qt::Key_F3), Command::ReadAloud, true},
    {QKeyCombination(Qt::Key_F4), Command::SayAgain, true},
    {QKeyCombination(Qt::Key_F5), Command::Hint, true},
    {QKeyCombination(Qt::Key_F6), Command::Help, true},
    {QKeyCombination(Qt::Key_F7), Command::Method, true},
    {Qt::ControlModifier | Qt::Key_Plus, Command::ZoomIn, true},
    {Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Plus, Command::ZoomIn, false},
    {Qt::ControlModifier | Qt::Key_Equal, Command::ZoomIn, false},
    {Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus, Command::ZoomIn, false},
    {Qt::ControlModifier | Qt::Key_Minus, Command::ZoomOut, true},
    {Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus, Command::ZoomOut, false},
    {Qt::ControlModifier | Qt::Key_0, Command::ZoomReset, true},
    {Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_0, Command::ZoomReset, false},
    {Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_0, Command::ZoomReset, false},
});

// The level selector's own keys once Tab has reached it, as Qt gives them to
// every selector: listed here so that they are told with the game's.
inline constexpr std::array<Qt::Key, 2> LevelSelectorKeys{Qt::Key_Up, Qt::Key_Down};
