// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ProgressStore.h"

#include <QtPlugin>

#include <memory>

class QString;

// What the progress plugin offers: the file that keeps progress, opened.
// Qt SQL comes with the plugin, so a game that keeps no progress never
// loads it.
class ProgressKeeper
{
public:
    virtual ~ProgressKeeper() = default;

    virtual std::unique_ptr<ProgressStore> open(const QString &path,
                                                ProgressStore::Access access) const = 0;
};

#define ProgressKeeper_iid "io.github.leglaveur.Glaveur.ProgressKeeper/1"
Q_DECLARE_INTERFACE(ProgressKeeper, ProgressKeeper_iid)
