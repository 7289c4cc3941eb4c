// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameKeys.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include <array>
#include <utility>

GameKeys::GameKeys(QWidget &window, Buttons buttons)
    : QObject(&window)
    , m_buttons(std::move(buttons))
{
    constexpr auto Keypad = Qt::KeypadModifier;
    constexpr auto Ctrl = Qt::ControlModifier;
    // Keypad 1 and 3 sit down-left and down-right of the pad's middle; with
    // Num Lock off the same keys arrive as End and Page Down.
    static constexpr std::array<std::pair<QKeyCombination, Action>, 11> Bindings{{
        {QKeyCombination(Qt::Key_Left), Action::DownLeft},
        {Keypad | Qt::Key_1, Action::DownLeft},
        {Keypad | Qt::Key_End, Action::DownLeft},
        {QKeyCombination(Qt::Key_Right), Action::DownRight},
        {Keypad | Qt::Key_3, Action::DownRight},
        {Keypad | Qt::Key_PageDown, Action::DownRight},
        {Ctrl | Qt::Key_N, Action::Start},
        {QKeyCombination(Qt::Key_F2), Action::Start},
        {Ctrl | Qt::Key_R, Action::Restart},
        {QKeyCombination(Qt::Key_F1), Action::Rules},
        {Ctrl | Qt::Key_Q, Action::Quit},
    }};
    for (const auto &[keys, action] : Bindings) {
        auto *shortcut = new QShortcut(QKeySequence(keys), &window);
        shortcut->setContext(Qt::WindowShortcut);
        // A key held down is one press, as a click is: a child leaning on
        // an arrow key must not race to the bottom.
        shortcut->setAutoRepeat(false);
        connect(shortcut, &QShortcut::activated, this, [this, a = action] { press(a); });
    }

    // Said after a button's name, so that a screen reader user learns the keys.
    describe(Action::DownLeft, QStringLiteral("Touche : flèche gauche ou 1 du pavé numérique"));
    describe(Action::DownRight, QStringLiteral("Touche : flèche droite ou 3 du pavé numérique"));
    describe(Action::Start, QStringLiteral("Touche : Ctrl+N ou F2"));
    describe(Action::Restart, QStringLiteral("Touche : Ctrl+R"));
    describe(Action::Rules, QStringLiteral("Touche : F1"));
    describe(Action::Quit, QStringLiteral("Touche : Ctrl+Q"));
}

std::vector<QAbstractButton *> GameKeys::targets(Action action) const
{
    switch (action) {
    case Action::DownLeft:
        return m_buttons.downLeft;
    case Action::DownRight:
        return m_buttons.downRight;
    case Action::Start:
        return {m_buttons.start};
    case Action::Restart:
        return {m_buttons.restart};
    case Action::Rules:
        return {m_buttons.rules};
    case Action::Quit:
        return {m_buttons.quit};
    }
    return {};
}

void GameKeys::press(Action action) const
{
    for (QAbstractButton *button : targets(action)) {
        if (button->isVisible()) {
            button->click();
            return;
        }
    }
}

void GameKeys::describe(Action action, const QString &keys) const
{
    for (QAbstractButton *button : targets(action))
        button->setAccessibleDescription(keys);
}
