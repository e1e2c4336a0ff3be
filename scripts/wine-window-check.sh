#!/usr/bin/env bash
# The Windows program in a real window under Wine, driven with xdotool as a user would:
#
#   scripts/wine-window-check.sh PROGRAM.exe SCREENSHOT_FOLDER
#
# It opens with its data at its size, "gent" and Enter select 9000 Gent, a row that stands out
# from the others by at least 3 : 1 while the search box keeps the focus (measured on the
# screenshot), Tab and Ctrl+C copy the selected row as "9000 Gent", read back through the X
# clipboard, F1 opens the Help dialog (Enter
# closes it by its OK button), "schaerbek" and Enter show the nearest place's note whole on
# more lines, and Ctrl+Q ends it with status 0. A Linux build of the program
# (a path not ending in .exe) runs without Wine. Screenshots of each step go into SCREENSHOT_FOLDER. Needs
# DISPLAY (an X server such as Xvfb) and WINEPREFIX; prints what it checked.
set -euo pipefail

program=$1
shots=$2
mkdir -p "$shots"

fail() {
    echo "window check: $*" >&2
    import -window root "$shots/failure.png" 2>/dev/null || true
    exit 1
}
shot() {
    sleep 1 # let the window finish drawing
    import -window root "$shots/$1.png"
}
# The first window with this title that is visible, waited for up to 60 seconds. Asked again
# each second: a window that closes while xdotool walks the tree (a test program's, just after
# the tests) ends that search with an X error.
find_window() {
    local id
    for _ in $(seq 60); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 1
    done
    return 1
}
# Whether no window with this title is visible, waited for up to 30 seconds. A search that
# finds nothing says so only when it ran through: one that met the closing window itself fails
# with an X error, and is made again.
window_gone() {
    local errors
    for _ in $(seq 30); do
        if ! errors=$(xdotool search --onlyvisible --name "^$1\$" 2>&1 >/dev/null); then
            [ -z "$errors" ] && return 0
        fi
        sleep 1
    done
    return 1
}
# The X clipboard's text once it holds any, waited for up to 30 seconds.
clipboard_text() {
    local text
    for _ in $(seq 60); do
        text=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r') || true
        [ -n "$text" ] && { echo "$text"; return 0; }
        sleep 0.5
    done
    return 1
}

# The row that stands out in a window's screenshot, and by how much: "#0078D7 on #FFFFFF 4.53".
# Each pixel line of the window's right half (left of the scroll bar) counts as its commonest
# colour, which is a row's background wherever the text is; the list's background is the
# colour of the most lines, and the row found is the one band of another colour, a row high,
# with the list's background above and below it (the window centres the row found).
found_row_contrast() {
    local image=$1 x=$2 y=$3 width=$4 height=$5
    local left=$((width / 2)) right=25
    convert "$image" -crop "$((width - left - right))x${height}+$((x + left))+${y}" +repage \
        -depth 8 txt:- | awk '
        function hexdigit(c) { return index("0123456789ABCDEF", toupper(c)) - 1 }
        function channel(hex, at,   c) {
            c = (hexdigit(substr(hex, at, 1)) * 16 + hexdigit(substr(hex, at + 1, 1))) / 255
            return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4
        }
        function luminance(hex) {
            return 0.2126 * channel(hex, 2) + 0.7152 * channel(hex, 4) + 0.0722 * channel(hex, 6)
        }
        function contrast(a, b,   la, lb) {
            la = luminance(a); lb = luminance(b)
            return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05)
        }
        NR > 1 && match($0, /#[0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f]/) {
            split($1, at, /[,:]/)
            line = at[2] + 0
            colour = toupper(substr($0, RSTART, 7))
            n = ++count[line, colour]
            if (n > most[line]) { most[line] = n; shown[line] = colour }
            if (line > last) { last = line }
        }
        END {
            for (line = 0; line <= last; ++line) { if (++lines[shown[line]] > best) { best = lines[shown[line]]; base = shown[line] } }
            runs = 0
            for (line = 0; line <= last; ++line) {
                if (line == 0 || shown[line] != colourOf[runs]) { colourOf[++runs] = shown[line]; length_[runs] = 0 }
                ++length_[runs]
            }
            found = 0
            for (i = 2; i < runs; ++i) {
                if (colourOf[i] != base && colourOf[i - 1] == base && colourOf[i + 1] == base &&
                    length_[i] >= 8 && length_[i] <= 40) { ++found; row = colourOf[i] }
            }
            if (found != 1) { print "none"; exit }
            printf "%s on %s %.2f\n", row, base, contrast(row, base)
        }'
}

# A Linux build of the program runs as it is, for trying the script out.
if [[ $program == *.exe ]]; then
    wine "$program" &
else
    "$program" &
fi
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

window=$(find_window "Belgische postcodes") || fail "the main window did not open"
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "main window: ${WIDTH}x${HEIGHT} (client area; the frame is the window manager's)"
if [ "$WIDTH" -ne 262 ] || [ "$HEIGHT" -ne 253 ]; then
    fail "client area ${WIDTH}x${HEIGHT}, expected 262x253 (a 270x280 window)"
fi
xdotool windowfocus --sync "$window"
shot 1-opened

xdotool type --delay 50 gent
xdotool key Return
shot 2-gent
read -r row_colour _ list_colour row_contrast < <(found_row_contrast "$shots/2-gent.png" "$X" "$Y" \
    "$WIDTH" "$HEIGHT") || true
[ -n "${row_contrast:-}" ] || fail "no row found that stands out in 2-gent.png"
echo "row found: $row_colour on $list_colour, $row_contrast : 1"
awk -v c="$row_contrast" 'BEGIN { exit !(c >= 3) }' ||
    fail "the row found stands out by $row_contrast : 1 only, at least 3 : 1 wanted"
printf '' | xclip -selection clipboard
xdotool key Tab ctrl+c
selected=$(clipboard_text) || fail "Ctrl+C in the list copied nothing"
[ "$selected" = "9000 Gent" ] || fail "\"gent\" and Enter selected \"$selected\""
echo "\"gent\" and Enter selected: $selected"
xdotool key shift+Tab

xdotool key F1
dialog=$(find_window Help) || fail "F1 opened no Help dialog"
eval "$(xdotool getwindowgeometry --shell "$dialog")"
echo "Help dialog: ${WIDTH}x${HEIGHT}"
shot 3-help
# The dialog closes by its OK button only, which has the focus.
xdotool windowfocus --sync "$dialog"
xdotool key Return
window_gone Help || fail "Enter did not close the Help dialog"

# Without a window manager nobody gives the focus back to the main window.
xdotool windowfocus --sync "$window"

# A note longer than the status bar is wide wraps onto more lines, whole, for a person to read
# on the screenshot: the nearest place after a slip.
xdotool key ctrl+a
xdotool type --delay 50 schaerbek
xdotool key Return
shot 4-long-note
echo "long note: $shots/4-long-note.png"

xdotool key ctrl+q
status=0
timeout 30 tail --pid=$pid -f /dev/null || fail "Ctrl+Q did not end the program"
wait $pid || status=$?
trap - EXIT
[ $status -eq 0 ] || fail "the program ended with status $status"
echo "Ctrl+Q ended the program with status 0"
