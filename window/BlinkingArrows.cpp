// SPDX-License-Identifier: GPL-3.0-or-later
#include "BlinkingArrows.h"

#include "PictureButton.h"
#include "Pictures.h"
#include "QtGeometry.h"
#include "ZoomedLayout.h"

#include <QAction>
#include <QTimer>

namespace {

struct Arrow
{
    const char *name;
    Pictures::Arrow picture;
    // Where the program first puts it; the first activation hides it, and
    // every showing places it where the session says.
    QPoint atCreation;
};

constexpr std::array<Arrow, 4> Table{{
    {"redStepLeftButton", Pictures::Arrow::RedLeft, {352, 80}},
    {"redStepRightButton", Pictures::Arrow::RedRight, {416, 80}},
    {"blueStepLeftButton", Pictures::Arrow::BlueLeft, {352, 80}},
    {"blueStepRightButton", Pictures::Arrow::BlueRight, {416, 80}},
}};

// An arrow answers to a finger a little above and below its picture.
constexpr QMargins Target(0, game_core::ArrowTargetAbove, 0, game_core::ArrowTargetBelow);

// Where the button of an arrow whose picture's top-left corner is at corner
// stands: its picture and the margins it answers in.
QRect targetOf(const QPoint &corner)
{
    return QtGeometry::toRect(game_core::arrowTarget(QtGeometry::toGamePoint(corner)));
}

bool isLeft(Pictures::Arrow arrow)
{
    return arrow == Pictures::Arrow::RedLeft || arrow == Pictures::Arrow::BlueLeft;
}

bool isRed(Pictures::Arrow arrow)
{
    return arrow == Pictures::Arrow::RedLeft || arrow == Pictures::Arrow::RedRight;
}

} // namespace

BlinkingArrows::BlinkingArrows(QWidget *window, ZoomedLayout &layout)
    : QObject(window)
    , m_layout(layout)
    , m_clock(new QTimer(this))
{
    for (std::size_t i = 0; i < Table.size(); ++i) {
        const Pictures::Arrow picture = Table[i].picture;
        auto *button = new PictureButton(
            Pictures::ArrowSize, [picture](qreal ratio) { return Pictures::arrow(picture, ratio); },
            window);
        button->setObjectName(QLatin1String(Table[i].name));
        button->setTargetMargins(Target);
        button->setFocusPolicy(Qt::NoFocus);
        layout.place(button, targetOf(Table[i].atCreation));
        m_buttons[i] = button;
    }
    // The blinking clock runs from the start; it has nothing to blink until
    // a puzzle is dealt.
    m_clock->setObjectName(QStringLiteral("blinkTimer"));
    m_clock->setInterval(game_core::GameSession::BlinkInterval);
    connect(m_clock, &QTimer::timeout, this, &BlinkingArrows::blinkDue);
    m_clock->start();
}

void BlinkingArrows::standFor(QAction *stepLeft, QAction *stepRight)
{
    for (std::size_t i = 0; i < Table.size(); ++i)
        m_buttons[i]->standFor(isLeft(Table[i].picture) ? stepLeft : stepRight);
}

void BlinkingArrows::show(const game_core::ArrowPlace &place)
{
    bool red = place.pair == game_core::ArrowPair::Red;
    // An arrow held down outlasts a blink: hidden, it would never see its
    // release, and the click would be lost. Its pair blinks on after it.
    for (std::size_t i = 0; i < Table.size(); ++i) {
        if (place.shown && m_buttons[i]->isVisible() && m_buttons[i]->isDown())
            red = isRed(Table[i].picture);
    }
    for (std::size_t i = 0; i < Table.size(); ++i) {
        PictureButton *button = m_buttons[i];
        button->setVisible(place.shown && isRed(Table[i].picture) == red);
        // Hidden where they were, as the player last saw them.
        if (place.shown) {
            const game_core::Point &at = isLeft(Table[i].picture) ? place.left : place.right;
            m_layout.move(button, targetOf(QtGeometry::toPoint(at)).topLeft());
        }
    }
}

void BlinkingArrows::runClock(game_core::ClockCommand command)
{
    if (command == game_core::ClockCommand::Start)
        m_clock->start();
    else if (command == game_core::ClockCommand::Stop)
        m_clock->stop();
}
