#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the control fields of the Debian package built into FOLDER.
#
#     deb-fields.sh FOLDER VERSION
set -eu
folder=$1
version=$2
arch=$(dpkg --print-architecture)
deb=$folder/glaveur_${version}_${arch}.deb

if [ ! -f "$deb" ]; then
    echo "no package named $(basename "$deb") in $folder:" >&2
    ls -1 "$folder" >&2
    exit 1
fi

status=0
expect() {
    actual=$(dpkg-deb -f "$deb" "$1")
    if [ "$actual" != "$2" ]; then
        echo "$1: expected '$2', found '$actual'" >&2
        status=1
    fi
}
expect Package glaveur
expect Version "$version"
expect Architecture "$arch"
expect Section games
expect Priority optional

description=$(dpkg-deb -f "$deb" Description)
summary=$(printf '%s\n' "$description" | head -n 1)
if [ "$summary" != "arithmetic game for children, in French" ]; then
    echo "Description: unexpected summary '$summary'" >&2
    status=1
fi
if [ "$(printf '%s\n' "$description" | wc -l)" -lt 3 ]; then
    echo "Description: the long description is missing" >&2
    status=1
fi
if printf '%s\n' "$description" | grep -q '.\{80\}'; then
    echo "Description: lines of 80 characters or more" >&2
    status=1
fi
# Debian's form, Name <address>: lintian rejects any other as malformed.
if ! dpkg-deb -f "$deb" Maintainer | grep -Eqx '[^<>]*[^<> ] <[^<>@ ]+@[^<>@ ]+\.[^<>@ ]+>'; then
    echo "Maintainer: '$(dpkg-deb -f "$deb" Maintainer)' is not in the form Name <address>" >&2
    status=1
fi
# Qt's Wayland plugin (without it the game falls back to XWayland) and what
# reading aloud speaks with (without it the game is silent).
for recommended in qt6-wayland qt6-speech-speechd-plugin speech-dispatcher espeak-ng; do
    if ! dpkg-deb -f "$deb" Recommends | tr ',' '\n' | sed 's/(.*)//; s/ //g' |
        grep -qx "$recommended"; then
        echo "Recommends: $recommended is missing" >&2
        status=1
    fi
done
# The package's history, whose newest entry is this version.
changelog_version=$(dpkg-deb --fsys-tarfile "$deb" |
    tar -xOf - ./usr/share/doc/glaveur/changelog.gz | gzip -dc | sed -n '1s/^glaveur (\([^)]*\)).*/\1/p')
if [ "$changelog_version" != "$version" ]; then
    echo "changelog: newest entry is '$changelog_version', not $version" >&2
    status=1
fi

# The fonts, Qt's translations and its SQLite driver, which no library scan
# finds, and the Qt libraries, which only the scan adds.
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/(.*)//; s/ //g')
for needed in fonts-comic-neue fonts-liberation2 fonts-dejavu-core qt6-translations-l10n \
    libqt6sql6-sqlite libqt6sql6 libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 libc6 libstdc++6; do
    if ! printf '%s\n' "$depends" | grep -qx "$needed"; then
        echo "Depends: $needed is missing" >&2
        status=1
    fi
done

if [ "$status" -ne 0 ]; then
    echo "control fields of $deb:" >&2
    dpkg-deb -f "$deb" >&2
fi
exit "$status"
