#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the game's --help under the locale variables a desktop sets, nothing
# else in the environment, and checks the language it answers in: the one
# messages take as the C library decides (LC_ALL over LC_MESSAGES over LANG,
# unset or empty alike), LANGUAGE a list of preferences the C and POSIX
# locales ignore, and French, the game's own, under those.
#
#     language-environment.sh GAME
set -u
game=$1
status=0

# A word only the help in that language has.
marker() {
    case $1 in
    fr) echo "Utilisation :" ;;
    en) echo "Usage:" ;;
    es) echo "Muestra" ;;
    de) echo "Aufruf:" ;;
    it) echo "Mostra" ;;
    esac
}

# expect LANGUAGE VARIABLE=VALUE...
expect() {
    want=$1
    shift
    help=$(env -i PATH="$PATH" "$@" "$game" --help 2>&1)
    if ! printf '%s\n' "$help" | grep -q -- "$(marker "$want")"; then
        echo "under '$*' the help is not in $want:" >&2
        printf '%s\n' "$help" | head -n 3 >&2
        status=1
    fi
}

expect fr
expect en LANG=en_US.UTF-8
expect fr LANG=pt_BR.UTF-8
# Regression: LC_MESSAGES was read before LC_ALL, and this spoke German.
expect fr LC_ALL=C LC_MESSAGES=de_DE.UTF-8 LANGUAGE=de
expect fr LC_ALL=C LC_MESSAGES=de_DE.UTF-8
expect de LC_ALL=de_DE.UTF-8 LC_MESSAGES=C LANG=C
expect de LC_ALL=de_DE.UTF-8 LANG=it_IT.UTF-8
expect it LC_MESSAGES=it_IT.UTF-8 LANG=de_DE.UTF-8
expect fr LC_MESSAGES=C LANG=de_DE.UTF-8 LANGUAGE=de
expect it LC_ALL= LC_MESSAGES=it_IT.UTF-8 LANG=de_DE.UTF-8
expect de LC_ALL= LC_MESSAGES= LANG=de_DE.UTF-8
# LANGUAGE: the first of its languages the game speaks.
expect it LANG=de_DE.UTF-8 LANGUAGE=it:de
expect de LANG=it_IT.UTF-8 LANGUAGE=pt:de:it
expect fr LANG=C.UTF-8 LANGUAGE=it
expect fr LANG=POSIX LANGUAGE=de
expect fr LC_ALL=POSIX LANG=de_DE.UTF-8 LANGUAGE=de
expect es LANG=de_DE.UTF-8 LANGUAGE=es
exit "$status"
