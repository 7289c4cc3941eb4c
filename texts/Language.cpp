// SPDX-License-Identifier: GPL-3.0-or-later
#include "Language.h"

#include "LanguageCodes.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <array>
#include <memory>

namespace {

using LanguageCodes::All;
using LanguageCodes::Own;

// Turns desktop locale settings into one of the codes in All, then loads that language's
// translations from files named by code. fromDesktop picks the code, and install sets it up for
// the running application. translate looks up a single text through a translator of its own, so it
// needs nothing installed.
QString gameFile(const QString &code)
{
    return QStringLiteral("glaveur_") + code;
}

// Installed when loaded; a missing or damaged file is left out.
void installFrom(QCoreApplication &app, const QString &file, const QString &folder)
{
    // Until release, the unique_ptr deletes a translator that failed to load, so app keeps no
    // useless child.
    auto translator = std::make_unique<QTranslator>(&app);
    if (translator->load(file, folder) && !translator->isEmpty() &&
        QCoreApplication::installTranslator(translator.get()))
        translator.release(); // app owns it now
}

} // namespace

QStringList Language::codes()
{
    QStringList all;
    for (const char *code : All)
        all << QLatin1String(code);
    return all;
}

bool Language::has(const QString &code)
{
    // The match is exact and case-sensitive, so "DE" is not found; fromDesktop lowercases first.
    return codes().contains(code);
}

QString Language::fromDesktop(const QStringList &uiLanguages, const QString &messagesLocale)
{
    // Dropping the encoding lets "C.UTF-8" count as "C"; an empty locale also gives Own.
    const QString locale = messagesLocale.section(QLatin1Char('.'), 0, 0);
    if (locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX"))
        return QLatin1String(Own);
    for (const QString &tag : uiLanguages) {
        // "de-DE", "de_DE" or "de": the language is what comes before the region.
        const QString language =
            tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (has(language))
            return language;
    }
    return QLatin1String(Own);
}

void Language::install(QCoreApplication &app, const QString &code, const QString &gameFolder,
                       const QString &qtFolder)
{
    // Numbers formats with a default-constructed QLocale, so this call decides its decimal
    // separator.
    QLocale::setDefault(QLocale(code));
    if (code != QLatin1String(Own))
        installFrom(app, gameFile(code), gameFolder);
    // Loaded for Own too, because Qt's built-in words are English.
    installFrom(app, QStringLiteral("qtbase_") + code, qtFolder);
}

QString Language::translate(const QString &code, Texts::Text text, const QString &gameFolder)
{
    QTranslator translator;
    if (code != QLatin1String(Own) && translator.load(gameFile(code), gameFolder)) {
        const QString translation = translator.translate(Texts::Context, text);
        if (!translation.isEmpty())
            return translation;
    }
    // Reached for Own, a failed load or an untranslated text.
    return QString::fromUtf8(text);
}

QString Language::gameTranslations()
{
    return QStringLiteral(":/translations");
}

QString Language::qtTranslations()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}
