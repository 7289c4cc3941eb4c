#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a whole game by keys with --read-aloud on a virtual screen, with a
# speech server of its own that logs what it is sent (no sound device
# needed), and prints each key with the text the game sent to speech after
# it: the deal, a winning descent, the message, a losing descent, the rules,
# reading turned off and on, the repeat key, Expert's decimal commas and a
# burst of steps; then the speech server is frozen and killed, and the game
# must go on answering.
# With the game's --hints it also asks for the first hint, the second and a
# third (which says why there is none) during the first descent, shows the best way
# sent with the lost message, and turns help off and on with F6 (F5 sending
# nothing between).
#
# Usage: tests/manual/read-aloud.sh [path to the game [its options]]
#        (default: build/bin/glaveur), e.g. build/bin/glaveur --hints
# In the caller's language: LANG=en_US.UTF-8 tests/manual/read-aloud.sh
# Needs speech-dispatcher, speech-dispatcher-audio-plugins, espeak-ng, xvfb,
# xdotool, openbox and x11-utils; not part of make test. Everything it starts lives in a
# temporary folder and is stopped at the end; the user's own speech settings
# are not read.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
game=$(realpath "${1:-build/bin/glaveur}")
[ $# -gt 0 ] && shift
hints=""
for option in "$@"; do
    case $option in --hints) hints=--hints ;; esac
done
packages="speech-dispatcher speech-dispatcher-audio-plugins espeak-ng xvfb xdotool openbox x11-utils"
[ -x "$game" ] || { echo "no game at $game: build it first (make build)" >&2; exit 1; }
missing=""
for tool in speech-dispatcher Xvfb xdotool openbox xprop; do
    command -v "$tool" >/dev/null 2>&1 || missing="$missing $tool"
done
if [ -n "$missing" ]; then
    echo "missing:$missing; install with: apt-get install $packages" >&2
    exit 1
fi

session=read-aloud
. "$here/private-session.sh"
mkdir -p "$tmp/log"

# libao's null driver swallows the sound a virtual machine has nowhere to send;
# LogLevel 5 writes every text the server is sent to its log.
echo "default_driver=null" >"$HOME/.libao"
cp -r /etc/speech-dispatcher "$tmp/speechd"
cat >>"$tmp/speechd/speechd.conf" <<CONF
AudioOutputMethod "libao"
DefaultModule espeak-ng
LogLevel 5
CONF
speech-dispatcher -s -t 0 -C "$tmp/speechd" -L "$tmp/log" >"$tmp/speechd.out" 2>&1 &
started $!
speechd=$!
tries=0
until [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ]; do
    tries=$((tries + 1))
    [ $tries -lt 150 ] || { echo "speech-dispatcher did not start" >&2; exit 1; }
    sleep 0.1
done
log="$tmp/log/speech-dispatcher.log"

start_display "${FIRST_DISPLAY:-90}"
start_window_manager

QT_QPA_PLATFORM=xcb "$game" --read-aloud "$@" >"$tmp/game.out" 2>&1 &
started $!
game_pid=$!
tries=0
until window=$(xdotool search --onlyvisible --name '^Le glaveur$' 2>/dev/null); do
    tries=$((tries + 1))
    [ $tries -lt 300 ] || { echo "the game window did not appear" >&2; cat "$tmp/game.out" >&2; exit 1; }
    sleep 0.1
done
# Keys go to the active window: a key pressed before the window manager
# hands it the keyboard would be lost.
window=$(echo "$window" | head -1)
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
tries=0
until [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; do
    tries=$((tries + 1))
    [ $tries -lt 100 ] || { echo "the game window never got the keyboard" >&2; exit 1; }
    sleep 0.1
done
# Ready once the game has picked its voice and pace; listing the voices
# takes the server a few seconds the first time.
tries=0
until grep -q 'SET SELF RATE' "$log" 2>/dev/null; do
    tries=$((tries + 1))
    [ $tries -lt 300 ] || { echo "the game never set up its voice" >&2; cat "$tmp/game.out" >&2; exit 1; }
    sleep 0.1
done
sed -n 's/.*DATA:|SET SELF \(SYNTHESIS_VOICE .*\|RATE .*\)/voice set-up: \1/p' "$log" | tail -2

# Seconds from pressing F1 to the rules window showing, then closes it. The
# rules window is the game's second window on the screen, whatever its title
# says in the language in play.
rules_answer() {
    start=$(date +%s.%N)
    xdotool key F1
    tries=0
    until [ "$(xdotool search --onlyvisible --classname '^glaveur$' 2>/dev/null | wc -l)" -ge 2 ]; do
        tries=$((tries + 1))
        [ $tries -lt 100 ] || { echo "    the rules window did not open within 10 s"; return; }
        sleep 0.1
    done
    echo "    the rules window opened $(awk "BEGIN { printf \"%.2f\", $(date +%s.%N) - $start }") s after F1"
    sleep 0.5
    xdotool key Return
    sleep 1
}

# The texts the server queued since line $1 of its log.
sent_since() {
    tail -n +"$(($1 + 1))" "$log" | sed -n 's/.*Queueing message |\(.*\)| with priority.*/    said: \1/p'
}

# Presses one key, waits for speech to be sent, prints the key and the texts.
key() {
    before=$(wc -l <"$log")
    xdotool key --clearmodifiers "$1"
    [ -z "${TRACE:-}" ] || echo "    [$(date +%T.%N | cut -c1-12)] pressed"
    sleep "${2:-1.5}"
    echo "$3 ($1)"
    sent_since "$before"
}

echo "== a winning descent"
key F2 1.5 "COMMENCER"
key Right 1.5 "step"
if [ -n "$hints" ]; then
    key F5 1.5 "first hint"
    key F5 1.5 "second hint"
    key F5 1.5 "a third time: both hints given"
fi
for k in Right Left Right Left Right; do key "$k" 1.5 "step"; done
key Return 3 "OK on the message; the same puzzle comes back"
echo "== a losing descent"
for k in Left Left Left Left Left; do key "$k" 1.5 "step"; done
key Left 1.5 "step${hints:+ (the last: the lost message, then the best way)}"
key Return 3 "OK on the message"
if [ -n "$hints" ]; then
    echo "== help off and on"
    key F6 1.5 "help off"
    key F5 1.5 "hint asked, help off"
    key F6 1.5 "help on"
fi
echo "== the rules, reading off and on, the repeat key"
key F1 2 "RÈGLES"
key Return 3 "OK on the rules"
key F3 1.5 "reading aloud"
key Left 1.5 "step, reading off"
key F3 1.5 "reading aloud"
key F4 1.5 "say it again"
key Control+r 1.5 "RECOMMENCER"
echo "== Expert, numbers with a decimal comma"
key shift+Tab 1 "to the level list"
key End 2 "Expert chosen"
key Right 1.5 "step"
echo "== a burst of four steps, 0.1 s apart"
before=$(wc -l <"$log")
xdotool key --delay 100 Right Left Right Left
sleep 2
echo "four steps"
sent_since "$before"
echo "   last text sent:"
sent_since "$before" | tail -1
key Control+r 1.5 "RECOMMENCER"

echo "== the speech server frozen (SIGSTOP): the game must not wait for it"
kill -STOP "$speechd"
key Left 1 "step"
rules_answer
echo "== the speech server killed: the game plays on in silence"
kill -9 "$speechd"
kill -CONT "$speechd" 2>/dev/null || true
key Right 1 "step"
key Left 1 "step"
rules_answer
kill -0 "$game_pid" 2>/dev/null && echo "    the game still runs" || echo "    the game is gone"
if [ -s "$tmp/game.out" ]; then
    echo "== the game printed:"
    cat "$tmp/game.out"
fi
