// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSpeechEngine.h"

#include <QTimer>

TestSpeechEngine::TestSpeechEngine(Start start, QObject *parent)
    : SpeechEngine(parent)
{
    // A real service answers later, from its own thread: so does this one.
    if (start == Start::Fails)
        QTimer::singleShot(0, this, &TestSpeechEngine::die);
}

void TestSpeechEngine::say(const QString &text)
{
    m_said << text;
    m_speaking = !m_dead;
}

void TestSpeechEngine::stop()
{
    m_speaking = false;
}

void TestSpeechEngine::finishSpeaking()
{
    if (!m_speaking)
        return;
    m_speaking = false;
    emit finished();
}

void TestSpeechEngine::die()
{
    if (m_dead)
        return;
    m_dead = true;
    m_speaking = false;
    emit failed(Failure);
}
