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
# The answers are in the desktop's language: French under C, English here.
english="env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8"
french="env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8"
expect 0 out "^glaveur $version\$" -- "$game" --version
expect 0 out "--version" -- "$game" --help
expect 2 err "^glaveur: '--bogus': unknown option (try 'glaveur --help')\$" -- $english "$game" --bogus
expect 2 err "^glaveur : « --bogus » : option inconnue (essayez « glaveur --help »)\$" -- $french "$game" --bogus
expect 2 err "'surplus': not an option" -- $english "$game" surplus
expect 2 err "« surplus » : ce n'est pas une option" -- $french "$game" surplus
# Regression: without a display Qt aborted with a core dump (status 134).
expect 1 err "xvfb-run" -- $nodisplay "$game"
expect 1 err "desktop session" -- $english $nodisplay "$game" -platform xcb
expect 1 err "session de bureau" -- $french $nodisplay "$game" -platform xcb
# Regression: a display named but not there made Qt abort with a core dump.
expect 1 err "xvfb-run -a glaveur" -- $nodisplay DISPLAY=:4097 "$game"
expect 1 err "^glaveur: no display" -- $english $nodisplay DISPLAY=:4097 "$game"
expect 1 err "^glaveur : pas d'écran" -- $french $nodisplay DISPLAY=:4097 "$game" --lang=fr

# Every zoom --zoom takes gets past the command line, to the missing display.
for zoom in 100 125 150 175 200 250 300 400 fit 150% 400%; do
    expect 1 err "xvfb-run" -- $nodisplay "$game" --zoom="$zoom"
done
expect 1 err "xvfb-run" -- $nodisplay "$game" --zoom 250
# Any other is a mistake, said before the display is looked for.
zooms="the zooms are 100, 125, 150, 175, 200, 250, 300, 400 and fit"
for zoom in abc 0 10000 110 "" -50 fit% 150%%; do
    expect 2 err "'--zoom=$zoom': unknown zoom; $zooms (try" -- $english $nodisplay "$game" --zoom="$zoom"
done
expect 2 err "« --zoom=110 » : zoom inconnu ; les zooms sont 100" -- $french $nodisplay "$game" --zoom=110
expect 2 err "'--zoom -50'" -- $english $nodisplay "$game" --zoom -50
expect 2 err "zoom" -- $nodisplay "$game" --zoom
expect 0 out "--zoom=ZOOM" -- "$game" --help

# Fresh puzzles and every puzzle's code get past the command line too.
expect 1 err "xvfb-run" -- $nodisplay "$game" --new-puzzles
for code in CA7PNW4RK ca7pnw4rk D1111111F ENHT3WMTW "CA7 PNW 4RK" "ca7-pnw-4rk"; do
    expect 1 err "xvfb-run" -- $nodisplay "$game" --puzzle="$code"
done
expect 1 err "xvfb-run" -- $nodisplay "$game" --puzzle CA7PNW4RK
# Anything else is a mistake, said before the display is looked for: a code
# copied with a mistake is told apart from what is no code at all.
codes="a code is D, C or E (its level) then 8 digits and letters from 123456789ACDEFHKMNPRTUWXY"
for code in "" X C4K3M9QX CA7PNW4R CA7PNW4RKA "CA7P!W4RK"; do
    expect 2 err "'--puzzle=$code': not a mountain's code; $codes (try" -- $english $nodisplay "$game" --puzzle="$code"
done
for code in CA7PNW4KR CA7PMW4RK CA7PNW0RK AA7PNW4RK ENHT3WMUF "ca7 onw-4rk"; do
    expect 2 err "'--puzzle=$code': the code has a mistake, so no mountain is dealt" -- $english $nodisplay "$game" --puzzle="$code"
done
expect 2 err "« --puzzle=CA7PNW4KR » : ce code a une erreur" -- $french $nodisplay "$game" --puzzle=CA7PNW4KR
expect 2 err "« --puzzle=ABC » : ce n'est pas un code de montagne" -- $french $nodisplay "$game" --puzzle=ABC
expect 2 err "puzzle" -- $nodisplay "$game" --puzzle
expect 0 out "--new-puzzles" -- "$game" --help
expect 0 out "--puzzle=CODE" -- "$game" --help

# A class's options, and every level's name, get past the command line too.
for level in 1 2 3 débutant DEBUTANT confirme Confirmé expert Beginner Anfänger esperto; do
    expect 1 err "xvfb-run" -- $nodisplay "$game" --classroom --level="$level"
done
# Any other name is a mistake, said on one line with the levels, status 2.
levels="the levels are Beginner (1), Advanced (2) and Expert (3) (try"
for level in 0 4 "" easy débutante; do
    expect 2 err "'--level=$level': unknown level; $levels" -- $english $nodisplay "$game" --level="$level"
done
expect 2 err "« --level=4 » : niveau inconnu ; les niveaux sont Débutant (1)" -- $french $nodisplay "$game" --level=4
expect 0 out "--classroom" -- "$game" --help
# Progress is answered without a display, through Qt's SQLite driver, which
# the program loads itself before any window: the real file, status by status.
data=$(mktemp -d)
trap 'rm -f "$out" "$err"; rm -rf "$data"' EXIT
kept="$nodisplay XDG_DATA_HOME=$data"
expect 0 out "^No progress is kept yet" -- $english $kept "$game" --progress
expect 0 out "^player,level,played,found_first_try,found_after_help,lost,last_played" -- $kept "$game" --progress=csv
expect 2 err "^glaveur: no progress for 'Léa'\$" -- $english $kept "$game" --forget=Léa
[ ! -e "$data/glaveur" ] || { echo "--progress and --forget created $data/glaveur" >&2; status=1; }
expect 2 err "'--player=Léa': this option goes only with --remember" -- $english $nodisplay "$game" --player=Léa
mkdir -p "$data/glaveur"
printf 'not a database\n' >"$data/glaveur/progress.sqlite"
expect 1 err "progress.sqlite cannot be read" -- $english $kept "$game" --progress
expect 1 err "progress.sqlite ne peut pas être lue" -- $french $kept "$game" --progress=csv
[ "$(cat "$data/glaveur/progress.sqlite")" = "not a database" ] || { echo "--progress changed an unreadable file" >&2; status=1; }
exit "$status"
