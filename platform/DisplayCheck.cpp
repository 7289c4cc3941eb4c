// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayCheck.h"

#include <QFileInfo>

bool DisplayCheck::hasDisplay(const QString &platform, const QProcessEnvironment &environment)
{
    // Qt's default on Linux desktops tries Wayland, then X11.
    const QString tried = platform.isEmpty() ? QStringLiteral("wayland;xcb") : platform;
    for (const QString &entry : tried.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // "offscreen:configfile=…": the plugin's name comes before its arguments.
        if (hasDisplayFor(entry.section(QLatin1Char(':'), 0, 0), environment))
            return true;
    }
    return false;
}

bool DisplayCheck::hasDisplayFor(const QString &pluginName, const QProcessEnvironment &environment)
{
    if (pluginName == QLatin1String("xcb"))
        return !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    if (pluginName.startsWith(QLatin1String("wayland"))) {
        if (!environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty())
            return true;
        // Without WAYLAND_DISPLAY, Wayland clients connect to wayland-0.
        const QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
        return !runtime.isEmpty() && QFileInfo(runtime + QStringLiteral("/wayland-0")).exists();
    }
    // offscreen, minimal, vnc, eglfs, linuxfb…: no display server to find.
    return true;
}
