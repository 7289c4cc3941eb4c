#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of who plays and of a child's progress, with a fortnight of
# descents kept through the game's own store, on a virtual 1920 x 1080
# screen with openbox: French and English, at 100 % and --zoom=fit.
#
#     progress-shots.sh BUILD_DIR OUT_DIR [DISPLAY_NUMBER]
# Needs xvfb, openbox, xdotool and imagemagick.
set -eu
build=$1
out=$2
number=${3:-63}
export DISPLAY=":$number"
data=$(mktemp -d)
trap 'kill $wm $screen 2>/dev/null; rm -rf "$data"' EXIT
Xvfb "$DISPLAY" -screen 0 1920x1080x24 >/dev/null 2>&1 &
screen=$!
sleep 1
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
XDG_DATA_HOME="$data" "$build/bench/glaveur_progress_fill" "$data/glaveur/progress.sqlite" 300
mkdir -p "$out"

shot() { # name, then the game's options
    name=$1
    shift
    XDG_DATA_HOME="$data" "$build/bin/glaveur" "$@" >/dev/null 2>&1 &
    game=$!
    sleep 3
    "$keys"
    sleep 1
    import -window root "$out/$name.png"
    kill "$game"
    wait "$game" 2>/dev/null || true
}

keys=true
for lang in fr en; do
    for zoom in 100 fit; do
        shot "picker-$lang-$zoom" --remember --lang="$lang" --zoom="$zoom"
    done
done
keys=progress_key
progress_key() { xdotool key F8; }
for lang in fr en; do
    for zoom in 100 fit; do
        shot "progress-$lang-$zoom" --remember --player=Léa --lang="$lang" --zoom="$zoom"
    done
done
ls "$out"
