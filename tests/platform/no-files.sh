#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game to its first frame with each set of options that keeps
# nothing, in an empty home, working folder and runtime folder, and fails if
# any file or folder appears in them.
#
#     no-files.sh GAME
set -u
game=$(realpath "$1")
status=0
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

# run NAME OPTIONS...: one start, in folders of its own.
run() {
    name=$1
    shift
    place=$root/$name
    mkdir -p "$place/home" "$place/work" "$place/runtime"
    chmod 700 "$place/runtime"
    (cd "$place/work" && env -i PATH="$PATH" HOME="$place/home" XDG_RUNTIME_DIR="$place/runtime" \
        LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen GLAVEUR_QUIT_AFTER_FIRST_FRAME=1 \
        timeout 60 "$game" "$@" >/dev/null 2>&1)
    got=$?
    if [ "$got" -ne 0 ]; then
        echo "$name: the game ended with status $got" >&2
        status=1
    fi
    written=$(find "$place/home" "$place/work" "$place/runtime" -mindepth 1)
    if [ -n "$written" ]; then
        echo "$name: the game wrote:" >&2
        echo "$written" >&2
        status=1
    fi
}

run plain
run classroom --classroom
run level --level=confirmé
run classroom-level-code --classroom --level=expert --puzzle=CA7PNW4RK
# (--read-aloud is left out: the speech service it may start keeps its own files.)
run everything-else --hints --zoom=fit --lang=de --new-puzzles
exit "$status"
