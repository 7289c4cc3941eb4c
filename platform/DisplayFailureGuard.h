// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QtMessageHandler>

// Watches the making of the application object, where Qt opens the display.
// A display named but not there (a dead DISPLAY, a closed Wayland socket)
// makes Qt end the program with an abort and a core dump; under the guard it
// ends with one line that says how to start the game, and status 1. Qt's
// warnings on the way are held back, and given back when the start succeeds.
class DisplayFailureGuard
{
public:
    explicit DisplayFailureGuard(const QString &program);
    ~DisplayFailureGuard();

    DisplayFailureGuard(const DisplayFailureGuard &) = delete;
    DisplayFailureGuard &operator=(const DisplayFailureGuard &) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);

    static inline QString s_program;
    static inline QStringList s_held;
    QtMessageHandler m_previous;
};
