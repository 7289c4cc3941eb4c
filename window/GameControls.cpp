// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameControls.h"

#include "CodeLabel.h"
#include "Colours.h"
#include "Fonts.h"
#include "GameActions.h"
#include "LevelSelector.h"
#include "PictureButton.h"
#include "PictureLabel.h"
#include "Pictures.h"
#include "Texts.h"
#include "ZoomedLayout.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

namespace {

// Where the buttons, the level selector and the code end on the right.
constexpr int RightEdge = 785;
// Between a label picture and the field it labels.
constexpr int FieldGap = 6;

// Words longer than the French ones widen the pictures and the selector:
// these keep to the right edge, the level's label to the left of its
// selector, the sums' fields to the right of their labels. All at natural
// size, in the natural font: the zoom multiplies the result.
QRect atRightEdge(int top, const QSize &size)
{
    return {QPoint(RightEdge - size.width(), top), size};
}

// Room for the drop-down arrow and the frame beside the longest name.
QRect selectorPlace()
{
    return atRightEdge(0, {std::max(145, Pictures::widestLevelName() + 44), 32});
}

template<typename Control>
Control *named(Control *control, const char *name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

} // namespace

GameControls::GameControls(QWidget &window, ZoomedLayout &layout)
    : m_window(window)
    , m_layout(layout)
{
    createLabels();
    createFields();
    createButtons();
    createSelector();
    createHelpNote();
    orderTabs();
}

void GameControls::standFor(const GameActions &actions) const
{
    newGameButton->standFor(actions.action(Command::NewGame));
    rulesButton->standFor(actions.action(Command::Rules));
    quitButton->standFor(actions.action(Command::Quit));
    restartButton->standFor(actions.action(Command::Restart));
    hintButton->standFor(actions.action(Command::Hint));
    methodButton->standFor(actions.action(Command::Method));
}

void GameControls::showHelpButtons(bool shown) const
{
    for (PictureButton *button : {hintButton, methodButton}) {
        button->setFocusPolicy(shown ? Qt::StrongFocus : Qt::NoFocus);
        button->setVisible(shown);
    }
}

void GameControls::showKeys(bool shown) const
{
    for (PictureButton *button :
         {newGameButton, rulesButton, quitButton, restartButton, hintButton, methodButton})
        button->setToolTip(shown ? button->accessibleDescription() : QString());
    levelSelector->setToolTip(shown ? levelSelector->accessibleDescription() : QString());
}

void GameControls::showHelpNote(const QString &sentence) const
{
    helpNote->setText(sentence);
    helpNote->setVisible(!sentence.isEmpty());
}

void GameControls::createLabels()
{
    const auto label = [this](const char *name, QPoint at, Pictures::Label picture,
                              Texts::Text spoken) {
        auto *created = named(new PictureLabel(picture, &m_window), name);
        m_layout.place(created, QRect(at, Pictures::fit(picture).size));
        created->setAccessibleName(Texts::translated(spoken));
        return created;
    };
    yourSumLabel = label("yourSumLabel", {0, 40}, Pictures::Label::YourSum, Texts::YourSum);
    bestSumLabel = label("bestSumLabel", {2, 0}, Pictures::Label::BestSum, Texts::BestSum);
    const int levelLabelWidth = Pictures::fit(Pictures::Label::Level).size.width();
    levelLabel = label("levelLabel", {selectorPlace().x() - 3 - levelLabelWidth, 0},
                       Pictures::Label::Level, Texts::Level);
    // Under the level selector, above the buttons; shown only with a code.
    codeLabel = named(new CodeLabel(&m_window), "codeLabel");
    codeLabel->setAccessibleName(Texts::translated(Texts::Mountain));
    codeLabel->hide();
}

void GameControls::showCode(const QString &shown, const QString &spoken)
{
    codeLabel->setVisible(!shown.isEmpty());
    if (shown.isEmpty())
        return;
    // Its font is loaded only now: a game without codes starts as before.
    const QFont font = CodeLabel::naturalFont();
    const int width = QFontMetrics(font).horizontalAdvance(shown) + CodeLabel::Margin;
    m_layout.setFont(codeLabel, font);
    m_layout.place(codeLabel, {RightEdge - width, 38, width, 30});
    codeLabel->setText(shown);
    codeLabel->setAccessibleName(spoken);
}

void GameControls::createFields()
{
    const auto field = [this](const char *name, const QRect &geometry, Texts::Text spoken) {
        auto *created = named(new QLineEdit(QStringLiteral("0"), &m_window), name);
        m_layout.place(created, geometry);
        created->setReadOnly(true);
        // Shown, never typed into: no text cursor, and the arrow keys stay the game's.
        created->setFocusPolicy(Qt::NoFocus);
        m_layout.setFont(created, Fonts::font(Fonts::Family::Casual, 19));
        created->setAccessibleName(Texts::translated(spoken));
        QPalette palette = created->palette();
        palette.setColor(QPalette::Text, Colours::Black);
        created->setPalette(palette);
        return created;
    };
    const auto right = [this](const QWidget *label) { return m_layout.natural(label).right(); };
    const int left =
        std::max(238, std::max(right(bestSumLabel), right(yourSumLabel)) + 1 + FieldGap);
    bestSumField = field("bestSumField", {left, 0, 60, 32}, Texts::BestSum);
    pathSumField = field("pathSumField", {left, 40, 60, 34}, Texts::YourSum);
    // The label pictures label the fields to their right.
    bestSumLabel->setBuddy(bestSumField);
    yourSumLabel->setBuddy(pathSumField);
}

void GameControls::createButtons()
{
    const auto button = [this](const char *name, int top, Pictures::Button picture) {
        const QSize size = Pictures::fit(picture).size;
        auto *created =
            named(new PictureButton(
                      size, [picture](qreal ratio) { return Pictures::button(picture, ratio); },
                      &m_window),
                  name);
        m_layout.place(created, atRightEdge(top, size));
        created->setFocusPolicy(Qt::StrongFocus);
        return created;
    };
    newGameButton = button("newGameButton", 123, Pictures::Button::Start);
    rulesButton = button("rulesButton", 74, Pictures::Button::Rules);
    quitButton = button("quitButton", 232, Pictures::Button::Quit);
    restartButton = button("restartButton", 173, Pictures::Button::Restart);
    restartButton->hide();
    // Under QUITTER, where nothing else lies; shown only while help is on.
    hintButton = button("hintButton", 282, Pictures::Button::Hint);
    hintButton->setFocusPolicy(Qt::NoFocus);
    hintButton->hide();
    // Under INDICE, narrower, clear of the discs on both boards' right.
    methodButton = button("methodButton", 332, Pictures::Button::Method);
    methodButton->setFocusPolicy(Qt::NoFocus);
    methodButton->hide();
}

void GameControls::createSelector()
{
    levelSelector = named(new LevelSelector(&m_window), "levelSelector");
    m_layout.place(levelSelector, selectorPlace());
    m_layout.setFont(levelSelector, LetteringDrawing::levelNamesFont());
    levelSelector->setAccessibleName(Texts::translated(Texts::Level));
    for (int level = 0; level < game_core::LevelCount; ++level)
        levelSelector->addLevel(Texts::levelName(level));
    levelSelector->setCurrentIndex(-1);
    levelSelector->setAccessibleDescription(GameActions::levelSelectorKeys());
    // On Linux a selector's own accessible name is its current item; its
    // label says what it chooses.
    levelLabel->setBuddy(levelSelector);
}

void GameControls::createHelpNote()
{
    // Under the sums, left of the summit, where neither board has a disc;
    // in the colours of the hints' marks. The sentence is also said, so
    // screen readers need not find it here.
    helpNote = named(new QLabel(&m_window), "helpNote");
    helpNote->setAccessibleName(Texts::translated(Texts::HelpCommand));
    m_layout.place(helpNote, {4, 84, 226, 80});
    m_layout.setFont(helpNote, Fonts::font(Fonts::Family::Casual, 16));
    helpNote->setWordWrap(true);
    helpNote->setAlignment(Qt::AlignCenter);
    helpNote->setMargin(4);
    helpNote->setAutoFillBackground(true);
    QPalette palette = helpNote->palette();
    palette.setColor(QPalette::Window, Colours::HelpEdge);
    palette.setColor(QPalette::WindowText, Colours::HelpBlue);
    helpNote->setPalette(palette);
    helpNote->hide();
}

void GameControls::orderTabs()
{
    QWidget *const order[] = {bestSumField,  pathSumField, newGameButton, rulesButton,  quitButton,
                              restartButton, hintButton,   methodButton,  levelSelector};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    newGameButton->setFocus();
}
