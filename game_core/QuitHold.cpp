// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuitHold.h"

#include <algorithm>

namespace game_core {

QuitHold::Event QuitHold::press(std::int64_t now)
{
    if (m_holding || m_granted)
        return Event::None;
    m_holding = true;
    m_since = now;
    return Event::Started;
}

QuitHold::Event QuitHold::release(std::int64_t now)
{
    if (!m_holding)
        return Event::None;
    if (longEnough(now))
        return grant();
    m_holding = false;
    return Event::TooShort;
}

QuitHold::Event QuitHold::tick(std::int64_t now)
{
    return m_holding && longEnough(now) ? grant() : Event::None;
}

void QuitHold::cancel()
{
    m_holding = false;
}

double QuitHold::done(std::int64_t now) const
{
    if (m_granted)
        return 1;
    if (!m_holding)
        return 0;
    // A clock that went back never makes the fill negative.
    return std::clamp(static_cast<double>(now - m_since) / static_cast<double>(HoldTime), 0.0, 1.0);
}

QuitHold::Event QuitHold::grant()
{
    m_holding = false;
    m_granted = true;
    return Event::Granted;
}

} // namespace game_core
