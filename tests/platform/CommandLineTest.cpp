// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"
#include "GameSession.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <initializer_list>
#include <ostream>
#include <utility>

using game_core::PuzzleCode;

namespace {

using Variables = std::initializer_list<std::pair<const char *, const char *>>;

QProcessEnvironment environment(Variables variables)
{
    QProcessEnvironment environment;
    for (const auto &[name, value] : variables)
        environment.insert(QString::fromLatin1(name), QString::fromUtf8(value));
    return environment;
}

QStringList arguments(std::initializer_list<const char *> given)
{
    QStringList list{QStringLiteral("/usr/games/glaveur")};
    for (const char *argument : given)
        list << QString::fromUtf8(argument);
    return list;
}

struct Case
{
    const char *what;
    std::initializer_list<const char *> arguments;
    Variables environment;
    int status;       // -1: the game starts
    const char *said; // in the output for status 0, in the error otherwise
    // The desktop's languages, most wanted first; none is as under C.
    std::initializer_list<const char *> desktop = {};

    friend void PrintTo(const Case &c, std::ostream *os) { *os << c.what; }
};

// What a wrong zoom is answered with: every value --zoom takes.
constexpr char ZoomsAre[] = "the zooms are 100, 125, 150, 175, 200, 250, 300, 400 and fit";
// What a wrong puzzle's code is answered with: what a code looks like.
constexpr char CodesAre[] = "a puzzle's code is D, C or E (its level) then 7 letters and digits, "
                            "none of them 0, 1, I, L or O\n";

const Case Cases[] = {
    {"version", {"--version"}, {}, 0, "glaveur 1.0\n"},
    {"short version", {"-v"}, {}, 0, "glaveur 1.0\n"},
    {"help", {"--help"}, {}, 0, "--version"},
    {"short help, in French under C", {"-h"}, {}, 0, "Utilisation : glaveur [OPTION]"},
    {"help in the desktop's language",
     {"--help"},
     {{"LANG", "en_US.UTF-8"}},
     0,
     "Usage: glaveur [OPTION]",
     {"en-US", "en"}},
    {"help in the first language there is",
     {"--help"},
     {{"LANGUAGE", "pt:de"}, {"LANG", "pt_BR.UTF-8"}},
     0,
     "Aufruf: glaveur",
     {"pt-BR", "de"}},
    {"French under C, whatever LANGUAGE says",
     {"--help"},
     {{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}},
     0,
     "Utilisation : glaveur",
     {"de"}},
    {"help in the language asked for",
     {"--lang=it", "--help"},
     {{"LANG", "de_DE.UTF-8"}},
     0,
     "Uso: glaveur [OPZIONE]",
     {"de-DE"}},
    {"a language asked for plays", {"--lang=es"}, {{"DISPLAY", ":0"}}, -1, ""},
    {"a language there is not", {"--lang=pt"}, {{"DISPLAY", ":0"}}, 2, "fr, en, es, de, it"},
    {"a language with a region", {"--lang=de_DE"}, {{"DISPLAY", ":0"}}, 2, "de_DE"},
    {"no language after --lang", {"--lang"}, {{"DISPLAY", ":0"}}, 2, "lang"},
    {"help tells how to read aloud", {"--help"}, {}, 0, "--read-aloud"},
    {"reading aloud asked for", {"--read-aloud"}, {{"DISPLAY", ":0"}}, -1, ""},
    {"reading aloud asked for without a display", {"--read-aloud"}, {}, 1, "xvfb-run"},
    {"help tells how to zoom", {"--help"}, {}, 0, "(100, 125, 150, 175, 200, 250, 300, 400)"},
    {"a zoom between two steps", {"--zoom=110"}, {{"DISPLAY", ":0"}}, 2, ZoomsAre},
    {"a zoom that is no number", {"--zoom=abc"}, {{"DISPLAY", ":0"}}, 2, "'abc'"},
    {"zoom zero", {"--zoom=0"}, {{"DISPLAY", ":0"}}, 2, ZoomsAre},
    {"a zoom far too large", {"--zoom=10000"}, {{"DISPLAY", ":0"}}, 2, ZoomsAre},
    {"a negative zoom", {"--zoom=-50"}, {{"DISPLAY", ":0"}}, 2, "'-50'"},
    {"a negative zoom apart", {"--zoom", "-50"}, {{"DISPLAY", ":0"}}, 2, "'-50'"},
    {"an empty zoom", {"--zoom="}, {{"DISPLAY", ":0"}}, 2, "no zoom ''"},
    {"no zoom after --zoom", {"--zoom"}, {{"DISPLAY", ":0"}}, 2, "zoom"},
    {"a step with a sign", {"--zoom=+150"}, {{"DISPLAY", ":0"}}, 2, ZoomsAre},
    {"a step with two percent signs", {"--zoom=150%%"}, {{"DISPLAY", ":0"}}, 2, ZoomsAre},
    {"fit with a percent sign", {"--zoom=fit%"}, {{"DISPLAY", ":0"}}, 2, ZoomsAre},
    {"a wrong zoom, even with --help", {"--help", "--zoom=3"}, {}, 2, ZoomsAre},
    {"a wrong zoom, even without a display", {"--zoom=3"}, {}, 2, ZoomsAre},
    {"help tells of fresh puzzles", {"--help"}, {}, 0, "--new-puzzles"},
    {"help tells how to start with a code", {"--help"}, {}, 0, "--puzzle=CODE"},
    {"fresh puzzles asked for", {"--new-puzzles"}, {{"DISPLAY", ":0"}}, -1, ""},
    {"a puzzle's code", {"--puzzle=C4K3M9QX"}, {{"DISPLAY", ":0"}}, -1, ""},
    {"a code in small letters", {"--puzzle=c4k3m9qx"}, {{"DISPLAY", ":0"}}, -1, ""},
    {"a code apart", {"--puzzle", "E6V2NYT5"}, {{"DISPLAY", ":0"}}, -1, ""},
    {"a code asked for without a display", {"--puzzle=D2222222"}, {}, 1, "xvfb-run"},
    {"an empty code", {"--puzzle="}, {{"DISPLAY", ":0"}}, 2, "no puzzle ''"},
    {"a code with a zero", {"--puzzle=C4K3M9Q0"}, {{"DISPLAY", ":0"}}, 2, CodesAre},
    {"a code with an O", {"--puzzle=C4K3MOQX"}, {{"DISPLAY", ":0"}}, 2, CodesAre},
    {"a code with an l", {"--puzzle=C4K3Mlqx"}, {{"DISPLAY", ":0"}}, 2, "'C4K3Mlqx'"},
    {"a code too long", {"--puzzle=C4K3M9QXA"}, {{"DISPLAY", ":0"}}, 2, CodesAre},
    {"a code too short", {"--puzzle=C4K3M9Q"}, {{"DISPLAY", ":0"}}, 2, CodesAre},
    {"a code with no level's mark", {"--puzzle=A4K3M9QX"}, {{"DISPLAY", ":0"}}, 2, CodesAre},
    {"a code beyond every puzzle", {"--puzzle=D6V2NYT6"}, {{"DISPLAY", ":0"}}, 2, CodesAre},
    {"no code after --puzzle", {"--puzzle"}, {{"DISPLAY", ":0"}}, 2, "puzzle"},
    {"a wrong code, even with --help", {"--help", "--puzzle=X"}, {}, 2, CodesAre},
    {"a wrong code, even without a display", {"--puzzle=X"}, {}, 2, CodesAre},
    {"a wrong code, even with fresh puzzles",
     {"--new-puzzles", "--puzzle=X"},
     {{"DISPLAY", ":0"}},
     2,
     CodesAre},
    // A code holding a place marker ("%1") was itself filled in, and the
    // answer lost both the code and what a code looks like.
    {"a code like a place marker", {"--puzzle=%1"}, {{"DISPLAY", ":0"}}, 2, "no puzzle '%1'"},
    {"a code like a place marker, answered whole",
     {"--puzzle=%1"},
     {{"DISPLAY", ":0"}},
     2,
     CodesAre},
    {"unknown option", {"--bogus"}, {{"DISPLAY", ":0"}}, 2, "bogus"},
    {"unknown single-dash option", {"-x"}, {{"DISPLAY", ":0"}}, 2, "'x'"},
    {"argument the game has no use for", {"puzzle.txt"}, {{"DISPLAY", ":0"}}, 2, "puzzle.txt"},
    {"Qt option without its value", {"-platform"}, {{"DISPLAY", ":0"}}, 2, "platform"},
    {"X11 display", {}, {{"DISPLAY", ":0"}}, -1, ""},
    {"Wayland display", {}, {{"WAYLAND_DISPLAY", "wayland-1"}}, -1, ""},
    {"no display at all", {}, {}, 1, "xvfb-run"},
    {"empty display variables", {}, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, 1, "xvfb-run"},
    {"X11 asked for, only Wayland there",
     {},
     {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "w"}},
     1,
     "desktop session"},
    {"-platform asked for X11, only Wayland there",
     {"-platform", "xcb"},
     {{"WAYLAND_DISPLAY", "w"}},
     1,
     "desktop session"},
    {"either, X11 there", {}, {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":1"}}, -1, ""},
    {"off screen needs no display", {}, {{"QT_QPA_PLATFORM", "offscreen"}}, -1, ""},
    {"off screen with its arguments", {"-platform", "offscreen:configfile=/x.json"}, {}, -1, ""},
    {"Qt's style option goes to Qt", {"-style", "Fusion"}, {{"DISPLAY", ":0"}}, -1, ""},
};

class CommandLineCases : public testing::TestWithParam<Case>
{
};

} // namespace

TEST_P(CommandLineCases, AnswerAsExpected)
{
    const Case &c = GetParam();
    QStringList desktop;
    for (const char *language : c.desktop)
        desktop << QString::fromLatin1(language);
    const auto answer =
        CommandLine::answer(arguments(c.arguments), environment(c.environment), desktop);
    if (c.status < 0) {
        EXPECT_FALSE(answer.has_value()) << answer->out.toStdString() << answer->err.toStdString();
        return;
    }
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->status, c.status);
    const QString &said = c.status == 0 ? answer->out : answer->err;
    const QString &quiet = c.status == 0 ? answer->err : answer->out;
    EXPECT_TRUE(said.contains(QString::fromUtf8(c.said))) << said.toStdString();
    EXPECT_TRUE(quiet.isEmpty()) << quiet.toStdString();
    if (c.status != 0) {
        // One line, ending in a newline.
        EXPECT_EQ(said.count(QLatin1Char('\n')), 1) << said.toStdString();
        EXPECT_TRUE(said.endsWith(QLatin1Char('\n')));
    }
}

INSTANTIATE_TEST_SUITE_P(CommandLine, CommandLineCases, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case> &test) {
                             std::string name = test.param.what;
                             for (char &c : name)
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(CommandLine, ReadsAloudOnlyWhenAsked)
{
    const std::pair<QStringList, bool> cases[] = {
        {arguments({}), false},
        {arguments({"--read-aloud"}), true},
        {arguments({"-read-aloud"}), true},
        {arguments({"-platform", "offscreen", "--read-aloud"}), true},
        {arguments({"-platform", "offscreen"}), false},
        {arguments({"-style", "read-aloud"}), false},
    };
    for (const auto &[given, asked] : cases)
        EXPECT_EQ(CommandLine::read(given, environment({{"DISPLAY", ":0"}}), {}).readAloud, asked)
            << given.join(u' ').toStdString();
}

TEST(CommandLine, StartsWithHelpOnlyWhenAsked)
{
    const std::pair<QStringList, bool> cases[] = {
        {arguments({}), false},
        {arguments({"--hints"}), true},
        {arguments({"-hints"}), true},
        {arguments({"--read-aloud", "--zoom=fit", "--hints"}), true},
        {arguments({"--read-aloud"}), false},
        {arguments({"-style", "hints"}), false},
    };
    for (const auto &[given, asked] : cases) {
        const CommandLine::Request request =
            CommandLine::read(given, environment({{"DISPLAY", ":0"}}), {});
        EXPECT_FALSE(request.answer.has_value()) << given.join(u' ').toStdString();
        EXPECT_EQ(request.hints, asked) << given.join(u' ').toStdString();
    }
}

// Every translation of the help tells the option and the two keys of help.
TEST(CommandLine, HelpTellsTheHintsInEveryLanguage)
{
    for (const char *language : {"fr", "en", "es", "de", "it"}) {
        const QStringList given = arguments({"--help"})
                                  << QStringLiteral("--lang=%1").arg(QString::fromLatin1(language));
        const auto answer = CommandLine::answer(given, environment({}));
        ASSERT_TRUE(answer.has_value()) << language;
        for (const char *word : {"--hints ", "F5", "F6"})
            EXPECT_TRUE(answer->out.contains(QLatin1String(word)))
                << language << ": " << word << "\n"
                << answer->out.toStdString();
    }
}

TEST(CommandLine, StartsAtTheZoomAsked)
{
    struct Zoom
    {
        std::initializer_list<const char *> arguments;
        bool fit;
        int percent;
    };
    const Zoom cases[] = {
        {{}, false, 100},
        {{"--zoom=100"}, false, 100},
        {{"--zoom=125"}, false, 125},
        {{"--zoom=150"}, false, 150},
        {{"--zoom=175"}, false, 175},
        {{"--zoom=200"}, false, 200},
        {{"--zoom=250"}, false, 250},
        {{"--zoom=300"}, false, 300},
        {{"--zoom=400"}, false, 400},
        {{"--zoom=150%"}, false, 150},
        {{"--zoom=400%"}, false, 400},
        {{"--zoom", "250"}, false, 250},
        {{"--zoom", "175%"}, false, 175},
        {{"-zoom", "300"}, false, 300},
        {{"--zoom=fit"}, true, 100},
        {{"--zoom", "fit"}, true, 100},
        {{"--zoom=fit", "--read-aloud", "--lang=de"}, true, 100},
        // The last one given wins, as for every option QCommandLineParser reads.
        {{"--zoom=fit", "--zoom=200"}, false, 200},
        {{"-platform", "offscreen", "--zoom=125%"}, false, 125},
    };
    for (const Zoom &c : cases) {
        const QStringList given = arguments(c.arguments);
        const CommandLine::Request request =
            CommandLine::read(given, environment({{"DISPLAY", ":0"}}), {});
        const std::string shown = given.join(u' ').toStdString();
        EXPECT_FALSE(request.answer.has_value()) << shown << request.answer->err.toStdString();
        EXPECT_EQ(request.zoom.fit, c.fit) << shown;
        EXPECT_EQ(request.zoom.percent, c.percent) << shown;
    }
}

// Every translation of the help carries the zoom option with its steps (%3).
TEST(CommandLine, HelpTellsTheZoomInEveryLanguage)
{
    for (const char *language : {"fr", "en", "es", "de", "it"}) {
        const QStringList given = arguments({"--help"})
                                  << QStringLiteral("--lang=%1").arg(QString::fromLatin1(language));
        const auto answer = CommandLine::answer(given, environment({}));
        ASSERT_TRUE(answer.has_value()) << language;
        EXPECT_TRUE(
            answer->out.contains(QStringLiteral("--zoom=")) &&
            answer->out.contains(QStringLiteral("(100, 125, 150, 175, 200, 250, 300, 400)")) &&
            answer->out.contains(QStringLiteral("fit")))
            << language << answer->out.toStdString();
    }
}

// Without WAYLAND_DISPLAY, Wayland clients look for wayland-0 in the runtime folder.
TEST(CommandLine, FindsTheDefaultWaylandSocket)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QStringList none = arguments({});
    const QString dir = runtime.path();
    const QByteArray path = dir.toUtf8();
    const QProcessEnvironment withRuntime = environment({{"XDG_RUNTIME_DIR", path.constData()}});
    EXPECT_EQ(
        CommandLine::answer(none, withRuntime).value_or(CommandLine::Answer{-1, {}, {}}).status,
        CommandLine::NoDisplay);

    QFile socket(dir + QStringLiteral("/wayland-0"));
    ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
    socket.close();
    EXPECT_FALSE(CommandLine::answer(none, withRuntime).has_value());
}

TEST(CommandLine, DealsThePuzzlesAsked)
{
    const PuzzleCode Code = *PuzzleCode::read("C4K3M9QX");
    struct Puzzles
    {
        std::initializer_list<const char *> arguments;
        bool fresh;
        std::optional<PuzzleCode> puzzle;
    };
    const Puzzles cases[] = {
        {{}, false, std::nullopt},
        {{"--new-puzzles"}, true, std::nullopt},
        {{"-new-puzzles"}, true, std::nullopt},
        {{"--puzzle=C4K3M9QX"}, false, Code},
        {{"--puzzle=c4K3m9qx"}, false, Code},
        {{"--puzzle", "C4K3M9QX", "--zoom=fit"}, false, Code},
        // A code's puzzle comes first, and fresh ones follow it anyway.
        {{"--new-puzzles", "--puzzle=C4K3M9QX"}, false, Code},
        {{"--puzzle=D2222222", "--puzzle=C4K3M9QX"}, false, Code},
        {{"-style", "new-puzzles"}, false, std::nullopt},
    };
    for (const Puzzles &c : cases) {
        const QStringList given = arguments(c.arguments);
        const CommandLine::Request request =
            CommandLine::read(given, environment({{"DISPLAY", ":0"}}), {});
        const std::string shown = given.join(u' ').toStdString();
        EXPECT_FALSE(request.answer.has_value()) << shown << request.answer->err.toStdString();
        EXPECT_EQ(request.freshSeed.has_value(), c.fresh) << shown;
        EXPECT_EQ(request.puzzle, c.puzzle) << shown;
    }
}

// Two launches asking for fresh puzzles start from seeds drawn apart, and
// deal different first puzzles at every level.
TEST(CommandLine, FreshPuzzlesDifferFromOneLaunchToTheNext)
{
    const QStringList given = arguments({"--new-puzzles"});
    const CommandLine::Request first =
        CommandLine::read(given, environment({{"DISPLAY", ":0"}}), {});
    const CommandLine::Request second =
        CommandLine::read(given, environment({{"DISPLAY", ":0"}}), {});
    ASSERT_TRUE(first.freshSeed && second.freshSeed);
    EXPECT_NE(*first.freshSeed, *second.freshSeed);
    for (int level = 0; level < game_core::LevelCount; ++level) {
        std::array<game_core::GameSession, 2> launches;
        launches[0].dealFreshPuzzles(*first.freshSeed);
        launches[1].dealFreshPuzzles(*second.freshSeed);
        for (game_core::GameSession &launch : launches) {
            if (level == 0)
                launch.newGame();
            else
                launch.chooseLevel(level);
        }
        EXPECT_NE(launches[0].currentPuzzle().cells, launches[1].currentPuzzle().cells)
            << "level " << level;
    }
}

// Every translation of the help lists the puzzles' options with the others,
// before the paragraph on Qt's own options.
TEST(CommandLine, HelpTellsThePuzzlesOptionsInEveryLanguage)
{
    for (const char *language : {"fr", "en", "es", "de", "it"}) {
        const QStringList given = arguments({"--help"})
                                  << QStringLiteral("--lang=%1").arg(QString::fromLatin1(language));
        const auto answer = CommandLine::answer(given, environment({}));
        ASSERT_TRUE(answer.has_value()) << language;
        const QString &help = answer->out;
        const qsizetype readAloud = help.indexOf(QStringLiteral("  --read-aloud "));
        const qsizetype fresh = help.indexOf(QStringLiteral("\n  --new-puzzles    "));
        const qsizetype code = help.indexOf(QStringLiteral("\n  --puzzle=CODE    "));
        const qsizetype qt = help.indexOf(QStringLiteral("-platform"));
        EXPECT_TRUE(readAloud >= 0 && readAloud < fresh && fresh < code && code < qt)
            << language << help.toStdString();
        EXPECT_TRUE(help.contains(QStringLiteral("C4K3M9QX"))) << language;
    }
}
