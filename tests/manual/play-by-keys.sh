#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the first puzzle to a win with key presses alone on a virtual screen,
# with an accessibility bus up, and prints what a screen reader finds before
# the first key, in the middle of the descent and on the message.
#
# Usage: tests/manual/play-by-keys.sh [path to the game]   (default: build/bin/glaveur)
# Needs: xvfb, xdotool, at-spi2-core, python3-pyatspi (Debian packages).
# Not part of make test: it needs a virtual X server and a session bus.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
game=$(realpath "${1:-build/bin/glaveur}")

if [ -z "${GLAVEUR_INSIDE:-}" ]; then
    for tool in xvfb-run xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher; do
        command -v "$tool" >/dev/null || [ -x "$tool" ] || {
            echo "missing $tool: apt-get install xvfb xdotool at-spi2-core python3-pyatspi" >&2
            exit 1
        }
    done
    export GLAVEUR_INSIDE=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    exec dbus-run-session -- sh -c "/usr/libexec/at-spi-bus-launcher --launch-immediately &
        sleep 1; xvfb-run -a -s '-screen 0 1280x1024x24' '$0' '$game'" 2>/dev/null
fi

"$game" &
sleep 3
# What a window manager does for a new window: give it the keyboard.
xdotool search --name '^Le glaveur$' windowfocus --sync
sleep 0.5
walk() {
    echo "== $1"
    /usr/bin/python3 "$here/atspi-walk.py" glaveur | grep -v 'list item'
}
walk "before any key"
# F2 deals the first puzzle of the run; its best descent is right, right,
# left, right, left, right.
xdotool key F2
for key in Right Right Left; do xdotool key "$key"; sleep 0.2; done
walk "after F2, Right, Right, Left"
for key in Right Left Right; do xdotool key "$key"; sleep 0.2; done
sleep 0.5
walk "after the sixth step"
xdotool key Return ctrl+q
wait
