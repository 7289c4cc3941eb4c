// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

namespace game_core {

// Leaving a game a class plays: the quit command held down long enough, as
// an adult does on purpose and a child does not by accident. Times are in
// milliseconds from any steady clock; whoever holds the clock asks here,
// at each tick, what the hold has come to.
class QuitHold
{
public:
    static constexpr std::int64_t HoldTime = 3000;
    // A key held down repeats, and some X servers send each repeat as the
    // key let go and pressed again at once, unmarked: a press this soon
    // after a release goes on with the same hold.
    static constexpr std::int64_t RepeatGap = 60;

    enum class Event {
        None,
        Started,  // a hold has begun: say how to go on
        Granted,  // held long enough: the game ends
        TooShort, // let go too soon: say that an adult holds it
    };

    // The button or the keys pressed; a second press during a hold is part of it.
    Event press(std::int64_t now);
    // Let go; decided at the first tick more than RepeatGap later, unless a
    // press goes on with the hold before then.
    void release(std::int64_t now);
    // The clock's tick, while holding() says a hold is under way.
    Event tick(std::int64_t now);
    // The hold lost without a release, as when the window loses the
    // keyboard and would never hear the key let go: nothing is granted.
    void cancel();

    // A hold under way, or let go and not yet decided.
    bool holding() const { return m_holding; }
    bool granted() const { return m_granted; }
    // How much of the hold is done, from 0 to 1; 0 when nothing is held.
    double done(std::int64_t now) const;

private:
    Event grant();

    bool m_holding = false;
    bool m_granted = false;
    std::int64_t m_since = 0;
    std::optional<std::int64_t> m_releasedAt;
};

} // namespace game_core
