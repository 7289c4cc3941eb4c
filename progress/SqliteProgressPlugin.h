// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ProgressKeeper.h"

#include <QObject>

// The progress plugin: progress kept in SQLite through Qt SQL.
class SqliteProgressPlugin : public QObject, public ProgressKeeper
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ProgressKeeper_iid)
    Q_INTERFACES(ProgressKeeper)

public:
    std::unique_ptr<ProgressStore> open(const QString &path,
                                        ProgressStore::Access access) const override;
};
