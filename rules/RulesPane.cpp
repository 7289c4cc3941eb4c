// SPDX-License-Identifier: GPL-3.0-or-later
#include "RulesPane.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

namespace {

// The first count characters of text, never splitting a surrogate pair.
QString leftPart(const QString &text, qsizetype count)
{
    if (count <= 0)
        return {};
    if (count < text.size() && text.at(count - 1).isHighSurrogate())
        --count;
    return text.left(count);
}

// Whether a line may wrap at c: a space, but not one of the no-break spaces,
// which hold the words on either side together.
bool wrapsAt(QChar c)
{
    return c.isSpace() && c != u'\u00a0' && c != u'\u2007' && c != u'\u202f';
}

// Whether text holds more than limit characters in a row with no space to wrap at.
bool hasLongWord(const QString &text, qsizetype limit)
{
    qsizetype run = 0;
    for (const QChar c : text) {
        run = wrapsAt(c) ? 0 : run + 1;
        if (run > limit)
            return true;
    }
    return false;
}

bool startsANewLine(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// Whether a key press writes its text into the pane, by the rule Qt's own
// editors follow: printable text, not a Ctrl shortcut.
bool writesText(const QKeyEvent *event)
{
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    const QChar first = text.at(0);
    if (first.category() == QChar::Other_Format)
        return true;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    return first.isPrint() || first.category() == QChar::Other_PrivateUse ||
           first.isHighSurrogate() || first == QLatin1Char('\t');
}

} // namespace

RulesPane::RulesPane(const QString &text, QWidget *parent)
    : QPlainTextEdit(parent)
{
    // Told of every change before the change is laid out.
    connect(document(), &QTextDocument::contentsChange, this,
            &RulesPane::wrapAnywhereAfterLongWords);
    setPlainText(leftPart(text, MaxLength));
}

void RulesPane::wrapAnywhereAfterLongWords(int position, int, int added)
{
    if (wordWrapMode() == QTextOption::WrapAnywhere)
        return;
    const QTextBlock last = document()->findBlock(position + added);
    for (QTextBlock block = document()->findBlock(position); block.isValid();
         block = block.next()) {
        if (hasLongWord(block.text(), LongestWord)) {
            setWordWrapMode(QTextOption::WrapAnywhere);
            return;
        }
        if (block == last)
            return;
    }
}

qsizetype RulesPane::room() const
{
    // characterCount() counts the closing paragraph separator too.
    const qsizetype length = document()->characterCount() - 1;
    const QTextCursor cursor = textCursor();
    return MaxLength - length + (cursor.selectionEnd() - cursor.selectionStart());
}

void RulesPane::insertBounded(const QString &text)
{
    const QString kept = leftPart(text, room());
    if (kept.isEmpty())
        return;
    QTextCursor cursor = textCursor();
    cursor.insertText(kept);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void RulesPane::insertFromMimeData(const QMimeData *source)
{
    // Pasting and dropping both come here; only the plain text is taken.
    if (isReadOnly() || !source || !source->hasText())
        return;
    insertBounded(source->text());
}

void RulesPane::keyPressEvent(QKeyEvent *event)
{
    if (isReadOnly()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    const qsizetype adding = startsANewLine(event) ? 1
                             : writesText(event)   ? event->text().size()
                                                   : 0;
    if (adding <= room()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    if (!startsANewLine(event))
        insertBounded(event->text());
    event->accept();
}

void RulesPane::inputMethodEvent(QInputMethodEvent *event)
{
    const qsizetype adding = event->commitString().size() - event->replacementLength();
    if (isReadOnly() || adding <= room()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent cut(event->preeditString(), event->attributes());
    cut.setCommitString(leftPart(event->commitString(), room() + event->replacementLength()),
                        event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&cut);
    event->accept();
}
