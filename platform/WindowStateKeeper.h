// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

// Undoes a minimise or maximise of a window as soon as it happens, putting
// it back in the state it was first shown in. A modal dialog minimised out of
// sight would leave the game blocked behind it, and one maximised over the
// screen hides the game it belongs to; the game window, shown maximized
// (full screen for a class),
// minimised where nothing brings it back, would leave an empty desktop.
class WindowStateKeeper : public QObject
{
    Q_OBJECT

public:
    // Watches the dialog (or any window), which owns the keeper.
    explicit WindowStateKeeper(QWidget *dialog);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void stateChanged(Qt::WindowState state);
    void restore();

    QWidget *m_dialog;
    Qt::WindowState m_kept = Qt::WindowNoState;
    bool m_watching = false;
    bool m_minimised = false;
};
