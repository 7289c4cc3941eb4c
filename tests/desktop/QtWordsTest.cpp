// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"
#include "Language.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWindow>

// The rules pane's own context menu, opened by a right click as a player
// would, with and without Qt's words loaded the way the program loads them.
class QtWordsTest : public GameFixture
{
protected:
    // Destroying a QTranslator also removes it from the application, so deleting the children of
    // qApp is enough to undo an install.
    void TearDown() override
    {
        // Each test starts from Qt's English.
        qDeleteAll(qApp->findChildren<QTranslator *>());
        // The default locale belongs to the whole process, so one left behind here would reach the
        // tests that follow.
        QLocale::setDefault(QLocale::c());
        GameFixture::TearDown();
    }

    // Gives the visible entries without separators, or an empty list if the pane or the popup is
    // missing. Any translator has to be installed beforehand, because Qt translates the standard
    // entries when it builds the menu.
    QStringList rulesPaneMenu()
    {
        click(control("rulesButton"));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(rulesWindow));
        auto *pane = rulesWindow->findChild<QPlainTextEdit *>(QStringLiteral("rulesPane"));
        EXPECT_NE(pane, nullptr);
        // EXPECT_NE records the failure but carries on, so this return keeps the null pane from
        // being used below.
        if (!pane)
            return {};

        // The menu runs its own event loop: read it from inside, then close it.
        QStringList entries;
        // Queued before the click, since the menu's loop would hold up anything placed after it.
        // The list is captured by reference, so the function has to stay alive until this has run.
        QTimer::singleShot(0, [&entries] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (const QAction *action : menu->actions()) {
                // The text is cut at the tab that precedes a shortcut and loses its mnemonic mark:
                // "&Copy\tCtrl+C" becomes "Copy".
                if (!action->isSeparator())
                    entries << action->text().section(QLatin1Char('\t'), 0, 0).remove('&');
            }
            menu->close();
        });
        // The click goes to the window and not to the pane, so the pane's centre is first turned
        // into window coordinates.
        const QPoint inPane = pane->mapTo(rulesWindow, pane->rect().center());
        QTest::mouseClick(rulesWindow->windowHandle(), Qt::RightButton, {}, inPane);
        QTest::qWait(50);
        return entries;
    }
};

struct QtWordsCase
{
    const char *language;
    const char *copy;
    const char *selectAll;
    friend void PrintTo(const QtWordsCase &c, std::ostream *os) { *os << c.language; }
};

class QtWordsInEachLanguage : public QtWordsTest, public testing::WithParamInterface<QtWordsCase>
{
};

TEST_P(QtWordsInEachLanguage, RulesPaneMenuSpeaksTheGamesLanguage)
{
    const QtWordsCase &c = GetParam();
    Language::install(*qApp, QString::fromLatin1(c.language));
    const QStringList menu = rulesPaneMenu();
    for (const char *entry : {c.copy, c.selectAll})
        EXPECT_TRUE(menu.contains(QString::fromUtf8(entry)))
            << entry << " not in: " << qPrintable(menu.join(", "));
}

// English is in the table too, to show that choosing it gives the same words as Qt's own.
INSTANTIATE_TEST_SUITE_P(Languages, QtWordsInEachLanguage,
                         testing::Values(QtWordsCase{"fr", "Copier", "Tout sélectionner"},
                                         QtWordsCase{"en", "Copy", "Select All"},
                                         QtWordsCase{"es", "Copiar", "Seleccionar todo"},
                                         QtWordsCase{"de", "Kopieren", "Alles auswählen"},
                                         QtWordsCase{"it", "Copia", "Seleziona tutto"}),
                         [](const testing::TestParamInfo<QtWordsCase> &param) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, which the two-letter codes satisfy.
                             return std::string(param.param.language);
                         });

// Regression: a machine without Qt's translations must still run the game.
TEST_F(QtWordsTest, WithoutTheTranslationQtKeepsItsEnglish)
{
    // The empty directory stands in for both search paths. French is asked for, so English entries
    // below can only come from Qt's own texts.
    const QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    Language::install(*qApp, QStringLiteral("fr"), empty.path(), empty.path());
    EXPECT_TRUE(qApp->findChildren<QTranslator *>().isEmpty());
    const QStringList menu = rulesPaneMenu();
    EXPECT_TRUE(menu.contains("Copy")) << qPrintable(menu.join(", "));
    EXPECT_TRUE(menu.contains("Paste")) << qPrintable(menu.join(", "));
}
