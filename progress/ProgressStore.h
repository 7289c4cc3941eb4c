// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DescentRecord.h"

#include <QString>
#include <QStringList>

#include <vector>

// Where children's finished descents are kept. The game and the command
// line see only this, so that another keeper (a school's server) can stand
// in for the file on this machine.
class ProgressStore
{
public:
    // Why the records are not kept, or cannot be read.
    enum class Trouble {
        None,
        // What is there is no progress this game can read: damaged, not a
        // database, or written by a newer game. It is left exactly as it is.
        Unreadable,
        // It cannot be written: a read-only folder, a full disk.
        Unwritable,
    };

    enum class Access {
        // Reads what is there and creates nothing.
        Read,
        // Creates the folder (0700) and the file (0600) when they are missing.
        Write,
    };

    virtual ~ProgressStore() = default;

    // Where the records are, as a person would go and look.
    virtual QString place() const = 0;
    virtual Trouble trouble() const = 0;

    // Keeps one descent, whole or not at all; false when it could not.
    virtual bool record(const DescentRecord &descent) = 0;
    // Oldest first; every child's when player is empty.
    virtual std::vector<DescentRecord> descents(const QString &player = {}) const = 0;
    // Every child that has a record, the one who played last first.
    virtual QStringList players() const = 0;
    // Removes one child's records and says how many there were; -1 when it could not.
    virtual int forget(const QString &player) = 0;
};
