// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"
#include "GameSession.h"
#include "Language.h"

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

// Builds the variables from nothing: a default-constructed QProcessEnvironment holds none, so the
// DISPLAY or LANG of the machine running the tests cannot change a result. Values are read as
// UTF-8, names as Latin-1; a name given twice keeps its last value, since insert() replaces.
QProcessEnvironment environment(Variables variables)
{
    QProcessEnvironment environment;
    for (const auto &[name, value] : variables)
        environment.insert(QString::fromLatin1(name), QString::fromUtf8(value));
    return environment;
}

// Builds a full argument list as a program receives it, with the path of the program first and the
// given arguments after it. arguments({}) is thus a launch with no option, not an empty list. The
// arguments are decoded as UTF-8, which names such as Léa need.
QStringList arguments(std::initializer_list<const char *> given)
{
    QStringList list{QStringLiteral("/usr/games/glaveur")};
    for (const char *argument : given)
        list << QString::fromUtf8(argument);
    return list;
}

// What --help prints in the language.
QString helpIn(const QString &language)
{
    // The + binds tighter than <<, so "--lang=" and the code are joined first and go in as one
    // argument. The environment is empty: help must come without a display.
    const auto answer = CommandLine::answer(
        arguments({"--help"}) << QStringLiteral("--lang=") + language, environment({}));
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. Without an answer the result is an empty string, so a caller looking for a
    // word in it fails instead of reading an empty optional.
    EXPECT_TRUE(answer.has_value()) << language.toStdString();
    return answer ? answer->out : QString();
}

// One command line with its surroundings and the outcome expected. The initializer_list members
// own nothing: they point to arrays that live as long as the object first initialized with them.
// Copies made by googletest stay valid because the table is at namespace scope; a row built inside
// a function would not outlive it.
struct Case
{
    // Also turned into the test's name, so two rows of a table must still differ once spaces and
    // punctuation have become underscores.
    const char *what;
    std::initializer_list<const char *> arguments;
    Variables environment;
    int status;       // -1: the game starts
    const char *said; // in the output for status 0, in the error otherwise
    // The desktop's languages, most wanted first; none is as under C.
    std::initializer_list<const char *> desktop = {};

    // googletest finds this by argument-dependent lookup and shows the row's description in its
    // messages; without it the struct would be printed as raw bytes.
    friend void PrintTo(const Case &c, std::ostream *os) { *os << c.what; }
};

// Command lines that are no mistake: each either prints something with status 0 or starts the game
// with -1. For the latter the text is left empty, as the test returns before looking at it.
// "either, X11 there" gives wayland;xcb with DISPLAY alone set: one usable platform of the list is
// enough. The two off-screen rows, one by variable and one by -platform, start with no display
// variable at all.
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
    {"help tells how to read aloud", {"--help"}, {}, 0, "--read-aloud"},
    {"reading aloud asked for", {"--read-aloud"}, {{"DISPLAY", ":0"}}, -1, ""},
    {"help tells how to zoom", {"--help"}, {}, 0, "(100, 125, 150, 175, 200, 250, 300, 400)"},
    {"help tells of fresh puzzles", {"--help"}, {}, 0, "--new-puzzles"},
    {"help tells how to start with a code", {"--help"}, {}, 0, "--puzzle=CODE"},
    {"fresh puzzles asked for", {"--new-puzzles"}, {{"DISPLAY", ":0"}}, -1, ""},
    {"a puzzle's code", {"--puzzle=CA7PNW4RK"}, {{"DISPLAY", ":0"}}, -1, ""},
    {"a code in small letters", {"--puzzle=ca7pnw4rk"}, {{"DISPLAY", ":0"}}, -1, ""},
    {"a code apart", {"--puzzle", "ENHT3WMTW"}, {{"DISPLAY", ":0"}}, -1, ""},
    {"a code as written on a board", {"--puzzle=CA7 PNW-4rk"}, {{"DISPLAY", ":0"}}, -1, ""},
    {"X11 display", {}, {{"DISPLAY", ":0"}}, -1, ""},
    {"Wayland display", {}, {{"WAYLAND_DISPLAY", "wayland-1"}}, -1, ""},
    {"either, X11 there", {}, {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":1"}}, -1, ""},
    {"off screen needs no display", {}, {{"QT_QPA_PLATFORM", "offscreen"}}, -1, ""},
    {"off screen with its arguments", {"-platform", "offscreen:configfile=/x.json"}, {}, -1, ""},
    {"Qt's style option goes to Qt", {"-style", "Fusion"}, {{"DISPLAY", ":0"}}, -1, ""},
};

// Adds nothing to its base; it gives the suite a name and ties it to the type of its rows.
class CommandLineCases : public testing::TestWithParam<Case>
{
};

} // namespace

// Runs once per row of Cases. The row's desktop languages go in as a separate argument from the
// environment, so a row can set LANG or LANGUAGE and the desktop's list independently, as "French
// under C, whatever LANGUAGE says" does: its list holds de and the answer is French.
TEST_P(CommandLineCases, AnswerAsExpected)
{
    const Case &c = GetParam();
    QStringList desktop;
    for (const char *language : c.desktop)
        desktop << QString::fromLatin1(language);
    const auto answer =
        CommandLine::answer(arguments(c.arguments), environment(c.environment), desktop);
    // No answer means the command line leaves the game to start.
    if (c.status < 0) {
        // The streamed part is evaluated only when the expectation fails, which is when an answer
        // exists, so the arrows do not read an empty optional.
        EXPECT_FALSE(answer.has_value()) << answer->out.toStdString() << answer->err.toStdString();
        return;
    }
    // Fatal, since every line below reads the answer.
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->status, c.status);
    // Status 0 speaks on the output, any other on the error. Both references point into answer,
    // which lives to the end of the test.
    const QString &said = c.status == 0 ? answer->out : answer->err;
    const QString &quiet = c.status == 0 ? answer->err : answer->out;
    EXPECT_TRUE(said.contains(QString::fromUtf8(c.said))) << said.toStdString();
    // The other stream must stay empty, so that output sent to a file or a pipe is not mixed with
    // errors, nor the reverse.
    EXPECT_TRUE(quiet.isEmpty()) << quiet.toStdString();
    if (c.status != 0) {
        // One line, ending in a newline.
        EXPECT_EQ(said.count(QLatin1Char('\n')), 1) << said.toStdString();
        EXPECT_TRUE(said.endsWith(QLatin1Char('\n')));
    }
}

// Makes one test per row, listed as CommandLine/CommandLineCases.AnswerAsExpected/ followed by the
// name the lambda returns. That name lets a single row be chosen with --gtest_filter.
INSTANTIATE_TEST_SUITE_P(CommandLine, CommandLineCases, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case> &test) {
                             // googletest accepts letters, digits and underscores in these names
                             // and stops on a duplicate. "help in the desktop's language" becomes
                             // help_in_the_desktop_s_language.
                             std::string name = test.param.what;
                             // The cast to unsigned char matters where char is signed: a byte
                             // above 127 would be negative, and std::isalnum is undefined for
                             // that.
                             for (char &c : name)
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

namespace {

// A mistake on the command line, answered on one line in the desktop's
// language: French and English are both checked.
struct Mistake
{
    // Shown in failures and turned into the test's name, under the same rule of difference as in
    // Case.
    const char *what;
    std::initializer_list<const char *> arguments;
    Variables environment;
    // 2 for a mistake in the options, 1 for no display to open on, -1 when the game starts and
    // nothing is compared.
    int status;
    const char *french;  // in the answer under a French desktop
    const char *english; // in the answer under an English one

    friend void PrintTo(const Mistake &m, std::ostream *os) { *os << m.what; }
};

// What each option takes, as the answers say it.
#define LANGUAGES_FR "les langues sont fr, en, es, de, it"
// These texts are macros rather than constants because the compiler joins neighbouring string
// literals: a row can write its own beginning, then LANGUAGES_EN, then TRY_EN, and get one string.
#define LANGUAGES_EN "the languages are fr, en, es, de, it"
// Written out by hand, unlike the steps TakesOnlyTheStepsAsZoom loops over, so a change of the
// steps must be carried here, to ZOOMS_EN and to the help texts expected in this file.
#define ZOOMS_FR "les zooms sont 100, 125, 150, 175, 200, 250, 300, 400 et fit"
#define ZOOMS_EN "the zooms are 100, 125, 150, 175, 200, 250, 300, 400 and fit"
// The alphabet has 25 characters, nine digits and sixteen letters. It leaves out 0, B, G, I, J, L,
// O, Q, S, V and Z, which is why rows below use a zero, an O or a Z as misread characters.
#define CODES_FR                                                                                   \
    "un code commence par D, C ou E (son niveau), puis 8 chiffres et lettres parmi "               \
    "123456789ACDEFHKMNPRTUWXY"
#define CODES_EN                                                                                   \
    "a code is D, C or E (its level) then 8 digits and letters from 123456789ACDEFHKMNPRTUWXY"
// Ends with the newline, so a row whose text finishes with TRY_FR or TRY_EN also pins how its
// answer ends.
#define TRY_FR " (essayez « glaveur --help »)\n"
#define TRY_EN " (try 'glaveur --help')\n"
// The answer for something shaped like a code that does not hold. The rows expect it for nine
// letters and digits, spaces and dashes apart, even where a character cannot stand in its place:
// the 0 in CA7PNW0RK, or the first A in AA7PNW4RK. Other shapes, such as ABC, the ten characters
// of CA7PNW4RKA or CA7P!W4RK with its sign, get NO_CODE_FR instead.
#define MISTAKE_FR "ce code a une erreur, aucune montagne n'est donnée"
#define MISTAKE_EN "the code has a mistake, so no mountain is dealt"
#define NO_CODE_FR "ce n'est pas un code de montagne ; " CODES_FR TRY_FR
#define NO_CODE_EN "not a mountain's code; " CODES_EN TRY_EN
// Status 1 rather than 2: nothing typed is wrong, so this answer tells how to get a display and
// does not point to --help.
#define NO_DISPLAY_FR                                                                              \
    "glaveur : pas d'écran où ouvrir la fenêtre du jeu ; lancez-le depuis une session de "      \
    "bureau, ou dans un écran virtuel : xvfb-run -a glaveur\n"
#define NO_DISPLAY_EN                                                                              \
    "glaveur: no display to open the game window on; start it from a desktop session, or "         \
    "under a virtual one: xvfb-run -a glaveur\n"

// Shared by the rows that need a display to be there. Copying it into a row copies a reference to
// its array, not the pairs, so it has to live as long as the table.
const Variables Display = {{"DISPLAY", ":0"}};

// Texts are looked for anywhere in the answer, so a row may give just a fragment. Rows with status
// 2 and no display show that a mistake in the options is told before the missing display; those
// with --help show that it also comes before the help. An option and a value given apart are
// quoted with a space between: --zoom then -50 gives '--zoom -50'. C1111112U starts the game, and
// sits before the same code with a Z for its 2 to show that this one character makes the mistake.
const Mistake Mistakes[] = {
    {"a player without remembering",
     {"--player=Léa"},
     Display,
     2,
     "« --player=Léa » : cette option ne va qu'avec --remember" TRY_FR,
     "'--player=Léa': this option goes only with --remember" TRY_EN},
    {"a player of spaces",
     {"--remember", "--player=   "},
     Display,
     2,
     "un prénom a de 1 à 30 caractères",
     "a name has 1 to 30 characters"},
    {"a player's name too long",
     {"--remember", "--player=abcdefghijklmnopqrstuvwxyzabcde"},
     Display,
     2,
     "un prénom a de 1 à 30 caractères",
     "a name has 1 to 30 characters"},
    {"forgetting nobody", {"--forget="}, {}, 2, "« --forget= » :", "'--forget=':"},
    {"progress in another format",
     {"--progress=xml"},
     {},
     2,
     "« --progress=xml » : l'option ne prend rien ou csv" TRY_FR,
     "'--progress=xml': the option takes nothing or csv" TRY_EN},
    {"progress with a value apart is no option", {"--progress", "csv"}, {}, 2, "« csv »", "'csv'"},
    {"unknown option",
     {"--bogus"},
     Display,
     2,
     "glaveur : « --bogus » : option inconnue" TRY_FR,
     "glaveur: '--bogus': unknown option" TRY_EN},
    {"unknown single-dash option",
     {"-x"},
     Display,
     2,
     "« -x » : option inconnue",
     "'-x': unknown option"},
    {"unknown option with a value", {"--bogus=3"}, Display, 2, "« --bogus » :", "'--bogus':"},
    {"an unknown option after a good one",
     {"--hints", "--bogus"},
     Display,
     2,
     "« --bogus »",
     "'--bogus'"},
    {"argument the game has no use for",
     {"puzzle.txt"},
     Display,
     2,
     "glaveur : « puzzle.txt » : ce n'est pas une option ; le jeu ne prend que des options" TRY_FR,
     "glaveur: 'puzzle.txt': not an option; the game takes options only" TRY_EN},
    {"a value to an option that takes none",
     {"--hints=yes"},
     Display,
     2,
     "« --hints=yes » : cette option ne prend pas de valeur" TRY_FR,
     "'--hints=yes': this option takes no value" TRY_EN},
    {"Qt option without its value",
     {"-platform"},
     Display,
     2,
     "« -platform » : il manque sa valeur" TRY_FR,
     "'-platform': its value is missing" TRY_EN},
    {"no language after --lang",
     {"--lang"},
     Display,
     2,
     "« --lang » : il manque sa valeur ; " LANGUAGES_FR TRY_FR,
     "'--lang': its value is missing; " LANGUAGES_EN TRY_EN},
    {"no zoom after --zoom",
     {"--zoom"},
     Display,
     2,
     "« --zoom » : il manque sa valeur ; " ZOOMS_FR,
     "'--zoom': its value is missing; " ZOOMS_EN},
    {"no code after --puzzle",
     {"-puzzle"},
     Display,
     2,
     "« -puzzle » : il manque sa valeur ; " CODES_FR,
     "'-puzzle': its value is missing; " CODES_EN},
    {"a language there is not",
     {"--lang=pt"},
     Display,
     2,
     "glaveur : « --lang=pt » : langue inconnue ; " LANGUAGES_FR TRY_FR,
     "glaveur: '--lang=pt': unknown language; " LANGUAGES_EN TRY_EN},
    {"a language with a region",
     {"--lang=de_DE"},
     Display,
     2,
     "« --lang=de_DE »",
     "'--lang=de_DE'"},
    {"a language apart",
     {"--lang", "pt"},
     Display,
     2,
     "« --lang pt » : langue",
     "'--lang pt': unknown"},
    {"a zoom between two steps",
     {"--zoom=110"},
     Display,
     2,
     "glaveur : « --zoom=110 » : zoom inconnu ; " ZOOMS_FR TRY_FR,
     "glaveur: '--zoom=110': unknown zoom; " ZOOMS_EN TRY_EN},
    {"a zoom that is no number", {"--zoom=abc"}, Display, 2, "« --zoom=abc »", "'--zoom=abc'"},
    {"zoom zero", {"--zoom=0"}, Display, 2, ZOOMS_FR, ZOOMS_EN},
    {"a zoom far too large", {"--zoom=10000"}, Display, 2, ZOOMS_FR, ZOOMS_EN},
    {"a negative zoom", {"--zoom=-50"}, Display, 2, "« --zoom=-50 »", "'--zoom=-50'"},
    {"a negative zoom apart", {"--zoom", "-50"}, Display, 2, "« --zoom -50 »", "'--zoom -50'"},
    {"an empty zoom",
     {"--zoom="},
     Display,
     2,
     "« --zoom= » : zoom inconnu",
     "'--zoom=': unknown zoom"},
    {"a step with a sign", {"--zoom=+150"}, Display, 2, ZOOMS_FR, ZOOMS_EN},
    {"a step with two percent signs", {"--zoom=150%%"}, Display, 2, ZOOMS_FR, ZOOMS_EN},
    {"fit with a percent sign", {"--zoom=fit%"}, Display, 2, ZOOMS_FR, ZOOMS_EN},
    {"a wrong zoom, even with --help", {"--help", "--zoom=3"}, {}, 2, ZOOMS_FR, ZOOMS_EN},
    {"a wrong zoom, even without a display", {"--zoom=3"}, {}, 2, ZOOMS_FR, ZOOMS_EN},
    {"the last zoom given is the one told",
     {"--zoom=3", "--zoom", "7"},
     Display,
     2,
     "« --zoom 7 »",
     "'--zoom 7'"},
    {"an empty code",
     {"--puzzle="},
     Display,
     2,
     "« --puzzle= » : " NO_CODE_FR,
     "'--puzzle=': " NO_CODE_EN},
    {"a word for a code",
     {"--puzzle=ABC"},
     Display,
     2,
     "glaveur : « --puzzle=ABC » : " NO_CODE_FR,
     "glaveur: '--puzzle=ABC': " NO_CODE_EN},
    {"an earlier code of eight characters",
     {"--puzzle=C4K3M9QX"},
     Display,
     2,
     NO_CODE_FR,
     NO_CODE_EN},
    {"a code too short", {"--puzzle=CA7PNW4R"}, Display, 2, NO_CODE_FR, NO_CODE_EN},
    {"a code too long", {"--puzzle=CA7PNW4RKA"}, Display, 2, NO_CODE_FR, NO_CODE_EN},
    {"a code with a sign", {"--puzzle=CA7P!W4RK"}, Display, 2, NO_CODE_FR, NO_CODE_EN},
    {"a code with two neighbours swapped",
     {"--puzzle=CA7PNW4KR"},
     Display,
     2,
     "glaveur : « --puzzle=CA7PNW4KR » : " MISTAKE_FR
     " ; vérifiez-le caractère par caractère" TRY_FR,
     "glaveur: '--puzzle=CA7PNW4KR': " MISTAKE_EN "; check it character by character" TRY_EN},
    {"a code with a character mistyped",
     {"--puzzle=CA7PMW4RK"},
     Display,
     2,
     MISTAKE_FR,
     MISTAKE_EN},
    {"a code", {"--puzzle=C1111112U"}, Display, -1, "", ""},
    {"the same code with a Z read for its 2",
     {"--puzzle=C111111ZU"},
     Display,
     2,
     MISTAKE_FR,
     MISTAKE_EN},
    {"a code with a zero", {"--puzzle=CA7PNW0RK"}, Display, 2, MISTAKE_FR, MISTAKE_EN},
    {"a code with an O, apart, as on a board",
     {"--puzzle", "ca7 onw-4rk"},
     Display,
     2,
     "« --puzzle ca7 onw-4rk » : " MISTAKE_FR,
     "'--puzzle ca7 onw-4rk': " MISTAKE_EN},
    {"a code with no level's mark", {"--puzzle=AA7PNW4RK"}, Display, 2, MISTAKE_FR, MISTAKE_EN},
    {"a code beyond every puzzle", {"--puzzle=ENHT3WMUF"}, Display, 2, MISTAKE_FR, MISTAKE_EN},
    {"a wrong code, even with --help", {"--help", "--puzzle=X"}, {}, 2, NO_CODE_FR, NO_CODE_EN},
    {"a wrong code, even without a display", {"--puzzle=X"}, {}, 2, NO_CODE_FR, NO_CODE_EN},
    {"a wrong code, even with fresh puzzles",
     {"--new-puzzles", "--puzzle=X"},
     Display,
     2,
     NO_CODE_FR,
     NO_CODE_EN},
    // A code holding a place marker ("%1") was itself filled in, and the
    // answer lost both the code and what a code looks like.
    {"a code like a place marker",
     {"--puzzle=%1"},
     Display,
     2,
     "glaveur : « --puzzle=%1 » : " NO_CODE_FR,
     "glaveur: '--puzzle=%1': " NO_CODE_EN},
    {"no display at all", {}, {}, 1, NO_DISPLAY_FR, NO_DISPLAY_EN},
    {"empty display variables",
     {},
     {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}},
     1,
     NO_DISPLAY_FR,
     NO_DISPLAY_EN},
    {"reading aloud asked for without a display",
     {"--read-aloud"},
     {},
     1,
     NO_DISPLAY_FR,
     NO_DISPLAY_EN},
    {"a code asked for without a display",
     {"--puzzle=D1111111F"},
     {},
     1,
     NO_DISPLAY_FR,
     NO_DISPLAY_EN},
    {"X11 asked for, only Wayland there",
     {},
     {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "w"}},
     1,
     NO_DISPLAY_FR,
     NO_DISPLAY_EN},
    {"-platform asked for X11, only Wayland there",
     {"-platform", "xcb"},
     {{"WAYLAND_DISPLAY", "w"}},
     1,
     NO_DISPLAY_FR,
     NO_DISPLAY_EN},
};

// Separate from CommandLineCases because its rows are of another type and each is run under two
// desktops.
class CommandLineMistakes : public testing::TestWithParam<Mistake>
{
};

// The case's environment with the desktop speaking language, as LANG says it.
QProcessEnvironment speaking(const Variables &variables, const char *locale)
{
    // Starts from a new environment on each call, so one language's LANG does not carry over into
    // the next run of the same row.
    QProcessEnvironment speaks = environment(variables);
    // insert() replaces a LANG the row might have set itself: the language under test wins.
    speaks.insert(QStringLiteral("LANG"), QString::fromLatin1(locale));
    return speaks;
}

} // namespace

// Runs each row of Mistakes twice, under a French and an English desktop, changing LANG and the
// desktop's list together so that both name the same language.
TEST_P(CommandLineMistakes, AnsweredOnOneLineInTheDesktopsLanguage)
{
    const Mistake &m = GetParam();
    // The two spellings differ on purpose: LANG takes an underscore and an encoding, as
    // fr_FR.UTF-8, while the desktop's list takes a dash, as fr-FR.
    const struct
    {
        const char *locale;
        QStringList desktop;
        const char *said;
    } languages[] = {
        {"fr_FR.UTF-8", {QStringLiteral("fr-FR")}, m.french},
        {"en_US.UTF-8", {QStringLiteral("en-US")}, m.english},
    };
    for (const auto &language : languages) {
        const auto answer = CommandLine::answer(
            arguments(m.arguments), speaking(m.environment, language.locale), language.desktop);
        // A valid row must start the game under both desktops, hence continue and not return.
        if (m.status < 0) {
            EXPECT_FALSE(answer.has_value()) << answer->err.toStdString();
            continue;
        }
        // Fatal: it leaves the whole test, so a missing answer under French also skips English.
        // The locale in the message tells which one failed.
        ASSERT_TRUE(answer.has_value()) << language.locale;
        EXPECT_EQ(answer->status, m.status) << language.locale;
        // Every row that gets here has a status other than 0, so its text is expected in the error
        // and the output must be empty.
        const QString &said = answer->err;
        EXPECT_TRUE(said.contains(QString::fromUtf8(language.said)))
            << language.locale << "\n  said: " << said.toStdString()
            << "  expected: " << language.said;
        EXPECT_TRUE(answer->out.isEmpty()) << answer->out.toStdString();
        // One line, ending in a newline, that starts with the program's name.
        EXPECT_EQ(said.count(QLatin1Char('\n')), 1) << said.toStdString();
        EXPECT_TRUE(said.endsWith(QLatin1Char('\n')));
        // Checks the name without its colon, because French puts a space before it ("glaveur :")
        // and English does not ("glaveur:").
        EXPECT_TRUE(said.startsWith(QStringLiteral("glaveur"))) << said.toStdString();
        // Only mistakes in the options send the reader to --help; the answer on a missing display
        // has other advice.
        if (m.status == CommandLine::UsageError) {
            EXPECT_TRUE(said.contains(QStringLiteral("glaveur --help"))) << said.toStdString();
        }
    }
}

// Same naming as for CommandLineCases: "no language after --lang" becomes
// no_language_after___lang, with one underscore for the space and one for each dash.
INSTANTIATE_TEST_SUITE_P(CommandLine, CommandLineMistakes, testing::ValuesIn(Mistakes),
                         [](const testing::TestParamInfo<Mistake> &test) {
                             std::string name = test.param.what;
                             for (char &c : name)
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// --lang says the language of the answer to any other mistake, even one
// the parser found; a --lang that is itself the mistake leaves the desktop's.
TEST(CommandLine, AnswersAMistakeInTheLanguageAsked)
{
    // The rows put --lang before and after the mistake, joined and apart, to show that its place
    // does not matter. With --lang=pt and --bogus together, the answer is about --bogus, in the
    // desktop's English: the parser's finding is told before the unknown language.
    const struct
    {
        std::initializer_list<const char *> arguments;
        const char *locale;
        // The quotation marks tell the language as much as the words do: '…' in English, « … »
        // with inner spaces in French, «…» without them in Italian and Spanish, „…“ in German.
        const char *said;
    } cases[] = {
        {{"--lang=en", "--bogus"}, "fr_FR.UTF-8", "glaveur: '--bogus': unknown option"},
        {{"--bogus", "--lang=fr"}, "en_US.UTF-8", "glaveur : « --bogus » : option inconnue"},
        {{"--lang", "de", "--zoom=3"}, "en_US.UTF-8", "„--zoom=3“"},
        {{"--lang=it", "--puzzle=CA7PNW4KR"}, "fr_FR.UTF-8", "«--puzzle=CA7PNW4KR»"},
        {{"--lang=es", "--puzzle=ABC"}, "fr_FR.UTF-8", "«--puzzle=ABC»"},
        {{"--lang=pt", "--bogus"}, "en_US.UTF-8", "'--bogus': unknown option"},
        {{"--lang=pt"}, "de_DE.UTF-8", "„--lang=pt“"},
    };
    for (const auto &c : cases) {
        // The desktop's list is made from the first two letters of the locale: fr_FR.UTF-8 gives
        // fr.
        const QString locale = QString::fromLatin1(c.locale).left(2);
        const auto answer =
            CommandLine::answer(arguments(c.arguments), speaking(Display, c.locale), {locale});
        ASSERT_TRUE(answer.has_value()) << c.said;
        EXPECT_TRUE(answer->err.contains(QString::fromUtf8(c.said)))
            << answer->err.toStdString() << "  expected: " << c.said;
    }
}

// In every language, every answer to a mistake keeps the one style: the
// program's name first, the option as typed, and where to read more.
TEST(CommandLine, AnswersAMistakeInOneStyleInEveryLanguage)
{
    // The first item of each list is the text the answer must quote. Each must be a different kind
    // of mistake, or the count at the end of the language's round falls short.
    const std::initializer_list<const char *> mistakes[] = {
        {"--bogus"},  {"surplus"},      {"--hints=1"},          {"--lang"},    {"--lang=pt"},
        {"--zoom=3"}, {"--puzzle=ABC"}, {"--puzzle=CA7PNW4KR"}, {"--level=9"},
    };
    for (const char *language : {"fr", "en", "es", "de", "it"}) {
        QStringList said;
        for (const auto &mistake : mistakes) {
            QStringList given = arguments({});
            // Goes before the mistake because a bare --lang takes the next argument as its value:
            // placed after it, --lang=fr would be swallowed and the missing value would not be
            // seen. For --lang=pt the later one counts, so that answer comes in the desktop's
            // language instead.
            given << QStringLiteral("--lang=%1").arg(QLatin1String(language));
            for (const char *argument : mistake)
                given << QString::fromUtf8(argument);
            const auto answer = CommandLine::answer(given, environment(Display));
            ASSERT_TRUE(answer.has_value()) << language;
            const QString &line = answer->err;
            const QString typed = QString::fromUtf8(*mistake.begin());
            // One expectation for the whole style, so a failure prints the full line once rather
            // than once for each broken part.
            EXPECT_TRUE(line.startsWith(QStringLiteral("glaveur")) && line.contains(typed) &&
                        line.contains(QStringLiteral("glaveur --help")) &&
                        line.count(QLatin1Char('\n')) == 1)
                << language << ": " << line.toStdString();
            said << line;
        }
        // Each mistake is told in its own words.
        said.removeDuplicates();
        // Nine mistakes must leave nine different lines; two kinds answered alike would leave
        // eight. The cast makes both sides signed, as QStringList::size() is and std::size() is
        // not.
        EXPECT_EQ(said.size(), static_cast<qsizetype>(std::size(mistakes))) << language;
    }
}

// Qt's own options matter here because they take the argument after them: in -style read-aloud the
// second word is the style's value and must not switch reading on. The long name is also accepted
// after a single dash.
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

// The same traps as for --read-aloud, with "hints" as a style's value. The request must also hold
// no answer, since one would keep the game from starting.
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

// Every translation of the help tells the option and the three keys of help.
TEST(CommandLine, HelpTellsTheHintsInEveryLanguage)
{
    // The languages come from Language::codes(), so a translation added there is checked without
    // touching this test.
    for (const QString &language : Language::codes()) {
        const QString help = helpIn(language);
        // The space after --hints makes sure the option itself is listed, not a longer name or a
        // form with a value.
        for (const char *word : {"--hints ", "F5", "F6", "F7"})
            EXPECT_TRUE(help.contains(QLatin1String(word)))
                << language.toStdString() << ": " << word << "\n"
                << help.toStdString();
    }
}

// Shows what reaches the game for each accepted spelling: joined or apart, one or two dashes, with
// or without a percent sign.
TEST(CommandLine, StartsAtTheZoomAsked)
{
    struct Zoom
    {
        std::initializer_list<const char *> arguments;
        // With fit, percent keeps its default of 100, and a later --zoom=200 must clear fit again.
        // Both fields are therefore compared in every row.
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
        // The error is read only if the expectation fails, that is when there is an answer to
        // read.
        EXPECT_FALSE(request.answer.has_value()) << shown << request.answer->err.toStdString();
        EXPECT_EQ(request.zoom.fit, c.fit) << shown;
        EXPECT_EQ(request.zoom.percent, c.percent) << shown;
    }
}

TEST(CommandLine, TakesOnlyTheStepsAsZoom)
{
    // Makes the joined form, so asked(-100) gives --zoom=-100 and the sign cannot be taken for the
    // start of another option.
    const auto asked = [](int percent) {
        const QStringList given = arguments({}) << QStringLiteral("--zoom=%1").arg(percent);
        return CommandLine::read(given, environment({{"DISPLAY", ":0"}}), {});
    };
    // Loops over the game's own table, so every step it holds has to be accepted by the option.
    for (int step : appearance::ZoomSteps) {
        const CommandLine::Request request = asked(step);
        EXPECT_FALSE(request.answer.has_value()) << step;
        EXPECT_EQ(request.zoom.percent, step);
    }
    // Values next to a step (99 and 101 around 100, 401 after 400), between 100 and 125 (110,
    // 120), and far out on both sides. They must be refused, not rounded to the nearest step. A
    // number that becomes a step has to leave this list.
    for (int notStep : {0, 99, 101, 110, 120, 401, 1000, -100}) {
        const CommandLine::Request request = asked(notStep);
        ASSERT_TRUE(request.answer.has_value()) << notStep;
        EXPECT_EQ(request.answer->status, CommandLine::UsageError) << notStep;
    }
}

// Every translation of the help carries the zoom option with its steps (%3).
TEST(CommandLine, HelpTellsTheZoomInEveryLanguage)
{
    for (const QString &language : Language::codes()) {
        const QString help = helpIn(language);
        // The steps are looked for with their parentheses and in this order, which catches a
        // translation that lost its place marker or had it filled with something else.
        EXPECT_TRUE(help.contains(QStringLiteral("--zoom=")) &&
                    help.contains(QStringLiteral("(100, 125, 150, 175, 200, 250, 300, 400)")) &&
                    help.contains(QStringLiteral("fit")))
            << language.toStdString() << help.toStdString();
    }
}

// Without WAYLAND_DISPLAY, Wayland clients look for wayland-0 in the runtime folder.
TEST(CommandLine, FindsTheDefaultWaylandSocket)
{
    // A folder of its own, deleted with its contents at the end of the test, so a Wayland session
    // running on the machine is not seen.
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QStringList none = arguments({});
    const QString dir = runtime.path();
    // Kept in a variable because environment() is handed a bare pointer into these bytes; it
    // copies them into its own string before returning.
    const QByteArray path = dir.toUtf8();
    const QProcessEnvironment withRuntime = environment({{"XDG_RUNTIME_DIR", path.constData()}});
    // Should the game start here, value_or() supplies a status of -1, so the comparison fails with
    // a readable number instead of reading an empty optional.
    EXPECT_EQ(
        CommandLine::answer(none, withRuntime).value_or(CommandLine::Answer{-1, {}, {}}).status,
        CommandLine::NoDisplay);

    // An ordinary empty file is enough: the search goes by the name being there, and nothing has
    // to listen behind it.
    QFile socket(dir + QStringLiteral("/wayland-0"));
    ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
    socket.close();
    // Same arguments and same environment as before; the new file alone turns the missing display
    // into a start.
    EXPECT_FALSE(CommandLine::answer(none, withRuntime).has_value());
}

TEST(CommandLine, DealsThePuzzlesAsked)
{
    // Dereferenced at once, so this must stay a code that PuzzleCode::read() accepts.
    const PuzzleCode Code = *PuzzleCode::read("CA7PNW4RK");
    struct Puzzles
    {
        std::initializer_list<const char *> arguments;
        bool fresh;
        std::optional<PuzzleCode> puzzle;
    };
    // The spellings of one code, in small letters, with dashes or with spaces, must all read as
    // the same PuzzleCode. Of two codes the last wins, and in -style new-puzzles the second word
    // belongs to Qt's option.
    const Puzzles cases[] = {
        {{}, false, std::nullopt},
        {{"--new-puzzles"}, true, std::nullopt},
        {{"-new-puzzles"}, true, std::nullopt},
        {{"--puzzle=CA7PNW4RK"}, false, Code},
        {{"--puzzle=cA7pNw4rk"}, false, Code},
        {{"--puzzle", "CA7PNW4RK", "--zoom=fit"}, false, Code},
        {{"--puzzle=CA7-PNW-4RK"}, false, Code},
        {{"--puzzle", "ca7 pnw 4rk"}, false, Code},
        // A code's puzzle comes first, and fresh ones follow it anyway.
        {{"--new-puzzles", "--puzzle=CA7PNW4RK"}, false, Code},
        {{"--puzzle=D1111111F", "--puzzle=CA7PNW4RK"}, false, Code},
        {{"-style", "new-puzzles"}, false, std::nullopt},
    };
    for (const Puzzles &c : cases) {
        const QStringList given = arguments(c.arguments);
        const CommandLine::Request request =
            CommandLine::read(given, environment({{"DISPLAY", ":0"}}), {});
        const std::string shown = given.join(u' ').toStdString();
        EXPECT_FALSE(request.answer.has_value()) << shown << request.answer->err.toStdString();
        // Compares whether there is a seed, not its value, which is drawn anew at each reading.
        EXPECT_EQ(request.freshSeed.has_value(), c.fresh) << shown;
        // Compares the optionals themselves: both empty, or both holding the same code.
        EXPECT_EQ(request.puzzle, c.puzzle) << shown;
    }
}

// Two launches asking for fresh puzzles start from seeds drawn apart, and
// deal different first puzzles at every level.
TEST(CommandLine, FreshPuzzlesDifferFromOneLaunchToTheNext)
{
    // Both requests are read from the same arguments and the same variables, so the seed is the
    // one thing that can set the launches apart.
    const QStringList given = arguments({"--new-puzzles"});
    const CommandLine::Request first =
        CommandLine::read(given, environment({{"DISPLAY", ":0"}}), {});
    const CommandLine::Request second =
        CommandLine::read(given, environment({{"DISPLAY", ":0"}}), {});
    // Fatal, because both seeds are dereferenced from here on.
    ASSERT_TRUE(first.freshSeed && second.freshSeed);
    EXPECT_NE(*first.freshSeed, *second.freshSeed);
    for (int level = 0; level < game_core::LevelCount; ++level) {
        // New sessions for each level, so that the puzzles compared are the first ones dealt there
        // and not what an earlier level left behind.
        std::array<game_core::GameSession, 2> launches;
        // The seed goes in before newGame() or chooseLevel() is called, so that the puzzle
        // compared is one dealt from it.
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
    for (const QString &language : Language::codes()) {
        const QString help = helpIn(language);
        // The spaces around the name match the option's own line in the list, not a mention of it
        // inside another paragraph.
        const qsizetype readAloud = help.indexOf(QStringLiteral("  --read-aloud "));
        const qsizetype fresh = help.indexOf(QStringLiteral("\n  --new-puzzles    "));
        const qsizetype code = help.indexOf(QStringLiteral("\n  --puzzle=CODE    "));
        const qsizetype qt = help.indexOf(QStringLiteral("-platform"));
        // indexOf() gives -1 for a text not found. With the first position at 0 or more and each
        // next one greater, the chain proves both that all four are there and that they come in
        // this order.
        EXPECT_TRUE(readAloud >= 0 && readAloud < fresh && fresh < code && code < qt)
            << language.toStdString() << help.toStdString();
        // A code the game takes: the example is no mistake.
        EXPECT_TRUE(help.contains(QStringLiteral("CA7PNW4RK"))) << language.toStdString();
        // Ties the example printed in the help to the reader of codes: if the form of codes
        // changes, this fails until the help gets a new example.
        EXPECT_TRUE(PuzzleCode::read("CA7PNW4RK").has_value());
    }
}

// Who plays and an adult's question on the progress kept.
TEST(CommandLine, ReadsTheProgressOptions)
{
    using Kind = CommandLine::Request::ProgressQuestion::Kind;
    // The rows show that spaces around a name are trimmed ("  Léa " gives "Léa") while an
    // apostrophe, a comma and inner spaces stay, as in "O'Brien, Tom". The format of --progress is
    // given joined; apart, csv is a mistake, as the table of mistakes has it.
    const struct
    {
        std::initializer_list<const char *> arguments;
        bool remember;
        const char *player;
        std::optional<Kind> question;
        // The name to forget. Its default lets the other rows leave it out, and for them the
        // question's player must be empty.
        const char *forgotten = "";
    } cases[] = {
        {{}, false, "", std::nullopt},
        {{"--remember"}, true, "", std::nullopt},
        {{"--remember", "--player=  Léa "}, true, "Léa", std::nullopt},
        {{"-remember", "-player", "נועה"}, true, "נועה", std::nullopt},
        {{"--progress"}, false, "", Kind::Table},
        {{"-progress"}, false, "", Kind::Table},
        {{"--progress=csv"}, false, "", Kind::Csv},
        {{"--forget= O'Brien, Tom"}, false, "", Kind::Forget, "O'Brien, Tom"},
        {{"--forget", "Zoé"}, false, "", Kind::Forget, "Zoé"},
    };
    for (const auto &c : cases) {
        // The questions are answered afterwards, by ProgressAnswer.
        const CommandLine::Request request =
            CommandLine::read(arguments(c.arguments), environment({{"DISPLAY", ":0"}}), {});
        // Adds the command line to every failure in the rest of this round, so the expectations
        // below need no message of their own.
        SCOPED_TRACE(QStringList(arguments(c.arguments)).join(QLatin1Char(' ')).toStdString());
        EXPECT_FALSE(request.answer.has_value());
        EXPECT_EQ(request.remember, c.remember);
        // Qt treats a null and an empty QString as equal, so it does not matter which of them a
        // launch without --player gives.
        EXPECT_EQ(request.player, QString::fromUtf8(c.player));
        // Fatal, and made before the question is read: once both sides agree, a row with a
        // question guarantees that the request has one too.
        ASSERT_EQ(request.progressQuestion.has_value(), c.question.has_value());
        if (c.question) {
            EXPECT_EQ(request.progressQuestion->kind, *c.question);
            EXPECT_EQ(request.progressQuestion->player, QString::fromUtf8(c.forgotten));
        }
    }
}

TEST(CommandLine, HelpTellsTheProgressOptionsInEveryLanguage)
{
    for (const QString &language : Language::codes()) {
        const QString help = helpIn(language);
        // Starts from the last of the puzzles' options, so this test carries on the order checked
        // by HelpTellsThePuzzlesOptionsInEveryLanguage.
        qsizetype at = help.indexOf(QStringLiteral("\n  --puzzle=CODE    "));
        for (const char *option :
             {"\n  --remember       ", "\n  --player=", "\n  --progress[=csv] ", "\n  --forget="}) {
            const qsizetype next = help.indexOf(QString::fromLatin1(option));
            // A missing option gives -1, which cannot be greater than the position before it, so
            // this catches an absent line as well as one out of order.
            EXPECT_GT(next, at) << language.toStdString() << option << help.toStdString();
            at = next;
        }
        // After the loop, at is the position of --forget=, the last of these options, which must
        // still come before the paragraph on Qt's own.
        EXPECT_LT(at, help.indexOf(QStringLiteral("-platform"))) << language.toStdString();
    }
}

// With no display variable a plain launch is answered with status 1. A question on the progress
// must get past that check: the request carries the question and no answer, so it can be dealt
// with in a terminal where no window could open.
TEST(CommandLine, ProgressQuestionsNeedNoDisplay)
{
    for (const char *asked : {"--progress", "--progress=csv", "--forget=Léa"}) {
        const CommandLine::Request request =
            CommandLine::read(arguments({asked}), environment({}), {});
        EXPECT_FALSE(request.answer.has_value()) << asked;
        EXPECT_TRUE(request.progressQuestion.has_value()) << asked;
    }
}
