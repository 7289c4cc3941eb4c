// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcements.h"
#include "Announcer.h"
#include "BestDescent.h"
#include "DrawnLetterings.h"
#include "DrawnRatios.h"
#include "GameFixture.h"
#include "Language.h"
#include "LetteringDrawing.h"
#include "Numbers.h"
#include "Pictures.h"
#include "Texts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include <array>

// Readable failures: the text, not its bytes.
void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

using game_core::Direction;
using game_core::ValueKind;

namespace {

// Words a translation may share with the French: the skier's name, Qt's
// name for the Ctrl key, and words that are the same in both languages.
QStringList sharedWith(const QString &language)
{
    QStringList shared{QStringLiteral("glaveur"), QStringLiteral("Ctrl")};
    if (language == QLatin1String("en"))
        shared << QStringLiteral("Expert") << QStringLiteral("Message");
    else
        shared << QStringLiteral("Bravo");
    // The method's "total", written the same in French, English and Spanish,
    // and its "plus", the same in French, English and German.
    if (language == QLatin1String("en") || language == QLatin1String("es"))
        shared << QStringLiteral("total");
    if (language == QLatin1String("en") || language == QLatin1String("de"))
        shared << QStringLiteral("plus");
    // Spanish "Tu nombre" (your name) writes the French "nombre" (number).
    if (language == QLatin1String("es"))
        shared << QStringLiteral("nombre");
    // The zoom's "Taille normale": German "Normale Größe", Italian "Dimensione normale".
    if (language == QLatin1String("de") || language == QLatin1String("it"))
        shared << QStringLiteral("normale");
    return shared;
}

QSet<QString> wordsOf(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("\\p{L}{4,}"));
    QSet<QString> words;
    for (auto it = word.globalMatch(text); it.hasNext();)
        words << it.next().captured().toLower();
    return words;
}

// Every French word of the game, read from the sources of a translation file.
QSet<QString> frenchWords()
{
    QFile file(QStringLiteral(GLAVEUR_TRANSLATIONS "/glaveur_en.ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
    QXmlStreamReader xml(&file);
    // The command line's words, with its option names, are for a terminal.
    QSet<QString> terminal;
    for (Texts::Text text :
         {Texts::Help, Texts::PuzzleOptionsHelp, Texts::CommandLineMistake, Texts::UnknownOption,
          Texts::NotAnOption, Texts::TakesNoValue, Texts::ValueMissing, Texts::QtValueMissing,
          Texts::UnknownLanguage, Texts::LanguagesAre, Texts::UnknownZoom, Texts::ZoomsAre,
          Texts::NoDisplay, Texts::NotACode, Texts::CodeHasMistake, Texts::CodesAre,
          Texts::ClassroomOptionsHelp, Texts::UnknownLevel, Texts::LevelsAre})
        terminal << QString::fromUtf8(text);
    QSet<QString> words;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"source")
            continue;
        const QString source = xml.readElementText();
        if (!terminal.contains(source))
            words.unite(wordsOf(source));
    }
    return words;
}

// Back to the game's own language, with Qt's English for its own words.
void backToFrench()
{
    qDeleteAll(qApp->findChildren<QTranslator *>());
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

QStringList accessibleTexts(QObject *object)
{
    QStringList texts;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        return texts;
    texts << iface->text(QAccessible::Name) << iface->text(QAccessible::Description);
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        texts << child->text(QAccessible::Name) << child->text(QAccessible::Description);
        if (QAccessibleActionInterface *actions = child->actionInterface()) {
            for (const QString &action : actions->actionNames())
                texts << actions->localizedActionName(action)
                      << actions->localizedActionDescription(action);
        }
    }
    return texts;
}

// Everything a window shows or tells a screen reader in words.
QStringList textsOf(QWidget *window)
{
    QStringList texts{window->windowTitle()};
    texts << accessibleTexts(window);
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        texts << control->toolTip() << accessibleTexts(control);
        if (auto *label = qobject_cast<QLabel *>(control))
            texts << label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            texts << button->text();
        if (auto *field = qobject_cast<QLineEdit *>(control))
            texts << field->text();
        if (auto *pane = qobject_cast<QPlainTextEdit *>(control))
            texts << pane->toPlainText();
        if (auto *selector = qobject_cast<QComboBox *>(control)) {
            for (int i = 0; i < selector->count(); ++i)
                texts << selector->itemText(i);
        }
    }
    return texts;
}

QStringList pictureWords()
{
    using L = Pictures::Label;
    using B = Pictures::Button;
    QStringList words;
    for (L label : {L::BestSum, L::YourSum, L::Level})
        words << Pictures::fit(label).word;
    for (B button : {B::Start, B::Restart, B::Rules, B::Quit, B::Hint})
        words << Pictures::fit(button).word;
    return words;
}

struct LanguageCase
{
    const char *code;
    const char *won;          // the message of a descent that found the best sum
    const char *expertBest;   // the Expert puzzle dealt second in a run, its best sum as written
    const char *dealSentence; // said when the first puzzle is dealt
    const char *keysAre;      // what comes before a control's keys in its tooltip
    const char *newGameKeys;  // COMMENCER's keys, as its tooltip names them
    const char *levelKeys;    // the level selector's keys, as its tooltip names them
    friend void PrintTo(const LanguageCase &c, std::ostream *os) { *os << c.code; }
};

constexpr std::array<LanguageCase, 5> Languages{{
    {"fr", "Bravo, vous avez gagné !", "47,7",
     "Niveau Débutant. Meilleure somme 37. En bas à gauche 1, à droite 8.", "Touche : ",
     "Touche : Ctrl+N ou F2", "Touche : Tab jusqu'au niveau, puis flèche haut ou flèche bas"},
    {"en", "Well done, you won!", "47.7", "Level Beginner. Best sum 37. Down left 1, down right 8.",
     "Key: ", "Key: Ctrl+N or F2", "Key: Tab to the level, then up arrow or down arrow"},
    {"es", "¡Bravo, has ganado!", "47,7",
     "Nivel Principiante. Mejor suma 37. Abajo a la izquierda 1, a la derecha 8.", "Tecla: ",
     "Tecla: Control+N o F2", "Tecla: Tab hasta el nivel, luego flecha arriba o flecha abajo"},
    {"de", "Bravo, du hast gewonnen!", "47,7",
     "Stufe Anfänger. Beste Summe 37. Unten links 1, unten rechts 8.",
     "Taste: ", "Taste: Strg+N oder F2",
     "Taste: Tab bis zur Stufe, dann Pfeil nach oben oder Pfeil nach unten"},
    {"it", "Bravo, hai vinto!", "47,7",
     "Livello Principiante. Somma migliore 37. Giù a sinistra 1, a destra 8.",
     "Tasto: ", "Tasto: Ctrl+N o F2", "Tasto: Tab fino al livello, poi freccia su o freccia giù"},
}};

std::string nameOf(const testing::TestParamInfo<LanguageCase> &param)
{
    return param.param.code;
}

// The game as the program starts it in a language.
class InLanguage : public GameFixture, public testing::WithParamInterface<LanguageCase>
{
protected:
    void SetUp() override
    {
        backToFrench();
        Language::install(*qApp, QString::fromLatin1(GetParam().code));
        GameFixture::SetUp();
    }

    void TearDown() override
    {
        GameFixture::TearDown();
        backToFrench();
    }

    QString said() const { return game->findChild<Announcer *>()->sentence(); }

    // On the first puzzle, at the summit: help turned on, both hints at
    // three places (the right, both and the left leading further), a loss
    // with the best way told, and help turned off; every word said on the way,
    // and the commands' names.
    QStringList playWithHelp()
    {
        QStringList texts;
        for (const QAction *action : game->findChildren<QAction *>())
            texts << action->text() << action->toolTip();
        press(Qt::Key_F6);
        texts << said() << textsOf(game.get());
        for (Qt::Key key : {Qt::Key_F5, Qt::Key_F5, Qt::Key_Left, Qt::Key_F5, Qt::Key_F5,
                            Qt::Key_F5, Qt::Key_Left, Qt::Key_F5, Qt::Key_F5}) {
            press(key);
            texts << said() << textsOf(game.get());
        }
        // The method, every press of it on the six-row board: the rule and
        // six rows, the best sum found, the way, and the totals taken away.
        for (int shown = 0; shown < 9; ++shown) {
            press(Qt::Key_F7);
            texts << said() << textsOf(game.get())
                  << Announcements::disc(game->session(), 0, game->session().geometry().rowCount);
        }

        for (int step = 0; step < 4; ++step)
            press(Qt::Key_Left);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(messageWindow));
        const QString bestWay = Announcements::bestWay(game->session());
        EXPECT_FALSE(bestWay.isEmpty()) << "the left edge loses";
        texts << bestWay << textsOf(messageWindow);
        press(Qt::Key_Return);
        EXPECT_TRUE(waitUntil([this] { return !messageWindow->isVisible(); }));
        EXPECT_TRUE(waitUntil([this] { return fieldText("pathSumField") == u"0"; }));
        // The rules with help on: what help shows, and the keys.
        press(Qt::Key_F1);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(rulesWindow));
        texts << textsOf(rulesWindow);
        press(Qt::Key_Return);
        EXPECT_TRUE(waitUntil([this] { return !rulesWindow->isVisible(); }));
        press(Qt::Key_F6);
        texts << said();
        return texts;
    }

    // Plays a whole game, and gathers every word shown or said on the way.
    QStringList playAll()
    {
        QStringList texts = textsOf(game.get());
        texts << pictureWords();
        // A hint asked for before any deal says what to do first.
        press(Qt::Key_F6);
        press(Qt::Key_F5);
        texts << said() << textsOf(game.get());
        press(Qt::Key_F6);

        press(Qt::Key_F2);
        texts << said() << textsOf(game.get());
        press(Qt::Key_Right);
        texts << textsOf(game.get());
        press(Qt::CTRL | Qt::Key_R);
        EXPECT_TRUE(waitUntil([this] { return fieldText("pathSumField") == u"0"; }));
        texts << said();

        // A step with the focus away from the board is told by a notification.
        control("rulesButton")->setFocus();
        press(Qt::Key_Right);
        texts << said();
        press(Qt::CTRL | Qt::Key_R);
        const std::vector<Direction> best = oracle::BestRoute(game->session().currentPuzzle());
        for (Direction d : best)
            press(d == Direction::Left ? Qt::Key_Left : Qt::Key_Right);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(messageWindow));
        texts << textsOf(messageWindow);
        press(Qt::Key_Return);
        EXPECT_TRUE(waitUntil([this] { return !messageWindow->isVisible(); }));
        EXPECT_TRUE(waitUntil([this] { return fieldText("pathSumField") == u"0"; }));
        texts << said();

        texts << playWithHelp();

        press(Qt::Key_F1);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(rulesWindow));
        texts << textsOf(rulesWindow);
        press(Qt::Key_Return);
        EXPECT_TRUE(waitUntil([this] { return !rulesWindow->isVisible(); }));

        chooseLevel(2);
        texts << said() << textsOf(game.get());

        // Last, as it takes the keyboard: the best players' window makes its
        // controls as it is first shown.
        bestPlayersWindow->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(bestPlayersWindow));
        texts << textsOf(bestPlayersWindow);
        return texts;
    }
};

} // namespace

TEST_P(InLanguage, AWholeGamePlaysInTheLanguage)
{
    const LanguageCase &c = GetParam();
    press(Qt::Key_F2);
    EXPECT_EQ(said(), QString::fromUtf8(c.dealSentence));
    for (Direction d : oracle::BestRoute(game->session().currentPuzzle()))
        press(d == Direction::Left ? Qt::Key_Left : Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(messageWindow));
    EXPECT_EQ(messageWindow->text(), QString::fromUtf8(c.won));
    press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([this] { return !messageWindow->isVisible(); }));

    press(Qt::Key_F1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rulesWindow));
    const auto *pane = rulesWindow->findChild<QPlainTextEdit *>();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->toPlainText(), Texts::translated(Texts::Rules));
    EXPECT_TRUE(pane->toPlainText().startsWith(u"Le glaveur\n\n"));
    press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([this] { return !rulesWindow->isVisible(); }));

    chooseLevel(2);
    EXPECT_EQ(fieldText("bestSumField"), QString::fromUtf8(c.expertBest));
    EXPECT_TRUE(said().contains(QString::fromUtf8(c.expertBest))) << said().toStdString();
}

// With help on, hovering a button or the level selector shows its keys, in
// the words a screen reader reads as its description; without help, no
// tooltip at all.
TEST_P(InLanguage, TheControlsTellTheirKeysWithHelpOn)
{
    const LanguageCase &c = GetParam();
    const QString keysAre = QString::fromUtf8(c.keysAre);
    const std::pair<const char *, QString> expected[] = {
        {"newGameButton", QString::fromUtf8(c.newGameKeys)},
        {"restartButton",
         keysAre + QKeySequence(Qt::CTRL | Qt::Key_R).toString(QKeySequence::NativeText)},
        {"rulesButton", keysAre + QStringLiteral("F1")},
        {"quitButton",
         keysAre + QKeySequence(Qt::CTRL | Qt::Key_Q).toString(QKeySequence::NativeText)},
        {"hintButton", keysAre + QStringLiteral("F5")},
        {"methodButton", keysAre + QStringLiteral("F7")},
        {"levelSelector", QString::fromUtf8(c.levelKeys)},
    };
    for (const auto &[name, keys] : expected) {
        EXPECT_EQ(control(name)->toolTip(), QString()) << name << ": no tooltip without help";
        EXPECT_EQ(control(name)->accessibleDescription(), keys) << name;
    }
    press(Qt::Key_F6);
    for (const auto &[name, keys] : expected) {
        EXPECT_EQ(control(name)->toolTip(), keys) << name;
        EXPECT_EQ(control(name)->accessibleDescription(), keys) << name;
    }
    press(Qt::Key_F6);
    for (const auto &[name, keys] : expected)
        EXPECT_EQ(control(name)->toolTip(), QString()) << name << ": gone with help";
}

class InAnotherLanguage : public InLanguage
{
};

TEST_P(InAnotherLanguage, NoFrenchWordIsLeft)
{
    const QString language = QString::fromLatin1(GetParam().code);
    QSet<QString> french = frenchWords();
    ASSERT_FALSE(french.isEmpty());
    for (const QString &shared : sharedWith(language))
        french.remove(shared.toLower());

    const QStringList texts = playAll();
    for (const QString &text : texts) {
        const QSet<QString> left = wordsOf(text).intersect(french);
        EXPECT_TRUE(left.isEmpty())
            << "French in \"" << text.toStdString()
            << "\": " << QStringList(left.values()).join(", ").toStdString();
    }
}

// With fresh puzzles the title, the code on the game and the repeat key
// name the mountain too.
TEST_P(InAnotherLanguage, TheMountainsCodeIsNamedInTheLanguage)
{
    QSet<QString> french = frenchWords();
    for (const QString &shared : sharedWith(QString::fromLatin1(GetParam().code)))
        french.remove(shared.toLower());
    game->dealFreshPuzzles(2027U);
    press(Qt::Key_F2);
    const QString code = QString::fromStdString(game->session().puzzleCode()->text());
    const QString title = game->windowTitle();
    EXPECT_TRUE(title.startsWith(u"Le glaveur ") && title.endsWith(code)) << title.toStdString();
    const QString again = Announcements::again({}, game->session());
    const QLabel *onGame = control<QLabel>("codeLabel");
    EXPECT_TRUE(onGame->isVisible() && onGame->text().endsWith(code))
        << onGame->text().toStdString();
    EXPECT_NE(onGame->text(), QStringLiteral("Montagne ") + code) << "left in French";
    for (const QString &text : {title, again, onGame->text(), onGame->accessibleName()})
        EXPECT_TRUE(wordsOf(text).intersect(french).isEmpty()) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, InLanguage, testing::ValuesIn(Languages), nameOf);
// Every language but the game's own, French, which comes first.
INSTANTIATE_TEST_SUITE_P(Languages, InAnotherLanguage,
                         testing::ValuesIn(Languages.begin() + 1, Languages.end()), nameOf);

// Longer words widen their pictures rather than shrink below four fifths of
// the French words' size; the controls then keep clear of one another, of
// the numbers on the board, and of the edges of the board.
class PicturesInLanguage : public GameFixture, public testing::WithParamInterface<LanguageCase>
{
protected:
    void SetUp() override
    {
        backToFrench();
        for (Pictures::Label label : Labels)
            frenchLabels.push_back(Pictures::fit(label).letterSize);
        for (Pictures::Button button : Buttons)
            frenchButtons.push_back(Pictures::fit(button).letterSize);
        Language::install(*qApp, QString::fromLatin1(GetParam().code));
        GameFixture::SetUp();
    }

    void TearDown() override
    {
        GameFixture::TearDown();
        backToFrench();
    }

    static constexpr std::array Labels{Pictures::Label::BestSum, Pictures::Label::YourSum,
                                       Pictures::Label::Level};
    static constexpr std::array Buttons{Pictures::Button::Start, Pictures::Button::Restart,
                                        Pictures::Button::Rules, Pictures::Button::Quit,
                                        Pictures::Button::Hint,  Pictures::Button::Method};
    std::vector<int> frenchLabels;
    std::vector<int> frenchButtons;
};

TEST_P(PicturesInLanguage, WordsStayLargeAndControlsKeepApart)
{
    for (std::size_t i = 0; i < Labels.size(); ++i)
        EXPECT_GE(Pictures::fit(Labels[i]).letterSize * 5, frenchLabels[i] * 4)
            << Pictures::fit(Labels[i]).word.toStdString();
    for (std::size_t i = 0; i < Buttons.size(); ++i)
        EXPECT_GE(Pictures::fit(Buttons[i]).letterSize * 5, frenchButtons[i] * 4)
            << Pictures::fit(Buttons[i]).word.toStdString();

    // The widest code there is, written on the game as fresh puzzles are dealt.
    game->startWith(game_core::PuzzleCode{2, 4294967295U});
    const std::array<const char *, 13> names{
        "bestSumLabel",  "yourSumLabel",  "levelLabel",  "bestSumField", "pathSumField",
        "levelSelector", "newGameButton", "rulesButton", "quitButton",   "restartButton",
        "hintButton",    "methodButton",  "codeLabel"};
    const QRect boardArea(0, 0, 800, 600);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QRect a = control(names[i])->geometry();
        EXPECT_TRUE(boardArea.contains(a)) << names[i];
        for (std::size_t k = i + 1; k < names.size(); ++k)
            EXPECT_FALSE(a.intersects(control(names[k])->geometry()))
                << names[i] << " and " << names[k];
    }
    EXPECT_EQ(control("bestSumLabel")->size(), Pictures::fit(Pictures::Label::BestSum).size);
    EXPECT_EQ(control("restartButton")->size(), Pictures::fit(Pictures::Button::Restart).size);

    // No button hides a number: each disc reaches at most 13 pixels beside
    // its number's box and 11 below it.
    for (const char *button : {"newGameButton", "rulesButton", "quitButton", "restartButton",
                               "methodButton", "codeLabel"}) {
        const QRect b = control(button)->geometry();
        for (const game_core::LevelRow &level : game_core::LevelTable) {
            for (int r = 1; r <= level.rowCount; ++r) {
                for (int j = 0; j <= r; ++j) {
                    const game_core::Box box = game_core::newPuzzleBox(level, j, r);
                    const QRect disc = QRect(box.left, box.top, box.width(), box.height())
                                           .adjusted(-13, -3, 13, 11);
                    EXPECT_FALSE(b.intersects(disc)) << button << " over row " << r;
                }
            }
        }
    }
}

namespace {

int differingPixels(const QImage &a, const QImage &b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) == b.pixel(x, y) ? 0 : 1;
    }
    return differing;
}

} // namespace

// Guards against the words the build drew going stale, or going unused so
// that every start measures the words and draws them again.
TEST_P(PicturesInLanguage, TheBuildDrewTheWordsAsTheGameDrawsThem)
{
    using Kind = DrawnLetterings::Kind;
    const auto check = [](Kind kind, int index, const QString &word,
                          const LetteringDrawing::Fit &measured, const auto &draw) {
        SCOPED_TRACE(word.toStdString());
        const std::optional<LetteringDrawing::Fit> carried =
            DrawnLetterings::fit(kind, index, word);
        ASSERT_TRUE(carried) << "the game would measure these words at every start";
        EXPECT_EQ(carried->word, measured.word);
        EXPECT_EQ(carried->letterSize, measured.letterSize);
        EXPECT_EQ(carried->size, measured.size);
        for (const qreal ratio : DrawnRatios) {
            SCOPED_TRACE(ratio);
            const QImage picture = DrawnLetterings::picture(kind, index, word, ratio);
            ASSERT_FALSE(picture.isNull()) << "the game would draw these words at every start";
            const QImage drawn = draw(measured, ratio);
            ASSERT_EQ(picture.size(), drawn.size());
            EXPECT_EQ(picture.format(), drawn.format());
            EXPECT_EQ(picture.devicePixelRatio(), ratio);
            EXPECT_EQ(differingPixels(picture, drawn), 0);
        }
    };
    for (Pictures::Label label : Labels)
        check(Kind::Label, static_cast<int>(label), LetteringDrawing::word(label),
              LetteringDrawing::fit(label), [label](const LetteringDrawing::Fit &fit, qreal ratio) {
                  return LetteringDrawing::label(label, fit, ratio);
              });
    for (Pictures::Button button : Buttons)
        check(Kind::Button, static_cast<int>(button), LetteringDrawing::word(button),
              LetteringDrawing::fit(button), LetteringDrawing::button);

    const std::optional<LetteringDrawing::Fit> selector =
        DrawnLetterings::fit(Kind::LevelSelector, 0, LetteringDrawing::levelNames());
    ASSERT_TRUE(selector) << "the game would measure the level names at every start";
    EXPECT_EQ(selector->size.width(), LetteringDrawing::widestLevelName());
    EXPECT_EQ(Pictures::widestLevelName(), LetteringDrawing::widestLevelName());
}

INSTANTIATE_TEST_SUITE_P(Languages, PicturesInLanguage, testing::ValuesIn(Languages), nameOf);

namespace {

// A translation whose words are far longer than any language's.
class LongWords : public QTranslator
{
public:
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QString::fromUtf8(sourceText).repeated(2);
    }
    bool isEmpty() const override { return false; }
};

} // namespace

TEST(PictureWords, AWordTooLongWidensItsPicture)
{
    backToFrench();
    const QSize french = Pictures::fit(Pictures::Button::Quit).size;
    const int frenchLetters = Pictures::fit(Pictures::Button::Quit).letterSize;
    LongWords longWords;
    QCoreApplication::installTranslator(&longWords);
    const QSize longer = Pictures::fit(Pictures::Button::Quit).size;
    const int letters = Pictures::fit(Pictures::Button::Quit).letterSize;
    QCoreApplication::removeTranslator(&longWords);

    EXPECT_EQ(Pictures::fit(Pictures::Button::Quit).word, u"QUITTER");
    EXPECT_GT(longer.width(), french.width());
    EXPECT_EQ(longer.height(), french.height());
    EXPECT_EQ(letters, (frenchLetters * 4 + 4) / 5) << "shrunk to four fifths, then widened";
}

struct DesktopCase
{
    std::initializer_list<const char *> desktop;
    const char *messagesLocale;
    const char *chosen;
};

TEST(Language, TheFirstDesktopLanguageTheGameSpeaks)
{
    const DesktopCase cases[] = {
        {{"de-DE", "en"}, "de_DE.UTF-8", "de"},
        {{"pt-BR", "it-IT", "en"}, "pt_BR.UTF-8", "it"},
        {{"en_GB"}, "en_GB", "en"},
        {{"es"}, "es_ES.UTF-8", "es"},
        {{"fr-CA", "en"}, "fr_CA.UTF-8", "fr"},
        {{"pt", "nl"}, "pt_PT.UTF-8", "fr"},
        {{"de"}, "C", "fr"},
        {{"de"}, "C.UTF-8", "fr"},
        {{"it"}, "POSIX", "fr"},
        {{"it"}, "", "fr"},
        {{}, "de_DE.UTF-8", "fr"},
    };
    for (const DesktopCase &c : cases) {
        QStringList desktop;
        for (const char *language : c.desktop)
            desktop << QString::fromLatin1(language);
        EXPECT_EQ(Language::fromDesktop(desktop, QString::fromLatin1(c.messagesLocale)),
                  QLatin1String(c.chosen))
            << qPrintable(desktop.join(QLatin1Char(':'))) << " under " << c.messagesLocale;
    }
}

struct NumberCase
{
    const char *language;
    game_core::Value value;
    ValueKind kind;
    const char *written;
};

TEST(Numbers, WrittenAsTheLanguageWritesThem)
{
    const NumberCase cases[] = {
        {"fr", 37, ValueKind::Whole, "37"},     {"fr", 94, ValueKind::Tenths, "9,4"},
        {"fr", 120, ValueKind::Tenths, "12"},   {"fr", 10, ValueKind::Tenths, "1"},
        {"fr", 0, ValueKind::Tenths, "0"},      {"fr", 7, ValueKind::Tenths, "0,7"},
        {"fr", 564, ValueKind::Tenths, "56,4"}, {"en", 94, ValueKind::Tenths, "9.4"},
        {"en", 120, ValueKind::Tenths, "12"},   {"en", 115, ValueKind::Whole, "115"},
        {"es", 64, ValueKind::Tenths, "6,4"},   {"de", 64, ValueKind::Tenths, "6,4"},
        {"it", 64, ValueKind::Tenths, "6,4"},   {"de", 81, ValueKind::Whole, "81"},
    };
    for (const NumberCase &c : cases) {
        QLocale::setDefault(QLocale(QString::fromLatin1(c.language)));
        EXPECT_EQ(Numbers::written(c.value, c.kind), QString::fromUtf8(c.written))
            << c.language << " " << c.value;
    }
    backToFrench();
}

// A translation file that cannot be read, or lacks a word, leaves the French
// words, never empty labels.
TEST(Language, ADamagedMissingOrShortTranslationLeavesTheFrench)
{
    backToFrench();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile damaged(folder.filePath(QStringLiteral("glaveur_de.qm")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("\x3c\xb8\x64\x18 not a translation at all");
    damaged.close();

    const struct
    {
        const char *language;
        QString folder;
        // The one word the file has, if it loads.
        const char16_t *beginner;
    } cases[] = {
        {"de", folder.path(), u"Débutant"}, // damaged
        {"it", folder.path(), u"Débutant"}, // missing
        // Regression: a file that loads but lacks a word gave an empty --help.
        {"es", QStringLiteral(GLAVEUR_FEW_WORDS), u"Principiante"},
    };
    for (const auto &c : cases) {
        const QString language = QString::fromLatin1(c.language);
        Language::install(*qApp, language, c.folder, c.folder);
        EXPECT_EQ(Texts::translated(Texts::Beginner), c.beginner) << c.language;
        EXPECT_EQ(Texts::translated(Texts::BestSum), u"Meilleure somme") << c.language;
        EXPECT_EQ(Pictures::fit(Pictures::Button::Start).word, u"COMMENCER") << c.language;
        EXPECT_EQ(Language::translate(language, Texts::Won, c.folder), u"Bravo, vous avez gagné !")
            << c.language;
        EXPECT_EQ(Language::translate(language, Texts::Help, c.folder),
                  QString::fromUtf8(Texts::Help))
            << c.language;
        backToFrench();
    }
}
