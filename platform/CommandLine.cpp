// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "DisplayCheck.h"
#include "Language.h"
#include "RandomSource.h"
#include "Texts.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QLocale>

#include <array>
#include <cstdio>
#include <string_view>
#include <utility>

namespace {

struct QtOption
{
    std::string_view name;
    bool takesValue;
};

// The options every Qt program takes (QGuiApplication and QApplication read
// them): accepted here so that they reach Qt, and kept out of the help.
constexpr std::array QtOptions{
    QtOption{"platform", true},      QtOption{"platformpluginpath", true},
    QtOption{"platformtheme", true}, QtOption{"plugin", true},
    QtOption{"display", true},       QtOption{"qwindowgeometry", true},
    QtOption{"qwindowtitle", true},  QtOption{"qwindowicon", true},
    QtOption{"style", true},         QtOption{"stylesheet", true},
    QtOption{"session", true},       QtOption{"reverse", false},
};

void addQtOptions(QCommandLineParser &parser)
{
    for (const QtOption &qt : QtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name.data(), qt.name.size()));
        if (qt.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

const QString ReadAloudOption = QStringLiteral("read-aloud");
const QString HintsOption = QStringLiteral("hints");
const QString FitZoom = QStringLiteral("fit");

// The steps as --zoom takes them: "100, 125, …, 400".
QString zoomSteps()
{
    QStringList steps;
    for (int step : appearance::ZoomSteps)
        steps << QString::number(step);
    return steps.join(QStringLiteral(", "));
}

// A step, written as the help writes it with or without its "%", or "fit";
// nothing for anything else, a step's neighbours included.
std::optional<appearance::ZoomRequest> zoomRequest(const QString &value)
{
    if (value == FitZoom)
        return appearance::ZoomRequest{true, appearance::NaturalZoom};
    for (int step : appearance::ZoomSteps) {
        const QString percent = QString::number(step);
        if (value == percent || value == percent + QLatin1Char('%'))
            return appearance::ZoomRequest{false, step};
    }
    return std::nullopt;
}

QString helpText(const QString &program, const QString &language)
{
    QString help = Language::translate(language, Texts::Help)
                       .arg(program, Language::codes().join(QStringLiteral(", ")), zoomSteps());
    // The puzzles' options close the list, before the paragraph on Qt's own.
    const qsizetype end = help.lastIndexOf(QStringLiteral("\n\n"));
    help.insert(end < 0 ? help.size() : end + 1,
                Language::translate(language, Texts::PuzzleOptionsHelp));
    return help;
}

const QString NewPuzzlesOption = QStringLiteral("new-puzzles");
const QString PuzzleOption = QStringLiteral("puzzle");

void addPuzzleOptions(QCommandLineParser &parser)
{
    parser.addOption(QCommandLineOption(NewPuzzlesOption));
    parser.addOption(QCommandLineOption(PuzzleOption, {}, QStringLiteral("code")));
}

// What a code looks like, for whoever typed one that is not.
QString noPuzzle(const QString &program, const QString &code)
{
    using game_core::PuzzleCode;
    QStringList marks;
    for (char mark : PuzzleCode::LevelMarks)
        marks << QString(QLatin1Char(mark));
    // One pass: a code typed as "%1" must not be filled in by a later one.
    return QStringLiteral("%1: no puzzle '%2'; a puzzle's code is %3 or %4 (its level) "
                          "then %5 letters and digits, none of them 0, 1, I, L or O\n")
        .arg(program, code, marks.mid(0, marks.size() - 1).join(QStringLiteral(", ")), marks.last(),
             QString::number(PuzzleCode::SeedLength));
}

// Where the puzzles come from; false when --puzzle names none.
bool readPuzzles(const QCommandLineParser &parser, CommandLine::Request &request)
{
    if (parser.isSet(PuzzleOption)) {
        request.puzzle = game_core::PuzzleCode::read(parser.value(PuzzleOption).toStdString());
        return request.puzzle.has_value();
    }
    if (parser.isSet(NewPuzzlesOption))
        request.freshSeed = game_core::RandomSource::drawnSeed();
    return true;
}

// The locale messages are written in, as the C library decides it.
QString messagesLocale(const QProcessEnvironment &environment)
{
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
    CommandLine::Request request;
    request.answer = std::move(answer);
    request.language = language;
    return request;
}

CommandLine::Request usageError(const QString &line)
{
    return ending({CommandLine::UsageError, {}, line});
}

} // namespace

CommandLine::Request CommandLine::read(const QStringList &arguments,
                                       const QProcessEnvironment &environment,
                                       const QStringList &desktopLanguages)
{
    const QString program =
        arguments.isEmpty() ? QStringLiteral("glaveur") : QFileInfo(arguments.first()).fileName();
    QCommandLineParser parser;
    // Qt's own options are written with one dash; so may ours be.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption lang(QStringLiteral("lang"), {}, QStringLiteral("code"));
    const QCommandLineOption zoom(QStringLiteral("zoom"), {}, QStringLiteral("percent"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(lang);
    parser.addOption(zoom);
    parser.addOption(QCommandLineOption(ReadAloudOption));
    addPuzzleOptions(parser);
    parser.addOption(QCommandLineOption(HintsOption));
    addQtOptions(parser);

    if (!parser.parse(arguments)) {
        QString error = parser.errorText();
        if (error.endsWith(QLatin1Char('.')))
            error.chop(1);
        return usageError(QStringLiteral("%1: %2 (try '%1 --help')\n").arg(program, error));
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("%1: unexpected argument '%2' (try '%1 --help')\n")
                              .arg(program, parser.positionalArguments().first()));
    const QString language =
        parser.isSet(lang) ? parser.value(lang)
                           : Language::fromDesktop(desktopLanguages, messagesLocale(environment));
    if (!Language::has(language))
        return usageError(
            QStringLiteral("%1: no language '%2'; the languages are %3\n")
                .arg(program, language, Language::codes().join(QStringLiteral(", "))));
    const std::optional<appearance::ZoomRequest> zoomAsked =
        parser.isSet(zoom) ? zoomRequest(parser.value(zoom)) : appearance::ZoomRequest{};
    if (!zoomAsked)
        return usageError(QStringLiteral("%1: no zoom '%2'; the zooms are %3 and %4\n")
                              .arg(program, parser.value(zoom), zoomSteps(), FitZoom));
    Request request;
    if (!readPuzzles(parser, request))
        return usageError(noPuzzle(program, parser.value(PuzzleOption)));
    if (parser.isSet(help))
        return ending({0, helpText(program, language), {}}, language);
    if (parser.isSet(version))
        return ending(
            {0, QStringLiteral("%1 %2\n").arg(program, QStringLiteral(GLAVEUR_VERSION)), {}},
            language);

    const QString platform = parser.isSet(QStringLiteral("platform"))
                                 ? parser.value(QStringLiteral("platform"))
                                 : environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    if (!DisplayCheck::hasDisplay(platform, environment))
        return ending({NoDisplay, {}, noDisplay(program)}, language);
    request.language = language;
    request.readAloud = parser.isSet(ReadAloudOption);
    request.hints = parser.isSet(HintsOption);
    request.zoom = *zoomAsked;
    return request;
}

QString CommandLine::noDisplay(const QString &program)
{
    return QStringLiteral("%1: no display to open the game window on; start it from a desktop "
                          "session, or under a virtual one: xvfb-run -a %1\n")
        .arg(program);
}

std::optional<int> CommandLine::endsBeforeStart(int argc, char **argv, Request &request)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    request =
        read(arguments, QProcessEnvironment::systemEnvironment(), QLocale::system().uiLanguages());
    const std::optional<Answer> &given = request.answer;
    if (!given)
        return std::nullopt;
    std::fputs(given->out.toLocal8Bit().constData(), stdout);
    std::fputs(given->err.toLocal8Bit().constData(), stderr);
    return given->status;
}
