// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

// Adds Qt's French translation to the application, read from the folder where Qt itself installs
// its translations unless another is given.
bool QtTexts::installFrench(QCoreApplication &app, const QString &folder)
{
    auto *translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_fr"), folder) &&
        QCoreApplication::installTranslator(translator))
        return true;
    // Deleted now: as a child of app it would otherwise stay until exit.
    delete translator;
    return false;
}

QString QtTexts::qtFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}
