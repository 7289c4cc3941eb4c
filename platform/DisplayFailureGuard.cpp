// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayFailureGuard.h"

#include "CommandLine.h"

#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

DisplayFailureGuard::DisplayFailureGuard(const QString &program, const QString &language)
    : m_previous(qInstallMessageHandler(&DisplayFailureGuard::handle))
{
    s_noDisplay = CommandLine::noDisplay(QFileInfo(program).fileName(), language).toLocal8Bit();
    s_held.clear();
}

DisplayFailureGuard::~DisplayFailureGuard()
{
    qInstallMessageHandler(m_previous);
    for (const QString &message : std::as_const(s_held))
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    s_held.clear();
}

void DisplayFailureGuard::handle(QtMsgType type, const QMessageLogContext &context,
                                 const QString &message)
{
    if (type != QtFatalMsg) {
        s_held << qFormatLogMessage(type, context, message);
        return;
    }
    // The only fatal error while the application object is made is Qt
    // finding no window system to open a window on.
    std::fputs(s_noDisplay.constData(), stderr);
    std::_Exit(CommandLine::NoDisplay);
}
