#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the game under weston, at scale 1 and 2, inside a virtual X screen
# (weston's X11 backend, so that xdotool can click and type), and clicks the
# minimise and maximise buttons of Qt's own title bar on each window in turn:
# the game window, the rules window, then the message window at the end of a
# descent. After every click the window clicked must be back as it was, and
# the game window must still be on the screen, maximized as at start, and
# deal a new puzzle on F2. Each window is found by a colour only it shows:
# the dialogs by their blue, the game window by the focus ring its board
# draws along the window's edges once a deal gives it the focus.
# Screenshots go to OUT (default /tmp/glaveur-wayland); look at
# scaleS-message.png for the message window's title, which must read in full.
#
# Usage: tests/manual/wayland-title-bars.sh [path to the game] [OUT]
# Needs: weston, qt6-wayland, xvfb, xdotool, imagemagick (Debian packages).
# Not part of make test: it needs a compositor and a virtual X server.
set -eu

game=$(realpath "${1:-build/bin/glaveur}")
out=${2:-/tmp/glaveur-wayland}
mkdir -p "$out"
for tool in weston Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null || {
        echo "missing $tool: apt-get install weston qt6-wayland xvfb xdotool imagemagick" >&2
        exit 1
    }
done

status=0
runtime=$(mktemp -d)
chmod 700 "$runtime"
pids=""
cleanup() {
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$runtime"
}
trap cleanup EXIT

# The pointer, drawn by weston, is kept out of the way of the windows.
shot() {
    xdotool mousemove 2 $((890 * scale))
    sleep 0.3
    import -window root "$out/$1.png"
}

# The colours only one window shows: the dialogs' blue, and the focus ring
# of the board, which runs along the game window's edges.
dialog_blue="rgb(210,218,238)"
board_ring="rgb(0,0,160)"

# How many pixels of a screenshot have exactly that colour.
pixels_of() { # shot colour
    convert "$out/$1.png" -alpha off -fill black +opaque "$2" -fill white -opaque "$2" \
        -format '%[fx:round(mean*w*h)]' info: | awk '{ printf "%d\n", $1 }'
}

# Where a colour is on a screenshot, as W H X Y of the box around it; empty
# when it is nowhere.
box_of() { # shot colour
    [ "$(pixels_of "$1" "$2")" -gt 0 ] || return 0
    convert "$out/$1.png" -alpha off -fill black +opaque "$2" -fill white -opaque "$2" \
        -trim -format '%w %h %X %Y' info: | tr -d '+'
}

# How many pixels differ between two screenshots.
differing() {
    compare -metric AE -fuzz 2% "$out/$1.png" "$out/$2.png" null: 2>&1 |
        awk '{ printf "%d\n", $1 }'
}

checks=0
fail() {
    echo "scale $scale: $1" >&2
    status=1
}

# Clicks a button of Qt's own title bar above a window's contents, found as
# W H X Y: the button's centre lies offset pixels left of the contents'
# right edge and 15 above their top.
click_title_button() { # W H X Y offset
    xdotool mousemove $(($3 + $1 - $5 * scale)) $(($4 - 15 * scale))
    sleep 0.3
    xdotool click 1
    sleep 1.5
}

# The game window is on the screen as at start and plays: F2 deals a new
# puzzle, whose numbers change the screen, and the board, which a deal
# focuses, draws its ring along the same edges as at start.
expect_game() { # name what
    checks=$((checks + 1))
    shot "$1-before-f2"
    xdotool key F2
    sleep 1
    shot "$1"
    board=$(box_of "$1" "$board_ring")
    if [ -z "$board" ]; then
        fail "$2: the game window is not on the screen, or has not the keyboard (see $out/$1.png)"
    elif [ "$board" != "$game_box" ]; then
        fail "$2: the game window is at $board, not $game_box as at start (see $out/$1.png)"
    elif [ "$(differing "$1-before-f2" "$1")" -lt $((1000 * scale * scale)) ]; then
        fail "$2: F2 dealt no new puzzle (see $out/$1.png)"
    fi
}

# A dialog is on the screen, the same size as before, wherever it landed:
# a window mapped anew may land elsewhere.
expect_dialog() { # name box-before what
    checks=$((checks + 1))
    shot "$1"
    now=$(box_of "$1" "$dialog_blue")
    if [ -z "$now" ]; then
        fail "$3: the window did not come back (see $out/$1.png)"
    elif [ "${now% * *}" != "$(echo "$2" | cut -d' ' -f1,2)" ]; then
        fail "$3: the window is $now, not as large as before ($2) (see $out/$1.png)"
    fi
}

# Clicks a dialog's minimise, then its maximise, each of which must be undone.
click_dialog_buttons() { # name what
    shot "$1"
    dialog=$(box_of "$1" "$dialog_blue")
    if [ -z "$dialog" ]; then
        fail "the $2 window did not open (see $out/$1.png)"
        return
    fi
    click_title_button $dialog 61
    expect_dialog "$1-after-minimise" "$dialog" "the minimised $2 window"
    dialog=$(box_of "$1-after-minimise" "$dialog_blue")
    [ -n "$dialog" ] || return 0
    click_title_button $dialog 38
    expect_dialog "$1-after-maximise" "$dialog" "the maximised $2 window"
}

# Whether weston's panel is drawn: its clock, light on dark, at the right end
# of the top strip. A window maximized before the panel is up lies under it.
panel_up() {
    import -window root "$out/probe.png"
    light=$(convert "$out/probe.png" \
        -crop "$((180 * scale))x$((32 * scale))+$((1100 * scale))+0" +repage \
        -colorspace gray -threshold 78% -format '%[fx:round(mean*w*h)]' info: |
        awk '{ printf "%d\n", $1 }')
    [ "$light" -gt 0 ]
}

display=97
for scale in 1 2; do
    width=$((1280 * scale))
    height=$((900 * scale))
    display=$((display + 1))
    Xvfb ":$display" -screen 0 "${width}x${height}x24" >/dev/null 2>&1 &
    pids="$pids $!"
    sleep 1
    export DISPLAY=":$display" XDG_RUNTIME_DIR="$runtime"
    # weston takes the output size in logical pixels.
    weston --backend=x11-backend.so --use-pixman --idle-time=0 --socket="glaveur-$scale" \
        --width=1280 --height=900 --scale="$scale" >"$out/weston-$scale.log" 2>&1 &
    pids="$pids $!"
    # A loaded machine starts weston's shell late: wait for it, then the game.
    tries=0
    until panel_up || [ $tries -ge 60 ]; do
        tries=$((tries + 1))
        sleep 0.5
    done
    env -u DISPLAY WAYLAND_DISPLAY="glaveur-$scale" QT_QPA_PLATFORM=wayland "$game" \
        >"$out/game-$scale.log" 2>&1 &
    pids="$pids $!"
    sleep 3
    failed_before=$status
    status=0
    # A click on the game window gives it the keyboard; the first deal
    # gives the board the focus, and its ring shows where the window is.
    # Tried again while the game is still starting.
    tries=0
    game_box=""
    while [ -z "$game_box" ] && [ $tries -lt 10 ]; do
        tries=$((tries + 1))
        xdotool mousemove $((200 * scale)) $((700 * scale)) click 1
        sleep 0.5
        xdotool key F2
        sleep 1
        shot "scale$scale-game"
        game_box=$(box_of "scale$scale-game" "$board_ring")
    done
    set -- $game_box
    # Maximized below the panel, with the title bar between the two.
    if [ -z "$game_box" ] || [ "$1" -lt $((1200 * scale)) ] || [ "$4" -lt $((60 * scale)) ]; then
        fail "the game window is not shown maximized with the keyboard (see $out/scale$scale-game.png)"
    else
        click_title_button $game_box 61
        expect_game "scale$scale-game-after-minimise" "after the game window's minimise"
        click_title_button $game_box 38
        expect_game "scale$scale-game-after-maximise" "after the game window's maximise"

        xdotool key F1
        sleep 1.5
        click_dialog_buttons "scale$scale-rules" rules
        xdotool key Return
        sleep 1.5
        expect_game "scale$scale-after-rules" "after the rules window's buttons"

        # A descent of six steps to the left ends on the message window.
        for step in 1 2 3 4 5 6; do
            xdotool key Left
            sleep 0.3
        done
        sleep 1.5
        click_dialog_buttons "scale$scale-message" message
        xdotool key Return
        sleep 1.5
        expect_game "scale$scale-after-message" "after the message window's buttons"
    fi
    [ $status -eq 0 ] && echo "scale $scale: passed, $checks checks"
    status=$((status | failed_before))
    checks=0
    xdotool key ctrl+q
    sleep 1
done
echo "screenshots in $out"
[ $status -eq 0 ] && echo "passed" || echo "FAILED"
exit "$status"
