#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# What only an option needs is loaded only with that option: the game comes
# to its first frame without Qt SQL and Qt's text-to-speech, reading aloud
# loads its plugin (and the latter with it), and a game whose plugins are
# missing says so and plays on.
#
#     plugins.sh GAME
set -u
game=$(realpath "$1")
status=0
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/runtime" "$root/data/glaveur" "$root/alone"
chmod 700 "$root/runtime"

# loaded GAME OPTIONS...: the libraries the game loads up to its first frame.
loaded() {
    program=$1
    shift
    env XDG_RUNTIME_DIR="$root/runtime" XDG_DATA_HOME="$root/data" LANG=C.UTF-8 \
        QT_QPA_PLATFORM=offscreen GLAVEUR_QUIT_AFTER_FIRST_FRAME=1 LD_DEBUG=files \
        timeout 60 "$program" "$@" 2>&1 >/dev/null | sed -n 's/.*file=\([^ ]*\) .*/\1/p' | sort -u
}

# check WHAT PATTERN present|absent LIBRARIES
check() {
    if printf '%s\n' "$4" | grep -q -- "$2"; then found=present; else found=absent; fi
    if [ "$found" != "$3" ]; then
        echo "$1: $2 is $found" >&2
        status=1
    fi
}

plain=$(loaded "$game")
check "no option" libQt6Sql absent "$plain"
check "no option" libQt6TextToSpeech absent "$plain"
check "no option" libglaveur- absent "$plain"

aloud=$(loaded "$game" --read-aloud)
check "--read-aloud" libglaveur-speech.so present "$aloud"
check "--read-aloud" libQt6TextToSpeech present "$aloud"
check "--read-aloud" libQt6Sql absent "$aloud"

# The game copied alone, away from its plugins, to a file it would read.
cp "$game" "$root/alone/glaveur"
printf 'not a database\n' >"$root/data/glaveur/progress.sqlite"
said=$(env XDG_DATA_HOME="$root/data" LANG=C.UTF-8 "$root/alone/glaveur" --lang=en --progress 2>&1)
got=$?
[ "$got" -eq 1 ] || { echo "without its plugin, --progress ended with $got" >&2; status=1; }
printf '%s\n' "$said" | grep -q "the progress plugin cannot be loaded" ||
    { echo "without its plugin, --progress said: $said" >&2; status=1; }
exit $status
