#!/usr/bin/env bash
# The setup program's pages under Wine, gone through with the keyboard as a user would:
#
#   scripts/wine-setup-pages.sh SETUP.exe SCREENSHOT_FOLDER install TITLE
#   scripts/wine-setup-pages.sh SETUP.exe SCREENSHOT_FOLDER cancel
#
# Enter takes each page's default button: welcome, terms, folder. "install" goes on through
# the copying to the last page and leaves it with Enter, its box "start Kalvoro" ticked, and
# waits for the program's window, titled TITLE in the user's language, to open, then closes
# it; "cancel" cancels on the folder
# page, the last one before anything is copied, answers yes to the question whether to quit,
# and waits for the setup to end. A screenshot of each page goes into SCREENSHOT_FOLDER. The
# setup speaks the language Wine is given (LC_ALL). Needs DISPLAY and WINEPREFIX.
set -euo pipefail

setup=$1
shots=$2
mode=$3
title=${4:-}
mkdir -p "$shots"

fail() {
    echo "setup pages: $*" >&2
    import -window root "$shots/failure.png" 2>/dev/null || true
    exit 1
}
# The setup's window, or the whole screen for a question over it or when it has none.
shot() {
    sleep 2 # let the page finish drawing
    local window=""
    [ "${2:-}" = screen ] ||
        window=$(xdotool search --onlyvisible --name 'Kalvoro' 2>/dev/null | head -n1) || true
    import -window "${window:-root}" "$shots/$1.png"
}
# The setup's window ("Kalvoro-installatie", "Installation de Kalvoro", "Installation von
# Kalvoro"), waited for up to 60 seconds.
setup_window() {
    local id
    for _ in $(seq 60); do
        id=$(xdotool search --onlyvisible --name 'Kalvoro' 2>/dev/null | head -n1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 1
    done
    return 1
}
# Enter on the setup's window, which has the focus first.
press() {
    local window
    window=$(setup_window) || fail "no setup window for $1"
    xdotool windowfocus --sync "$window"
    xdotool key "$1"
}

wine "$setup" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

setup_window >/dev/null || fail "the setup did not open"
shot 1-welcome
press Return
shot 2-terms
press Return
shot 3-folder
case "$mode" in
cancel)
    press Escape
    shot 4-quit screen
    press Return
    ;;
install)
    press Return
    # The files are copied (in a second or two), then the last page shows.
    sleep 8
    shot 4-finished
    press Return
    ;;
*)
    fail "no such way through the pages: $mode"
    ;;
esac
for _ in $(seq 60); do
    kill -0 $pid 2>/dev/null || break
    sleep 1
done
kill -0 $pid 2>/dev/null && fail "the setup did not end"
status=0
wait $pid || status=$?
trap - EXIT
# NSIS ends a setup that the user cancelled with status 1.
expected=0
[ "$mode" = cancel ] && expected=1
[ $status -eq $expected ] || fail "the setup ended with status $status, not $expected"

if [ "$mode" = install ]; then
    # The program the last page started, in the user's language.
    window=""
    for _ in $(seq 60); do
        window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n1) || true
        [ -n "$window" ] && break
        sleep 1
    done
    [ -n "$window" ] || fail "the last page did not start the program (a window \"$title\")"
    shot 5-started
    xdotool windowfocus --sync "$window"
    xdotool key ctrl+q
    for _ in $(seq 30); do
        xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1 || break
        sleep 1
    done
fi
echo "Setup pages ($mode): went through welcome, terms and folder, and $mode."
