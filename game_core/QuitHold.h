// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace game_core {

// Leaving a game a class plays: the quit command held down long enough, as
// an adult does on purpose and a child does not by accident. Times are in
// milliseconds from any steady clock; whoever holds the clock asks here,
// at each tick and at the release, what the hold has come to.
class QuitHold
{
public:
    static constexpr std::int64_t HoldTime = 3000;

    enum class Event {
        None,
        Started,  // a hold has begun: say how to go on
        Granted,  // held long enough: the game ends
        TooShort, // let go too soon: say that an adult holds it
    };

    // The button or the keys pressed; a second press during a hold is part of it.
    Event press(std::int64_t now);
    // Let go: granted if held long enough, even if no tick came at the end.
    Event release(std::int64_t now);
    // The clock's tick during a hold.
    Event tick(std::int64_t now);
    // The hold lost without a release, as when the window loses the
    // keyboard and would never hear the key let go: nothing is granted.
    void cancel();

    bool holding() const { return m_holding; }
    bool granted() const { return m_granted; }
    // How much of the hold is done, from 0 to 1; 0 when nothing is held.
    double done(std::int64_t now) const;

private:
    bool longEnough(std::int64_t now) const { return now - m_since >= HoldTime; }
    Event grant();

    bool m_holding = false;
    bool m_granted = false;
    std::int64_t m_since = 0;
};

} // namespace game_core
