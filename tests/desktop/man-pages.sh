#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders each installed manual page as man does and fails on any warning
# from the formatter or on a page without its name line.
#
#     man-pages.sh PAGE...
set -eu
warnings=$(mktemp)
trap 'rm -f "$warnings"' EXIT
status=0
for page in "$@"; do
    if ! text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>"$warnings"); then
        echo "$page: man failed" >&2
        status=1
    fi
    if [ -s "$warnings" ]; then
        echo "$page: warnings while rendering:" >&2
        cat "$warnings" >&2
        status=1
    fi
    if ! printf '%s\n' "$text" | grep -q '^ *glaveur - '; then
        echo "$page: no 'glaveur - ' name line in the rendered page" >&2
        status=1
    fi
done
exit "$status"
