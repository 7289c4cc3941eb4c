#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs Debian's package checker on the packages in FOLDER: any error or
# warning fails, and every tag it shows is printed. Skipped (status 77)
# when lintian is not installed.
#
#     lintian.sh FOLDER
set -eu
if ! command -v lintian >/dev/null 2>&1; then
    echo "lintian is not installed (Debian package lintian): package not checked"
    exit 77
fi
# Lintian warns about running as root, which says nothing of the package.
lintian --pedantic --display-info --fail-on error,warning "$1"/glaveur_*.deb 2>&1 |
    grep -v 'running with root privileges is not recommended' || true
lintian --pedantic --fail-on error,warning "$1"/glaveur_*.deb >/dev/null 2>&1
