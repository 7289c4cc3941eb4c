// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressFile.h"
#include "SqliteProgressStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <ostream>

namespace {

using Access = SqliteProgressStore::Access;
using Trouble = ProgressStore::Trouble;

// Nearly every field comes from the minute, so that a swapped or dropped column shows when records
// are compared. Minute 4 gives level 1, puzzle "#4", sum 44, no hint, the best way shown and 34
// seconds. The minute must stay within 0 to 59 for QTime to be valid, and a higher one is a later
// descent.
DescentRecord descent(const QString &player, int minute, bool won = true)
{
    return {.when = QDateTime(QDate(2026, 12, 1), QTime(12, minute), Qt::UTC),
            .player = player,
            .level = minute % 3,
            .puzzle = QStringLiteral("#%1").arg(minute),
            .sum = 40 + minute,
            .bestSum = 50,
            .won = won,
            .hintsAsked = minute % 2,
            .bestWayShown = minute % 4 == 0,
            .seconds = 30 + minute};
}

// A file that cannot be opened gives the same empty result as an empty one, so a caller comparing
// bytes must first check that there are some.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The assertion leaves only this function, not the test that called it.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Statements run on a file through a connection of the test's own.
void runOn(const QString &path, const QStringList &statements)
{
    {
        // The second argument is the name of the connection, not of the file; the path serves as a
        // name that no other connection of the test uses.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), path);
        // This is what chooses the file to open.
        database.setDatabaseName(path);
        ASSERT_TRUE(database.open());
        QSqlQuery query(database);
        for (const QString &statement : statements)
            ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
    }
    // The database and query objects must be gone first, hence the inner block: Qt warns of a
    // connection still in use when one is removed under them.
    QSqlDatabase::removeDatabase(path);
}

// Gives each test an empty temporary folder, deleted with the fixture.
class ProgressStoreTest : public testing::Test
{
protected:
    // Neither "data" nor "glaveur" exists at the start, so a store that writes has to create both.
    QString path() const { return m_dir.filePath(QStringLiteral("data/glaveur/progress.sqlite")); }
    // A file of the game's own with two records, its log folded back in.
    QByteArray keptFile()
    {
        {
            // The store must close before the bytes are read, or recent records could still be in
            // the log beside the file.
            SqliteProgressStore store(path(), Access::Write);
            EXPECT_TRUE(store.record(descent(QStringLiteral("Léa"), 1)));
            EXPECT_TRUE(store.record(descent(QStringLiteral("Tom"), 2)));
        }
        return bytesOf(path());
    }

    QTemporaryDir m_dir;
};

TEST_F(ProgressStoreTest, DescentsComeBackAsTheyWereKept)
{
    // Names with an accent, an apostrophe, a comma and another script, won and lost descents, and
    // one child twice, in order of time.
    const std::vector<DescentRecord> kept{
        descent(QStringLiteral("Léa"), 1), descent(QStringLiteral("O'Brien, Tom"), 2, false),
        descent(QStringLiteral("נועה"), 3), descent(QStringLiteral("Léa"), 4, false)};
    {
        // Closing the writer before the reader opens makes the checks below rest on what reached
        // the file.
        SqliteProgressStore store(path(), Access::Write);
        ASSERT_EQ(store.trouble(), Trouble::None);
        for (const DescentRecord &d : kept)
            ASSERT_TRUE(store.record(d));
    }
    const SqliteProgressStore store(path(), Access::Read);
    // Compares the order as well as every compared field.
    EXPECT_EQ(store.descents(), kept);
    EXPECT_EQ(store.descents(QStringLiteral("Léa")),
              (std::vector<DescentRecord>{kept[0], kept[3]}));
    // Each child is listed once, though Léa has two descents.
    EXPECT_EQ(store.players(), (QStringList{QStringLiteral("Léa"), QStringLiteral("נועה"),
                                            QStringLiteral("O'Brien, Tom")}));
}

TEST_F(ProgressStoreTest, OnlyTheOwnerMayReadTheFolderAndFile)
{
    SqliteProgressStore store(path(), Access::Write);
    ASSERT_TRUE(store.record(descent(QStringLiteral("Léa"), 1)));
    // The file must be readable and writable by its owner and closed to the group and to others.
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    // Qt also reports what the current user may do. Those bits repeat the owner's here, so they
    // are masked out before the comparison.
    EXPECT_EQ(QFileInfo(path()).permissions() & ~QFile::ReadUser & ~QFile::WriteUser, ownerOnly);
    // The folder needs the execute bit as well, without which its owner could not enter it.
    EXPECT_EQ(QFileInfo(QFileInfo(path()).path()).permissions() & ~QFile::ReadUser &
                  ~QFile::WriteUser & ~QFile::ExeUser,
              ownerOnly | QFile::ExeOwner);
}

TEST_F(ProgressStoreTest, ReadingWhereNothingIsKeptCreatesNothing)
{
    // A missing file is no trouble for a reader: it simply has no descents.
    const SqliteProgressStore store(path(), Access::Read);
    EXPECT_EQ(store.trouble(), Trouble::None);
    EXPECT_TRUE(store.descents().empty());
    EXPECT_TRUE(store.players().isEmpty());
    // Checks the topmost folder, the first that would have been made.
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(QStringLiteral("data"))));
}

TEST_F(ProgressStoreTest, ForgettingRemovesOneChildAndSaysHowMany)
{
    SqliteProgressStore store(path(), Access::Write);
    for (int minute : {1, 2, 3})
        ASSERT_TRUE(store.record(descent(QStringLiteral("Léa"), minute)));
    ASSERT_TRUE(store.record(descent(QStringLiteral("Tom"), 4)));
    // An unknown name gives 0, which is not the -1 of a file that cannot be read.
    EXPECT_EQ(store.forget(QStringLiteral("léa")), 0); // names are kept as typed
    EXPECT_EQ(store.forget(QStringLiteral("Léa")), 3);
    EXPECT_EQ(store.forget(QStringLiteral("Léa")), 0);
    EXPECT_EQ(store.players(), QStringList{QStringLiteral("Tom")});
}

TEST_F(ProgressStoreTest, NameIsNeverPartOfAStatement)
{
    // Pasted into a statement, the quote would end the string and the rest would drop the table.
    // Bound as a value, it is a name like another.
    const QString hostile = QStringLiteral("x'); DROP TABLE descents; --");
    SqliteProgressStore store(path(), Access::Write);
    ASSERT_TRUE(store.record(descent(hostile, 1)));
    ASSERT_TRUE(store.record(descent(QStringLiteral("Tom"), 2)));
    EXPECT_EQ(store.descents(hostile).size(), 1u);
    EXPECT_EQ(store.forget(hostile), 1);
    // Tom's record is still there, so the table survived and only the odd name was forgotten.
    EXPECT_EQ(store.descents().size(), 1u);
}

// The first schema as the first game with progress wrote it, kept here as it
// was: every later game must read such a file and go on writing to it.
TEST_F(ProgressStoreTest, FileOfTheFirstSchemaIsReadAndKeptByLaterCode)
{
    // SQLite creates a missing file but not the folders above it.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path()).path()));
    runOn(path(),
          {QStringLiteral("CREATE TABLE descents (id INTEGER PRIMARY KEY, played_at INTEGER NOT "
                          "NULL, player TEXT NOT NULL, level INTEGER NOT NULL, puzzle TEXT NOT "
                          "NULL, sum INTEGER NOT NULL, best_sum INTEGER NOT NULL, won INTEGER NOT "
                          "NULL, hints_asked INTEGER NOT NULL, best_way_shown INTEGER NOT NULL, "
                          "method_shown INTEGER NOT NULL, seconds INTEGER NOT NULL)"),
           QStringLiteral("CREATE INDEX descents_by_player ON descents (player, played_at)"),
           QStringLiteral("INSERT INTO descents VALUES (1, 1764590400000, 'Léa', 1, 'CA7PNW4RK', "
                          "61, 64, 0, 2, 1, 0, 95)"),
           QStringLiteral("PRAGMA user_version = 1")});
    // Opened for writing, since the old file must both be read and take new records.
    SqliteProgressStore store(path(), Access::Write);
    ASSERT_EQ(store.trouble(), Trouble::None);
    // The row above, field by field: played_at is in milliseconds since the epoch, won 0 is false
    // and best_way_shown 1 is true. Its time is earlier than those descent() gives, so it comes
    // first in the list.
    const DescentRecord first{.when = QDateTime::fromMSecsSinceEpoch(1764590400000, Qt::UTC),
                              .player = QStringLiteral("Léa"),
                              .level = 1,
                              .puzzle = QStringLiteral("CA7PNW4RK"),
                              .sum = 61,
                              .bestSum = 64,
                              .won = false,
                              .hintsAsked = 2,
                              .bestWayShown = true,
                              .seconds = 95};
    ASSERT_TRUE(store.record(descent(QStringLiteral("Léa"), 5)));
    EXPECT_EQ(store.descents(),
              (std::vector<DescentRecord>{first, descent(QStringLiteral("Léa"), 5)}));
}

// One way for a file to be unusable, with the function that produces it. That function runs after
// keptFile(), so a good database already lies at the path.
struct Unreadable
{
    const char *what;
    // Makes the file at path out of the game's own file's bytes.
    std::function<void(const QString &path, const QByteArray &kept)> make;
    friend void PrintTo(const Unreadable &u, std::ostream *os) { *os << u.what; }
};

const Unreadable UnreadableFiles[] = {
    {"not a database",
     [](const QString &path, const QByteArray &) {
         writeBytes(path, "Liste des courses : pain, lait, 3 pommes.\n");
     }},
    {"damaged header",
     [](const QString &path, const QByteArray &kept) {
         // Works on a copy of the good file. An SQLite database starts with "SQLite format 3", and
         // changing the case of its first letters is enough to make it unrecognised.
         QByteArray bytes = kept;
         bytes.replace(0, 6, "SQLITE");
         writeBytes(path, bytes);
     }},
    {"damaged page",
     [](const QString &path, const QByteArray &kept) {
         QByteArray bytes = kept;
         // The SQLite header holds the page size in bytes 16 and 17, high byte first: 0x10 0x00 is
         // 4096. The casts stop a byte above 127 from turning negative.
         const int pageSize =
             (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
         // Overwrites the second page and leaves the first, so the header still looks right and
         // the damage is met only further in. The file keeps its length.
         bytes.replace(pageSize, pageSize, QByteArray(pageSize, '\xA5'));
         writeBytes(path, bytes);
     }},
    {"newer schema",
     [](const QString &path, const QByteArray &) {
         // Changes the version number alone, on the good file in place, so that number is the sole
         // reason to refuse it.
         runOn(path, {QStringLiteral("PRAGMA user_version = 99")});
     }},
    {"another program's database",
     [](const QString &path, const QByteArray &) {
         // Without this the table would be added to the game's own database instead of standing in
         // another program's.
         QFile::remove(path);
         runOn(path, {QStringLiteral("CREATE TABLE recipes (name TEXT)"),
                      QStringLiteral("INSERT INTO recipes VALUES ('crêpes')")});
     }},
};

// Takes the parameter through WithParamInterface because ProgressStoreTest already derives from
// testing::Test; TestWithParam would bring in a second one.
class UnreadableFileTest : public ProgressStoreTest, public testing::WithParamInterface<Unreadable>
{
};

TEST_P(UnreadableFileTest, IsLeftByteForByteAndSaidUnreadable)
{
    const QByteArray kept = keptFile();
    GetParam().make(path(), kept);
    const QByteArray before = bytesOf(path());
    // Two failed reads would also compare equal, so the test first makes sure there is something
    // to compare.
    ASSERT_FALSE(before.isEmpty());
    // Both ways of opening must refuse the file, and opening it for writing must not mend or
    // replace it.
    for (Access access : {Access::Write, Access::Read}) {
        SqliteProgressStore store(path(), access);
        EXPECT_EQ(store.trouble(), Trouble::Unreadable);
        // On an unreadable file each call has its own way to fail: false for record(), -1 for
        // forget() and an empty list for descents().
        EXPECT_FALSE(store.record(descent(QStringLiteral("Léa"), 3)));
        EXPECT_EQ(store.forget(QStringLiteral("Léa")), -1);
        EXPECT_TRUE(store.descents().empty());
    }
    // Read once both stores are closed, so anything written on closing would show as well.
    EXPECT_EQ(bytesOf(path()), before);
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableFileTest, testing::ValuesIn(UnreadableFiles));

// A process of its own, as a second game is, run as nobody when the test
// runs as root (for whom no folder is read-only).
QProcess *writer(const QString &path, const QString &player, int count, QObject *parent)
{
    // The parent owns the process and deletes it, which also ends it if it is still running.
    auto *process = new QProcess(parent);
    // PROGRESS_WRITER has to be defined by the build as a string literal.
    process->setProgram(QStringLiteral(PROGRESS_WRITER));
    process->setArguments({path, player, QString::number(count)});
    // Runs in the child between fork and exec, so it should keep to plain system calls such as
    // these.
    process->setChildProcessModifier([] {
        // The group changes first: once the user is no longer root, the process may not change its
        // group.
        if (::geteuid() == 0 && ::setgid(65534) == 0) [[maybe_unused]]
            const int dropped = ::setuid(65534);
    });
    return process;
}

TEST_F(ProgressStoreTest, TwoGamesRecordingAtOnceLoseNoRecord)
{
    // Open to the writers even when they run as nobody.
    QFile::setPermissions(m_dir.path(), QFileDevice::Permissions(0x7777));
    // Declared before the processes it owns, so both end with the test even when an assertion
    // leaves it early.
    QObject owner;
    constexpr int Each = 150;
    QProcess *first = writer(path(), QStringLiteral("Léa"), Each, &owner);
    QProcess *second = writer(path(), QStringLiteral("Tom"), Each, &owner);
    // Both are started before either is waited for; otherwise they would run one after the other
    // and never meet on the file.
    first->start();
    second->start();
    for (QProcess *process : {first, second}) {
        // Waits up to 60 seconds for each writer.
        ASSERT_TRUE(process->waitForFinished(60000));
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardOutput().toStdString();
    }
    const SqliteProgressStore store(path(), Access::Read);
    // Counting by player shows which writer lost records; the file should hold 300 in all.
    EXPECT_EQ(store.descents(QStringLiteral("Léa")).size(), std::size_t{Each});
    EXPECT_EQ(store.descents(QStringLiteral("Tom")).size(), std::size_t{Each});
}

TEST_F(ProgressStoreTest, ReadOnlyFolderIsSaidUnwritable)
{
    // Made by the test itself, so that the folder barred to writing lies above the one the store
    // would have to create.
    const QString data = m_dir.filePath(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(data));
    // A temporary folder is closed to other users by default. Opening it for reading and entering
    // lets a writer run as nobody reach "data", so the refusal comes from there.
    QFile::setPermissions(m_dir.path(), QFileDevice::Permissions(0x7755));
    // Four digits for owner, current user, group and others, each 5 for read and enter without
    // write.
    QFile::setPermissions(data, QFileDevice::Permissions(0x5555));
    QObject owner;
    QProcess *game = writer(path(), QStringLiteral("Léa"), 1, &owner);
    game->start();
    ASSERT_TRUE(game->waitForFinished(60000));
    // The writer must report that nothing was kept, and why, rather than crash or hang.
    EXPECT_EQ(game->readAllStandardOutput().trimmed(), "kept 0 trouble 2");
    EXPECT_FALSE(QFileInfo::exists(path()));
    // Gives the write permission back, so that the temporary folder can be cleared away.
    QFile::setPermissions(data, QFileDevice::Permissions(0x7700));
}

// An environment and the path expected from it; the path is empty when no usable folder can be
// derived.
struct Location
{
    const char *what;
    std::initializer_list<std::pair<const char *, const char *>> environment;
    const char *path;
    friend void PrintTo(const Location &l, std::ostream *os) { *os << l.what; }
};

// An absolute XDG_DATA_HOME comes first. When it is absent, empty or relative, .local/share under
// HOME is used, and a relative HOME gives no path at all. A trailing slash is not doubled:
// "/data/x/" gives "/data/x/glaveur/progress.sqlite".
const Location Locations[] = {
    {"data home",
     {{"XDG_DATA_HOME", "/data/x"}, {"HOME", "/home/a"}},
     "/data/x/glaveur/progress.sqlite"},
    {"home alone", {{"HOME", "/home/a"}}, "/home/a/.local/share/glaveur/progress.sqlite"},
    {"empty data home",
     {{"XDG_DATA_HOME", ""}, {"HOME", "/home/a"}},
     "/home/a/.local/share/glaveur/progress.sqlite"},
    {"relative data home is ignored",
     {{"XDG_DATA_HOME", "data"}, {"HOME", "/home/a"}},
     "/home/a/.local/share/glaveur/progress.sqlite"},
    {"trailing slash", {{"XDG_DATA_HOME", "/data/x/"}}, "/data/x/glaveur/progress.sqlite"},
    {"nowhere", {{"HOME", "relative"}}, ""},
};

class ProgressFileTest : public testing::TestWithParam<Location>
{
};

TEST_P(ProgressFileTest, FollowsTheDesktopsDataFolder)
{
    // Starts empty, so a variable the row leaves out is really unset, whatever the tests' own
    // environment holds.
    QProcessEnvironment environment;
    for (const auto &[name, value] : GetParam().environment)
        environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    EXPECT_EQ(ProgressFile::path(environment), QString::fromLatin1(GetParam().path));
}

INSTANTIATE_TEST_SUITE_P(Environments, ProgressFileTest, testing::ValuesIn(Locations));

} // namespace
