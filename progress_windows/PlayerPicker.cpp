// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerPicker.h"

#include "Colours.h"
#include "Fonts.h"
#include "PlayerName.h"
#include "Texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// At natural size: the window's width, its margin, a button's height and the gap below it.
constexpr int Width = 460;
// One side's margin. Content runs from Margin to Width - Margin, 20 to 440, hence the repeated
// Width - 2 * Margin.
constexpr int Margin = 20;
constexpr int ButtonHeight = 56;
constexpr int Gap = 10;

} // namespace

// Lays the contents out from the top down at natural size, with y as the running top edge, so the
// height follows from the number of names. Two names give y = 60 + 2 * 66 = 192 and a height of
// 192 + 40 + 48 + 20 = 300; an empty list leaves only the heading and the row for a new name.
PlayerPicker::PlayerPicker(const QStringList &known, QWidget *parent)
    : ZoomedDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("playerPicker"));
    setWindowTitle(Texts::translated(Texts::WhoPlays));
    Colours::setWindowColour(this, Colours::DialogBlue);
    ZoomedLayout &layout = zoomedLayout();
    layout.setFont(this, Fonts::font(Fonts::Family::Casual, 16));

    auto *heading = new QLabel(Texts::translated(Texts::WhoPlays), this);
    layout.place(heading, {Margin, 12, Width - 2 * Margin, 40});
    layout.setFont(heading, Fonts::font(Fonts::Family::Casual, 22));
    int y = 60;
    QWidget *first = nullptr;
    for (const QString &player : known) {
        auto *button = new QPushButton(player, this);
        button->setObjectName(QStringLiteral("playerButton"));
        layout.place(button, {Margin, y, Width - 2 * Margin, ButtonHeight});
        layout.setFont(button, Fonts::font(Fonts::Family::Casual, 22));
        // The name is captured by value: the click comes long after the loop's reference has
        // ended.
        connect(button, &QPushButton::clicked, this, [this, player] { choose(player); });
        if (!first)
            first = button;
        y += ButtonHeight + Gap;
    }

    auto *label = new QLabel(Texts::translated(Texts::NewPlayer), this);
    layout.place(label, {Margin, y + 6, Width - 2 * Margin, 30});
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("newPlayer"));
    m_name->setMaxLength(PlayerName::MaxCharacters * 4); // room for accents typed apart
    label->setBuddy(m_name);
    m_name->setAccessibleName(Texts::translated(Texts::NewPlayer));
    m_name->setAccessibleDescription(Texts::translated(Texts::NameIsWrong));
    layout.place(m_name, {Margin, y + 40, 290, 48});
    layout.setFont(m_name, Fonts::font(Fonts::Family::Casual, 20));
    m_play = new QPushButton(Texts::translated(Texts::PlayWord), this);
    m_play->setObjectName(QStringLiteral("playButton"));
    // The field ends at 310 and this starts at 320; its width of 120 brings it to 440, level with
    // the buttons above.
    layout.place(m_play, {Margin + 300, y + 40, Width - 2 * Margin - 300, 48});
    layout.setFont(m_play, Fonts::font(Fonts::Family::Casual, 20));
    // The field starts empty and textChanged fires only on a change, so the disabled state has to
    // be set by hand.
    m_play->setEnabled(false);
    // Return in the field presses it, and only it, never the name last focused.
    m_play->setDefault(true);
    m_height = y + 40 + 48 + Margin;

    // The same reading decides here and in nameTyped(), so the button is enabled just when a press
    // would yield a name.
    connect(m_name, &QLineEdit::textChanged, this, [this](const QString &typed) {
        m_play->setEnabled(PlayerName::read(typed).has_value());
    });
    connect(m_play, &QPushButton::clicked, this, &PlayerPicker::nameTyped);
    (first ? first : m_name)->setFocus();
    resize(Width, m_height);
}

// Scales from the natural height kept by the constructor, not from the current size, so repeated
// zooming adds up no rounding.
void PlayerPicker::fitToZoom()
{
    setFixedSize(zoomedLayout().scaled(QSize(Width, m_height)));
}

void PlayerPicker::nameTyped()
{
    if (const std::optional<QString> player = PlayerName::read(m_name->text()))
        choose(*player);
}

// Known and new names both end here. The name is stored before accept() ends the dialog, so
// chosen() already holds it when a caller waiting on the dialog resumes.
void PlayerPicker::choose(const QString &player)
{
    m_chosen = player;
    accept();
}
