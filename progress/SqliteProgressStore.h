// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ProgressStore.h"

class QSqlDatabase;

// The progress kept in one SQLite file, through Qt SQL. Several games may
// write to it at once: each record is one transaction, and the file's
// write-ahead log lets one wait for the other. A file this game cannot read
// is never written to: it is checked through a read-only connection first.
class SqliteProgressStore final : public ProgressStore
{
public:
    // The schema this game writes; files of older ones are brought up to it.
    static constexpr int SchemaVersion = 1;

    SqliteProgressStore(const QString &path, Access access);
    ~SqliteProgressStore() override;
    SqliteProgressStore(const SqliteProgressStore &) = delete;
    SqliteProgressStore &operator=(const SqliteProgressStore &) = delete;

    QString place() const override { return m_path; }
    Trouble trouble() const override { return m_trouble; }
    bool record(const DescentRecord &descent) override;
    std::vector<DescentRecord> descents(const QString &player = {}) const override;
    QStringList players() const override;
    int forget(const QString &player) override;

private:
    // Whether what is at the path, if anything, is progress this game reads.
    bool readable() const;
    bool prepareForWriting();
    bool bringUpToDate(QSqlDatabase &database) const;
    bool open(bool readOnly);

    QString m_path;
    QString m_connection;
    Trouble m_trouble = Trouble::None;
    // Nothing is there to read: no file, read-only access.
    bool m_absent = false;
};
