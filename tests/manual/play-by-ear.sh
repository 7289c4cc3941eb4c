#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a whole game by keys alone with the real Orca screen reader listening,
# in the caller's language (LANG=en_US.UTF-8, de_DE.UTF-8 …; French when LANG
# is C, POSIX or unset, as the game does), on a virtual screen with no sound device, and prints what Orca
# says, each line under the key that preceded it: the deal, a winning
# descent, a losing one, the message, a restart, a level change, the rules.
# After the last step of a descent it waits for the outcome to be said (up
# to 8 s), as a child would before closing the message, and it ends with
# whether each outcome was heard.
# With the game's --hints it also presses F5 three times during the winning
# descent (the first hint, the second, then why there is no third), loses a
# descent late and listens for the best way as the lost message opens, goes
# down the best way's rings once back at the summit, turns help off and on
# with F6 (F5 saying nothing between), presses F7 through the whole method
# (the rule with the bottom row's totals, each row, the best sum found, the
# way, the totals taken away), and does the hints and a loss again at
# Expert; it ends with whether the hints, the best way, the retry along the
# rings, the help switched and the method's rule, next row and best sum were
# heard, the numbers they must say computed from the board.
#
# Usage: tests/manual/play-by-ear.sh [path to the game [its options]]
#        (default: build/bin/glaveur), e.g. build/bin/glaveur --zoom=200
#        or build/bin/glaveur --hints
# Needs the Debian packages listed in $packages below; not part of make test.
# Everything it starts (X server, window manager, session bus, accessibility
# bus, speech server, Orca, the game) lives in a temporary folder and is
# stopped at the end; the user's own Orca and speech settings are not read.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
game=$(realpath "${1:-build/bin/glaveur}")
[ $# -gt 0 ] && shift
hints=""
for option in "$@"; do
    case $option in --hints) hints=--hints ;; esac
done
packages="orca speech-dispatcher speech-dispatcher-audio-plugins espeak-ng xvfb xdotool openbox x11-utils at-spi2-core python3-pyatspi dbus locales"

[ -x "$game" ] || { echo "no game at $game: build it first (make build)" >&2; exit 1; }
missing=""
for tool in orca speech-dispatcher Xvfb xdotool openbox xprop dbus-daemon localedef \
    /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
    command -v "$tool" >/dev/null 2>&1 || [ -x "$tool" ] || missing="$missing $tool"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing="$missing pyatspi"
[ -n "$(find /usr/lib -name spd_libao.so 2>/dev/null | head -1)" ] || missing="$missing speech-dispatcher-audio-plugins"
[ -d /usr/share/i18n/locales ] || missing="$missing locale-sources"
if [ -n "$missing" ]; then
    echo "missing:$missing" >&2
    echo "install with: apt-get install $packages" >&2
    exit 1
fi

session=play-by-ear
. "$here/private-session.sh"

# The speech server's default audio output waits forever for a sound device
# that a virtual machine does not have; libao's null driver swallows the sound.
echo "default_driver=null" >"$HOME/.libao"
cp -r /etc/speech-dispatcher "$tmp/speechd"
cat >>"$tmp/speechd/speechd.conf" <<CONF
AudioOutputMethod "libao"
DefaultModule espeak-ng
DefaultLanguage "$language"
CONF

# Orca's settings in its own file format: the defaults of a fresh set-up, with the echo of arrow keys turned on so that the transcript shows
# which key presses reach Orca at all.
mkdir -p "$tmp/orca"
cat >"$tmp/orca/user-settings.conf" <<'CONF'
{
    "general": {
        "enableSpeech": true,
        "enableKeyEcho": true,
        "enablePrintableKeys": true,
        "enableModifierKeys": true,
        "enableFunctionKeys": true,
        "enableActionKeys": true,
        "enableNavigationKeys": true,
        "speakDescription": true,
        "keyboardLayout": 1,
        "speechServerFactory": "speechdispatcherfactory",
        "speechServerInfo": null,
        "activeProfile": ["Default", "default"],
        "startingProfile": ["Default", "default"]
    },
    "profiles": {"default": {"profile": ["Default", "default"]}},
    "pronunciations": {},
    "keybindings": {}
}
CONF

start_display "${FIRST_DISPLAY:-80}"

dbus-daemon --session --fork --print-address=3 --print-pid=4 \
    3>"$tmp/bus-address" 4>"$tmp/bus-pid"
started "$(cat "$tmp/bus-pid")"
DBUS_SESSION_BUS_ADDRESS=$(cat "$tmp/bus-address")
export DBUS_SESSION_BUS_ADDRESS
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$tmp/at-spi.log" 2>&1 &
started $!
start_window_manager
speech-dispatcher -s -t 0 -C "$tmp/speechd" -L "$tmp" >"$tmp/speechd.out" 2>&1 &
started $!
sleep 1

export GTK_MODULES=gail:atk-bridge NO_AT_BRIDGE=0
/usr/bin/python3 "$here/orca-speech-log.py" "$tmp/speech.log" -u "$tmp/orca" \
    >"$tmp/orca.out" 2>&1 &
started $!
orca_pid=$!

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$game" "$@" >"$tmp/game.out" 2>&1 &
started $!

status=0
timeout 300 /usr/bin/python3 "$here/play-by-ear.py" "$tmp/speech.log" "$!" "$orca_pid" $hints ||
    status=$?
if [ $status -ne 0 ]; then
    echo "--- the game said:" >&2; tail -20 "$tmp/game.out" >&2
    echo "--- Orca said:" >&2; tail -20 "$tmp/orca.out" >&2
    echo "--- speech server:" >&2; tail -5 "$tmp/speechd.out" >&2
fi
exit $status
