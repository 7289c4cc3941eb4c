// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressAnswer.h"
#include "SqliteProgressStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

using Kind = CommandLine::Request::ProgressQuestion::Kind;

// What lies on the disk before the question is asked: no file, a database with the descents of two
// children, or a file that is no database.
enum class Kept { Nothing, TwoChildren, Unreadable };

// One question put to one state of the disk, with the answer and the file expected afterwards.
struct Case
{
    const char *what;
    Kept kept;
    Kind kind;
    const char *name;
    // In the rows below, 0 is a question answered, 1 a file that cannot be read and 2 a child with
    // no progress.
    int status;
    const char *out;  // the whole output, or nullptr
    const char *said; // in the output for status 0, in the error otherwise
    bool fileAfter;   // whether a progress file is there afterwards
    friend void PrintTo(const Case &c, std::ostream *os) { *os << c.what; }
};

// With nothing kept, the CSV is this line alone, still ended by CR LF.
constexpr char Header[] =
    "player,level,played,found_first_try,found_after_help,lost,last_played\r\n";

// Tom has two descents of the same puzzle. The CSV counts the puzzle once, as played 1 and lost 1,
// while forgetting him counts records and reports 2.
const Case Cases[] = {
    {"csv of nothing kept", Kept::Nothing, Kind::Csv, "", 0, Header, "", false},
    {"table of nothing kept", Kept::Nothing, Kind::Table, "", 0, nullptr, "No progress is kept yet",
     false},
    {"csv", Kept::TwoChildren, Kind::Csv, "", 0,
     "player,level,played,found_first_try,found_after_help,lost,last_played\r\n"
     "\"Léa, la grande\",debutant,1,1,0,0,2026-12-01\r\n"
     "Tom,expert,1,0,0,1,2026-12-02\r\n",
     "", true},
    {"table", Kept::TwoChildren, Kind::Table, "", 0, nullptr, "Léa, la grande  Beginner", true},
    {"forgetting a child", Kept::TwoChildren, Kind::Forget, "Tom", 0,
     "Progress of Tom removed. Descents removed: 2.\n", "", true},
    {"forgetting a child unknown", Kept::TwoChildren, Kind::Forget, "Zoé", 2, nullptr,
     "glaveur: no progress for 'Zoé'", true},
    {"forgetting where nothing is kept", Kept::Nothing, Kind::Forget, "Tom", 2, nullptr,
     "glaveur: no progress for 'Tom'", false},
    {"csv of an unreadable file", Kept::Unreadable, Kind::Csv, "", 1, nullptr, "cannot be read",
     true},
    {"table of an unreadable file", Kept::Unreadable, Kind::Table, "", 1, nullptr, "left as it is",
     true},
    {"forgetting in an unreadable file", Kept::Unreadable, Kind::Forget, "Tom", 1, nullptr,
     "cannot be read", true},
};

// Each case gets a temporary folder of its own, so no file passes from one to the next.
class ProgressAnswerTest : public testing::TestWithParam<Case>
{
protected:
    // Must stay the place the program derives from XDG_DATA_HOME, which the test sets to the
    // temporary folder.
    QString path() const { return m_dir.filePath(QStringLiteral("glaveur/progress.sqlite")); }
    QTemporaryDir m_dir;
};

TEST_P(ProgressAnswerTest, AnswersWithoutAWindow)
{
    const Case &c = GetParam();
    if (c.kept == Kept::TwoChildren) {
        // The store closes at the end of this block, before the question opens the file.
        SqliteProgressStore store(path(), SqliteProgressStore::Access::Write);
        // Noon keeps the date away from either edge of the day.
        const QDateTime noon(QDate(2026, 12, 1), QTime(12, 0), Qt::UTC);
        // No level is given here, and the CSV row shows that this counts as "debutant".
        ASSERT_TRUE(store.record({.when = noon,
                                  .player = QStringLiteral("Léa, la grande"),
                                  .puzzle = QStringLiteral("#1"),
                                  .won = true}));
        // Adding one day both times puts the two records on the same date, with the same puzzle;
        // won is left out, and the CSV counts a loss.
        for (int day : {1, 1})
            ASSERT_TRUE(store.record({.when = noon.addDays(day),
                                      .player = QStringLiteral("Tom"),
                                      .level = 2,
                                      .puzzle = QStringLiteral("#1")}));
    } else if (c.kept == Kept::Unreadable) {
        // Opening a QFile for writing does not create missing folders.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path()).path()));
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("PK\x03\x04 a zip, not a database");
    }
    // Taken before the question, to be compared with the file afterwards; empty when there is no
    // file.
    const QByteArray before = QFile::exists(path()) ? [&] {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }() : QByteArray();

    // Holds this one variable, so the answer looks in the temporary folder and not in the data
    // folder of whoever runs the tests.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.path());
    const CommandLine::Answer answer =
        ProgressAnswer::of({c.kind, QString::fromUtf8(c.name)}, environment,
                           QStringLiteral("glaveur"), QStringLiteral("en"));
    EXPECT_EQ(answer.status, c.status);
    if (c.out) {
        EXPECT_EQ(answer.out.toStdString(), c.out);
    }
    // A success speaks on the output and a failure on the error.
    const QString &said = c.status == 0 ? answer.out : answer.err;
    EXPECT_TRUE(said.contains(QString::fromUtf8(c.said))) << said.toStdString();
    if (c.status != 0) {
        // A failure leaves the output empty, so a redirected CSV never holds an error message.
        EXPECT_TRUE(answer.out.isEmpty());
        EXPECT_EQ(said.count(QLatin1Char('\n')), 1) << said.toStdString();
    }
    if (c.kept == Kept::Unreadable) {
        EXPECT_TRUE(said.contains(path())) << said.toStdString();
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // An unreadable file must not be repaired, emptied or replaced by the question.
        EXPECT_EQ(f.readAll(), before);
    }
    // Asking where nothing is kept must not create a file, and forgetting Tom must leave the file
    // in place for Léa.
    EXPECT_EQ(QFileInfo::exists(path()), c.fileAfter);
}

INSTANTIATE_TEST_SUITE_P(Questions, ProgressAnswerTest, testing::ValuesIn(Cases));

} // namespace
