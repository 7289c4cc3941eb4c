#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the game by keys while Orca listens, and prints what Orca says after
each key. Started by play-by-ear.sh, which sets up the display, the buses,
the speech server, Orca and the game; this only presses keys and listens.

Usage: play-by-ear.py SPEECH_LOG GAME_PID ORCA_PID [--hints]
The board is read from the accessibility tree (the pane "Montagne" and its
discs, named by their numbers and described by their row and place), so the
winning descent is computed, not known in advance. With --hints (the game
started with help on) it also asks for both hints during the winning descent
and a third time, listens for the best way when the lost message opens, goes
down the rings of the best way once back at the summit, turns help off and on,
presses F7 through the whole method (its rule with the bottom row's totals,
each row's totals, the best sum found, the way, the totals taken away), and
at Expert asks for hints and loses once more; what the hints, the best way and
the method must say is computed from the board too, and looked for in what
Orca says as numbers in order, whatever the language."""
import locale
import os
import re
import subprocess
import sys
import time

import pyatspi

log_path, game_pid, orca_pid = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
hints = sys.argv[4:] == ["--hints"]
QUIET = 1.5     # seconds without a new utterance that end a key's answer
LONGEST = 8.0   # the most one key's answer is waited for


def fail(message):
    print("play-by-ear: " + message, file=sys.stderr)
    sys.exit(1)


def alive(pid):
    try:
        os.kill(pid, 0)
        return True
    except OSError:
        return False


def lines():
    try:
        with open(log_path, encoding="utf-8") as log:
            return log.read().splitlines()
    except FileNotFoundError:
        return []


def wait_for(what, test, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = test()
        if found:
            return found
        time.sleep(0.2)
    fail(f"gave up after {seconds} s waiting for {what}")


said = 0  # log lines already printed
last_words = []  # what Orca said, key echoes left out, in the last answer


def listen(label, expect=None):
    """Prints what Orca says from now until it has been quiet a while and,
    when expect is given, has said it: a child waits for the outcome before
    closing the message, however busy the screen reader is (up to LONGEST).
    Returns whether expect was said."""
    global said, last_words
    start = last_change = time.monotonic()
    # expect may be a function: the outcome in the game's language, read off
    # the message window once it shows.
    wanted = None if callable(expect) else expect
    count = len(lines())
    while time.monotonic() - start < LONGEST:
        time.sleep(0.1)
        now = len(lines())
        if now != count:
            count, last_change = now, time.monotonic()
        if wanted is None and callable(expect):
            wanted = expect()
        if time.monotonic() - last_change >= QUIET and (
                expect is None or (wanted and any(wanted in line for line in lines()[said:]))):
            break
    new = lines()[said:]
    said += len(new)
    print(f"── {label}")
    interrupt = False
    last_words = []
    for line in new:
        stamp, _, text = line.strip().partition(" ")
        if text == "(interrupts)":
            interrupt = True
            continue
        # Orca's echo of a key it saw pressed ends with the voice it used.
        match = re.fullmatch(r"SPEECH OUTPUT: '(.*)'(?: (\{.*\}))?", text, re.S)
        if match and match.group(2):
            print(f"     key echo: {match.group(1).strip()}")
        elif match:
            # ⟂: this utterance cut off the one being spoken.
            mark = "⟂ " if interrupt else "  "
            print(f"   {mark}{match.group(1)}")
            last_words.append(match.group(1))
        else:
            print(f"     ({text})")
        interrupt = False
    if not last_words:
        print("     (nothing said)")
    if not alive(game_pid):
        fail("the game has stopped")
    return bool(wanted) and any(wanted in line for line in new)


def idle(seconds, label):
    """Prints what Orca says while no key is pressed: the blinking arrows
    must say nothing."""
    time.sleep(seconds)
    listen(label)


def key(name, label=None, expect=None):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
    return listen(label or name, expect)


# ---- the accessibility tree


def game_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and "glaveur" in (app.name or ""):
            return app
    return None


def walk(acc, depth=0):
    if acc is None or depth > 8:
        return
    yield acc
    for i in range(acc.childCount):
        yield from walk(acc.getChildAtIndex(i), depth + 1)


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def focused():
    for acc in walk(game_app()):
        if acc.getState().contains(pyatspi.STATE_FOCUSED):
            return acc
    return None


def board():
    """The discs of the board in play, {(row, place): number}, each number as
    the screen writes it."""
    for acc in walk(game_app()):
        if acc.getRole() == pyatspi.ROLE_LIST and showing(acc) and acc.childCount > 0:
            discs = {}
            for i in range(acc.childCount):
                disc = acc.getChildAtIndex(i)
                # "Rangée 1, place 2 sur 2", "Row 1, number 2 of 2": row, then place.
                where = re.match(r"\D*(\d+)\D+(\d+)", disc.description or "")
                if not where:
                    fail(f"a disc described as {disc.description!r}")
                discs[(int(where.group(1)), int(where.group(2)))] = disc.name
            return discs
    return None


def value(name):
    return float(name.replace(",", "."))


def written(number):
    """A sum as the game writes it: tenths after the language's decimal mark,
    none when they are 0."""
    number = round(number, 1)
    if number == int(number):
        return str(int(number))
    return f"{number:.1f}".replace(".", locale.localeconv()["decimal_point"])


def descents(discs):
    """Every descent as (sum, keys). The skier leaves the summit onto the
    first row and each step goes to the disc below-left (same place) or
    below-right (next place)."""
    rows = max(r for r, _ in discs)
    first = [p for r, p in discs if r == 1]
    out = []

    def go(row, place, total, keys):
        total += value(discs[(row, place)])
        if row == rows:
            out.append((round(total, 1), keys))
            return
        go(row + 1, place, total, keys + ["Left"])
        go(row + 1, place + 1, total, keys + ["Right"])

    if len(first) == 1:
        fail("a one-disc first row: the summit is not above the board")
    go(1, 1, 0.0, ["Left"])
    go(1, 2, 0.0, ["Right"])
    return sorted(out)


def message_text():
    """The text of the message window while it shows, in the game's language."""
    for acc in walk(game_app()):
        if acc.getRole() == pyatspi.ROLE_ALERT and showing(acc):
            for child in walk(acc):
                if child.getRole() == pyatspi.ROLE_LABEL and child.name:
                    return child.name
    return None


def places(keys):
    """The place reached on each row by a descent: the summit stands above
    place 1, a step to the left keeps the place, one to the right adds 1."""
    place, out = 1, []
    for name in keys:
        place += name == "Right"
        out.append(place)
    return out


def best_below(discs, row, place):
    """The best sum from this disc down to the bottom row, the disc included."""
    if (row, place) not in discs:
        return 0.0
    return value(discs[(row, place)]) + max(best_below(discs, row + 1, place),
                                            best_below(discs, row + 1, place + 1))


def in_order(text, words):
    """Whether text says these numbers in this order, each a whole number
    (not the 1 of 12, nor the 6 of 6,4)."""
    pattern = ".*".join(r"(?<!\d)(?<!\d[.,])" + re.escape(w) + r"(?![\d]|[.,]\d)"
                        for w in words)
    return re.search(pattern, text, re.S) is not None


def ask_hints(discs, row, place):
    """Presses F5 twice with the skier on this disc (row 0: the summit) and
    a third time; returns whether the first hint said both numbers below
    with their best sums, whether the second said the better one (or the sum
    both lead to), and whether the third press said that both are given."""
    left, right = discs[(row + 1, place)], discs[(row + 1, place + 1)]
    from_left = best_below(discs, row + 1, place)
    from_right = best_below(discs, row + 1, place + 1)
    first = [left, written(from_left), right, written(from_right)]
    second = [written(from_left)] if from_left == from_right else \
        [left if from_left > from_right else right]
    print(f"   (expected: first hint {' '.join(first)}, second {' '.join(second)})")
    key("F5", "F5 (first hint)")
    heard = [in_order(" ".join(last_words), first)]
    key("F5", "F5 (second hint)")
    heard.append(in_order(" ".join(last_words), second))
    second_words = " ".join(last_words)
    key("F5", "F5 (a third time: both hints are given)")
    heard.append(bool(last_words) and " ".join(last_words) != second_words)
    return heard


def together(keys, other):
    """How many rows two descents go down together from the top."""
    rows = 0
    for mine, theirs in zip(places(keys), places(other)):
        if mine != theirs:
            break
        rows += 1
    return rows


def best_ways(discs):
    ways = descents(discs)
    return [k for total, k in ways if total == ways[-1][0]]


def near_miss(discs, taken=()):
    """A losing descent, on from the steps already taken, that goes down a
    best way as long as any does: its best way parts from it as low as can
    be. None when every such descent wins."""
    best = best_ways(discs)
    losing = [k for total, k in descents(discs)
              if k not in best and k[:len(taken)] == list(taken)]
    if not losing:
        return None
    return max(losing, key=lambda k: max(together(k, b) for b in best))


def best_way_keys(discs, keys):
    """The keys of the best way shown after a lost descent, computed afresh
    from every descent: of those with the best sum, the one that follows the
    child's longest, then the one further left."""
    return min(best_ways(discs), key=lambda k: (-together(keys, k), places(k)))


def best_way_beside(discs, keys):
    """The best way shown after a lost descent: its numbers, its sum and the
    first row where it leaves the child's descent."""
    way = best_way_keys(discs, keys)
    numbers = [discs[(row, place)] for row, place in enumerate(places(way), 1)]
    return numbers, written(descents(discs)[-1][0]), together(keys, way) + 1


def descend(keys, what, hint_at=None, discs=None, done=0):
    """Plays a descent on from the steps already done, asking for the hints
    after step hint_at when given; returns whether its outcome was said, and
    the hints' answers."""
    print(f"\n## {what}: {' '.join(keys)}")
    hinted = []
    for step, name in enumerate(keys[:-1], 1):
        if step > done:
            key(name, f"{name} (step {step})")
        if step == hint_at:
            hinted = ask_hints(discs, step, places(keys)[step - 1])
    return key(keys[-1], f"{keys[-1]} (step {len(keys)})", message_text), hinted


def hint_place(discs, keys):
    """The first step of the descent after which the two discs below lead
    to different best sums, so that the second hint names one; else step 1."""
    for step, place in enumerate(places(keys)[:-1], 1):
        if best_below(discs, step + 1, place) != best_below(discs, step + 1, place + 1):
            return step
    return 1


def heard_best_way(discs, keys):
    """Whether the answer to a lost descent's last step said the best way
    beside it: its numbers in order, its sum and the row where they part."""
    numbers, total, parted = best_way_beside(discs, keys)
    between = "; " if any("," in n for n in numbers) else ", "
    print(f"   (expected best way: {between.join(numbers)}, sum {total}, parted at row {parted})")
    return in_order(" ".join(last_words), numbers + [total, str(parted)])


def help_at_expert():
    """With the skier one step down to the left at Expert: both hints, then
    a loss from there, every number with the language's decimal mark."""
    print("\n## help at Expert")
    discs = wait_for("the Expert board", board, 10)
    helped = dict(zip(["first hint at Expert", "second hint at Expert",
                       "third hint at Expert says why"], ask_hints(discs, 1, 1)))
    losing = near_miss(discs, ["Left"])
    if losing is None:
        print("   (no losing descent on from there)")
        return helped
    descend(losing, "a losing descent at Expert, on from step 1", done=1)
    helped["best way at Expert"] = heard_best_way(discs, losing)
    key("Return", "Return (closes the message)")
    return helped


def switch_help():
    """F6 twice, with F5 between; returns whether each F6 was answered with
    words, and whether F5 said nothing while help was off."""
    print("\n## help turned off and on")
    key("F6", "F6 (help off)")
    answered = bool(last_words)
    key("F5", "F5 (help off: no hint)")
    silent = not last_words
    key("F6", "F6 (help on)")
    return {"help off and on": answered and bool(last_words), "no hint with help off": silent}


def method_heard(discs, best):
    """F7 through the whole method with the skier at the summit; returns
    whether the rule was said with the bottom row's totals, whether the next
    row's totals were said, and whether the best sum was said found."""
    rows = max(r for r, _ in discs)

    def totals(row):
        return [written(best_below(discs, row, place)) for place in range(1, row + 2)]

    print("\n## the method, one press of F7 at a time")
    print(f"   (expected: row {rows} totals {' '.join(totals(rows))}, "
          f"row {rows - 1} totals {' '.join(totals(rows - 1))}, best sum {written(best)})")
    key("F7", "F7 (the rule and the bottom row's totals)")
    first = " ".join(last_words)
    # The rule comes first, in words: many more of them than the totals alone.
    rule = in_order(first, totals(rows)) and len(first.split()) >= len(totals(rows)) + 8
    key("F7", f"F7 (row {rows - 1})")
    row = in_order(" ".join(last_words), totals(rows - 1))
    for above in range(rows - 2, 0, -1):
        key("F7", f"F7 (row {above})")
    key("F7", "F7 (the best sum found)")
    found = in_order(" ".join(last_words), [written(best)])
    key("F7", "F7 (the way along the larger totals)")
    key("F7", "F7 (the totals taken away)")
    return {"method's rule and bottom row": rule, "method's next row": row,
            "method's best sum found": found}


def win_and_lose(discs, best, worst):
    """A winning descent, then a losing one; returns whether each outcome
    was said and, with help, what the hints and the best way said."""
    heard, helped = {}, {}
    hint_at = hint_place(discs, best[1]) if hints else None
    heard["won"], hinted = descend(best[1], "a winning descent", hint_at, discs)
    if hints:
        helped["first hint"], helped["second hint"], helped["third hint says why"] = hinted
    key("Return", "Return (closes the message)")

    if worst[0] == best[0]:
        print("\n## no losing descent on this board")
        return heard, helped
    # With help, a loss late in the descent shows which best way is chosen:
    # the one that stays with the child's longest.
    losing = near_miss(discs) if hints else worst[1]
    heard["lost"], _ = descend(losing, "a losing descent")
    if hints:
        helped["best way"] = heard_best_way(discs, losing)
    key("Return", "Return (closes the message)")
    if hints:
        helped["a retry along the rings"] = retry_along_rings(discs, losing)
    return heard, helped


def retry_along_rings(discs, losing):
    """After a lost descent with help on, the rings stay for the child to
    follow: goes down the best way beside it, back at the summit; returns
    whether every step said the number reached and the win was said."""
    way = best_way_keys(discs, losing)
    idle(1, "1 s: the skier back at the summit, the rings still shown")
    print(f"\n## a retry along the rings: {' '.join(way)}")
    heard = True
    for step, (name, place) in enumerate(zip(way[:-1], places(way)), 1):
        key(name, f"{name} (step {step}, on a ring)")
        heard = heard and in_order(" ".join(last_words), [discs[(step, place)]])
    won = key(way[-1], f"{way[-1]} (step {len(way)}, the last ring)", message_text)
    key("Return", "Return (closes the message)")
    return heard and won


def tell(what, found):
    print(f"## {what}: " + ", ".join(f"{name} {'yes' if yes else 'NO'}"
                                     for name, yes in found.items()))


def main():
    locale.setlocale(locale.LC_ALL, "")
    wait_for("Orca to speak its first words", lambda: len(lines()) > 0, 60)
    wait_for("the game on the accessibility bus", game_app, 30)
    # Qt's hidden client-leader window bears the same name: only the shown
    # one can be activated, and the search may list either first.
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Le glaveur$",
                    "windowactivate", "--sync"], check=True, timeout=20,
                   stderr=subprocess.DEVNULL)
    listen("the game starts")

    print("\n## deal")
    key("F2")
    discs = wait_for("the dealt board", board, 10)
    ways = descents(discs)
    best, worst = ways[-1], ways[0]
    print(f"   (board: {len(discs)} discs, best sum {best[0]:g}, lowest {worst[0]:g})")
    idle(8, "8 s without a key, the arrows blinking")

    heard, helped = win_and_lose(discs, best, worst)
    if hints:
        helped.update(switch_help())
        helped.update(method_heard(discs, best[0]))

    print("\n## where am I, then a restart")
    key(best[1][0], f"{best[1][0]} (step 1)")
    key("KP_Enter", "KP_Enter (Orca's where-am-I)")
    key("ctrl+r")

    print("\n## a level change")
    for _ in range(12):
        now = focused()
        if now is not None and now.getRole() == pyatspi.ROLE_COMBO_BOX:
            break
        key("Tab")
    else:
        fail("Tab never reached the level selector")
    key("Down", "Down (next level)")
    key("Down", "Down (Expert, numbers with a decimal comma)")
    key("shift+Tab", "shift+Tab (away from the selector)")
    key("Tab", "Tab (back: the selector says its level)")

    print("\n## the rules")
    key("F1")
    key("Return", "Return (closes the rules)")

    print("\n## a step with the focus on the selector, at Expert")
    key("Left", "Left (step 1)")
    if hints:
        helped.update(help_at_expert())

    subprocess.run(["xdotool", "key", "ctrl+q"], check=True)
    print()
    tell("outcomes heard", heard)
    if hints:
        tell("help heard", helped)
    return 0


sys.exit(main())
