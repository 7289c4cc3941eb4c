#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads installed files as "mode /absolute/path" lines on standard input and
# compares them with TABLE, whose paths are relative to PREFIX.
#
#     same-files.sh TABLE PREFIX < listing
set -eu
table=$1
prefix=${2%/}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

grep -v -e '^#' -e '^$' "$table" | sed "s|^\([^ ]*\) |\1 $prefix/|" | LC_ALL=C sort >"$work/expected"
LC_ALL=C sort >"$work/installed"

if [ ! -s "$work/installed" ]; then
    echo "nothing was installed" >&2
    exit 1
fi
if ! diff -u "$work/expected" "$work/installed" >"$work/diff"; then
    echo "installed files differ from $table (- expected, + installed):" >&2
    cat "$work/diff" >&2
    exit 1
fi
echo "$(wc -l <"$work/installed") files under $prefix, as expected"
