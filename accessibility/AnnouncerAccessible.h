// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class Announcer;

// The announcer as a screen reader finds it: a notification named by its
// sentence.
class AnnouncerAccessible : public QAccessibleWidget
{
public:
    explicit AnnouncerAccessible(Announcer *announcer);

    QString text(QAccessible::Text t) const override;
};
