// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "DisplayCheck.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <array>
#include <cstdio>
#include <string_view>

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

QString helpText(const QString &program)
{
    return QStringLiteral("Usage: %1 [OPTION]\n"
                          "Le glaveur, an arithmetic game for children, in French.\n"
                          "\n"
                          "Options:\n"
                          "  --read-aloud   Read the game aloud, for children who cannot read\n"
                          "                 yet (F3 turns it on and off, F4 says it again).\n"
                          "                 Stays off while a screen reader runs.\n"
                          "  -h, --help     Show this help and exit.\n"
                          "  -v, --version  Show the version and exit.\n"
                          "\n"
                          "The game also takes the options of every Qt program, such as\n"
                          "-platform NAME; see the manual page glaveur(6).\n")
        .arg(program);
}

} // namespace

std::optional<CommandLine::Answer> CommandLine::answer(const QStringList &arguments,
                                                       const QProcessEnvironment &environment)
{
    const QString program =
        arguments.isEmpty() ? QStringLiteral("glaveur") : QFileInfo(arguments.first()).fileName();
    QCommandLineParser parser;
    // Qt's own options are written with one dash; so may ours be.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(QCommandLineOption(ReadAloudOption));
    addQtOptions(parser);

    if (!parser.parse(arguments)) {
        QString error = parser.errorText();
        if (error.endsWith(QLatin1Char('.')))
            error.chop(1);
        return Answer{
            UsageError, {}, QStringLiteral("%1: %2 (try '%1 --help')\n").arg(program, error)};
    }
    if (!parser.positionalArguments().isEmpty())
        return Answer{UsageError,
                      {},
                      QStringLiteral("%1: unexpected argument '%2' (try '%1 --help')\n")
                          .arg(program, parser.positionalArguments().first())};
    if (parser.isSet(help))
        return Answer{0, helpText(program), {}};
    if (parser.isSet(version))
        return Answer{
            0, QStringLiteral("%1 %2\n").arg(program, QStringLiteral(GLAVEUR_VERSION)), {}};

    const QString platform = parser.isSet(QStringLiteral("platform"))
                                 ? parser.value(QStringLiteral("platform"))
                                 : environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    if (!DisplayCheck::hasDisplay(platform, environment))
        return Answer{NoDisplay, {}, noDisplay(program)};
    return std::nullopt;
}

QString CommandLine::noDisplay(const QString &program)
{
    return QStringLiteral("%1: no display to open the game window on; start it from a desktop "
                          "session, or under a virtual one: xvfb-run -a %1\n")
        .arg(program);
}

bool CommandLine::readsAloud(const QStringList &arguments)
{
    // Only ever asked once answer() has let the game start: the line parses.
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(QCommandLineOption(ReadAloudOption));
    parser.parse(arguments);
    return parser.isSet(ReadAloudOption);
}

std::optional<int> CommandLine::endsBeforeStart(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const std::optional<Answer> given = answer(arguments, QProcessEnvironment::systemEnvironment());
    if (!given)
        return std::nullopt;
    std::fputs(given->out.toLocal8Bit().constData(), stdout);
    std::fputs(given->err.toLocal8Bit().constData(), stderr);
    return given->status;
}
