// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcer.h"

#include <QAccessible>

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("announcer"));
    // Never laid out, never painted, never in the Tab chain.
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Announcer::say(const QString &sentence)
{
    if (sentence.isEmpty())
        return;
    m_sentence = sentence;
    if (!QAccessible::isActive())
        return;
    // Hidden then shown again, a notification is read every time, the same
    // sentence twice included; a name change alone is not read at all.
    QAccessibleEvent hidden(this, QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&hidden);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
