#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the game by keys while Orca listens, and prints what Orca says after
each key. Started by play-by-ear.sh, which sets up the display, the buses,
the speech server, Orca and the game; this only presses keys and listens.

Usage: play-by-ear.py SPEECH_LOG GAME_PID ORCA_PID
The board is read from the accessibility tree (the pane "Montagne" and its
discs, named by their numbers and described by their row and place), so the
winning descent is computed, not known in advance."""
import os
import re
import subprocess
import sys
import time

import pyatspi

log_path, game_pid, orca_pid = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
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


def listen(label, expect=None):
    """Prints what Orca says from now until it has been quiet a while and,
    when expect is given, has said it: a child waits for the outcome before
    closing the message, however busy the screen reader is (up to LONGEST).
    Returns whether expect was said."""
    global said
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
    spoken = 0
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
            spoken += 1
        else:
            print(f"     ({text})")
        interrupt = False
    if spoken == 0:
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
    """The discs of the board in play: {(row, place): value}."""
    for acc in walk(game_app()):
        if acc.getRole() == pyatspi.ROLE_LIST and showing(acc) and acc.childCount > 0:
            discs = {}
            for i in range(acc.childCount):
                disc = acc.getChildAtIndex(i)
                # "Rangée 1, place 2 sur 2", "Row 1, number 2 of 2": row, then place.
                where = re.match(r"\D*(\d+)\D+(\d+)", disc.description or "")
                if not where:
                    fail(f"a disc described as {disc.description!r}")
                discs[(int(where.group(1)), int(where.group(2)))] = \
                    float(disc.name.replace(",", "."))
            return discs
    return None


def descents(discs):
    """Every descent as (sum, keys). The skier leaves the summit onto the
    first row and each step goes to the disc below-left (same place) or
    below-right (next place)."""
    rows = max(r for r, _ in discs)
    first = [p for r, p in discs if r == 1]
    out = []

    def go(row, place, total, keys):
        total += discs[(row, place)]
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


def descend(keys, what):
    """Plays a descent; returns whether its outcome was said."""
    print(f"\n## {what}: {' '.join(keys)}")
    for step, name in enumerate(keys[:-1], 1):
        key(name, f"{name} (step {step})")
    return key(keys[-1], f"{keys[-1]} (step {len(keys)})", message_text)


def main():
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

    heard = {}
    heard["won"] = descend(best[1], "a winning descent")
    key("Return", "Return (closes the message)")

    if worst[0] == best[0]:
        print("\n## no losing descent on this board")
    else:
        heard["lost"] = descend(worst[1], "a losing descent")
        key("Return", "Return (closes the message)")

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

    subprocess.run(["xdotool", "key", "ctrl+q"], check=True)
    print("\n## outcomes heard: " +
          ", ".join(f"{what} {'yes' if yes else 'NO'}" for what, yes in heard.items()))
    return 0


sys.exit(main())
