// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameStart.h"
#include "Playing.h"
#include "SqliteProgressStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <ostream>

namespace {

// Every file and folder under dir.
QStringList everythingIn(const QString &dir)
{
    QStringList found;
    // Hidden and system entries are listed as well, so a dotfile left by the game would not go
    // unnoticed. Without NoDotAndDotDot even an empty folder would list entries.
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

class RecordingTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The game's data folder and home are the test's own.
        ASSERT_TRUE(m_home.isValid());
        qputenv("HOME", m_home.path().toLocal8Bit());
        // The data folder is named but not created, so an empty home afterwards also proves that
        // the game made no folder.
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toLocal8Bit());
    }
    QString progressFile() const
    {
        return m_home.filePath(QStringLiteral("data/glaveur/progress.sqlite"));
    }

    QTemporaryDir m_home;
};

struct Options
{
    const char *what;
    bool remember;
    const char *player;
    std::size_t kept; // descents in the file afterwards; 0: no file at all
    friend void PrintTo(const Options &o, std::ostream *os) { *os << o.what; }
};

const Options Played[] = {
    {"without options", false, "", 0},
    {"remembering for a player", true, "Léa", 2},
};

// RecordingTest is already a testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class PlayedGameTest : public RecordingTest, public testing::WithParamInterface<Options>
{
};

TEST_P(PlayedGameTest, WritesOnlyWhenAskedToRemember)
{
    {
        // The inner block ends the game before the disk is looked at, so whatever it writes while
        // closing is counted too.
        CommandLine::Request request;
        request.remember = GetParam().remember;
        request.player = QString::fromUtf8(GetParam().player);
        GameStart windows(request);
        windows.show();
        playing::dealAndDescend(windows.game());
        playing::dealAndDescend(windows.game());
        QCoreApplication::processEvents();
    }
    if (GetParam().kept == 0) {
        EXPECT_EQ(everythingIn(m_home.path()), QStringList());
        return;
    }
    const SqliteProgressStore store(progressFile(), SqliteProgressStore::Access::Read);
    const std::vector<DescentRecord> kept = store.descents();
    // Fatal, because kept[0] and kept[1] are read below and a shorter list would be indexed past
    // its end.
    ASSERT_EQ(kept.size(), GetParam().kept);
    for (const DescentRecord &descent : kept) {
        EXPECT_EQ(descent.player, QString::fromUtf8(GetParam().player));
        EXPECT_TRUE(descent.won);
        // A won descent is one whose sum reaches the best sum, so the two kept numbers must agree
        // with the won flag.
        EXPECT_EQ(descent.sum, descent.bestSum);
    }
    EXPECT_EQ(kept[0].puzzle, QStringLiteral("#1"));
    EXPECT_EQ(kept[1].puzzle, QStringLiteral("#2"));
}

INSTANTIATE_TEST_SUITE_P(Options, PlayedGameTest, testing::ValuesIn(Played));

TEST_F(RecordingTest, GameKilledMidDescentLosesOnlyThatDescent)
{
    QProcess game;
    game.setProgram(QStringLiteral(PROGRESS_GAME));
    game.setArguments({QStringLiteral("Tom"), QStringLiteral("3")});
    // Starts from this process's environment, which carries the HOME and XDG_DATA_HOME set in
    // SetUp. Without them the child would not write in the test's folder.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    game.setProcessEnvironment(environment);
    game.start();
    // The child prints its line once it is in the middle of a descent. Killing it before that
    // could find fewer than the three finished descents it was asked for.
    ASSERT_TRUE(game.waitForReadyRead(60000));
    ASSERT_EQ(game.readLine().trimmed(), "mid-descent");
    ::kill(static_cast<pid_t>(game.processId()), SIGKILL);
    ASSERT_TRUE(game.waitForFinished(10000));
    // QProcess reports a death by signal as CrashExit; a normal exit would mean the child ended
    // before the kill and the test proved nothing.
    EXPECT_EQ(game.exitStatus(), QProcess::CrashExit);

    const SqliteProgressStore store(progressFile(), SqliteProgressStore::Access::Read);
    EXPECT_EQ(store.trouble(), ProgressStore::Trouble::None);
    EXPECT_EQ(store.descents(QStringLiteral("Tom")).size(), 3u);
}

TEST_F(RecordingTest, UnreadableFileIsToldOnceAndTheGamePlaysOn)
{
    // QFile creates a file but not its folders, and in this fresh home the game's data folder does
    // not exist yet.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(progressFile()).path()));
    QFile foreign(progressFile());
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.write("not a database at all\n");
    foreign.close();

    CommandLine::Request request;
    request.remember = true;
    request.player = QStringLiteral("Léa");
    GameStart windows(request);
    windows.show();
    int told = 0;
    // Connected before the first descent, since the trouble is told once and a later listener
    // would miss it.
    QObject::connect(windows.progress(), &ProgressRecorder::notKept, windows.progress(),
                     [&told](ProgressStore::Trouble trouble, const QString &place) {
                         ++told;
                         EXPECT_EQ(trouble, ProgressStore::Trouble::Unreadable);
                         EXPECT_TRUE(place.endsWith(QStringLiteral("glaveur/progress.sqlite")));
                     });
    playing::dealAndDescend(windows.game());
    EXPECT_EQ(told, 1);
    const QLabel *note = windows.game().findChild<QLabel *>(QStringLiteral("helpNote"));
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->isVisibleTo(&windows.game()));
    EXPECT_TRUE(note->text().contains(progressFile())) << note->text().toStdString();
    // Two more descents meet the same unreadable file: the count must stay at 1, and the game must
    // still get to the outcome of the last one.
    for (int i = 0; i < 2; ++i)
        playing::dealAndDescend(windows.game());
    EXPECT_EQ(told, 1);
    EXPECT_EQ(windows.game().session().currentPhase(), game_core::Phase::OutcomeShown);
}

} // namespace
