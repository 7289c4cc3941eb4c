// SPDX-License-Identifier: GPL-3.0-or-later
#include "SqliteProgressStore.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <utility>

namespace {

// What brings a file from one schema to the next, in order: each step names
// the version it leads to. Kept as written once shipped: a file of any
// earlier version is brought up by the steps after its own.
struct SchemaStep
{
    int version;
    const char *statement;
};

constexpr SchemaStep SchemaSteps[] = {
    {1, "CREATE TABLE descents ("
        " id INTEGER PRIMARY KEY,"
        " played_at INTEGER NOT NULL," // milliseconds since 1970, UTC
        " player TEXT NOT NULL,"
        " level INTEGER NOT NULL,"
        " puzzle TEXT NOT NULL,"
        " sum INTEGER NOT NULL,"
        " best_sum INTEGER NOT NULL,"
        " won INTEGER NOT NULL,"
        " hints_asked INTEGER NOT NULL,"
        " best_way_shown INTEGER NOT NULL,"
        " method_shown INTEGER NOT NULL,"
        " seconds INTEGER NOT NULL)"},
    {1, "CREATE INDEX descents_by_player ON descents (player, played_at)"},
};
static_assert(SchemaSteps[std::size(SchemaSteps) - 1].version ==
              SqliteProgressStore::SchemaVersion);

// Long enough for another game's record to be committed first.
const QString Options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000");

QString newConnectionName()
{
    static QAtomicInt made;
    return QStringLiteral("glaveur-progress-%1").arg(made.fetchAndAddRelaxed(1));
}

// One value of the first row a statement gives, or nothing.
QVariant single(QSqlDatabase &database, const QString &statement)
{
    QSqlQuery query(database);
    if (!query.exec(statement) || !query.next())
        return {};
    return query.value(0);
}

} // namespace

SqliteProgressStore::SqliteProgressStore(const QString &path, Access access)
    : m_path(path)
    , m_connection(newConnectionName())
{
    // Without Qt's SQLite driver nothing can be kept, however sound the file.
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        m_trouble = Trouble::Unwritable;
        return;
    }
    if (!readable()) {
        m_trouble = Trouble::Unreadable;
        return;
    }
    if (access == Access::Read) {
        m_absent = !QFileInfo::exists(m_path);
        if (!m_absent && !open(true))
            m_trouble = Trouble::Unreadable;
        return;
    }
    if (!prepareForWriting())
        m_trouble = Trouble::Unwritable;
}

SqliteProgressStore::~SqliteProgressStore()
{
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

bool SqliteProgressStore::readable() const
{
    const QFileInfo file(m_path);
    if (!file.exists() || (file.isFile() && file.size() == 0))
        return true;
    const QString checking = m_connection + QStringLiteral("-check");
    bool ok = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), checking);
        database.setDatabaseName(m_path);
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;") + Options);
        if (database.open()) {
            const QVariant version = single(database, QStringLiteral("PRAGMA user_version"));
            const QVariant tables =
                single(database, QStringLiteral("SELECT count(*) FROM sqlite_master"));
            // Version 0 is a file this game created and never got to set up:
            // empty. Anything in it then is some other program's.
            ok = version.isValid() && tables.isValid() && version.toInt() <= SchemaVersion &&
                 (version.toInt() > 0 || tables.toInt() == 0) &&
                 single(database, QStringLiteral("PRAGMA quick_check")).toString() ==
                     QLatin1String("ok");
            database.close();
        }
    }
    QSqlDatabase::removeDatabase(checking);
    return ok;
}

bool SqliteProgressStore::prepareForWriting()
{
    const QFileInfo file(m_path);
    QDir folder = file.absoluteDir();
    if (!folder.exists()) {
        if (!folder.mkpath(QStringLiteral(".")))
            return false;
        // Only the child's own account reads what the child did.
        QFile::setPermissions(folder.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    if (!file.exists()) {
        // Made before SQLite opens it, so that it is never readable by others,
        // and its log files with it: SQLite gives them the file's mode.
        QFile made(m_path);
        if (!made.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                       QFile::ReadOwner | QFile::WriteOwner) &&
            !QFileInfo::exists(m_path))
            return false;
    }
    if (!open(false))
        return false;
    QSqlDatabase database = QSqlDatabase::database(m_connection, false);
    // The log lets a second game write while the first reads; a record is
    // then safe from a killed game, and a power cut costs at most the last.
    if (single(database, QStringLiteral("PRAGMA journal_mode=WAL")).toString() !=
            QLatin1String("wal") ||
        !QSqlQuery(database).exec(QStringLiteral("PRAGMA synchronous=NORMAL")))
        return false;
    return bringUpToDate(database);
}

bool SqliteProgressStore::bringUpToDate(QSqlDatabase &database) const
{
    QSqlQuery query(database);
    // Taken for writing at once: two games starting together set it up once.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    const int version = single(database, QStringLiteral("PRAGMA user_version")).toInt();
    bool ok = version <= SchemaVersion;
    for (const SchemaStep &step : SchemaSteps)
        if (ok && step.version > version)
            ok = query.exec(QString::fromUtf8(step.statement));
    if (ok && version < SchemaVersion)
        ok = query.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion));
    if (ok && query.exec(QStringLiteral("COMMIT")))
        return true;
    query.exec(QStringLiteral("ROLLBACK"));
    return false;
}

bool SqliteProgressStore::open(bool readOnly)
{
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    database.setDatabaseName(m_path);
    database.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY;") + Options
                                        : Options);
    return database.open();
}

bool SqliteProgressStore::record(const DescentRecord &descent)
{
    if (m_trouble != Trouble::None)
        return false;
    QSqlDatabase database = QSqlDatabase::database(m_connection, false);
    if (!database.transaction())
        return false;
    QSqlQuery insert(database);
    insert.prepare(QStringLiteral(
        "INSERT INTO descents (played_at, player, level, puzzle, sum, best_sum, won, "
        "hints_asked, best_way_shown, method_shown, seconds) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariant &value :
         {QVariant(descent.when.toMSecsSinceEpoch()), QVariant(descent.player),
          QVariant(descent.level), QVariant(descent.puzzle), QVariant(descent.sum),
          QVariant(descent.bestSum), QVariant(descent.won), QVariant(descent.hintsAsked),
          QVariant(descent.bestWayShown), QVariant(descent.methodShown), QVariant(descent.seconds)})
        insert.addBindValue(value);
    if (insert.exec() && database.commit())
        return true;
    database.rollback();
    m_trouble = Trouble::Unwritable;
    return false;
}

std::vector<DescentRecord> SqliteProgressStore::descents(const QString &player) const
{
    std::vector<DescentRecord> found;
    if (m_trouble == Trouble::Unreadable || m_absent)
        return found;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    const QString whose = player.isEmpty() ? QString() : QStringLiteral("WHERE player = ? ");
    query.prepare(QStringLiteral("SELECT played_at, player, level, puzzle, sum, best_sum, won, "
                                 "hints_asked, best_way_shown, method_shown, seconds "
                                 "FROM descents ") +
                  whose + QStringLiteral("ORDER BY played_at, id"));
    if (!player.isEmpty())
        query.addBindValue(player);
    if (!query.exec())
        return found;
    while (query.next())
        found.push_back(
            {.when = QDateTime::fromMSecsSinceEpoch(query.value(0).toLongLong(), Qt::UTC),
             .player = query.value(1).toString(),
             .level = query.value(2).toInt(),
             .puzzle = query.value(3).toString(),
             .sum = query.value(4).toInt(),
             .bestSum = query.value(5).toInt(),
             .won = query.value(6).toBool(),
             .hintsAsked = query.value(7).toInt(),
             .bestWayShown = query.value(8).toBool(),
             .methodShown = query.value(9).toBool(),
             .seconds = query.value(10).toInt()});
    return found;
}

QStringList SqliteProgressStore::players() const
{
    QStringList found;
    if (m_trouble == Trouble::Unreadable || m_absent)
        return found;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (query.exec(QStringLiteral("SELECT player FROM descents GROUP BY player "
                                  "ORDER BY max(played_at) DESC, max(id) DESC")))
        while (query.next())
            found << query.value(0).toString();
    return found;
}

int SqliteProgressStore::forget(const QString &player)
{
    if (m_trouble != Trouble::None)
        return -1;
    if (m_absent)
        return 0;
    QSqlDatabase database = QSqlDatabase::database(m_connection, false);
    QSqlQuery remove(database);
    remove.prepare(QStringLiteral("DELETE FROM descents WHERE player = ?"));
    remove.addBindValue(player);
    if (!remove.exec())
        return -1;
    return remove.numRowsAffected();
}
