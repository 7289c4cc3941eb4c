#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the freedesktop validators on an installed desktop entry or metainfo
# file; hints and warnings fail as errors do.
#
#     validate.sh desktop|metainfo FILE
set -eu
kind=$1
file=$2

case $kind in
desktop)
    # Silent when the entry is clean.
    if ! out=$(desktop-file-validate "$file" 2>&1) || [ -n "$out" ]; then
        printf '%s\n' "$out" >&2
        exit 1
    fi
    ;;
metainfo)
    # Strict: any error, warning or info fails; pedantic remarks do not.
    if ! out=$(appstreamcli validate --no-net --strict --no-color "$file" 2>&1); then
        printf '%s\n' "$out" >&2
        exit 1
    fi
    ;;
*)
    echo "validate.sh: unknown kind $kind" >&2
    exit 2
    ;;
esac
printf '%s is valid\n' "$file"
