// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtMessageHandler>

// Watches the making of the application object, where Qt opens the display.
// A display named but not there (a dead DISPLAY, a closed Wayland socket)
// makes Qt end the program with an abort and a core dump; under the guard it
// ends with one line that says how to start the game, and status 1. Qt's
// warnings on the way are held back, and given back when the start succeeds.
// The line is in the game's language, made ready before Qt can fail.
class DisplayFailureGuard
{
public:
    DisplayFailureGuard(const QString &program, const QString &language);
    ~DisplayFailureGuard();

    DisplayFailureGuard(const DisplayFailureGuard &) = delete;
    DisplayFailureGuard &operator=(const DisplayFailureGuard &) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);

    static inline QByteArray s_noDisplay;
    static inline QStringList s_held;
    QtMessageHandler m_previous;
};
