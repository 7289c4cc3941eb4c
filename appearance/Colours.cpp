// SPDX-License-Identifier: GPL-3.0-or-later
#include "Colours.h"

#include <QPalette>
#include <QWidget>

QColor Colours::windowColour(const QWidget *window)
{
    return window->palette().color(QPalette::Window);
}

void Colours::setWindowColour(QWidget *window, const QColor &colour)
{
    // Editing a copy of the current palette keeps its other roles.
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, colour);
    window->setPalette(palette);
    // Without this, Qt leaves a child widget's background unpainted.
    window->setAutoFillBackground(true);
}
