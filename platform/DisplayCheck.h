// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>

// Whether the window system Qt is about to use has a display to talk to.
// Without one, Qt ends the program with an abort and a core dump.
class DisplayCheck
{
public:
    // platform: the -platform option or QT_QPA_PLATFORM, empty for Qt's default.
    static bool hasDisplay(const QString &platform, const QProcessEnvironment &environment);

private:
    static bool hasDisplayFor(const QString &pluginName, const QProcessEnvironment &environment);
};
