// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadAloud.h"
#include "Announcements.h"
#include "GameFixture.h"
#include "Numbers.h"
#include "QtSpeechEngine.h"
#include "TestSpeechEngine.h"
#include "VoiceChoice.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextToSpeech>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using game_core::Direction;

namespace {

constexpr auto Ctrl = Qt::ControlModifier;
constexpr Direction L = Direction::Left;
constexpr Direction R = Direction::Right;
const QString On = QStringLiteral("Lecture à voix haute activée");
const QString Off = QStringLiteral("Lecture à voix haute désactivée");

} // namespace

// The game played by keys with a test engine in place of the speech
// service, made the first time reading is turned on, as the game makes its own.
class ReadingAloud : public GameFixture
{
public:
    void SetUp() override
    {
        GameFixture::SetUp();
        reading().setEngineMaker([this](QObject *parent) {
            engine = new TestSpeechEngine(start, parent);
            return engine;
        });
        unheard = std::make_unique<QSignalSpy>(&reading(), &ReadAloud::unheard);
    }

    ReadAloud &reading() const { return game->readAloud(); }
    const game_core::GameSession &session() const { return game->session(); }

    // The numbers below the skier, as the screen writes them.
    std::string below() const
    {
        const game_core::Puzzle &p = session().currentPuzzle();
        return "En bas à gauche " +
               Numbers::cell(session(), p.pathColumn, p.pathRow + 1).toStdString() + ", à droite " +
               Numbers::cell(session(), p.pathColumn + 1, p.pathRow + 1).toStdString() + ".";
    }

    // What is said after a step: the number reached, the sum, the numbers below.
    std::string stepSentence() const
    {
        const game_core::Puzzle &p = session().currentPuzzle();
        return Numbers::cell(session(), p.pathColumn, p.pathRow).toStdString() + ", rangée " +
               std::to_string(p.pathRow) + ". Votre somme " +
               Numbers::pathSum(session()).toStdString() + ". " + below();
    }

    void step(Direction d) { press(d == Direction::Left ? Qt::Key_Left : Qt::Key_Right); }
    void deal() { press(Qt::Key_F2); }
    // The best descent of the first puzzle, 37 of 37.
    void win()
    {
        deal();
        for (Direction d : {Direction::Right, Direction::Right, Direction::Left, Direction::Right,
                            Direction::Left, Direction::Right})
            step(d);
    }
    using GameFixture::chooseLevel;
    using GameFixture::loseADescent;
    using GameFixture::press;

    QString lastSaid() const { return engine ? engine->lastSaid() : QString(); }
    qsizetype saidCount() const { return engine ? engine->said().size() : 0; }

    TestSpeechEngine::Start start = TestSpeechEngine::Start::Works;
    TestSpeechEngine *engine = nullptr;
    std::unique_ptr<QSignalSpy> unheard;
};

namespace {

struct SaidCase
{
    const char *event;
    std::function<void(ReadingAloud &)> play;
    // What is said last, built from the game as the case left it.
    std::function<std::string(const ReadingAloud &)> sentence;
};

std::ostream &operator<<(std::ostream &out, const SaidCase &c)
{
    return out << c.event;
}

const std::vector<SaidCase> SaidCases = {
    {"a deal: the level, the best sum and the numbers below", [](ReadingAloud &f) { f.deal(); },
     [](const ReadingAloud &f) {
         return "Niveau Débutant. Meilleure somme " + Numbers::bestSum(f.session()).toStdString() +
                ". " + f.below();
     }},
    {"a step: the number reached, the sum so far and the numbers below",
     [](ReadingAloud &f) {
         f.deal();
         f.step(Direction::Right);
         f.step(Direction::Left);
     },
     [](const ReadingAloud &f) { return f.stepSentence(); }},
    {"a restart",
     [](ReadingAloud &f) {
         f.deal();
         f.step(Direction::Left);
         f.press(Ctrl | Qt::Key_R);
     },
     [](const ReadingAloud &f) { return "Retour au sommet. Votre somme 0. " + f.below(); }},
    {"a change of level, its numbers with a decimal comma",
     [](ReadingAloud &f) {
         f.deal();
         f.chooseLevel(2);
     },
     [](const ReadingAloud &f) {
         return "Niveau Expert. Meilleure somme " + Numbers::bestSum(f.session()).toStdString() +
                ". " + f.below();
     }},
    {"a lost descent: the message and both sums", [](ReadingAloud &f) { f.loseADescent(); },
     [](const ReadingAloud &) {
         return std::string("Perdu. Cherchez mieux ! Votre somme 18. Meilleure somme 37.");
     }},
    {"a won descent: the message and both sums", [](ReadingAloud &f) { f.win(); },
     [](const ReadingAloud &) {
         return std::string("Bravo, vous avez gagné ! Votre somme 37. Meilleure somme 37.");
     }},
    {"the rules, as their window opens", [](ReadingAloud &f) { f.press(Qt::Key_F1); },
     [](const ReadingAloud &) {
         return std::string("Le glaveur. Aide le glaveur dans sa descente afin qu'il totalise la "
                            "meilleure somme possible. Tu dois choisir à chaque fois entre la "
                            "flèche de droite et la flèche de gauche. Si tu ne réussis pas à "
                            "trouver la meilleure somme, recommence. Pour jouer, clique sur "
                            "Commencer.");
     }},
};

} // namespace

class ReadAloudSays : public ReadingAloud, public testing::WithParamInterface<SaidCase>
{
};

TEST_P(ReadAloudSays, TheSentenceOfTheEvent)
{
    reading().setOn(true);
    GetParam().play(*this);
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(lastSaid().toStdString(), GetParam().sentence(*this));
}

INSTANTIATE_TEST_SUITE_P(Events, ReadAloudSays, testing::ValuesIn(SaidCases));

TEST_F(ReadingAloud, BlinkingSaysNothing)
{
    reading().setOn(true);
    deal();
    ASSERT_NE(engine, nullptr);
    engine->finishSpeaking();
    const qsizetype said = saidCount();
    ASSERT_TRUE(letTimePass(3 * game_core::GameSession::BlinkInterval));
    EXPECT_EQ(saidCount(), said);
}

TEST_F(ReadingAloud, IsOffUnlessAsked)
{
    loseADescent();
    press(Qt::Key_F4);
    EXPECT_FALSE(reading().isOn());
    EXPECT_EQ(engine, nullptr) << "the speech service was opened for nothing";
}

TEST_F(ReadingAloud, TheKeyTurnsItOnAndOffMidDescent)
{
    deal();
    step(L);
    press(Qt::Key_F3);
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->said(), QStringList{On});
    step(R);
    EXPECT_EQ(lastSaid(), On) << "a step cut off the word that says reading is on";
    engine->finishSpeaking();
    EXPECT_EQ(lastSaid().toStdString(), stepSentence());

    press(Qt::Key_F3);
    EXPECT_EQ(lastSaid(), Off);
    engine->finishSpeaking();
    step(L);
    press(Qt::Key_F4);
    EXPECT_EQ(lastSaid(), Off) << "something was said with reading off";
}

TEST_F(ReadingAloud, TheRepeatKeySaysTheLastSentenceAndWhereTheSkierIs)
{
    reading().setOn(true);
    deal();
    step(L);
    const QString reached = lastSaid();
    engine->finishSpeaking();
    press(Qt::Key_F4);
    EXPECT_EQ(lastSaid(),
              reached + " Le glaveur est sur le " + Numbers::cell(session(), 0, 1) + ", rangée 1");

    press(Ctrl | Qt::Key_R);
    press(Qt::Key_F4);
    EXPECT_EQ(lastSaid().toStdString(),
              "Retour au sommet. Votre somme 0. " + below() + " Le glaveur est au sommet");
}

TEST_F(ReadingAloud, TheRepeatKeySpellsTheCodeOfAFreshPuzzle)
{
    reading().setOn(true);
    game->startWith(game_core::PuzzleCode{2, 30U});
    const QString dealt = lastSaid();
    engine->finishSpeaking();
    press(Qt::Key_F4);
    EXPECT_EQ(lastSaid(), dealt + " Montagne E 1 1 1 1 1 2 6 A. Le glaveur est au sommet");
}

TEST_F(ReadingAloud, ABurstOfStepsEndsOnTheLastStep)
{
    reading().setOn(true);
    deal();
    // The engine is still on the first sentence: each one cuts off the one before.
    for (Direction d : {L, R, R, L})
        step(d);
    EXPECT_EQ(lastSaid().toStdString(), stepSentence());
    engine->finishSpeaking();
    EXPECT_EQ(lastSaid().toStdString(), stepSentence()) << "an older sentence came after";
}

TEST_F(ReadingAloud, OnlyTheLatestStepWaitsForTheWordThatTurnsItOn)
{
    deal();
    press(Qt::Key_F3);
    for (Direction d : {L, L, R})
        step(d);
    engine->finishSpeaking();
    EXPECT_EQ(engine->said(), (QStringList{On, QString::fromStdString(stepSentence())}));
}

// Help's key is said as reading aloud's own key is: its words are not cut
// off by the sentence that follows, which waits for them.
TEST_F(ReadingAloud, HelpsKeyIsSaidInFullBeforeWhatFollows)
{
    reading().setOn(true);
    deal();
    engine->finishSpeaking();
    press(Qt::Key_F6);
    EXPECT_EQ(lastSaid(), "Aide activée");
    press(Qt::Key_F5);
    EXPECT_EQ(lastSaid(), "Aide activée") << "the hint cut off the words turning help on";
    engine->finishSpeaking();
    EXPECT_EQ(lastSaid(), Announcements::hint(session()));
    engine->finishSpeaking();
    press(Qt::Key_F6);
    EXPECT_EQ(lastSaid(), "Aide désactivée");
}

// Regression: a step's sentence that waited for the word turning reading on
// was said after the next one, reading turned off and on again in between.
TEST_F(ReadingAloud, TurnedOffAndOnAgainItForgetsTheSentenceThatWaited)
{
    deal();
    press(Qt::Key_F3);
    step(L); // waits for the word
    press(Qt::Key_F3);
    press(Qt::Key_F3);
    engine->finishSpeaking();
    EXPECT_EQ(engine->said(), (QStringList{On, Off, On}));
    step(R);
    EXPECT_EQ(lastSaid().toStdString(), stepSentence()) << "a step after it is said";
}

// Regression: the repeat key, pressed while the words of a key were said,
// cut them off instead of waiting for them as every other sentence does.
TEST_F(ReadingAloud, TheRepeatWaitsForTheWordsOfAKey)
{
    deal();
    const QString again = reading().lastSentence() + " Le glaveur est au sommet";
    for (const auto &[key, words] :
         {std::pair{Qt::Key_F3, On}, std::pair{Qt::Key_F6, QStringLiteral("Aide activée")}}) {
        press(key);
        ASSERT_EQ(lastSaid(), words);
        press(Qt::Key_F4);
        EXPECT_EQ(lastSaid().toStdString(), words.toStdString())
            << "the repeat cut off the words of the key";
        engine->finishSpeaking();
        EXPECT_EQ(lastSaid().toStdString(), again.toStdString());
        engine->finishSpeaking();
    }
}

// The platform's accessibility switched on, as a screen reader switches it on.
class WithAScreenReader : public ReadingAloud
{
protected:
    void TearDown() override
    {
        screenReader(false);
        ReadingAloud::TearDown();
    }

    static void screenReader(bool running)
    {
        QPlatformAccessibility *platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        ASSERT_NE(platform, nullptr);
        platform->setActive(running);
        ASSERT_EQ(QAccessible::isActive(), running);
    }
};

TEST_F(WithAScreenReader, StartingItCutsOffReadingAloudWhichThenSaysNothing)
{
    reading().setOn(true);
    deal();
    ASSERT_TRUE(engine && engine->speaking());
    screenReader(true);
    EXPECT_FALSE(engine->speaking()) << "two voices at once";
    EXPECT_EQ(unheard->count(), 1);

    const qsizetype said = saidCount();
    step(L);
    press(Qt::Key_F3);
    press(Qt::Key_F4);
    EXPECT_EQ(saidCount(), said);
    EXPECT_TRUE(reading().isOn()) << "the key is the screen reader's to hear, not to act on";
}

TEST_F(WithAScreenReader, AlreadyRunningReadingAloudAskedForSaysWhyItStaysSilent)
{
    screenReader(true);
    reading().setOn(true);
    ASSERT_EQ(unheard->count(), 1);
    EXPECT_TRUE(unheard->first().first().toString().contains(QLatin1String("screen reader")));
    loseADescent();
    EXPECT_EQ(saidCount(), 0);
    screenReader(false);
    game->sayAgain(); // the message window has the keys
    EXPECT_TRUE(lastSaid().startsWith(QStringLiteral("Perdu. Cherchez mieux ! Votre somme 18. "
                                                     "Meilleure somme 37. Le glaveur est sur")))
        << "reading aloud did not come back with the screen reader gone: "
        << lastSaid().toStdString();
}

TEST_F(ReadingAloud, AnEngineThatCannotStartLeavesTheGamePlaying)
{
    start = TestSpeechEngine::Start::Fails;
    reading().setOn(true);
    ASSERT_TRUE(unheard->wait(1000)) << "nobody is told what to install";
    ASSERT_EQ(unheard->count(), 1);
    EXPECT_EQ(unheard->first().first().toString(), TestSpeechEngine::Failure)
        << "the engine's own reason is what the player is told";
    loseADescent();
    EXPECT_EQ(fieldText("pathSumField"), "18");
    EXPECT_TRUE(engine->said().isEmpty()) << "a failed engine is still talked to";
}

// Guards against the game talking to the engine a missing speech plugin never gave.
TEST_F(ReadingAloud, NoEngineToBeHadLeavesTheGamePlaying)
{
    reading().setEngineMaker([](QObject *) { return nullptr; });
    reading().setOn(true);
    ASSERT_EQ(unheard->count(), 1) << "nobody is told why nothing is heard";
    EXPECT_TRUE(unheard->first().first().toString().contains(QLatin1String("plugin")));
    loseADescent();
    EXPECT_EQ(fieldText("pathSumField"), "18");
    EXPECT_EQ(unheard->count(), 1) << "told more than once";
}

TEST_F(ReadingAloud, AnEngineDyingMidGameLeavesTheGamePlaying)
{
    reading().setOn(true);
    deal();
    step(R);
    engine->die();
    EXPECT_EQ(unheard->count(), 1);
    const QStringList said = engine->said();
    for (Direction d : {R, L, R, L, R})
        step(d);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(messageWindow));
    EXPECT_EQ(engine->said(), said) << "a dead engine is still talked to";

    // Turned off and on again, reading tries a new engine: the service may be back.
    TestSpeechEngine *dead = engine;
    reading().toggle();
    reading().toggle();
    EXPECT_NE(engine, dead);
    EXPECT_EQ(lastSaid(), On);
}

// The game's own engine with no service to reach: it says so, naming what to
// install, and goes away without waiting for anything.
TEST(SpeechServiceEngine, WithNoServiceToReachItFailsAndSaysWhatToInstall)
{
    // An address nobody listens at, and no program to start a service with.
    const QByteArray address = qgetenv("SPEECHD_ADDRESS");
    const QByteArray command = qgetenv("SPEECHD_CMD");
    qputenv("SPEECHD_ADDRESS", "unix_socket:/nonexistent/glaveur-test.sock");
    qputenv("SPEECHD_CMD", "/nonexistent/speech-dispatcher");
    {
        QtSpeechEngine engine(QLocale(QLocale::French, QLocale::France), nullptr);
        QSignalSpy failed(&engine, &SpeechEngine::failed);
        engine.say(QStringLiteral("Bonjour"));
        ASSERT_TRUE(failed.wait(30000));
        const QString why = failed.first().first().toString();
        EXPECT_TRUE(why.contains(QLatin1String("install"))) << why.toStdString();
        // Regression: a service that does not answer was told as a missing voice.
        const bool plugin = QTextToSpeech::availableEngines().contains(QLatin1String("speechd"));
        EXPECT_TRUE(why.contains(QLatin1String(plugin ? "does not answer" : "no speech plugin")))
            << why.toStdString();
        EXPECT_FALSE(why.contains(QLatin1String("voice"))) << why.toStdString();
    }
    for (const auto &[name, value] :
         {std::pair{"SPEECHD_ADDRESS", address}, {"SPEECHD_CMD", command}}) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
}

// Regression: the game quit with reading aloud on, while the speech service
// took its connection and never answered, closed its window and never ended.
TEST(SpeechServiceEngine, TheGameEndsWhenQuitWhileTheServiceHangs)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QLocalServer service; // takes every connection and never answers
    ASSERT_TRUE(service.listen(folder.filePath(QStringLiteral("speechd.sock"))));
    int callers = 0;
    QObject::connect(&service, &QLocalServer::newConnection, [&] {
        while (service.nextPendingConnection())
            ++callers; // the server keeps them, open and silent
    });

    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SPEECHD_ADDRESS"),
                       QStringLiteral("unix_socket:") + service.fullServerName());
    environment.insert(QStringLiteral("GLAVEUR_QUIT_AFTER_FIRST_FRAME"), QStringLiteral("1"));
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(GLAVEUR_GAME), {QStringLiteral("--read-aloud")});
    ASSERT_TRUE(game.waitForStarted());
    // Far longer than the game may take, so that only a game that never ends fails.
    const bool ended = QTest::qWaitFor([&] { return game.state() == QProcess::NotRunning; }, 30000);
    if (!ended) {
        game.kill();
        game.waitForFinished();
    }
    EXPECT_TRUE(ended) << "the game never ended";
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0) << game.readAllStandardError().toStdString();
    EXPECT_GT(callers, 0) << "the game never reached the service";
}

#if defined(__SANITIZE_ADDRESS__)
// libspeechd finds each line of the service's list of voices (some 9,000
// with espeak-ng) with strstr on the rest of the list; AddressSanitizer's
// strstr measures that rest at every call, and the list then takes minutes.
extern "C" const char *__asan_default_options()
{
    return "intercept_strstr=0";
}
#endif

// A speech service of the test's own, as the desktop runs it but saying
// everything to nowhere (libao's null driver), faster than a voice would.
// Skipped where speech-dispatcher or Qt's plugin for it is not installed.
class PrivateSpeechService : public testing::Test
{
protected:
    void SetUp() override
    {
        const QString server = QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher"));
        if (server.isEmpty() ||
            !QTextToSpeech::availableEngines().contains(QLatin1String("speechd")))
            GTEST_SKIP() << "speech-dispatcher or Qt's speechd plugin is not installed";
        ASSERT_TRUE(folder.isValid());
        const QString config = folder.filePath(QStringLiteral("config"));
        ASSERT_EQ(QProcess::execute(
                      QStringLiteral("cp"),
                      {QStringLiteral("-r"), QStringLiteral("/etc/speech-dispatcher"), config}),
                  0);
        appendTo(config + QStringLiteral("/speechd.conf"),
                 "AudioOutputMethod \"libao\"\nDefaultModule espeak-ng\nLogLevel 5\n");
        const QString home = folder.filePath(QStringLiteral("home"));
        const QString runtime = folder.filePath(QStringLiteral("run"));
        log = folder.filePath(QStringLiteral("log"));
        for (const QString &made : {home, runtime, log})
            ASSERT_TRUE(QDir().mkpath(made));
        ASSERT_TRUE(QFile::setPermissions(
            runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        appendTo(home + QStringLiteral("/.libao"), "default_driver=null\n");

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        service.setProcessEnvironment(environment);
        service.start(server, {QStringLiteral("-s"), QStringLiteral("-t"), QStringLiteral("0"),
                               QStringLiteral("-C"), config, QStringLiteral("-L"), log});
        ASSERT_TRUE(service.waitForStarted());
        const QString socket = runtime + QStringLiteral("/speech-dispatcher/speechd.sock");
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(socket); }, 10000))
            << "speech-dispatcher did not start";
        address = qgetenv("SPEECHD_ADDRESS");
        addressSet = true;
        qputenv("SPEECHD_ADDRESS", "unix_socket:" + socket.toLocal8Bit());
    }

    void TearDown() override
    {
        if (addressSet && address.isNull())
            qunsetenv("SPEECHD_ADDRESS");
        else if (addressSet)
            qputenv("SPEECHD_ADDRESS", address);
        if (service.state() == QProcess::NotRunning)
            return;
        service.terminate();
        if (!service.waitForFinished(5000))
            service.kill();
    }

    // Says a short word to its end, so that the engine has reached the
    // service and speaks; skips the test where the service cannot speak.
    static void speakAWord(QtSpeechEngine &engine, QSignalSpy &finished, const QSignalSpy &failed)
    {
        engine.say(QStringLiteral("Bonjour"));
        if (!finished.wait(20000) && !failed.isEmpty())
            GTEST_SKIP() << "the service cannot speak here: "
                         << failed.first().first().toString().toStdString();
        ASSERT_EQ(finished.count(), 1) << "a short word never ended";
        finished.clear();
    }

    static void appendTo(const QString &path, const char *lines)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(lines);
    }

    // Every line the service logged, from its own log and its modules'.
    QString logged() const
    {
        QString lines;
        for (const QFileInfo &file : QDir(log).entryInfoList(QDir::Files)) {
            QFile read(file.filePath());
            if (read.open(QIODevice::ReadOnly))
                lines += QString::fromUtf8(read.readAll());
        }
        return lines;
    }

    QTemporaryDir folder;
    QString log;
    QProcess service;
    QByteArray address;
    bool addressSet = false;
};

// Regression: the service's end of a sentence cut off by the next one was
// reported as the end of the next one, so words that cut off a sentence, such
// as those turning help on, were themselves cut off by the sentence waiting
// for them.
TEST_F(PrivateSpeechService, ASentenceCutOffByTheNextEndsOnlyWithTheNext)
{
    QtSpeechEngine engine(QLocale(QLocale::French, QLocale::France), nullptr);
    QSignalSpy finished(&engine, &SpeechEngine::finished);
    QSignalSpy failed(&engine, &SpeechEngine::failed);
    speakAWord(engine, finished, failed);
    if (IsSkipped() || HasFatalFailure())
        return;
    engine.say(
        QStringLiteral("Le glaveur descend la montagne, une rangée après l'autre. ").repeated(40));
    QTest::qWait(300);
    ASSERT_TRUE(finished.isEmpty()) << "the long sentence ended before it could be cut off";
    engine.say(QStringLiteral("Aide activée"));
    ASSERT_TRUE(finished.wait(10000)) << "the words never ended";
    QTest::qWait(1500);
    EXPECT_EQ(finished.count(), 1) << "the sentence cut off was reported ended too";
}

namespace {

struct VoiceCase
{
    const char *what;
    QLocale wanted;
    // As the speech service lists them: the locale Qt reads from each
    // voice's tag, and the tag itself.
    QList<std::pair<QLocale, QString>> voices;
    qsizetype chosen;
    friend void PrintTo(const VoiceCase &c, std::ostream *os) { *os << c.what; }
};

class VoiceChosen : public testing::TestWithParam<VoiceCase>
{
};

const QLocale Jamaica(QLocale::English, QLocale::Jamaica);
const QLocale Britain(QLocale::English, QLocale::UnitedKingdom);
const QLocale States(QLocale::English, QLocale::UnitedStates);

// A voice as Qt's plugin makes it from the service's tag, and that tag.
std::pair<QLocale, QString> tagged(const char *tag)
{
    return {QLocale(QLatin1String(tag)), QLatin1String(tag)};
}

} // namespace

// Regression: under en_US the first English voice listed, a Caribbean one, was picked.
TEST_P(VoiceChosen, IsOfTheLanguageAndRegionWhenThereIsOne)
{
    const VoiceCase &c = GetParam();
    QList<VoiceChoice::Voice> voices;
    for (const auto &[locale, tag] : c.voices)
        voices << VoiceChoice::fromTag(locale, tag);
    EXPECT_EQ(VoiceChoice::best(voices, c.wanted), c.chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Voices, VoiceChosen,
    testing::Values(
        VoiceCase{"American among others", States, {{Jamaica, {}}, {Britain, {}}, {States, {}}}, 2},
        VoiceCase{"British among others", Britain, {{Jamaica, {}}, {States, {}}, {Britain, {}}}, 2},
        VoiceCase{"no Australian: the language where Qt places it",
                  QLocale(QLocale::English, QLocale::Australia),
                  {{Jamaica, {}}, {Britain, {}}, {States, {}}},
                  2},
        VoiceCase{"Canadian French: the French of France",
                  QLocale(QLocale::French, QLocale::Canada),
                  {{QLocale(QLocale::French, QLocale::Switzerland), {}},
                   {QLocale(QLocale::French, QLocale::France), {}}},
                  1},
        VoiceCase{"Austrian German: any German",
                  QLocale(QLocale::German, QLocale::Austria),
                  {{States, {}}, {QLocale(QLocale::German, QLocale::Switzerland), {}}},
                  1},
        VoiceCase{"no Italian voice",
                  QLocale(QLocale::Italian, QLocale::Italy),
                  {{States, {}}, {QLocale(QLocale::French, QLocale::France), {}}},
                  -1},
        VoiceCase{"no voice at all", QLocale(QLocale::Spanish, QLocale::Spain), {}, -1},
        // The tags espeak-ng gives its English voices, in the service's order.
        VoiceCase{"American: not the Caribbean voice Qt reads as American",
                  States,
                  {tagged("en-029"), tagged("en-GB"), tagged("en-US"), tagged("en-US-NYC")},
                  2},
        VoiceCase{"British: not the Scottish voice listed first",
                  Britain,
                  {tagged("en-029"), tagged("en-GB-SCOTLAND"), tagged("en-GB"), tagged("en-US")},
                  2},
        VoiceCase{"Australian: the American voice, not the Caribbean one",
                  QLocale(QLocale::English, QLocale::Australia),
                  {tagged("en-029"), tagged("en-GB-SCOTLAND"), tagged("en-US")},
                  2},
        VoiceCase{"only a voice of a region Qt reads in part: still one of the language",
                  States,
                  {tagged("fr-FR"), tagged("en-029")},
                  1},
        VoiceCase{"German tagged by its language alone",
                  QLocale(QLocale::German, QLocale::Austria),
                  {tagged("en-US"), tagged("de")},
                  1}));

// Regression: Qt reads the service's "en-029" as American English, so the
// Caribbean voice, listed first, read an American child's game aloud.
TEST_F(PrivateSpeechService, SpeaksWithTheVoiceOfTheRegionAskedFor)
{
    const struct
    {
        QLocale wanted;
        const char *voice;
    } cases[] = {{States, "English (America)"}, {Britain, "English (Great Britain)"}};
    for (const auto &c : cases) {
        QtSpeechEngine engine(c.wanted, nullptr);
        QSignalSpy finished(&engine, &SpeechEngine::finished);
        QSignalSpy failed(&engine, &SpeechEngine::failed);
        speakAWord(engine, finished, failed);
        if (IsSkipped() || HasFatalFailure())
            return;
        static const QRegularExpression chosen(
            QStringLiteral("SET SELF SYNTHESIS_VOICE ([^\\r\\n]*)"));
        QString last;
        for (auto found = chosen.globalMatch(logged()); found.hasNext();)
            last = found.next().captured(1).trimmed();
        EXPECT_EQ(last.toStdString(), c.voice) << c.wanted.name().toStdString();
    }
}

TEST(VoiceChoice, TakesTheDesktopsRegionOnlyWhenItSpeaksTheGamesLanguage)
{
    const QLocale english(QStringLiteral("en"));
    EXPECT_EQ(VoiceChoice::wanted(english, Britain), Britain);
    EXPECT_EQ(VoiceChoice::wanted(english, States), States);
    const QLocale german(QStringLiteral("de"));
    EXPECT_EQ(VoiceChoice::wanted(german, Britain), german);
    EXPECT_EQ(VoiceChoice::wanted(german, QLocale::c()), german);
}

// Whether the service tells the end of a cut-off sentence before the next
// begins, tells it late, or never: the last words end once, and only they do,
// however soon each sentence cuts off the one before (the sentences that
// wait for them would otherwise wait forever, or cut them off).
TEST_F(PrivateSpeechService, WordsAfterSentencesCutOffAtAnyMomentEndOnce)
{
    QtSpeechEngine engine(QLocale(QLocale::French, QLocale::France), nullptr);
    QSignalSpy finished(&engine, &SpeechEngine::finished);
    QSignalSpy failed(&engine, &SpeechEngine::failed);
    speakAWord(engine, finished, failed);
    if (IsSkipped() || HasFatalFailure())
        return;
    const QString longSentence =
        QStringLiteral("Le glaveur descend la montagne, une rangée après l'autre. ").repeated(40);
    // How long each sentence is left before the next one cuts it off, in ms.
    const struct
    {
        int first;
        int second;
    } cases[] = {{0, 0}, {0, 300}, {300, 0}, {30, 30}, {300, 300}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "cut after " << c.first << " ms, then " << c.second);
        finished.clear();
        engine.say(longSentence);
        QTest::qWait(c.first);
        engine.say(longSentence);
        QTest::qWait(c.second);
        engine.say(QStringLiteral("Aide activée"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 15000))
            << "the last words never ended";
        QTest::qWait(1500);
        EXPECT_EQ(finished.count(), 1) << "a sentence cut off was reported ended too";
    }
}
