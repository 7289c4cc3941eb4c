#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when the translation files are out of step with the words in the
# sources, or when any entry is unfinished: a word with no translation
# would show in French in the middle of another language.
#
#     in-step.sh LUPDATE SOURCE_DIR
set -u
lupdate=$1
top=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

cp "$top"/translations/*.ts "$work"/
for ts in "$work"/*.ts; do
    "$lupdate" -silent -source-language fr -no-obsolete -locations none \
        "$top/texts/Texts.h" -ts "$ts" >/dev/null || status=1
done
if ! diff -u "$top/translations" "$work" >"$work.diff" 2>&1; then
    echo "translations/ is out of step with texts/Texts.h; run 'make translations', then translate:" >&2
    cat "$work.diff" >&2
    status=1
fi
rm -f "$work.diff"

for ts in "$top"/translations/*.ts; do
    if grep -n -E 'type="(unfinished|vanished|obsolete)"|<translation></translation>|<translation/>' "$ts" >&2; then
        echo "$ts: the entries above are not finished" >&2
        status=1
    fi
done
exit "$status"
