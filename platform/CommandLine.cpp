// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "CommandLineMistake.h"
#include "CommandLineOptions.h"
#include "DisplayCheck.h"
#include "Language.h"
#include "LevelNames.h"
#include "PlayerName.h"
#include "ProgressAnswer.h"
#include "RandomSource.h"
#include "Texts.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <cstdio>
#include <utility>

namespace {

// Turns the process's arguments, environment and desktop languages into either an answer that ends
// the program or the settings a game starts with. endsBeforeStart gathers them and calls read,
// which parses the arguments and lets the helpers fill a Request part by part. The language is
// settled before anything is checked, as each message is written in it. A question on the progress
// kept is the one case read leaves open: endsBeforeStart answers it afterwards, then prints
// whatever answer there is.
const QString ReadAloudOption = QStringLiteral("read-aloud");
const QString HintsOption = QStringLiteral("hints");
const QString NewPuzzlesOption = QStringLiteral("new-puzzles");
const QString PuzzleOption = QStringLiteral("puzzle");
const QString LevelOption = QStringLiteral("level");
const QString ClassroomOption = QStringLiteral("classroom");
const QString RememberOption = QStringLiteral("remember");
const QString PlayerOption = QStringLiteral("player");
const QString ProgressOption = QStringLiteral("progress");
const QString ForgetOption = QStringLiteral("forget");

// Every option of the table; Qt's own are kept out of the help.
void addOptions(QCommandLineParser &parser)
{
    using CommandLineOptions::latin1;
    for (const CommandLineOptions::Option &option : CommandLineOptions::All) {
        QStringList names{latin1(option.name)};
        if (!option.shortName.empty())
            names.prepend(latin1(option.shortName));
        // The parser knows an option by either of its names, so the code below can ask by the long
        // one even when the short one was typed.
        QCommandLineOption added(names);
        // Naming the value is what makes the parser expect one; without a value name the option is
        // a plain switch.
        if (option.takesValue)
            added.setValueName(QStringLiteral("value"));
        if (option.qts)
            added.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(added);
    }
}

// A step, written as the help writes it with or without its "%", or "fit";
// nothing for anything else, a step's neighbours included.
std::optional<appearance::ZoomRequest> zoomRequest(const QString &value)
{
    if (value == CommandLineMistake::fitZoom())
        return appearance::ZoomRequest{true, appearance::NaturalZoom};
    // Compared as text and not as numbers, so a step written with a leading zero, a sign or a
    // decimal point is refused.
    for (int step : appearance::ZoomSteps) {
        const QString percent = QString::number(step);
        if (value == percent || value == percent + QLatin1Char('%'))
            return appearance::ZoomRequest{false, step};
    }
    return std::nullopt;
}

QString helpText(const QString &program, const QString &language)
{
    // All three are filled in one pass, so a "%2" in the program's name stays as it is. The
    // options' texts are inserted only after this, so a placeholder in them would be shown
    // unfilled.
    QString help = Language::translate(language, Texts::Help)
                       .arg(program, Language::codes().join(QStringLiteral(", ")),
                            CommandLineMistake::zoomSteps());
    // The puzzles' options close the list, before the paragraph on Qt's own.
    const qsizetype end = help.lastIndexOf(QStringLiteral("\n\n"));
    // The place is between the two line breaks: in "a\n\nb" end is 1, and inserting at 2 gives
    // "a\n", the options, then "\nb". The list thus goes on without a gap, and the second line
    // break still comes before the last paragraph. With no blank line in the help, the options go
    // at its end.
    help.insert(end < 0 ? help.size() : end + 1,
                Language::translate(language, Texts::PuzzleOptionsHelp) +
                    Language::translate(language, Texts::ClassroomOptionsHelp) +
                    Language::translate(language, Texts::ProgressOptionsHelp));
    return help;
}

// Where the puzzles come from; false when --puzzle names none.
bool readPuzzles(const QCommandLineParser &parser, CommandLine::Request &request)
{
    // A code wins over --new-puzzles: with both given, the function returns here and no seed is
    // drawn.
    if (parser.isSet(PuzzleOption)) {
        request.puzzle = game_core::PuzzleCode::read(parser.value(PuzzleOption).toStdString());
        return request.puzzle.has_value();
    }
    if (parser.isSet(NewPuzzlesOption))
        request.freshSeed = game_core::RandomSource::drawnSeed();
    return true;
}

// --progress takes csv or nothing, which the parser cannot say: alone, it is
// given an empty value.
QStringList withProgressValue(QStringList arguments)
{
    // Starts past the program's name and stops at "--", after which nothing is an option.
    // "--progress" becomes "--progress=", so the parser does not take the next argument as its
    // value: in "--progress csv" the word csv is left over and refused as no option.
    // "--progress=csv" matches neither spelling and passes unchanged.
    for (qsizetype i = 1; i < arguments.size() && arguments[i] != QLatin1String("--"); ++i)
        if (arguments[i] == QLatin1String("--progress") ||
            arguments[i] == QLatin1String("-progress"))
            arguments[i] += QLatin1Char('=');
    return arguments;
}

// Who plays, and an adult's question on the progress kept; a mistake's
// line when there is one.
QString readProgress(const QCommandLineParser &parser, const CommandLineMistake &mistake,
                     CommandLine::Request &request)
{
    using Kind = CommandLine::Request::ProgressQuestion::Kind;
    // An empty string returned means no mistake, which is what read tests for. A name without
    // --remember is refused rather than ignored, since nothing would be kept for that child.
    if (parser.isSet(PlayerOption)) {
        if (!parser.isSet(RememberOption))
            return mistake.ofOption(PlayerOption, Texts::PlayerNeedsRemember);
        const std::optional<QString> player = PlayerName::read(parser.value(PlayerOption));
        if (!player)
            return mistake.ofOption(PlayerOption, Texts::NameIsWrong);
        request.player = *player;
    }
    request.remember = parser.isSet(RememberOption);
    // Forgetting comes first: when --progress is given too, its value is not even looked at. A
    // request holds one question at most.
    if (parser.isSet(ForgetOption)) {
        const std::optional<QString> player = PlayerName::read(parser.value(ForgetOption));
        if (!player)
            return mistake.ofOption(ForgetOption, Texts::NameIsWrong);
        request.progressQuestion = {Kind::Forget, *player};
    } else if (parser.isSet(ProgressOption)) {
        const QString value = parser.value(ProgressOption);
        if (!value.isEmpty() && value != QLatin1String("csv"))
            return mistake.ofOption(ProgressOption, Texts::ProgressTakes);
        // An empty value is what withProgressValue gives a bare --progress, and it asks for the
        // table. The name stays empty, as only Forget uses it.
        request.progressQuestion = {value.isEmpty() ? Kind::Table : Kind::Csv, {}};
    }
    return {};
}

// The locale messages are written in, as the C library decides it.
QString messagesLocale(const QProcessEnvironment &environment)
{
    // The first of the three with a value decides, and one set to nothing counts as not set: with
    // LC_ALL empty, LC_MESSAGES absent and LANG "fr_FR.UTF-8", the result is "fr_FR.UTF-8".
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = environment.value(QLatin1String(name));
        if (!value.isEmpty())
            return value;
    }
    return {};
}

// A request that ends the program before the game starts.
CommandLine::Request ending(CommandLine::Answer answer, const QString &language = {})
{
    // Everything but the answer and the language keeps its default, so a caller must look at the
    // answer before using any other field.
    CommandLine::Request request;
    request.answer = std::move(answer);
    request.language = language;
    return request;
}

CommandLine::Request usageError(const QString &line, const QString &language)
{
    // The line goes to the error text and leaves the output empty, so a mistake never mixes with
    // what a script reads from standard output.
    return ending({CommandLine::UsageError, {}, line}, language);
}

} // namespace

// The first check that fails gives the answer, so several mistakes are told one at a time. The
// order is also a rule for later steps: a value is used only once the parser has accepted the
// whole line. Apart from a seed drawn for --new-puzzles, the result rests on the three parameters.
CommandLine::Request CommandLine::read(const QStringList &arguments,
                                       const QProcessEnvironment &environment,
                                       const QStringList &desktopLanguages)
{
    const QString program =
        arguments.isEmpty() ? QStringLiteral("glaveur") : QFileInfo(arguments.first()).fileName();
    QCommandLineParser parser;
    // Qt's own options are written with one dash; so may ours be.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    addOptions(parser);
    const QString lang = QStringLiteral("lang");
    const QString zoom = QStringLiteral("zoom");

    // The parser reads on past a mistake: a --lang given anywhere says the
    // language of every answer, a mistake included; the desktop's otherwise.
    const bool parsed = parser.parse(withProgressValue(arguments));
    const bool languageAsked = parser.isSet(lang);
    // An unknown --lang cannot say its own mistake, so the desktop's language is used until that
    // mistake is reported below.
    const QString language =
        languageAsked && Language::has(parser.value(lang))
            ? parser.value(lang)
            : Language::fromDesktop(desktopLanguages, messagesLocale(environment));
    // Given the arguments as typed, not those withProgressValue changed, so that a message quotes
    // what the player wrote.
    const CommandLineMistake mistake(arguments, language);
    if (!parsed)
        return usageError(mistake.ofParser(parser), language);
    if (!parser.positionalArguments().isEmpty())
        return usageError(mistake.notAnOption(parser.positionalArguments().first()), language);
    if (languageAsked && !Language::has(parser.value(lang)))
        return usageError(mistake.unknownLanguage(), language);
    // Without --zoom a default request stands in, so this is empty only when a value was given
    // that is neither a step nor "fit".
    const std::optional<appearance::ZoomRequest> zoomAsked =
        parser.isSet(zoom) ? zoomRequest(parser.value(zoom)) : appearance::ZoomRequest{};
    if (!zoomAsked)
        return usageError(mistake.unknownZoom(), language);
    Request request;
    if (!readPuzzles(parser, request))
        return usageError(mistake.wrongCode(parser.value(PuzzleOption)), language);
    if (parser.isSet(LevelOption)) {
        request.level = LevelNames::read(parser.value(LevelOption));
        if (!request.level)
            return usageError(mistake.unknownLevel(), language);
    }
    if (const QString wrong = readProgress(parser, mistake, request); !wrong.isEmpty())
        return usageError(wrong, language);
    // Asked after the mistakes, so --help beside a wrong option reports the option, and before the
    // display is looked for, so help and version answer on a machine without one.
    if (parser.isSet(QStringLiteral("help")))
        return ending({0, helpText(program, language), {}}, language);
    if (parser.isSet(QStringLiteral("version")))
        return ending(
            {0, QStringLiteral("%1 %2\n").arg(program, QStringLiteral(GLAVEUR_VERSION)), {}},
            language);
    // Endings carry their language already; this sets it for a question on progress and for a game
    // alike.
    request.language = language;
    // Answered without a window, once Qt's database drivers can be loaded.
    if (request.progressQuestion)
        return request;

    // The option stands before the environment variable, as it does when Qt itself chooses a
    // platform.
    const QString platform = parser.isSet(QStringLiteral("platform"))
                                 ? parser.value(QStringLiteral("platform"))
                                 : environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    if (!DisplayCheck::hasDisplay(platform, environment))
        return ending({NoDisplay, {}, noDisplay(program, language)}, language);
    request.readAloud = parser.isSet(ReadAloudOption);
    request.hints = parser.isSet(HintsOption);
    request.zoom = *zoomAsked;
    request.classroom = parser.isSet(ClassroomOption);
    // A class's screen is the game's alone: filled, unless a zoom is asked.
    if (request.classroom && !parser.isSet(zoom))
        request.zoom.fit = true;
    // The answer is still empty here, which is how the caller knows that the game may start.
    return request;
}

QString CommandLine::noDisplay(const QString &program, const QString &language)
{
    return CommandLineMistake::noDisplay(program, language);
}

std::optional<int> CommandLine::endsBeforeStart(int argc, char **argv, Request &request)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    request =
        read(arguments, QProcessEnvironment::systemEnvironment(), QLocale::system().uiLanguages());
    // The application lives only in this block: Qt allows one at a time, and the caller has yet to
    // make the game's own.
    if (request.progressQuestion) {
        // Qt loads its database drivers through an application.
        const QCoreApplication app(argc, argv);
        // The first argument is there to be read: a question on progress can only come from an
        // option after it.
        request.answer =
            ProgressAnswer::of(*request.progressQuestion, QProcessEnvironment::systemEnvironment(),
                               QFileInfo(arguments.first()).fileName(), request.language);
    }
    // Refers into the request, so it sees an answer from read and one just given on progress in
    // the same way.
    const std::optional<Answer> &given = request.answer;
    if (!given)
        return std::nullopt;
    // Both texts are printed for every answer, as an empty one writes nothing. The converted bytes
    // last until the end of the statement, long enough for fputs to read them.
    std::fputs(given->out.toLocal8Bit().constData(), stdout);
    std::fputs(given->err.toLocal8Bit().constData(), stderr);
    return given->status;
}
