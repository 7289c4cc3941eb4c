# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the manual scripts: plays in the caller's language (French when
# LANG is C, POSIX or unset, as the game does), built as a locale of our own
# in "$tmp" when the machine has not got it, without installing anything.
# Sets region (fr_FR …) and language (fr …), and exports LANG, LANGUAGE and
# LC_ALL for everything started after it. The speech server will not start
# in a locale it cannot set.
case "${LANG:-C}" in
C | C.* | POSIX) region=fr_FR ;;
*) region=${LANG%%.*} ;;
esac
language=${region%%_*}
if ! locale -a 2>/dev/null | grep -qi "^$region.utf-\?8\$"; then
    mkdir -p "$tmp/locale"
    localedef -i "$region" -f UTF-8 "$tmp/locale/$region.UTF-8" 2>/dev/null ||
        [ -e "$tmp/locale/$region.UTF-8/LC_CTYPE" ] ||
        { echo "localedef could not build $region.UTF-8" >&2; exit 1; }
    export LOCPATH="$tmp/locale"
fi
export LANG="$region.UTF-8" LANGUAGE="$language" LC_ALL="$region.UTF-8"
