// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadAloud.h"

#include "SpeechEngine.h"
#include "Texts.h"

// Sends text to a speech engine made when first needed, and follows what it is saying in m_saying.
// Sentences and switch words all go through speak(); when the engine reports the end, finished()
// sends the one sentence left waiting. A failure marks the engine broken and silences everything
// until toggle() replaces it. Being an accessibility observer, it also falls silent when a screen
// reader starts.
ReadAloud::ReadAloud(QObject *parent)
    : QObject(parent)
{
    QAccessible::installActivationObserver(this);
}

ReadAloud::~ReadAloud()
{
    QAccessible::removeActivationObserver(this);
}

void ReadAloud::setOn(bool on)
{
    m_on = on;
    if (!on) {
        m_waiting.clear();
        if (m_engine && m_saying != Saying::Nothing)
            m_engine->stop();
        return;
    }
    if (QAccessible::isActive())
        tellScreenReader();
    else
        engineReady(); // so that a missing engine is told at once
}

bool ReadAloud::isHeard() const
{
    return m_on && !QAccessible::isActive();
}

void ReadAloud::toggle()
{
    // The screen reader says the key as it is pressed; one voice is enough.
    if (QAccessible::isActive())
        return;
    // Only an engine that was made and then failed is replaced; if none could be made, m_broken
    // stays set.
    if (!m_on && m_broken && m_engine) {
        // Another try: the service may have been started again since.
        m_engine->deleteLater();
        m_engine = nullptr;
        m_broken = false;
    }
    m_on = !m_on;
    m_waiting.clear();
    // speak() does not look at m_on, so the words for "off" are still heard after it is cleared.
    speak(Texts::translated(m_on ? Texts::ReadAloudOn : Texts::ReadAloudOff), true);
}

void ReadAloud::say(const QString &sentence)
{
    if (sentence.isEmpty())
        return;
    // Kept before the test, so it can be asked for even when it was not heard.
    m_last = sentence;
    if (!isHeard())
        return;
    if (m_saying == Saying::Word)
        m_waiting = sentence; // only the latest waits
    else
        speak(sentence, false);
}

void ReadAloud::sayWords(const QString &words)
{
    if (!isHeard() || words.isEmpty())
        return;
    m_waiting.clear();
    speak(words, true);
}

void ReadAloud::repeat(const QString &sentence)
{
    if (!isHeard() || sentence.isEmpty())
        return;
    // Like any sentence, it waits for the words of a key.
    if (m_saying == Saying::Word)
        m_waiting = sentence;
    else
        speak(sentence, false);
}

void ReadAloud::speak(const QString &text, bool word)
{
    if (!engineReady())
        return;
    // A new sentence makes the waiting one out of date.
    if (!word)
        m_waiting.clear();
    // Set before the call, so that a failure reported during it is not overwritten.
    m_saying = word ? Saying::Word : Saying::Sentence;
    m_engine->say(text);
}

bool ReadAloud::engineReady()
{
    if (m_broken)
        return false;
    if (!m_engine) {
        // Not marked broken: a maker may still be set later.
        if (!m_makeEngine)
            return false;
        m_engine = m_makeEngine(this);
        if (!m_engine) {
            failed(QStringLiteral("the game's speech plugin cannot be loaded"));
            return false;
        }
        connect(m_engine, &SpeechEngine::finished, this, &ReadAloud::finished);
        connect(m_engine, &SpeechEngine::failed, this, &ReadAloud::failed);
    }
    return true;
}

void ReadAloud::finished()
{
    m_saying = Saying::Nothing;
    if (m_waiting.isEmpty() || !isHeard())
        return;
    // The copy matters: speak() takes a reference and clears m_waiting before using the text.
    const QString next = m_waiting;
    speak(next, false);
}

void ReadAloud::failed(const QString &why)
{
    m_broken = true;
    m_saying = Saying::Nothing;
    m_waiting.clear();
    if (m_on)
        emit unheard(why);
}

void ReadAloud::accessibilityActiveChanged(bool active)
{
    if (!active)
        return;
    m_waiting.clear();
    if (m_engine && m_saying != Saying::Nothing)
        m_engine->stop();
    m_saying = Saying::Nothing;
    if (m_on)
        tellScreenReader();
}

void ReadAloud::tellScreenReader()
{
    if (m_toldScreenReader)
        return;
    // Set before the signal and never cleared, so this is told once.
    m_toldScreenReader = true;
    emit unheard(QStringLiteral("a screen reader is running and says every sentence; reading "
                                "aloud stays off"));
}
