// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

// The picture of the button that opens a child's progress: three bars
// rising on a card, with no word to translate.
class ProgressPicture
{
public:
    // On the game window at natural size: right of the hint, clear of both boards.
    static constexpr QPoint Place{727, 334};
    static constexpr QSize Size{56, 56};

    static QImage drawn(qreal ratio);
};
