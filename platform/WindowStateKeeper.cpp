// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowStateKeeper.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>

#include <utility>

WindowStateKeeper::WindowStateKeeper(QWidget *dialog)
    : QObject(dialog)
    , m_dialog(dialog)
{
    dialog->installEventFilter(this);
}

bool WindowStateKeeper::eventFilter(QObject *watched, QEvent *event)
{
    // The window's own state, not the widget's: on Wayland a minimise never
    // reaches the widget, since Qt takes it back at once on the window.
    if (watched == m_dialog && event->type() == QEvent::Show && !m_watching &&
        m_dialog->windowHandle()) {
        m_watching = true;
        const Qt::WindowStates shown = m_dialog->windowState();
        m_kept = shown & Qt::WindowFullScreen  ? Qt::WindowFullScreen
                 : shown & Qt::WindowMaximized ? Qt::WindowMaximized
                                               : Qt::WindowNoState;
        connect(m_dialog->windowHandle(), &QWindow::windowStateChanged, this,
                &WindowStateKeeper::stateChanged);
    }
    return false;
}

void WindowStateKeeper::stateChanged(Qt::WindowState state)
{
    if (state == m_kept)
        return;
    m_minimised = m_minimised || state == Qt::WindowMinimized;
    // Not from inside the change itself: Qt is still applying it.
    QTimer::singleShot(0, this, &WindowStateKeeper::restore);
}

void WindowStateKeeper::restore()
{
    m_dialog->setWindowState(m_kept);
    QWindow *window = m_dialog->windowHandle();
    if (!window)
        return;
    // The window too: a title bar changes its state before the widget
    // hears of it, and the widget, still normal to itself, would do nothing.
    window->setWindowStates(m_kept);
    QPlatformWindow *platformWindow = window->handle();
    if (std::exchange(m_minimised, false) && m_dialog->isVisible() && platformWindow) {
        // Wayland has no request to bring a minimised window back; a window
        // mapped anew is shown in the state just set. Done below the widget,
        // whose hiding would end the dialog's modal loop.
        platformWindow->setVisible(false);
        platformWindow->setVisible(true);
    }
}
