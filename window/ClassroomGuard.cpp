// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassroomGuard.h"

#include "Announcements.h"
#include "GameKeys.h"
#include "PictureButton.h"
#include "WholeWindow.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <memory>

using Event = game_core::QuitHold::Event;

namespace {

// Often enough for the fill to move smoothly, seldom enough to cost nothing.
constexpr int TickInterval = 40;

ClassroomGuard::Clock steadyClock()
{
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    return [started] { return started->elapsed(); };
}

} // namespace

ClassroomGuard::ClassroomGuard(QWidget &window, PictureButton &quitButton)
    : QObject(&window)
    , m_window(window)
    , m_button(quitButton)
    , m_clock(steadyClock())
    , m_ticks(new QTimer(this))
{
    m_ticks->setObjectName(QStringLiteral("quitHoldTimer"));
    m_ticks->setInterval(TickInterval);
    connect(m_ticks, &QTimer::timeout, this, &ClassroomGuard::tick);
    connect(&quitButton, &PictureButton::pressed, this, [this] { press(false); });
    connect(&quitButton, &PictureButton::released, this, [this] { release(false); });
    // Installed after the game's keys, so it sees Ctrl+Q before they take it.
    watchWholeWindow(window, this);
}

void ClassroomGuard::refuse()
{
    answer(Event::TooShort);
}

void ClassroomGuard::tick()
{
    answer(m_hold.tick(m_clock()));
    showFill();
}

bool ClassroomGuard::eventFilter(QObject *watched, QEvent *event)
{
    // The dialogs are the window's children too, but their keys are their own.
    const auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != &m_window)
        return false;
    if (event->type() == QEvent::WindowDeactivate && m_heldByKeys && m_hold.holding()) {
        // Elsewhere, the keys' release would never be heard.
        m_hold.cancel();
        showFill();
    } else if (quitKeysPressed(event)) {
        press(true);
    } else if (quitKeyReleased(event) && m_heldByKeys) {
        release(true);
    }
    return false; // the game's keys still see the press, and do nothing with it here
}

bool ClassroomGuard::quitKeysPressed(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    return !key->isAutoRepeat() && GameKeys::commandFor(key->keyCombination()) == Command::Quit;
}

bool ClassroomGuard::quitKeyReleased(const QEvent *event)
{
    if (event->type() != QEvent::KeyRelease)
        return false;
    // Either key let go ends the hold, whichever comes up first.
    const auto *key = static_cast<const QKeyEvent *>(event);
    return !key->isAutoRepeat() && (key->key() == Qt::Key_Q || key->key() == Qt::Key_Control);
}

void ClassroomGuard::press(bool byKeys)
{
    const Event event = m_hold.press(m_clock());
    if (event == Event::Started) {
        m_heldByKeys = byKeys;
        m_ticks->start();
    }
    answer(event);
    showFill();
}

void ClassroomGuard::release(bool byKeys)
{
    // Decided at a tick a little later: a key's repeat may come as a release.
    if (byKeys == m_heldByKeys)
        m_hold.release(m_clock());
}

void ClassroomGuard::answer(Event event)
{
    if (!m_hold.holding())
        m_ticks->stop();
    if (event == Event::Granted)
        emit granted();
    else if (const QString sentence = Announcements::quitHold(event); !sentence.isEmpty())
        emit told(sentence);
}

void ClassroomGuard::showFill()
{
    m_button.setFill(m_hold.done(m_clock()));
}
