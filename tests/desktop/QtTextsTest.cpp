// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtTexts.h"
#include "GameFixture.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWindow>

// The rules pane's own context menu, opened by a right click as a player
// would, with and without Qt's French loaded the way the program loads it.
class QtTextsTest : public GameFixture
{
protected:
    void TearDown() override
    {
        // Each test starts from Qt's English.
        qDeleteAll(qApp->findChildren<QTranslator *>());
        GameFixture::TearDown();
    }

    QStringList rulesPaneMenu()
    {
        click(control("rulesButton"));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(rulesWindow.get()));
        auto *pane = rulesWindow->findChild<QPlainTextEdit *>(QStringLiteral("rulesPane"));
        EXPECT_NE(pane, nullptr);
        if (!pane)
            return {};

        // The menu runs its own event loop: read it from inside, then close it.
        QStringList entries;
        QTimer::singleShot(0, [&entries] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (const QAction *action : menu->actions()) {
                if (!action->isSeparator())
                    entries << action->text().section(QLatin1Char('\t'), 0, 0).remove('&');
            }
            menu->close();
        });
        const QPoint inPane = pane->mapTo(rulesWindow.get(), pane->rect().center());
        QTest::mouseClick(rulesWindow->windowHandle(), Qt::RightButton, {}, inPane);
        QTest::qWait(50);
        return entries;
    }
};

TEST_F(QtTextsTest, RulesPaneMenuSpeaksFrench)
{
    ASSERT_TRUE(QtTexts::installFrench(*qApp));
    const QStringList menu = rulesPaneMenu();
    for (const char *entry : {"Annuler", "Copier", "Coller", "Tout sélectionner"})
        EXPECT_TRUE(menu.contains(QString::fromUtf8(entry)))
            << entry << " not in: " << qPrintable(menu.join(", "));
    EXPECT_FALSE(menu.contains("Copy")) << qPrintable(menu.join(", "));
}

// Regression: a machine without Qt's translations must still run the game.
TEST_F(QtTextsTest, WithoutTheTranslationQtKeepsItsEnglish)
{
    const QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    EXPECT_FALSE(QtTexts::installFrench(*qApp, empty.path()));
    EXPECT_TRUE(qApp->findChildren<QTranslator *>().isEmpty());
    const QStringList menu = rulesPaneMenu();
    EXPECT_TRUE(menu.contains("Copy")) << qPrintable(menu.join(", "));
    EXPECT_TRUE(menu.contains("Paste")) << qPrintable(menu.join(", "));
}
