// SPDX-License-Identifier: GPL-3.0-or-later
#include "TitleBar.h"
#include "DialogStateKeeper.h"
#include "Tmessa.h"

#include <QDialog>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class StateKept : public testing::TestWithParam<Qt::WindowState>
{
};

} // namespace

// A modal dialog minimised or maximised by a title bar comes back to its
// normal state while its modal loop goes on, until it is closed as usual.
TEST_P(StateKept, ModalDialogComesBackAndStaysOpen)
{
    QDialog dialog;
    dialog.resize(200, 100);
    new DialogStateKeeper(&dialog);
    bool visibleAfter = false;
    Qt::WindowStates stateAfter = GetParam();
    QTimer::singleShot(50, &dialog, [&] { dialog.setWindowState(GetParam()); });
    QTimer::singleShot(200, &dialog, [&] {
        visibleAfter = dialog.isVisible();
        stateAfter = dialog.windowState();
        dialog.accept();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(visibleAfter);
    EXPECT_EQ(stateAfter, Qt::WindowNoState);
}

INSTANTIATE_TEST_SUITE_P(TitleBarButtons, StateKept,
                         testing::Values(Qt::WindowMinimized, Qt::WindowMaximized));

TEST(TitleBar, LongerTitlesNeedWiderWindows)
{
    const int shortTitle = TitleBar::widthForTitle(QStringLiteral("Message !"));
    const int longTitle = TitleBar::widthForTitle(QStringLiteral("Message ! Message ! Message !"));
    // The three buttons alone take more than 80 pixels of the bar.
    EXPECT_GT(shortTitle,
              80 + QFontMetrics(QGuiApplication::font()).horizontalAdvance("Message !"));
    EXPECT_GT(longTitle, shortTitle);
}

// Regression: the message window, as wide as its line of text plus 30, cut
// its own title to "Message" under Qt's title bar on Wayland.
TEST(TitleBar, MessageWindowKeepsRoomForItsTitle)
{
    Tmessa messa(nullptr);
    TitleBar::fitDialog(messa);
    messa.setText(QStringLiteral("Perdu. Cherchez mieux !"));
    messa.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&messa));
    EXPECT_GE(messa.width(), TitleBar::widthForTitle(QStringLiteral("Message !")));
    messa.hide();
}
