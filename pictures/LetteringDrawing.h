// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

// The pictures with words: the labels of the sums and of the level, and
// the buttons. Their words are the language in play's, fitted to the
// picture. Kept apart from the other pictures so that the build can draw
// them in every language before the game is linked.
class LetteringDrawing
{
public:
    enum class Label { BestSum, YourSum, Level };
    enum class Button { Start, Restart, Rules, Quit, Hint, Method };

    // A picture's words, the pixel size of their letters, and the picture's
    // size in the window: a word longer than the French one widens its
    // picture rather than shrink too far.
    struct Fit
    {
        QString word;
        int letterSize = 0;
        QSize size;
    };

    // The words in the language in play.
    static QString word(Label label);
    static QString word(Button button);

    static Fit fit(Label label);
    static Fit fit(Button button);

    // The level selector's words: the font it shows them in, all of them in
    // the language in play (one per line), and the width of the widest.
    static QFont levelNamesFont();
    static QString levelNames();
    static int widestLevelName();

    // The picture for a fit at a device pixel ratio.
    static QImage label(Label label, const Fit &words, qreal ratio);
    static QImage button(const Fit &words, qreal ratio);
};
