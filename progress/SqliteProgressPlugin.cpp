// SPDX-License-Identifier: GPL-3.0-or-later
#include "SqliteProgressPlugin.h"

#include "SqliteProgressStore.h"

// The store opens its file in its own constructor, so a failure there shows in the result's
// trouble(), not as a null pointer.
std::unique_ptr<ProgressStore> SqliteProgressPlugin::open(const QString &path,
                                                          ProgressStore::Access access) const
{
    return std::make_unique<SqliteProgressStore>(path, access);
}
