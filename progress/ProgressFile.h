// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>

// Where a child's progress is kept on this machine: glaveur/progress.sqlite
// in the user's data folder, as the desktop's base directories name it.
class ProgressFile
{
public:
    // XDG_DATA_HOME when it is an absolute path (a relative one is to be
    // ignored), else ~/.local/share; empty when neither can be told.
    static QString path(const QProcessEnvironment &environment);
};
