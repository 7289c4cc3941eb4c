// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SpeechEngine.h"

#include <QStringList>

// Stands in for the desktop's speech service: it writes down what it is
// told to say and speaks until the test says the sentence is over. It can
// fail to start, as a missing service does, or die in the middle of a game.
class TestSpeechEngine : public SpeechEngine
{
    Q_OBJECT

public:
    enum class Start { Works, Fails };

    TestSpeechEngine(Start start, QObject *parent);

    // Why it says it failed.
    static inline const QString Failure = QStringLiteral("the test engine is gone");

    void say(const QString &text) override;
    void stop() override;

    // Every text it was told to say, cut off or not, in order, even when dead.
    const QStringList &said() const { return m_said; }
    QString lastSaid() const { return m_said.isEmpty() ? QString() : m_said.last(); }
    bool speaking() const { return m_speaking; }

    // The sentence being said comes to its end.
    void finishSpeaking();
    // The service goes away: nothing is said any more.
    void die();

private:
    QStringList m_said;
    bool m_speaking = false;
    bool m_dead = false;
};
