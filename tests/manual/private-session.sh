# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the manual scripts, with $session naming the script: a
# temporary folder "$tmp" holding a home of its own, so the user's settings
# and speech server are never touched; started PID records what the script
# starts, stopped newest first when it ends (KEEP=1 keeps the folder); and the
# caller's language (French when LANG is C, POSIX or unset, as the game does),
# built as a locale of our own in "$tmp" when the machine has not got it: the
# speech server will not start in a locale it cannot set. Sets region (fr_FR …)
# and language (fr …), and exports LANG, LANGUAGE and LC_ALL. start_display
# starts a virtual screen of the script's own, start_window_manager openbox on
# it.
tmp=$(mktemp -d "/tmp/$session.XXXXXX")
pids=""
cleanup() {
    # Newest first: the game before the servers and buses it talks to.
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    sleep 0.5
    for pid in $pids; do kill -9 "$pid" 2>/dev/null || true; done
    [ -n "${KEEP:-}" ] && echo "kept $tmp" >&2 || rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
started() { pids="$1 $pids"; }

export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_RUNTIME_DIR="$tmp/run"
export XDG_DATA_HOME="$tmp/home/.local/share" XDG_CACHE_HOME="$tmp/home/.cache"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# A display of our own, the first free one from $1 on (other people's virtual
# screens use the low numbers), exported as DISPLAY once it answers. Never
# reset: by default Xvfb starts afresh each time its last client leaves, and
# a client connecting meanwhile (openbox, after xdotool and the accessibility
# bus launcher have come and gone) is turned away.
start_display() {
    display=$1
    while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do
        display=$((display + 1))
    done
    Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$tmp/xvfb.log" 2>&1 &
    started $!
    export DISPLAY=":$display"
    tries=0
    until xdotool getdisplaygeometry >/dev/null 2>&1; do
        tries=$((tries + 1))
        [ $tries -lt 50 ] || { echo "Xvfb did not start on $DISPLAY" >&2; cat "$tmp/xvfb.log" >&2; exit 1; }
        sleep 0.1
    done
}

# Openbox, waited for until it says it manages the screen: a window mapped
# while it is still starting up stays unmapped, and the game is never shown.
start_window_manager() {
    openbox >"$tmp/openbox.log" 2>&1 &
    started $!
    tries=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        tries=$((tries + 1))
        [ $tries -lt 100 ] || { echo "openbox did not start" >&2; cat "$tmp/openbox.log" >&2; exit 1; }
        sleep 0.1
    done
}

# The caller's language.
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
