#!/usr/bin/env bash
# The setup program's pages under Wine, gone through with the keyboard as a user would:
#
#   scripts/wine-setup-pages.sh SETUP.exe SCREENSHOT_FOLDER install TITLE [PROGRAM.exe]
#   scripts/wine-setup-pages.sh SETUP.exe SCREENSHOT_FOLDER cancel
#   scripts/wine-setup-pages.sh UNINSTALL.exe SCREENSHOT_FOLDER uninstall keep|remove \
#       [TITLE PROGRAM.exe]
#
# Enter takes each page's default button: welcome, terms, folder. "install" goes on through
# the copying to the last page and leaves it with Enter, its box "start Kalvoro" ticked, and
# waits for the program's window, titled TITLE in the user's language, to open, then closes
# it; "cancel" cancels on the folder page, the last one before anything is copied, answers
# yes to the question whether to quit, and waits for the setup to end. "uninstall" takes the
# uninstaller's confirmation page, answers its question whether to remove the user's settings
# too with "keep" (Enter, the default) or "remove", and closes its last page.
#
# Given PROGRAM.exe, the program is started first and stays open in its window TITLE: the
# setup or the uninstaller must then ask to close it before it changes anything. The program
# is closed (Ctrl+Q), Retry taken, and the run goes on as without it.
#
# A screenshot of each page and question goes into SCREENSHOT_FOLDER. The setup speaks the
# language Wine is given (LC_ALL). Needs DISPLAY and WINEPREFIX.
set -euo pipefail

setup=$1
shots=$2
mode=$3
case "$mode" in
install) title=$4 program=${5:-} ;;
cancel) title="" program="" ;;
uninstall) answer=$4 title=${5:-} program=${6:-} ;;
*) echo "setup pages: no such way through the pages: $mode" >&2; exit 2 ;;
esac
mkdir -p "$shots"

fail() {
    echo "setup pages: $*" >&2
    import -window root "$shots/failure.png" 2>/dev/null || true
    exit 1
}
# The setup's window with whatever is over it (a question), or the whole screen when it has
# none.
shot() {
    sleep 2 # let the page finish drawing
    local geometry=""
    if [ -n "${main:-}" ] && geometry=$(xdotool getwindowgeometry --shell "$main" 2>/dev/null); then
        eval "$geometry"
        import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$shots/$1.png"
    else
        import -window root "$shots/$1.png"
    fi
}
# The visible windows whose title holds "Kalvoro": the setup's ("Kalvoro-installatie",
# "Installation de Kalvoro", "Désinstallation de Kalvoro"...) and its questions, which bear
# the same title.
setup_windows() {
    xdotool search --onlyvisible --name 'Kalvoro' 2>/dev/null || true
}
# The setup's window, waited for up to 60 seconds.
setup_window() {
    local id
    for _ in $(seq 60); do
        id=$(setup_windows | head -n1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 1
    done
    return 1
}
# A question over the setup's window (any other window of its title), waited for up to
# SECONDS (30).
question() {
    local id
    for _ in $(seq "${1:-30}"); do
        id=$(setup_windows | grep -vx "$main" | head -n1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 1
    done
    return 1
}
# A key on a window, which gets the focus first.
key_on() {
    xdotool windowfocus --sync "$1"
    xdotool key "$2"
}
press() {
    key_on "$main" "$1"
}
# The program's window, waited for up to 60 seconds.
program_window() {
    local id
    for _ in $(seq 60); do
        id=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 1
    done
    return 1
}
# The setup's question to close the open program: a screenshot, the program closed, Retry.
# While the question is up, Wine gives the keys to the program only once it has the focus and
# has been clicked (on its status bar, where a click does nothing), and now and then not even
# then: Ctrl+Q is given up to three times.
close_program_and_retry() {
    local box window geometry
    box=$(question) || fail "no question to close the open program"
    shot "$1"
    for _ in 1 2 3; do
        window=$(program_window) || fail "the program's window has gone"
        geometry=$(xdotool getwindowgeometry --shell "$window")
        eval "$geometry"
        # (raised first: it may lie under the setup's window, which would take the click)
        xdotool windowraise "$window"
        xdotool windowfocus --sync "$window"
        xdotool mousemove --window "$window" 4 $((HEIGHT - 4)) click 1
        sleep 1
        xdotool key ctrl+q
        for _ in $(seq 10); do
            kill -0 "$program_pid" 2>/dev/null || break 2
            sleep 1
        done
    done
    kill -0 "$program_pid" 2>/dev/null && fail "the program did not end on Ctrl+Q"
    local status=0
    wait "$program_pid" || status=$?
    [ $status -eq 0 ] || fail "the program ended with status $status"
    key_on "$box" Return # Retry, the default
    sleep 2
}

if [ -n "$program" ]; then
    wine "$program" &
    program_pid=$!
    program_window >/dev/null || fail "the program did not open (a window \"$title\")"
fi
wine "$setup" &
pid=$!
trap 'kill $pid ${program_pid:-} 2>/dev/null || true' EXIT

main=$(setup_window) || fail "the setup did not open"
case "$mode" in
cancel | install)
    shot 1-welcome
    press Return
    shot 2-terms
    press Return
    shot 3-folder
    ;;
esac
case "$mode" in
cancel)
    press Escape
    shot 4-quit
    press Return
    ;;
install)
    press Return
    if [ -n "$program" ]; then
        close_program_and_retry 4-close-program
        ! question 1 >/dev/null || fail "asked again to close the program after it was closed"
    fi
    # The files are copied (in a second or two), then the last page shows.
    sleep 8
    shot 5-finished
    press Return
    ;;
uninstall)
    shot 1-confirm
    press Return
    [ -z "$program" ] || close_program_and_retry 2-close-program
    box=$(question) || fail "no question whether to remove the settings"
    shot 3-settings
    # No is the default; Yes is the button before it.
    case "$answer" in
    keep) key_on "$box" Return ;;
    remove) key_on "$box" shift+Tab && key_on "$box" Return ;;
    *) fail "no such answer: $answer" ;;
    esac
    sleep 5
    shot 4-finished
    press Return
    ;;
esac
# The uninstaller runs from a copy of itself, which ends later than the process started here:
# the setup has ended when its window has gone.
for _ in $(seq 60); do
    kill -0 $pid 2>/dev/null || [ -n "$(setup_windows)" ] || break
    sleep 1
done
kill -0 $pid 2>/dev/null && fail "the setup did not end"
[ -z "$(setup_windows)" ] || fail "the setup's window did not close"
status=0
wait $pid || status=$?
trap - EXIT
# NSIS ends a setup that the user cancelled with status 1.
expected=0
[ "$mode" = cancel ] && expected=1
[ $status -eq $expected ] || fail "the setup ended with status $status, not $expected"

if [ "$mode" = install ]; then
    # The program the last page started, in the user's language.
    window=$(program_window) || fail "the last page did not start the program (a window \"$title\")"
    main=""
    shot 6-started
    key_on "$window" ctrl+q
    for _ in $(seq 30); do
        xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1 || break
        sleep 1
    done
fi
echo "Setup pages ($mode${program:+ with the program open}): went through" \
    "$([ "$mode" = uninstall ] && echo "the confirmation, kept or removed the settings" ||
        echo "welcome, terms and folder"), and $mode."
