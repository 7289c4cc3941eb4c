// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

// The editable pane the rules are written in. It takes at most MaxLength
// characters in all: what is typed or pasted beyond that is cut off at the
// bound, so a huge paste can never stall the game while it is laid out.
class RulesPane : public QPlainTextEdit
{
    Q_OBJECT

public:
    static constexpr qsizetype MaxLength = 64 * 1024;
    // Wrapping at spaces takes time quadratic in the length of a word too
    // long for a line; once a word is longer than this, lines break anywhere.
    static constexpr qsizetype LongestWord = 1000;

    RulesPane(const QString &text, QWidget *parent);

protected:
    void insertFromMimeData(const QMimeData *source) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    void wrapAnywhereAfterLongWords(int position, int removed, int added);
    // How many characters may still go in place of the selection.
    qsizetype room() const;
    // Inserts as much of text as there is room for, in place of the selection.
    void insertBounded(const QString &text);
};
