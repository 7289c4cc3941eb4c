// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QDialog;
class QWidget;

// The title bar Qt draws itself on Wayland when the compositor draws none.
// Qt 6.4's drawing ignores the window's flags: every window gets minimise,
// maximise and close buttons, and the title is clipped before the first one.
class TitleBar
{
public:
    // Whether the windows' title bars are Qt's own, blind to their flags.
    static bool drawnByQt();

    // Narrowest client width whose title bar shows the title in full.
    static int widthForTitle(const QString &title);

    // Keeps a dialog usable under such a title bar: wide enough for its title,
    // and back to its normal state as soon as a button minimises or maximises it.
    static void fitDialog(QDialog &dialog);

    // Keeps the game window in the state it is first shown in, maximized,
    // whatever the buttons of such a title bar do to it.
    static void keepGameWindow(QWidget &game);
};
