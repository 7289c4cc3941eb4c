// SPDX-License-Identifier: GPL-3.0-or-later
#include "TitleBar.h"

#include "WindowStateKeeper.h"

#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>

namespace {

// Qt's own title bar, in logical pixels: its side borders, the three
// buttons with their spacing and right margin, the gap before the title,
// and the title's font size.
constexpr int SideBorder = 3;
constexpr int ButtonsAndMargin = 3 * 18 + 2 * 5 + 8;
constexpr int GapBeforeButtons = 5;
constexpr int TitlePixelSize = 14;

// A window manager's bar: its icon and three buttons, some 24 pixels each,
// and the bar's margins.
constexpr int ManagersIconAndButtons = 4 * 24 + 24;

} // namespace

bool TitleBar::drawnByQt()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
           qEnvironmentVariableIntValue("QT_WAYLAND_DISABLE_WINDOWDECORATION") == 0;
}

int TitleBar::widthForTitle(const QString &title)
{
    // The title is centred by its width in the application's font but drawn
    // at 14 pixels, and clipped before the minimise button: room for the
    // wider of the two on both sides of the centre.
    QFont drawn = QGuiApplication::font();
    drawn.setPixelSize(TitlePixelSize);
    const int drawnWidth = QFontMetrics(drawn).horizontalAdvance(title);
    const int centredWidth = QFontMetrics(QGuiApplication::font()).horizontalAdvance(title);
    const int halfRoom = drawnWidth - centredWidth / 2 + 1;
    const int bar =
        2 * (std::max(halfRoom, drawnWidth / 2 + 1) + ButtonsAndMargin + GapBeforeButtons);
    return bar - 2 * SideBorder;
}

int TitleBar::widthForManagersTitle(const QString &title)
{
    QFont bold = QGuiApplication::font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(title) + ManagersIconAndButtons;
}

int TitleBar::dialogWidthForTitle(const QString &title)
{
    return drawnByQt() ? widthForTitle(title) : widthForManagersTitle(title);
}

void TitleBar::fitDialog(QDialog &dialog)
{
    dialog.setMinimumWidth(widthForTitle(dialog.windowTitle()));
}

void TitleBar::keepDialogState(QDialog &dialog)
{
    new WindowStateKeeper(&dialog);
}

void TitleBar::keepGameWindow(QWidget &game)
{
    new WindowStateKeeper(&game);
}
