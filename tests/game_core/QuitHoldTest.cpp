// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuitHold.h"

#include <gtest/gtest.h>

#include <cctype>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

using game_core::QuitHold;
using Event = QuitHold::Event;

namespace {

// The calls a case can make on a QuitHold; the test's switch maps each one to its method.
enum class Act { Press, Release, Tick, Cancel };

// One call and its time. Release and cancel answer nothing, so for them expected keeps its default
// of None.
struct Moment
{
    Act act;
    std::int64_t at;
    Event expected = Event::None; // what a press or a tick answers
};

// A sequence of calls with times that must not run backwards, and whether the hold counts as
// granted after the last of them.
struct Case
{
    const char *what;
    std::vector<Moment> moments;
    bool granted;

    friend void PrintTo(const Case &c, std::ostream *os) { *os << c.what; }
};

// Taken from the class so that the edges of the cases move with it. The bare times still lean on
// their size: a release at 2980 must come before T, and a wait of 100 must be longer than Gap.
constexpr std::int64_t T = QuitHold::HoldTime;
constexpr std::int64_t Gap = QuitHold::RepeatGap;

// A release does not end a hold at once, because a repeating key sends a release and a press
// together. A press up to and including Gap later continues the hold from its first start; only a
// tick more than Gap after the release decides it. What counts then is the time from press to
// release: let go at T - 1, a tick at T + 100 still answers TooShort. A press after the gap starts
// a new hold: pressed at 2000 + Gap + 1, it is granted T after that, not one moment sooner.
const Case Cases[] = {
    {"a click, told once no repeat follows",
     {{Act::Press, 100, Event::Started},
      {Act::Release, 250},
      {Act::Tick, 250 + Gap, Event::None},
      {Act::Tick, 250 + Gap + 1, Event::TooShort}},
     false},
    {"let go a moment too soon",
     {{Act::Press, 0, Event::Started},
      {Act::Tick, T - 1, Event::None},
      {Act::Release, T - 1},
      {Act::Tick, T + 100, Event::TooShort}},
     false},
    {"held to the end, the tick ends it",
     {{Act::Press, 500, Event::Started},
      {Act::Tick, 500 + T / 2, Event::None},
      {Act::Tick, 500 + T - 1, Event::None},
      {Act::Tick, 500 + T, Event::Granted},
      {Act::Release, 500 + T + 40},
      {Act::Tick, 500 + T + 200, Event::None}},
     true},
    {"held to the end, no tick came until after the release",
     {{Act::Press, 0, Event::Started},
      {Act::Release, T + 200},
      {Act::Tick, T + 200 + Gap + 1, Event::Granted}},
     true},
    {"a key's repeats, each a release and a press at once, are one hold",
     {{Act::Press, 0, Event::Started},
      {Act::Release, 500},
      {Act::Press, 500, Event::None},
      {Act::Tick, 520, Event::None},
      {Act::Release, 540},
      {Act::Tick, 560, Event::None},
      {Act::Press, 541 + Gap - 1, Event::None},
      {Act::Tick, 2000, Event::None},
      {Act::Release, 2980},
      {Act::Press, 2980, Event::None},
      {Act::Tick, T, Event::Granted}},
     true},
    {"the end reached while a repeat's press is awaited",
     {{Act::Press, 0, Event::Started},
      {Act::Release, T - 10},
      {Act::Tick, T, Event::None},
      {Act::Press, T + 10, Event::None},
      {Act::Tick, T + 40, Event::Granted}},
     true},
    {"pressed again after the gap, before a tick decided: a new hold, from then",
     {{Act::Press, 0, Event::Started},
      {Act::Release, 2000},
      {Act::Press, 2000 + Gap + 1, Event::Started},
      {Act::Tick, 2100, Event::None},
      {Act::Tick, 2000 + Gap + T, Event::None},
      {Act::Tick, 2000 + Gap + 1 + T, Event::Granted}},
     true},
    {"a second press during the hold keeps its start",
     {{Act::Press, 0, Event::Started},
      {Act::Press, 2000, Event::None},
      {Act::Tick, T, Event::Granted}},
     true},
    {"two short presses do not add up",
     {{Act::Press, 0, Event::Started},
      {Act::Release, 2000},
      {Act::Tick, 2100, Event::TooShort},
      {Act::Press, 2200, Event::Started},
      {Act::Release, 4100},
      {Act::Tick, 4200, Event::TooShort},
      {Act::Tick, 2200 + T, Event::None}},
     false},
    {"a release with nothing held", {{Act::Release, 10}, {Act::Tick, 10 + T, Event::None}}, false},
    {"ticks with nothing held", {{Act::Tick, 0, Event::None}, {Act::Tick, T, Event::None}}, false},
    {"the keyboard lost mid-hold: no release will come, nothing is granted",
     {{Act::Press, 0, Event::Started},
      {Act::Cancel, 1000},
      {Act::Tick, T, Event::None},
      {Act::Release, T + 10},
      {Act::Tick, T + 100, Event::None}},
     false},
    {"a hold after a lost one starts afresh",
     {{Act::Press, 0, Event::Started},
      {Act::Cancel, 2500},
      {Act::Press, 2600, Event::Started},
      {Act::Tick, 2600 + T - 1, Event::None},
      {Act::Tick, 2600 + T, Event::Granted}},
     true},
    {"once granted, nothing more happens",
     {{Act::Press, 0, Event::Started},
      {Act::Tick, T, Event::Granted},
      {Act::Press, T + 10, Event::None},
      {Act::Release, T + 20},
      {Act::Tick, T + 200, Event::None}},
     true},
};

class QuitHoldCases : public testing::TestWithParam<Case>
{
};

} // namespace

// Replays each case on a new QuitHold and checks every answer as it comes, then the final state,
// which must outlast the single Granted event.
TEST_P(QuitHoldCases, EndsOnlyWhenHeldLongEnough)
{
    QuitHold hold;
    for (const Moment &m : GetParam().moments) {
        // Stays None for a release or a cancel, which matches the default in Moment.
        Event event = Event::None;
        switch (m.act) {
        case Act::Press:
            event = hold.press(m.at);
            break;
        case Act::Release:
            hold.release(m.at);
            break;
        case Act::Tick:
            event = hold.tick(m.at);
            break;
        case Act::Cancel:
            hold.cancel();
            break;
        }
        EXPECT_EQ(event, m.expected) << "at " << m.at;
    }
    EXPECT_EQ(hold.granted(), GetParam().granted);
}

INSTANTIATE_TEST_SUITE_P(QuitHold, QuitHoldCases, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case> &test) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs each to be unique, so two descriptions must differ
                             // in more than their punctuation.
                             std::string name = test.param.what;
                             for (char &c : name)
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// Checks done(), the share of T held so far, kept between 0 and 1. Asking for it changes nothing,
// which is why the test can read times out of order and release at a time earlier than one already
// read.
TEST(QuitHold, TheFillFollowsTheHoldStopsWhenLetGoAndEmptiesAfter)
{
    QuitHold hold;
    EXPECT_EQ(hold.done(1000), 0.0);
    hold.press(1000);
    EXPECT_EQ(hold.done(1000), 0.0);
    // Exact only while T divides evenly by 4, since T / 4 is an integer division.
    EXPECT_DOUBLE_EQ(hold.done(1000 + T / 4), 0.25);
    EXPECT_DOUBLE_EQ(hold.done(1000 + T / 2), 0.5);
    // A clock read a little early, or stepped back, never empties it below nothing.
    EXPECT_EQ(hold.done(900), 0.0);
    EXPECT_EQ(hold.done(1000 + 2 * T), 1.0);
    // From here the share is frozen at the release, half of T, until a tick past Gap ends the hold
    // and empties it.
    hold.release(1000 + T / 2);
    EXPECT_DOUBLE_EQ(hold.done(1000 + T / 2 + Gap), 0.5) << "let go, it goes no further";
    hold.tick(1000 + T / 2 + Gap + 1);
    EXPECT_EQ(hold.done(1000 + T / 2 + Gap + 1), 0.0);
    hold.press(5000);
    hold.tick(5000 + T);
    EXPECT_EQ(hold.done(5000 + T), 1.0) << "full once granted";
}
