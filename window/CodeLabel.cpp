// SPDX-License-Identifier: GPL-3.0-or-later
#include "CodeLabel.h"

#include "Colours.h"
#include "Fonts.h"

#include <QPainter>

namespace {

// The level label's frame and ground, which the code sits under.
constexpr QColor Frame{160, 178, 212};
constexpr QColor Ground{194, 210, 234};

} // namespace

CodeLabel::CodeLabel(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    // Left to detect the format itself, QLabel could take words that look like tags for rich text.
    setTextFormat(Qt::PlainText);
    QPalette words = palette();
    words.setColor(QPalette::WindowText, Colours::Black);
    setPalette(words);
}

// GameControls::showCode measures the words in this font to size the box, then gives the layout
// the same one.
QFont CodeLabel::naturalFont()
{
    QFont font = Fonts::font(Fonts::Family::Sans, 20);
    font.setBold(true);
    return font;
}

void CodeLabel::paintEvent(QPaintEvent *event)
{
    {
        // This painter must end with its block: QLabel opens its own on the same widget below.
        QPainter p(this);
        p.fillRect(rect(), Frame);
        // Covers all but the edge: a 100 by 30 box gets 98 by 28 of ground.
        p.fillRect(rect().adjusted(1, 1, -1, -1), Ground);
    }
    QLabel::paintEvent(event);
}
