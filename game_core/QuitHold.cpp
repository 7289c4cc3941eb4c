// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuitHold.h"

#include <algorithm>

namespace game_core {

QuitHold::Event QuitHold::press(std::int64_t now)
{
    if (m_granted)
        return Event::None;
    const bool letGoJustNow = m_releasedAt && now - *m_releasedAt <= RepeatGap;
    if (m_holding && (!m_releasedAt || letGoJustNow)) {
        // A repeat of the key held, or a press again within a blink: the same hold.
        m_releasedAt.reset();
        return Event::None;
    }
    // Pressed anew, perhaps before the last release was decided: a new hold.
    m_holding = true;
    m_since = now;
    m_releasedAt.reset();
    return Event::Started;
}

void QuitHold::release(std::int64_t now)
{
    if (m_holding && !m_releasedAt)
        m_releasedAt = now;
}

QuitHold::Event QuitHold::tick(std::int64_t now)
{
    if (!m_holding)
        return Event::None;
    if (!m_releasedAt)
        return now - m_since >= HoldTime ? grant() : Event::None;
    if (now - *m_releasedAt <= RepeatGap)
        return Event::None; // a repeat's press may still come
    // Let go for good: as long as it was held, no longer.
    if (*m_releasedAt - m_since >= HoldTime)
        return grant();
    m_holding = false;
    m_releasedAt.reset();
    return Event::TooShort;
}

void QuitHold::cancel()
{
    m_holding = false;
    m_releasedAt.reset();
}

double QuitHold::done(std::int64_t now) const
{
    if (m_granted)
        return 1;
    if (!m_holding)
        return 0;
    // Let go, the fill stops where it was; a clock that went back never
    // makes it negative.
    const std::int64_t held = m_releasedAt.value_or(now) - m_since;
    return std::clamp(static_cast<double>(held) / static_cast<double>(HoldTime), 0.0, 1.0);
}

QuitHold::Event QuitHold::grant()
{
    m_holding = false;
    m_releasedAt.reset();
    m_granted = true;
    return Event::Granted;
}

} // namespace game_core
