#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what the Debian package holds: every file of TABLE under /usr and
# nothing else, all owned by root, folders readable by all and writable by root only.
#
#     deb-contents.sh PACKAGE.deb TABLE
set -eu
deb=$1
table=$2
here=$(dirname "$0")

listing=$(dpkg-deb -c "$deb")

# Columns: mode owner/group size date time ./path
odd=$(printf '%s\n' "$listing" | awk '$2 != "root/root" || ($1 ~ /^d/ && $1 != "drwxr-xr-x")')
if [ -n "$odd" ]; then
    echo "entries with an unexpected owner or folder mode:" >&2
    printf '%s\n' "$odd" >&2
    exit 1
fi

printf '%s\n' "$listing" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $1, $6 }' |
    sh "$here/same-files.sh" "$table" /usr
