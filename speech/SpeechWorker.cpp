// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpeechWorker.h"

#include "QtSpeechEngine.h"
#include "ServiceLanguages.h"
#include "VoiceChoice.h"

#include <QTextToSpeech>
#include <QVoice>

#include <utility>

namespace {

// Drives Qt's text-to-speech object and turns its state changes into finished and failed. start
// must run first: it makes the object, picks a voice and only then listens to its states; before
// that, say and stop return at once because m_speech is null. The first failure sets m_failed,
// which start never clears, so later calls to say and stop do nothing.
constexpr auto Plugin = "speechd";

} // namespace

SpeechWorker::SpeechWorker(const QLocale &locale)
    : m_locale(locale)
{}

void SpeechWorker::start()
{
    if (!QTextToSpeech::availableEngines().contains(QLatin1String(Plugin))) {
        fail(QStringLiteral("no speech plugin; install qt6-speech-speechd-plugin, "
                            "speech-dispatcher and espeak-ng"));
        return;
    }
    // Made here and not in the constructor, so that it belongs to the thread start runs on, like
    // its parent.
    m_speech = new QTextToSpeech(QLatin1String(Plugin), this);
    if (m_speech->state() == QTextToSpeech::Error) {
        fail(QStringLiteral("the speech service does not answer (%1); install speech-dispatcher "
                            "and espeak-ng")
                 .arg(m_speech->errorString()));
        return;
    }
    if (!chooseVoice()) {
        fail(QStringLiteral("no %1 voice; install espeak-ng")
                 .arg(QLocale::languageToString(m_locale.language())));
        return;
    }
    m_speech->setRate(QtSpeechEngine::Pace);
    // Connected last, so that state changes during the setup above are not taken for the end of a
    // text.
    connect(m_speech, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
        // The flag is read and cleared only on Ready, so one cut-off swallows one end. With A cut
        // off by B, the Ready after A is dropped and the one after B emits finished.
        if (state == QTextToSpeech::Ready && !std::exchange(m_cuttingOff, false))
            emit finished();
        else if (state == QTextToSpeech::Error)
            fail(QStringLiteral("the speech service stopped (%1); reading aloud is off")
                     .arg(m_speech->errorString()));
    });
}

bool SpeechWorker::chooseVoice()
{
    // The service lists its voices one locale at a time.
    QList<QVoice> voices;
    // Grows in step with voices, so that the index best returns fits both lists.
    QList<VoiceChoice::Voice> choices;
    const QHash<QString, QString> tags = ServiceLanguages::byVoiceName();
    for (const QLocale &locale : m_speech->availableLocales()) {
        if (locale.language() != m_locale.language())
            continue;
        // availableVoices covers only the current locale, so each one has to be set before asking.
        m_speech->setLocale(locale);
        for (const QVoice &voice : m_speech->availableVoices()) {
            voices << voice;
            // A name missing from tags gives an empty tag, and the voice's locale is then taken as
            // exact.
            choices << VoiceChoice::fromTag(voice.locale(), tags.value(voice.name()));
        }
    }
    const qsizetype chosen = VoiceChoice::best(choices, m_locale);
    if (chosen < 0)
        return false;
    // The locale goes first, since setting it may change the voice; the chosen voice must have the
    // last word.
    m_speech->setLocale(voices.at(chosen).locale());
    m_speech->setVoice(voices.at(chosen));
    return true;
}

void SpeechWorker::say(const QString &text)
{
    if (!m_speech || m_failed)
        return;
    // The service tells the end of the text it cuts off, just before the new
    // one begins: that end is not the new text's.
    if (m_speech->state() == QTextToSpeech::Speaking)
        m_cuttingOff = true;
    m_speech->say(text);
}

void SpeechWorker::stop()
{
    if (!m_speech || m_failed)
        return;
    // Stopped, whatever was being said has ended.
    m_cuttingOff = false;
    m_speech->stop();
}

void SpeechWorker::fail(const QString &why)
{
    if (m_failed)
        return;
    // Set before the signal, so that a slot calling straight back into say or stop finds the
    // worker already off.
    m_failed = true;
    emit failed(why);
}
