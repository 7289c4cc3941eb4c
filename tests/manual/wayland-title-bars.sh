#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the game under weston, at scale 1 and 2, inside a virtual X screen
# (weston's X11 backend, so that xdotool can click and type): opens the rules
# window and clicks its minimise and then its maximise button, which must
# both be undone at once, then plays a descent to the message window, whose
# title must read in full (look at the screenshot). Screenshots go to OUT
# (default /tmp/glaveur-wayland): scaleS-rules.png,
# scaleS-rules-after-minimise.png, scaleS-rules-after-maximise.png and
# scaleS-message.png.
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

# The area where two screenshots differ below weston's panel and the game's
# title bar (which greys when a dialog opens), as W H X Y.
changed() {
    convert "$out/$1.png" "$out/$2.png" -compose difference -composite \
        -crop "+0+$(((32 + 31) * scale))" +repage -threshold 2% -trim \
        -format '%w %h %X %Y' info: | tr -d '+'
}

# How many pixels differ between two screenshots.
differing() {
    compare -metric AE -fuzz 2% "$out/$1.png" "$out/$2.png" null: 2>&1 | cut -d' ' -f1
}

# Clicks a button of Qt's own title bar on the window that differs between
# two screenshots: its right edge less the button's offset, 15 pixels above
# the top of the window's contents. That top is found in a thin strip between
# the close button and the right border, where the title bar, as grey as the
# desktop behind it, shows no difference and the contents do.
click_title_button() { # before after offset
    set -- $(changed "$1" "$2") "$1" "$2" "$3"
    right=$(($3 + $1))
    below=$(((32 + 31) * scale))
    contents=$(convert "$out/$5.png" "$out/$6.png" -compose difference -composite \
        -crop "$((3 * scale))x$((900 * scale))+$((right - 7 * scale))+$below" +repage \
        -threshold 2% -trim -format '%Y' info: | tr -d '+')
    xdotool mousemove $((right - $7 * scale)) $((below + contents - 15 * scale))
    sleep 0.3
    xdotool click 1
}

# The window is back, as it was: the screen differs from the one without it
# in the same place.
expect_back() { # without with now what
    if [ "$(changed "$1" "$3")" != "$(changed "$1" "$2")" ]; then
        echo "scale $scale: $4 did not come back as it was (see $out/$3.png)" >&2
        status=1
    fi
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
    sleep 3
    env -u DISPLAY WAYLAND_DISPLAY="glaveur-$scale" QT_QPA_PLATFORM=wayland "$game" \
        >"$out/game-$scale.log" 2>&1 &
    pids="$pids $!"
    sleep 3
    xdotool mousemove $((200 * scale)) $((600 * scale)) click 1
    sleep 0.5
    shot "scale$scale-game"

    xdotool key F1
    sleep 1.5
    shot "scale$scale-rules"
    click_title_button "scale$scale-game" "scale$scale-rules" 63
    sleep 1.5
    shot "scale$scale-rules-after-minimise"
    # The rules window covers some 200,000 pixels at scale 1; what else
    # changes on the game window (a hovered button) far fewer.
    if [ "$(differing "scale$scale-game" "scale$scale-rules-after-minimise")" -gt $((100000 * scale * scale)) ]; then
        # A window mapped anew may land elsewhere: compare with that one.
        click_title_button "scale$scale-game" "scale$scale-rules-after-minimise" 40
        sleep 1.5
        shot "scale$scale-rules-after-maximise"
        expect_back "scale$scale-game" "scale$scale-rules-after-minimise" \
            "scale$scale-rules-after-maximise" "the maximised rules window"
    else
        echo "scale $scale: the minimised rules window did not come back" >&2
        status=1
        # Weston gives it back when the game window is clicked.
        xdotool mousemove $((200 * scale)) $((600 * scale)) click 1
        sleep 1.5
    fi
    xdotool key Return
    sleep 1.5
    shot "scale$scale-before-message"

    # A descent of six steps to the left ends on the message window.
    xdotool key F2
    sleep 0.5
    for step in 1 2 3 4 5 6; do
        xdotool key Left
        sleep 0.3
    done
    sleep 1.5
    shot "scale$scale-message"
    xdotool key Return
    sleep 1
    xdotool key ctrl+q
    sleep 1
done
echo "screenshots in $out"
exit "$status"
