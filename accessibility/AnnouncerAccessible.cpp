// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnnouncerAccessible.h"

#include "Announcer.h"

AnnouncerAccessible::AnnouncerAccessible(Announcer *announcer)
    : QAccessibleWidget(announcer, QAccessible::Notification)
{}

QString AnnouncerAccessible::text(QAccessible::Text t) const
{
    // The name is read from the announcer at each query, so it is the last sentence said, not a
    // stored copy.
    if (t == QAccessible::Name)
        return static_cast<const Announcer *>(widget())->sentence();
    return QAccessibleWidget::text(t);
}
