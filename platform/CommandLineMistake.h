// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Texts.h"

#include <QString>
#include <QStringList>

class QCommandLineParser;

// The one-line answers to a mistake on the command line, in the game's
// language and in one style: the program's name, the option as it was typed
// (with its dashes and value), what is wrong with it and what it takes, and
// where to read more.
class CommandLineMistake
{
public:
    // arguments as the program got them, its name first.
    CommandLineMistake(const QStringList &arguments, const QString &language);

    // What the parser found wrong: it tells it in English, and drops dashes.
    QString ofParser(const QCommandLineParser &parser) const;
    QString notAnOption(const QString &word) const;
    QString unknownLanguage() const;
    QString unknownZoom() const;
    QString unknownLevel() const;
    // A code copied with a mistake is told apart from what is no code at all.
    QString wrongCode(const QString &code) const;
    // The option called name, as typed with its value, and what is wrong with it.
    QString ofOption(const QString &name, Texts::Text what) const;

    // The line that says there is no display, and how to start the game.
    static QString noDisplay(const QString &program, const QString &language);

    // The steps --zoom takes: "100, 125, …, 400".
    static QString zoomSteps();
    // The word --zoom takes for the largest step the window holds.
    static QString fitZoom();

private:
    // The last option called name as it was typed ("--zoom=110", "-zoom 110"),
    // with its value or not; "--name" when it was not.
    QString typed(const QString &name, bool withValue) const;
    QString line(const QString &typed, const QString &what) const;
    QString words(Texts::Text text) const;
    // What an option of the game takes; nothing for Qt's own.
    QString takenBy(const QString &name) const;

    QStringList m_arguments;
    QString m_language;
    QString m_program;
};
