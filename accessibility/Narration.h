// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameSession.h"

#include <QObject>

class Announcer;
class Boards;
class ReadAloud;
class SpokenBoard;
class QWidget;

// What the game says as it goes, to a screen reader and aloud: the same
// sentences, built by Announcements, told after the window has shown what
// they are about.
class Narration : public QObject
{
    Q_OBJECT

public:
    Narration(const game_core::GameSession &session, const Boards &boards, QWidget *window);

    ReadAloud &readAloud() const { return *m_readAloud; }
    // The board in play as a screen reader finds it.
    SpokenBoard &spokenBoard() const { return *m_spokenBoard; }

    // After the window showed what an operation of the session changed,
    // the outcome of a descent included, its message open.
    void tell(const game_core::Change &change);
    // The rules, as their window opens.
    void tellRules(const QString &rules);
    // A sentence about no change of the game, such as how a classroom's
    // game is left.
    void say(const QString &sentence);
    // A sentence beyond the board's: told to a screen reader, and read
    // aloud after what is being read, which it would otherwise cut off.
    void tellNote(const QString &sentence);
    // The last sentence again, then where the skier stands.
    void sayAgain();

private:
    const game_core::GameSession &m_session;
    const Boards &m_boards;
    Announcer *m_announcer;
    ReadAloud *m_readAloud;
    SpokenBoard *m_spokenBoard;
};
