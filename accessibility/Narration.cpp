// SPDX-License-Identifier: GPL-3.0-or-later
#include "Narration.h"

#include "Announcements.h"
#include "Announcer.h"
#include "BoardImage.h"
#include "Boards.h"
#include "ReadAloud.h"
#include "SpokenBoard.h"

Narration::Narration(const game_core::GameSession &session, const Boards &boards, QWidget *window)
    : QObject(window)
    , m_session(session)
    , m_boards(boards)
    , m_announcer(new Announcer(window))
    , m_readAloud(new ReadAloud(this))
    , m_spokenBoard(new SpokenBoard(session, boards.inPlay()))
{}

void Narration::tell(const game_core::Change &change)
{
    if (change.levelChanged)
        m_spokenBoard->moveTo(m_boards.inPlay());
    // The method's totals are part of what each disc says of itself.
    if (change.paint != game_core::BoardPaint::None || change.reached || change.methodChanged)
        m_spokenBoard->changed();
    const Announcements::Parts said = Announcements::inParts(m_session, change);
    // Reading aloud hears every sentence, steps included: a child follows no
    // focus. Help turned on or off is said as the words of its key are,
    // never cut off by what follows.
    if (!said.words.isEmpty())
        m_readAloud->sayWords(said.words);
    m_readAloud->say(said.rest);
    // A screen reader hears the outcome's message window itself.
    if (change.finished != game_core::Outcome::Undecided)
        m_readAloud->say(Announcements::outcome(m_session, change.finished));
    // A step onto the focused board is said by the disc the focus follows.
    if (change.reached && m_boards.inPlay()->hasFocus())
        return;
    m_announcer->say(said.whole());
}

void Narration::tellNote(const QString &sentence)
{
    const QString before = m_readAloud->lastSentence();
    m_readAloud->say(before.isEmpty() ? sentence : before + QLatin1Char(' ') + sentence);
    m_announcer->say(sentence);
}

void Narration::tellRules(const QString &rules)
{
    m_readAloud->say(rules);
}

void Narration::say(const QString &sentence)
{
    m_readAloud->say(sentence);
    m_announcer->say(sentence);
}

void Narration::sayAgain()
{
    m_readAloud->repeat(Announcements::again(m_readAloud->lastSentence(), m_session));
}
