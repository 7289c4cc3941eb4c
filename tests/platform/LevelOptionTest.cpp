// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"
#include "Language.h"
#include "LevelNames.h"
#include "Texts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>

namespace {

// Feeds command lines to CommandLine::read and checks the Request it returns. Either the request
// holds the level and the classroom flag, or it holds an answer with a status and a text. The
// helpers build the arguments and a small desktop environment, so each test chooses its own
// options and language. Tables of good and bad level names drive the parameterised and looped
// tests, while LevelNames::read and CommandLine::answer are called directly for every translation.
// Levels count from 0 in the code but from 1 on the command line, so "--level=2" must give 1.
QStringList arguments(std::initializer_list<const char *> given)
{
    // The program's own path comes first, as in argv, so the options under test begin at index 1.
    QStringList list{QStringLiteral("/usr/games/glaveur")};
    // Decoding as UTF-8 keeps "é" one character; read as Latin-1 it would become two and no
    // accented name would match.
    for (const char *argument : given)
        list << QString::fromUtf8(argument);
    return list;
}

// A new QProcessEnvironment is empty, so the language settings of the machine running the tests do
// not get in. Only the display and the locale given here are set.
QProcessEnvironment desktop(const char *locale = "fr_FR.UTF-8")
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":0"));
    environment.insert(QStringLiteral("LANG"), QString::fromLatin1(locale));
    return environment;
}

// The locale serves twice: whole, as LANG in the environment, and cut to its language code, as the
// list of languages passed beside it. Both therefore point to the same language.
CommandLine::Request read(std::initializer_list<const char *> given,
                          const char *locale = "fr_FR.UTF-8")
{
    // "de_DE.UTF-8" gives the list {"de"}.
    return CommandLine::read(arguments(given), desktop(locale),
                             {QString::fromLatin1(locale).left(2)});
}

struct Name
{
    const char *typed;
    // Counted from 0, one less than the number typed: "3" is level 2.
    int level;

    // GoogleTest finds this by argument lookup and shows the typed name in a failure instead of
    // the struct's raw bytes.
    friend void PrintTo(const Name &n, std::ostream *os) { *os << n.typed; }
};

// As a teacher types them, in the class's language or another.
const Name Names[] = {
    {"Débutant", 0},
    {"débutant", 0},
    {"DÉBUTANT", 0},
    {"debutant", 0},
    {"DEBUTANT", 0},
    {"Confirmé", 1},
    {"confirme", 1},
    {"CONFIRMÉ", 1},
    {"Expert", 2},
    {"expert", 2},
    {"1", 0},
    {"2", 1},
    {"3", 2},
    {" 2 ", 1},
    {"Beginner", 0},
    {"advanced", 1},
    {"Principiante", 0},
    {"avanzado", 1},
    {"EXPERTO", 2},
    {"Anfänger", 0},
    {"anfanger", 0},
    {"Könner", 1},
    {"KONNER", 1},
    {"experte", 2},
    {"Avanzato", 1},
    {"esperto", 2},
    {" expert ", 2},
    {"ConFirMé", 1},
    // Accents written apart, as some keyboards and pastes give them.
    {"De\u0301butant", 0},
    {"Confirme\u0301", 1},
};

// Carries no state; it gives the parameterised test its suite name and its row type.
class LevelNameCases : public testing::TestWithParam<Name>
{
};

} // namespace

// Each name is read under two desktop languages, since a name from one translation must work on a
// desktop set to another. The separate form, "--level NAME", and the joined one, "--level=NAME",
// must agree.
TEST_P(LevelNameCases, StartsAtTheLevelNamed)
{
    const Name &n = GetParam();
    for (const char *locale : {"fr_FR.UTF-8", "de_DE.UTF-8"}) {
        const CommandLine::Request request = read({"--level", n.typed}, locale);
        // The streamed text is evaluated only when the assertion fails, which is when there is an
        // answer to dereference.
        ASSERT_FALSE(request.answer.has_value()) << request.answer->err.toStdString();
        EXPECT_EQ(request.level, n.level) << locale;
        EXPECT_FALSE(request.classroom);
    }
    // Held in a named string because read() receives only a pointer into it.
    const std::string joined = std::string("--level=") + n.typed;
    EXPECT_EQ(read({joined.c_str()}).level, n.level);
}

// Test names must be unique and made of letters, digits and underscores. The index keeps apart
// names that differ only in accents, and each byte of an accented letter becomes an underscore:
// the first row is "0_D__butant".
INSTANTIATE_TEST_SUITE_P(CommandLine, LevelNameCases, testing::ValuesIn(Names),
                         [](const testing::TestParamInfo<Name> &test) {
                             std::string name = std::to_string(test.index) + "_";
                             // The cast matters where char is signed: the bytes of "é" would be
                             // negative, which isalnum does not accept.
                             for (const char c : std::string(test.param.typed))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// A name added to a translation, or changed there, is taken at once, and
// never names two levels.
TEST(LevelNames, EveryLevelsNameInEveryLanguageNamesThatLevel)
{
    // Going through the list of languages rather than a copy of it brings a new translation under
    // test without a change here.
    for (const QString &language : Language::codes())
        for (int level = 0; level < game_core::LevelCount; ++level) {
            const QString name =
                Language::translate(language, Texts::LevelNames.at(std::size_t(level)));
            EXPECT_EQ(LevelNames::read(name), level) << language.toStdString();
            EXPECT_EQ(LevelNames::read(name.toUpper()), level) << language.toStdString();
        }
}

TEST(LevelNames, NoLevelUnlessAsked)
{
    // An absent level must stay empty rather than become 0, which is a real level.
    const CommandLine::Request request = read({"--zoom=fit"});
    EXPECT_FALSE(request.answer.has_value());
    EXPECT_FALSE(request.level.has_value());
    EXPECT_FALSE(request.classroom);
}

namespace {

// One refused command line, with the piece of it that the error must quote.
struct BadName
{
    // The list does not own its strings' array; that array lives as long as the static table it
    // initialises.
    std::initializer_list<const char *> arguments;
    const char *typed; // as the answer quotes it
};

// Numbers just outside 1 to 3, near misses of real names, and two good names at once are all
// refused. A name given as a separate argument is quoted with a space: "--level moyen". The last
// rows show that a bad level is reported even beside --help, a classroom or a puzzle code.
const BadName BadNames[] = {
    {{"--level=4"}, "--level=4"},
    {{"--level=0"}, "--level=0"},
    {{"--level=-1"}, "--level=-1"},
    {{"--level="}, "--level="},
    {{"--level=débutante"}, "--level=débutante"},
    {{"--level=expert2"}, "--level=expert2"},
    {{"--level=un"}, "--level=un"},
    {{"--level=1.0"}, "--level=1.0"},
    {{"--level=beginner advanced"}, "--level=beginner advanced"},
    {{"--level", "moyen"}, "--level moyen"},
    {{"--classroom", "--level=facile"}, "--level=facile"},
    {{"--help", "--level=9"}, "--level=9"},
    {{"--puzzle=CA7PNW4RK", "--level=pro"}, "--level=pro"},
};

} // namespace

// One line, in the desktop's language, quoting the name as typed and
// listing the levels with their numbers; status 2.
TEST(LevelNames, ABadNameIsOneLineListingTheLevels)
{
    // The French and English rows spell the line out from the program's name to the line feed. The
    // others give only a part of it, which is enough for the contains() check below.
    const struct
    {
        const char *locale;
        const char *quoted;
        const char *listing;
    } languages[] = {
        {"fr_FR.UTF-8", "glaveur : « %1 » : niveau inconnu ; ",
         "les niveaux sont Débutant (1), Confirmé (2) et Expert (3) (essayez « glaveur --help "
         "»)\n"},
        {"en_US.UTF-8", "glaveur: '%1': unknown level; ",
         "the levels are Beginner (1), Advanced (2) and Expert (3) (try 'glaveur --help')\n"},
        {"de_DE.UTF-8", "glaveur: „%1“: unbekannte Stufe; ",
         "die Stufen sind Anfänger (1), Könner (2) und Experte (3)"},
        {"es_ES.UTF-8", "«%1»: nivel desconocido; ",
         "los niveles son Principiante (1), Avanzado (2) y Experto (3)"},
        {"it_IT.UTF-8", "«%1»: livello sconosciuto; ",
         "i livelli sono Principiante (1), Avanzato (2) e Esperto (3)"},
    };
    for (const BadName &bad : BadNames)
        for (const auto &language : languages) {
            const CommandLine::Request request = read(bad.arguments, language.locale);
            ASSERT_TRUE(request.answer.has_value()) << bad.typed;
            // The typed option takes the place of %1 before the listing is added: "--level=4" in
            // English gives "glaveur: '--level=4': unknown level; the levels are ...".
            const QString expected =
                QString::fromUtf8(language.quoted).arg(QString::fromUtf8(bad.typed)) +
                QString::fromUtf8(language.listing);
            EXPECT_EQ(request.answer->status, CommandLine::UsageError);
            EXPECT_TRUE(request.answer->out.isEmpty());
            EXPECT_TRUE(request.answer->err.contains(expected))
                << request.answer->err.toStdString() << "  expected: " << expected.toStdString();
            // One line feed in all, so no second message or usage text may follow the error.
            EXPECT_EQ(request.answer->err.count(QLatin1Char('\n')), 1);
        }
}

TEST(LevelNames, ALevelWithoutItsNameSaysWhatItTakes)
{
    // With nothing after it, --level has no value to take. The message differs from that of an
    // unknown name but still lists the levels.
    const CommandLine::Request request = read({"--level"}, "en_US.UTF-8");
    ASSERT_TRUE(request.answer.has_value());
    EXPECT_EQ(request.answer->status, CommandLine::UsageError);
    EXPECT_EQ(request.answer->err,
              QStringLiteral("glaveur: '--level': its value is missing; the levels are Beginner "
                             "(1), Advanced (2) and Expert (3) (try 'glaveur --help')\n"));
}

TEST(Classroom, AskedForWithOrWithoutALevelAndACode)
{
    // Expected results beside each command line. An empty level means none was asked, and puzzle
    // tells only whether a code was read, not which one.
    const struct
    {
        std::initializer_list<const char *> arguments;
        bool classroom;
        std::optional<int> level;
        bool puzzle;
        // The game fills a class's screen unless a zoom is asked.
        bool fit;
    } cases[] = {
        {{"--classroom"}, true, std::nullopt, false, true},
        {{"-classroom"}, true, std::nullopt, false, true},
        {{"--classroom", "--level=expert"}, true, 2, false, true},
        {{"--level=2", "--classroom", "--puzzle=CA7PNW4RK"}, true, 1, true, true},
        {{"--classroom", "--zoom=150"}, true, std::nullopt, false, false},
        {{"--puzzle=CA7PNW4RK", "--level=1"}, false, 0, true, false},
        {{"--hints", "--zoom=fit"}, false, std::nullopt, false, true},
        {{"--hints"}, false, std::nullopt, false, false},
    };
    for (const auto &c : cases) {
        const CommandLine::Request request = read(c.arguments);
        ASSERT_FALSE(request.answer.has_value()) << request.answer->err.toStdString();
        EXPECT_EQ(request.classroom, c.classroom);
        // Comparing optionals also checks emptiness, so a level 0 set without being asked would
        // fail where none is expected.
        EXPECT_EQ(request.level, c.level);
        EXPECT_EQ(request.puzzle.has_value(), c.puzzle);
        EXPECT_EQ(request.zoom.fit, c.fit);
    }
    // --classroom is a plain switch: a value is refused, not ignored.
    const CommandLine::Request valued = read({"--classroom=yes"}, "en_US.UTF-8");
    ASSERT_TRUE(valued.answer.has_value());
    EXPECT_EQ(valued.answer->status, CommandLine::UsageError);
    EXPECT_TRUE(valued.answer->err.contains(
        QStringLiteral("'--classroom=yes': this option takes no value")))
        << valued.answer->err.toStdString();
}

// Every translation of the help tells both options, and what --level does
// with --puzzle.
TEST(Classroom, HelpTellsBothOptionsInEveryLanguage)
{
    for (const QString &language : Language::codes()) {
        // The + binds before the <<, so one "--lang=xx" argument is appended. It has to prevail
        // over the French locale of the default desktop.
        const auto answer = CommandLine::answer(
            arguments({"--help"}) << QStringLiteral("--lang=") + language, desktop());
        ASSERT_TRUE(answer.has_value());
        const QString &help = answer->out;
        // The two leading spaces find the option's own entry in the list rather than a mention of
        // it inside a sentence.
        const qsizetype level = help.indexOf(QLatin1String("  --level="));
        const qsizetype classroom = help.indexOf(QLatin1String("  --classroom "));
        ASSERT_TRUE(level >= 0 && classroom > level) << language.toStdString();
        // Only the text from --level up to --classroom is searched, so a "--puzzle" elsewhere in
        // the help cannot satisfy the check. This relies on the order asserted just above.
        const QString levelsOwn = help.mid(level, classroom - level);
        for (const char *word : {"--puzzle", "1, 2, 3"})
            EXPECT_TRUE(levelsOwn.contains(QLatin1String(word)))
                << language.toStdString() << ": " << word << "\n"
                << help.toStdString();
        // Kept in the list of options, before the paragraph on Qt's own.
        EXPECT_LT(help.indexOf(QLatin1String("--classroom")),
                  help.lastIndexOf(QLatin1String("\n\n")));
    }
}
