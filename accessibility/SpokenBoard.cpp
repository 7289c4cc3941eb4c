// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenBoard.h"

#include "BoardAccessible.h"

#include <QWidget>

SpokenBoard::SpokenBoard(const game_core::GameSession &session, QWidget *boardInPlay)
    : QObject(boardInPlay)
    , m_session(session)
{
    setObjectName(QStringLiteral("spokenBoard"));
}

SpokenBoard *SpokenBoard::of(const QObject *board)
{
    // Being a direct child is what marks the board in play; other boards, and null, give null.
    return board ? board->findChild<SpokenBoard *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void SpokenBoard::moveTo(QWidget *boardInPlay)
{
    // Changing the parent is the whole move, since of() searches by parent.
    if (parent() != boardInPlay)
        setParent(boardInPlay);
}

void SpokenBoard::changed()
{
    BoardAccessible::numbersDrawn(static_cast<QWidget *>(parent()));
}
