// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogStateKeeper.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>
#include <utility>

DialogStateKeeper::DialogStateKeeper(QWidget *dialog)
    : QObject(dialog)
    , m_dialog(dialog)
{
    dialog->installEventFilter(this);
}

bool DialogStateKeeper::eventFilter(QObject *watched, QEvent *event)
{
    constexpr Qt::WindowStates Unwanted = Qt::WindowMinimized | Qt::WindowMaximized;
    if (watched == m_dialog && event->type() == QEvent::WindowStateChange &&
        m_dialog->windowState() & Unwanted) {
        m_minimised = m_minimised || m_dialog->windowState() & Qt::WindowMinimized;
        // Not from inside the change itself: Qt is still applying it.
        QTimer::singleShot(0, this, &DialogStateKeeper::restore);
    }
    return false;
}

void DialogStateKeeper::restore()
{
    m_dialog->setWindowState(Qt::WindowNoState);
    QPlatformWindow *platformWindow =
        m_dialog->windowHandle() ? m_dialog->windowHandle()->handle() : nullptr;
    if (std::exchange(m_minimised, false) && m_dialog->isVisible() && platformWindow) {
        // Wayland has no request to bring a m_minimised window back; a window
        // mapped anew is a normal one. Done below the widget, whose hiding
        // would end the dialog's modal loop.
        platformWindow->setVisible(false);
        platformWindow->setVisible(true);
    }
}
