// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// Says a sentence through a screen reader, whatever has the focus. It is
// never shown: a screen reader is told a notification appeared with the
// sentence as its name, which it says at once, cutting off what it was
// saying. One sentence per event: a second one in the same turn of the
// event loop would replace the first before it is read.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    // The last sentence said.
    QString sentence() const { return m_sentence; }

public slots:
    void say(const QString &sentence);

private:
    QString m_sentence;
};
