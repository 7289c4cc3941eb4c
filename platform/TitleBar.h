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

    // Narrowest client width whose title bar, Qt's own, shows the title in full.
    static int widthForTitle(const QString &title);

    // The same under a title bar a window manager or compositor draws, in a
    // font and with buttons of its own: as far as can be told, the title in
    // bold with room for the window's icon and three buttons.
    static int widthForManagersTitle(const QString &title);

    // Narrowest client width for a dialog's title, whoever draws its bar.
    static int dialogWidthForTitle(const QString &title);

    // Keeps a dialog usable under such a title bar: wide enough for its title.
    static void fitDialog(QDialog &dialog);

    // Puts a dialog back in its normal state as soon as a title bar's button,
    // Qt's or a window manager's, minimises or maximises it.
    static void keepDialogState(QDialog &dialog);

    // Keeps the game window in the state it is first shown in, maximized
    // (or full screen),
    // whatever the buttons of such a title bar do to it.
    static void keepGameWindow(QWidget &game);
};
