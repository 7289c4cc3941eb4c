// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

// What reading aloud needs of a speech engine, so that the game never waits
// on one: the desktop's speech service in play, a test engine in the tests.
// Every call returns at once; the engine reports back through its signals.
class SpeechEngine : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts saying text, cutting off whatever was being said.
    virtual void say(const QString &text) = 0;
    // Falls silent.
    virtual void stop() = 0;

signals:
    // What was being said has been said to its end, or stopped. A text cut
    // off by the next one is not told: only the next one's end is.
    void finished();
    // The engine cannot speak, now or ever again; why says what to install
    // or start, for a line on the terminal.
    void failed(const QString &why);
};
