// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QObject>

class QTextToSpeech;

// Qt's text-to-speech on the thread of its own that QtSpeechEngine runs:
// the speech service's calls wait for its answers, and a slow or dead
// service must keep only this thread waiting, never the game.
class SpeechWorker : public QObject
{
    Q_OBJECT

public:
    explicit SpeechWorker(const QLocale &locale);

public slots:
    // Connects to the speech service and picks a voice of the language,
    // of its region when there is one.
    void start();
    void say(const QString &text);
    void stop();

signals:
    void finished();
    void failed(const QString &why);

private:
    void fail(const QString &why);
    // Speaks with the voice closest to the locale's language and region;
    // false when the service has none of its language.
    bool chooseVoice();

    QLocale m_locale;
    QTextToSpeech *m_speech = nullptr;
    bool m_failed = false;
    // A text was cut off by a new one: the service's end of it is not told.
    bool m_cuttingOff = false;
};
