// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLineMistake.h"

#include "CommandLineOptions.h"
#include "Language.h"
#include "LevelNames.h"
#include "PuzzleCode.h"
#include "ZoomSteps.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace {

// The option an argument names, without its dashes and value; nothing for
// an argument that is no option.
QString optionIn(const QString &argument)
{
    // A lone "-" is too short to name an option, and "--" passes this test but leaves an empty
    // name. "--lang=fr" and "-lang=fr" both give "lang", as the parser takes either number of
    // dashes.
    if (argument.size() < 2 || !argument.startsWith(QLatin1Char('-')))
        return {};
    const qsizetype dashes = argument.startsWith(QLatin1String("--")) ? 2 : 1;
    return argument.mid(dashes).section(QLatin1Char('='), 0, 0);
}

} // namespace

// The list keeps the program's own path first, so searches for options start at index 1.
CommandLineMistake::CommandLineMistake(const QStringList &arguments, const QString &language)
    : m_arguments(arguments)
    , m_language(language)
    , m_program(arguments.isEmpty() ? QStringLiteral("glaveur")
                                    : QFileInfo(arguments.first()).fileName())
{}

// Only for a parse that failed: the cause is worked out again by ruling out an unknown name, then
// a value where none is taken. What remains is put down to a missing value, which would be a false
// message after a parse that succeeded.
QString CommandLineMistake::ofParser(const QCommandLineParser &parser) const
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return line(typed(unknown.first(), false), words(Texts::UnknownOption));
    // The program's path is left out, as it may hold a "=" of its own.
    for (const QString &argument : m_arguments.mid(1)) {
        const QString option = optionIn(argument);
        if (argument.contains(QLatin1Char('=')) && !option.isEmpty() &&
            !CommandLineOptions::takesValue(option))
            return line(argument, words(Texts::TakesNoValue));
    }
    // Otherwise the last argument is an option whose value never came.
    const QString last = m_arguments.value(m_arguments.size() - 1);
    // takenBy has words only for some of the game's options; nothing from it selects the message
    // without a list of values.
    const QString taken = takenBy(optionIn(last));
    return line(last, taken.isEmpty() ? words(Texts::QtValueMissing)
                                      : words(Texts::ValueMissing).arg(taken));
}

QString CommandLineMistake::notAnOption(const QString &word) const
{
    return line(word, words(Texts::NotAnOption));
}

QString CommandLineMistake::unknownLanguage() const
{
    // Quoted with its value in the form used, so "--lang xx" and "-lang=xx" each come back as
    // typed.
    return line(typed(QStringLiteral("lang"), true),
                words(Texts::UnknownLanguage).arg(takenBy(QStringLiteral("lang"))));
}

QString CommandLineMistake::unknownZoom() const
{
    return line(typed(QStringLiteral("zoom"), true),
                words(Texts::UnknownZoom).arg(takenBy(QStringLiteral("zoom"))));
}

QString CommandLineMistake::unknownLevel() const
{
    return line(typed(QStringLiteral("level"), true),
                words(Texts::UnknownLevel).arg(takenBy(QStringLiteral("level"))));
}

QString CommandLineMistake::wrongCode(const QString &code) const
{
    // Text with the shape of a code is told that it holds a mistake; anything else is told what a
    // code looks like.
    const QString what = game_core::PuzzleCode::hasCodeShape(code.toStdString())
                             ? words(Texts::CodeHasMistake)
                             : words(Texts::NotACode).arg(takenBy(QStringLiteral("puzzle")));
    return line(typed(QStringLiteral("puzzle"), true), what);
}

QString CommandLineMistake::ofOption(const QString &name, Texts::Text what) const
{
    // The text is used as it stands, so one with a placeholder to fill does not belong here.
    return line(typed(name, true), words(what));
}

QString CommandLineMistake::noDisplay(const QString &program, const QString &language)
{
    return Language::translate(language, Texts::NoDisplay).arg(program) + QLatin1Char('\n');
}

QString CommandLineMistake::zoomSteps()
{
    // Written without "%", a form zoomRequest accepts. The help and the mistakes share this list,
    // so both follow the table of steps.
    QStringList steps;
    for (int step : appearance::ZoomSteps)
        steps << QString::number(step);
    return steps.join(QStringLiteral(", "));
}

QString CommandLineMistake::fitZoom()
{
    // The one spelling of this value: zoomRequest compares with it and the messages quote it, so a
    // change here reaches both.
    return QStringLiteral("fit");
}

// Finds the option as it was typed. The last one wins, as it does for the parser's value: "--zoom
// 7 --zoom=9" gives "--zoom=9". When it is not found under this name, the name with two dashes
// stands in.
QString CommandLineMistake::typed(const QString &name, bool withValue) const
{
    QString found = QStringLiteral("--") + name;
    for (qsizetype i = 1; i < m_arguments.size(); ++i) {
        const QString &argument = m_arguments[i];
        if (argument == QLatin1String("--"))
            break; // what follows is no option
        const QString option = optionIn(argument);
        // The next argument is this one's value, whatever it looks like.
        const bool valueApart = !option.isEmpty() && !argument.contains(QLatin1Char('=')) &&
                                CommandLineOptions::takesValue(option) &&
                                i + 1 < m_arguments.size();
        // For zoom, "--zoom=7" gives "--zoom" without its value and "--zoom=7" with it, while
        // "--zoom 7" is put together again from two arguments. A last "--zoom" with nothing after
        // it is quoted alone.
        if (option == name)
            found = !withValue   ? argument.section(QLatin1Char('='), 0, 0)
                    : valueApart ? argument + QLatin1Char(' ') + m_arguments[i + 1]
                                 : argument;
        // Without this step a value that looks like an option could match: in "--zoom=7 --player
        // --zoom" the last word is the player's name, and the result must stay "--zoom=7".
        if (valueApart)
            ++i;
    }
    return found;
}

// The line break belongs to the message, since fputs adds none when it is printed.
QString CommandLineMistake::line(const QString &typed, const QString &what) const
{
    // One pass: an argument typed as "%1" must not be filled in by a later one.
    return words(Texts::CommandLineMistake).arg(m_program, typed, what) + QLatin1Char('\n');
}

QString CommandLineMistake::words(Texts::Text text) const
{
    return Language::translate(m_language, text);
}

// An empty result means that there are no words for this name, and ofParser relies on it to choose
// its message. An option that gains a set of values needs a case here to have them listed.
QString CommandLineMistake::takenBy(const QString &name) const
{
    using game_core::PuzzleCode;
    if (name == QLatin1String("lang"))
        return words(Texts::LanguagesAre).arg(Language::codes().join(QStringLiteral(", ")));
    if (name == QLatin1String("zoom"))
        return words(Texts::ZoomsAre).arg(zoomSteps(), fitZoom());
    if (name == QLatin1String("level"))
        return words(Texts::LevelsAre)
            .arg(LevelNames::listed(0, m_language), LevelNames::listed(1, m_language),
                 LevelNames::listed(2, m_language));
    if (name == QLatin1String("puzzle"))
        return words(Texts::CodesAre)
            .arg(QString::number(PuzzleCode::Length - 1),
                 QString::fromLatin1(PuzzleCode::Alphabet.data(),
                                     static_cast<qsizetype>(PuzzleCode::Alphabet.size())));
    // The same words that refuse a wrong name or progress value in readProgress serve when the
    // value is missing.
    if (name == QLatin1String("player") || name == QLatin1String("forget"))
        return words(Texts::NameIsWrong);
    if (name == QLatin1String("progress"))
        return words(Texts::ProgressTakes);
    return {};
}
