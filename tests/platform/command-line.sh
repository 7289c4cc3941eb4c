#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the game binary with its options and without a display, and checks
# what it prints and the status it ends with.
#
#     command-line.sh GAME VERSION
set -u
game=$1
version=$2
status=0
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# expect STATUS STREAM PATTERN -- COMMAND...: the status, and one line on
# STREAM (out or err) matching PATTERN, the other stream empty.
expect() {
    want=$1 stream=$2 pattern=$3
    shift 4
    timeout 10 "$@" >"$out" 2>"$err"
    got=$?
    if [ "$stream" = out ]; then said=$out quiet=$err; else said=$err quiet=$out; fi
    if [ "$got" -ne "$want" ]; then
        echo "$*: exit status $got, expected $want" >&2
        status=1
    fi
    if ! grep -q -- "$pattern" "$said" || [ -s "$quiet" ]; then
        echo "$*: expected '$pattern' on std$stream alone; stdout:" >&2
        cat "$out" >&2
        echo "stderr:" >&2
        cat "$err" >&2
        status=1
    fi
    if [ "$stream" = err ] && [ "$(wc -l <"$err")" -ne 1 ]; then
        echo "$*: the error takes $(wc -l <"$err") lines, not one" >&2
        status=1
    fi
}

nodisplay="env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR=/nonexistent"
expect 0 out "^glaveur $version\$" -- "$game" --version
expect 0 out "--version" -- "$game" --help
expect 2 err "bogus" -- "$game" --bogus
expect 2 err "surplus" -- "$game" surplus
# Regression: without a display Qt aborted with a core dump (status 134).
expect 1 err "xvfb-run" -- $nodisplay "$game"
expect 1 err "desktop session" -- $nodisplay "$game" -platform xcb
# Regression: a display named but not there made Qt abort with a core dump.
expect 1 err "xvfb-run -a glaveur" -- $nodisplay DISPLAY=:4097 "$game"

# Every zoom --zoom takes gets past the command line, to the missing display.
for zoom in 100 125 150 175 200 250 300 400 fit 150% 400%; do
    expect 1 err "xvfb-run" -- $nodisplay "$game" --zoom="$zoom"
done
expect 1 err "xvfb-run" -- $nodisplay "$game" --zoom 250
# Any other is a mistake, said before the display is looked for.
zooms="the zooms are 100, 125, 150, 175, 200, 250, 300, 400 and fit"
for zoom in abc 0 10000 110 "" -50 fit% 150%%; do
    expect 2 err "no zoom '$zoom'; $zooms\$" -- $nodisplay "$game" --zoom="$zoom"
done
expect 2 err "no zoom '-50'" -- $nodisplay "$game" --zoom -50
expect 2 err "zoom" -- $nodisplay "$game" --zoom
expect 0 out "--zoom=ZOOM" -- "$game" --help

# Fresh puzzles and every puzzle's code get past the command line too.
expect 1 err "xvfb-run" -- $nodisplay "$game" --new-puzzles
for code in C4K3M9QX c4k3m9qx D2222222 E6V2NYT5; do
    expect 1 err "xvfb-run" -- $nodisplay "$game" --puzzle="$code"
done
expect 1 err "xvfb-run" -- $nodisplay "$game" --puzzle C4K3M9QX
# Anything else is a mistake, said before the display is looked for.
codes="a puzzle's code is D, C or E (its level) then 7 letters and digits, none of them 0, 1, I, L or O"
for code in "" X C4K3M9Q0 C4K3MOQX C4K3M1QX C4K3MIQX C4K3MLQX C4K3M9QXA A4K3M9QX D6V2NYT6; do
    expect 2 err "no puzzle '$code'; $codes\$" -- $nodisplay "$game" --puzzle="$code"
done
expect 2 err "puzzle" -- $nodisplay "$game" --puzzle
expect 0 out "--new-puzzles" -- "$game" --help
expect 0 out "--puzzle=CODE" -- "$game" --help
exit "$status"
