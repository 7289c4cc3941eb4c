// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiscAccessible.h"

#include "Announcements.h"
#include "BoardAccessible.h"
#include "BoardDiscs.h"
#include "BoardImage.h"
#include "SpokenBoard.h"
#include "Texts.h"

#include <QStringList>

DiscAccessible::DiscAccessible(const BoardAccessible &board, int index)
    : m_board(board)
    , m_index(index)
{}

bool DiscAccessible::isValid() const
{
    const BoardDiscs *discs = m_board.discs();
    return m_board.isValid() && discs && m_index < discs->count();
}

QObject *DiscAccessible::object() const
{
    return nullptr;
}

QWindow *DiscAccessible::window() const
{
    return m_board.window();
}

QAccessibleInterface *DiscAccessible::childAt(int, int) const
{
    return nullptr;
}

QAccessibleInterface *DiscAccessible::parent() const
{
    return const_cast<BoardAccessible *>(&m_board);
}

QAccessibleInterface *DiscAccessible::child(int) const
{
    return nullptr;
}

int DiscAccessible::childCount() const
{
    return 0;
}

int DiscAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QString DiscAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    const Disc disc = m_board.discs()->disc(m_index);
    switch (t) {
    case QAccessible::Name:
        return disc.text;
    case QAccessible::Description:
        return Announcements::disc(SpokenBoard::of(m_board.board())->session(), disc.place - 1,
                                   disc.row);
    default:
        return {};
    }
}

void DiscAccessible::setText(QAccessible::Text, const QString &)
{
    // The numbers are the puzzle's; nobody writes them from outside.
}

QRect DiscAccessible::rect() const
{
    if (!isValid())
        return {};
    // Where it is drawn, at the zoom in play: a magnifier lands on it.
    const QRect box = m_board.board()->shownBox(m_board.discs()->disc(m_index).box);
    return QRect(m_board.board()->mapToGlobal(box.topLeft()), box.size());
}

QAccessible::Role DiscAccessible::role() const
{
    // Items of a list, so that a screen reader follows the skier's disc as
    // the list's current item.
    return QAccessible::ListItem;
}

QAccessible::State DiscAccessible::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.invisible = m_board.state().invisible;
    state.focusable = true;
    state.selectable = true;
    if (m_board.discs()->disc(m_index).skierHere) {
        state.selected = true;
        state.focused = m_board.board()->hasFocus();
    }
    return state;
}

void *DiscAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

QStringList DiscAccessible::actionNames() const
{
    // Only while one step reaches it: the other discs have nothing to do.
    if (!isValid() || !m_board.discs()->disc(m_index).reachable)
        return {};
    return {pressAction()};
}

QString DiscAccessible::localizedActionName(const QString &name) const
{
    return name == pressAction() ? Texts::translated(Texts::GoHere) : QString();
}

QString DiscAccessible::localizedActionDescription(const QString &name) const
{
    // What AT-SPI hands a screen reader for the action, the name being Qt's.
    return localizedActionName(name);
}

void DiscAccessible::doAction(const QString &name)
{
    if (!actionNames().contains(name))
        return;
    const Disc disc = m_board.discs()->disc(m_index);
    // The window decides and steps, as for a tap on the disc.
    SpokenBoard::of(m_board.board())->choose(disc.place - 1, disc.row);
}

QStringList DiscAccessible::keyBindingsForAction(const QString &) const
{
    return {};
}
