// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameStart.h"
#include "PlayerPicker.h"
#include "Playing.h"
#include "ProgressWindow.h"
#include "SqliteProgressStore.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Looks the buttons up by object name, so other buttons of the dialog stay out of the list. The
// callers compare whole lists, so the order of the names counts too.
QStringList buttonsOf(const PlayerPicker &picker)
{
    QStringList names;
    for (const QPushButton *button :
         picker.findChildren<QPushButton *>(QStringLiteral("playerButton")))
        names << button->text();
    return names;
}

struct Keys
{
    const char *what;
    // Played in order, each on the widget that has the focus at that moment. Qt::Key_unknown marks
    // an entry whose words are typed; for a real key the words are empty and ignored.
    std::vector<std::pair<Qt::Key, const char *>> typed; // a key, or words typed
    const char *chosen;                                  // nullptr: nobody yet
    friend void PrintTo(const Keys &k, std::ostream *os) { *os << k.what; }
};

// The Tab counts rest on the two players the test offers: focus starts on the first name, one Tab
// reaches the second and two reach the field for a new name. The spaces around a typed name are
// dropped, and the 31 letters of the last case are too many.
const Keys KeyCases[] = {
    {"Return on the first name", {{Qt::Key_Return, ""}}, "Léa"},
    {"Space on the second name", {{Qt::Key_Tab, ""}, {Qt::Key_Space, ""}}, "Tom"},
    {"a new name typed",
     {{Qt::Key_Tab, ""}, {Qt::Key_Tab, ""}, {Qt::Key_unknown, " Zoé "}, {Qt::Key_Return, ""}},
     "Zoé"},
    {"a name of spaces plays nobody",
     {{Qt::Key_Tab, ""}, {Qt::Key_Tab, ""}, {Qt::Key_unknown, "   "}, {Qt::Key_Return, ""}},
     nullptr},
    {"a name too long plays nobody",
     {{Qt::Key_Tab, ""},
      {Qt::Key_Tab, ""},
      {Qt::Key_unknown, "abcdefghijklmnopqrstuvwxyzabcde"},
      {Qt::Key_Return, ""}},
     nullptr},
};

class PlayerPickerKeys : public testing::TestWithParam<Keys>
{
};

TEST_P(PlayerPickerKeys, KeysAloneChooseWhoPlays)
{
    PlayerPicker picker({QStringLiteral("Léa"), QStringLiteral("Tom")}, nullptr);
    picker.show();
    // Without a window on screen and active there may be no focus widget, and the keys below would
    // have nowhere to go.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    picker.activateWindow();
    EXPECT_EQ(buttonsOf(picker), (QStringList{QStringLiteral("Léa"), QStringLiteral("Tom")}));
    for (const auto &[key, words] : GetParam().typed) {
        // Asked again for each entry, because a Tab just sent has moved the focus.
        QWidget *focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        if (key == Qt::Key_unknown) {
            // As a keyboard of any script types them: text, no key code.
            QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8(words));
            // sendEvent delivers before it returns, so an event on the stack is enough; a posted
            // one would have to be on the heap.
            QApplication::sendEvent(focused, &typed);
        } else
            QTest::keyClick(focused, key);
    }
    // A refused name must leave the dialog without a choice even though Return was pressed, and
    // the disabled play button shows that the name itself was turned down.
    if (GetParam().chosen) {
        EXPECT_EQ(picker.chosen(), QString::fromUtf8(GetParam().chosen));
        EXPECT_EQ(picker.result(), QDialog::Accepted);
    } else {
        EXPECT_FALSE(picker.chosen());
        EXPECT_FALSE(picker.findChild<QPushButton *>(QStringLiteral("playButton"))->isEnabled());
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, PlayerPickerKeys, testing::ValuesIn(KeyCases));

TEST(PlayerPicker, ScreenReadersFindEveryControlByName)
{
    // A name in a right-to-left script must reach its button unchanged, with no direction marks or
    // other characters added to the text.
    PlayerPicker picker({QStringLiteral("נועה")}, nullptr);
    const auto *field = picker.findChild<QLineEdit *>(QStringLiteral("newPlayer"));
    ASSERT_TRUE(field);
    EXPECT_FALSE(field->accessibleName().isEmpty());
    EXPECT_FALSE(field->accessibleDescription().isEmpty());
    EXPECT_EQ(buttonsOf(picker), QStringList{QStringLiteral("נועה")});
    EXPECT_FALSE(picker.windowTitle().isEmpty());
}

// Gives each test a data folder of its own, where keep() writes a past before the game starts and
// reads it. Tests must call keep() before they build a GameStart that is to show those descents.
class ProgressWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test's body, so no test runs against the
        // real data folder.
        ASSERT_TRUE(m_data.isValid());
        qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
    }
    // The store is local, so it is closed before the caller starts a game on the same file. The
    // ASSERT inside leaves this helper, not the test that called it.
    void keep(const std::vector<DescentRecord> &descents)
    {
        // Has to be the path the game works out for itself from XDG_DATA_HOME; with another one
        // the game would find no past descents.
        SqliteProgressStore store(m_data.filePath(QStringLiteral("glaveur/progress.sqlite")),
                                  SqliteProgressStore::Access::Write);
        for (const DescentRecord &descent : descents)
            ASSERT_TRUE(store.record(descent));
    }
    // An empty player name means that nobody is named, and the game then asks who plays.
    static CommandLine::Request remembering(const char *player)
    {
        CommandLine::Request request;
        request.remember = true;
        request.player = QString::fromUtf8(player);
        return request;
    }

    QTemporaryDir m_data;
};

TEST_F(ProgressWindowTest, F8ShowsThePlayersCountsAndSaysEachLevel)
{
    // For the player shown, #1 is a find at first try and #2, lost and then found with a hint, a
    // find after help: 2 played, 1 and 1. The other player's Expert win must stay out, so Expert
    // is still said as not played.
    const QDateTime today = QDateTime::currentDateTime();
    keep({{.when = today,
           .player = QStringLiteral("Léa"),
           .puzzle = QStringLiteral("#1"),
           .won = true},
          {.when = today, .player = QStringLiteral("Léa"), .puzzle = QStringLiteral("#2")},
          {.when = today,
           .player = QStringLiteral("Léa"),
           .puzzle = QStringLiteral("#2"),
           .won = true,
           .hintsAsked = 1},
          {.when = today,
           .player = QStringLiteral("Tom"),
           .level = 2,
           .puzzle = QStringLiteral("#1"),
           .won = true}});
    GameStart windows(remembering("Léa"));
    windows.show();
    windows.game().activateWindow();
    // The key is for the game's window, so wait until it is active; show() returns before the
    // window system has made it so.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.game()));
    QTest::keyClick(&windows.game(), Qt::Key_F8);
    auto *shown = windows.game().findChild<ProgressWindow *>(QStringLiteral("progressWindow"));
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isVisible());
    QStringList texts;
    for (const QLabel *label : shown->findChildren<QLabel *>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Progression de Léa")))
        << texts.join('|').toStdString();
    const QString said =
        shown->findChild<QPushButton *>(QStringLiteral("okButton"))->accessibleDescription();
    EXPECT_EQ(said.toStdString(),
              "Débutant : 2 montagnes jouées, 1 trouvées du premier coup, 1 trouvées après de "
              "l'aide. Confirmé : pas encore jouée. Expert : pas encore jouée.");
}

// Regression: the player picker and the progress window were left out of what
// the game's start does to its dialogs: in a class they could open behind the
// full-screen game, and a title bar's minimise took them out of reach.
TEST_F(ProgressWindowTest, ItsWindowsAreKeptAsTheGamesOtherDialogs)
{
    keep({{.when = QDateTime::currentDateTime(),
           .player = QStringLiteral("Léa"),
           .puzzle = QStringLiteral("#1"),
           .won = true}});
    CommandLine::Request request = remembering(""); // nobody named: who plays is asked
    request.classroom = true;
    GameStart windows(request);
    windows.show();
    PlayerPicker *picker = nullptr;
    // The picker is not expected to be there as soon as show() returns. qWaitFor runs the event
    // loop between tries, and the lambda leaves the pointer it found in picker for the checks
    // below.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        picker = windows.game().findChild<PlayerPicker *>();
        return picker && picker->isVisible();
    }));
    const auto *progress =
        windows.game().findChild<ProgressWindow *>(QStringLiteral("progressWindow"));
    ASSERT_TRUE(progress);
    // The braces need one type for both pointers, hence the casts to their common base.
    for (const QDialog *dialog :
         {static_cast<const QDialog *>(picker), static_cast<const QDialog *>(progress)})
        EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint)
            << dialog->metaObject()->className();
    // Does what a title bar's minimise button does; the picker must then come back to its normal
    // state by itself, with no call from the test.
    picker->setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(QTest::qWaitFor(
        [picker] { return picker->windowState() == Qt::WindowNoState && picker->isVisible(); }));
}

// Both sides are checked: without remembering neither the action nor the button exists, and with
// it the button does. An absent control is expected, not one that is hidden or disabled.
TEST_F(ProgressWindowTest, ProgressIsOnlyOfferedWhenRemembering)
{
    GameStart windows(CommandLine::Request{});
    EXPECT_FALSE(windows.game().findChild<QAction *>(QStringLiteral("progressAction")));
    EXPECT_FALSE(windows.game().findChild<QWidget *>(QStringLiteral("progressButton")));
    GameStart remembered(remembering("Léa"));
    EXPECT_TRUE(remembered.game().findChild<QWidget *>(QStringLiteral("progressButton")));
}

TEST_F(ProgressWindowTest, FiveFirstTryFindsSuggestTheNextLevelOnce)
{
    GameStart windows(remembering("Léa"));
    windows.show();
    QStringList suggested;
    QObject::connect(windows.progress(), &ProgressRecorder::nextLevelSuggested, windows.progress(),
                     [&suggested](int level) { suggested << QString::number(level); });
    // Four finds in a row are one short of a suggestion, so nothing may have been signalled yet.
    // The fifth brings exactly one, for level index 1, which the note calls Confirmé.
    for (int i = 0; i < 4; ++i)
        playing::dealAndDescend(windows.game());
    EXPECT_TRUE(suggested.isEmpty());
    playing::dealAndDescend(windows.game());
    EXPECT_EQ(suggested, QStringList{QStringLiteral("1")});
    const auto *note = windows.game().findChild<QLabel *>(QStringLiteral("helpNote"));
    ASSERT_TRUE(note);
    // isVisibleTo asks whether the note would show with the game's window, so the result does not
    // hang on the window itself being on screen.
    EXPECT_TRUE(note->isVisibleTo(&windows.game()));
    EXPECT_TRUE(note->text().contains(QStringLiteral("Confirmé"))) << note->text().toStdString();
    EXPECT_EQ(windows.game().session().level(), 0); // never changed by the game
    // The run goes on to ten finds; a suggestion at each multiple of five, or at each find past
    // the fifth, would make the list longer than 1.
    for (int i = 0; i < 5; ++i)
        playing::dealAndDescend(windows.game());
    EXPECT_EQ(suggested.size(), 1);
}

} // namespace
