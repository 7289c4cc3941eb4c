// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SpeechEngine.h"

#include <QLocale>

class QThread;
class SpeechWorker;

// The desktop's speech service (speech-dispatcher, through Qt's
// text-to-speech) with a voice of the given language, a little slower than
// its default pace, for children. The service is spoken to from a thread of
// its own, so that no call of the game waits for it.
class QtSpeechEngine : public SpeechEngine
{
    Q_OBJECT

public:
    QtSpeechEngine(const QLocale &locale, QObject *parent);
    ~QtSpeechEngine() override;

    void say(const QString &text) override;
    void stop() override;

    // Relative to the service's default pace, from -1 to 1.
    static constexpr double Pace = -0.2;

private:
    QThread *m_thread = nullptr;
    SpeechWorker *m_worker = nullptr;
};
