// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressFile.h"

#include <QDir>

// Works the path out from the given environment alone and touches no file or folder; an unset
// variable reads as empty, which is not absolute, so it is passed over like a relative one.
QString ProgressFile::path(const QProcessEnvironment &environment)
{
    QString data = environment.value(QStringLiteral("XDG_DATA_HOME"));
    if (!QDir::isAbsolutePath(data)) {
        const QString home = environment.value(QStringLiteral("HOME"));
        if (!QDir::isAbsolutePath(home))
            return {};
        data = home + QStringLiteral("/.local/share");
    }
    return QDir::cleanPath(data + QStringLiteral("/glaveur/progress.sqlite"));
}
