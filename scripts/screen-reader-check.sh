#!/usr/bin/env bash
# What does a blind user hear? Runs the program under a private X server with the Orca screen
# reader, drives a fixed keyboard flow with xdotool and prints, per step, what Orca spoke (from
# Orca's debug log; speech itself goes nowhere, so no sound card or synthesizer is needed).
#
#   scripts/screen-reader-check.sh [PROGRAM] [-- EXTRA PROGRAM ARGS]
#
# PROGRAM defaults to build/bin/kalvoro. KEEP=1 keeps the work folder (Orca's whole log, the
# program's output, a screenshot of each step). PAUSE=SECONDS is how long each step waits for
# Orca to finish (default 1.5). FLOW=FILE replaces the flow at the end of this script with the
# steps in FILE, a bash file of lines such as:  step 'Enter' keys Return
# Not part of the test run: Orca allows one instance per user on the whole machine, so this
# waits for another run to finish first.
set -euo pipefail
[ -n "${FLOW:-}" ] && FLOW=$(realpath "$FLOW")
cd "$(dirname "$0")/.."

program=${1:-build/bin/kalvoro}
[ $# -gt 0 ] && shift
[ "${1:-}" = "--" ] && shift
pause=${PAUSE:-1.5}

packages=(xvfb openbox xdotool x11-utils x11-apps dbus dbus-x11 at-spi2-core orca dconf-gsettings-backend
          libglib2.0-bin gsettings-desktop-schemas)

# shellcheck source=scripts/install-missing.sh
source scripts/install-missing.sh
install_missing "${packages[@]}"

if [ ! -x "$program" ]; then
    echo "No program at $program (build first: cmake --build build)" >&2
    exit 1
fi
program=$(realpath "$program")

# Orca refuses to start while another Orca of this user runs, and --replace would kill
# someone else's. Wait for it instead.
for _ in $(seq 300); do
    pgrep -u "$(id -u)" -x orca >/dev/null || break
    [ "${waited:-}" ] || { echo "Another Orca is running; waiting for it to end..." >&2; waited=1; }
    sleep 1
done
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "Another Orca still runs; giving up." >&2
    exit 1
fi

work=$(mktemp -d /tmp/screen-reader-check.XXXXXX)
pids=()
cleanup() {
    local i
    # Newest first: the program, Orca (its log is flushed when it ends), the buses, X.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        for _ in $(seq 50); do kill -0 "${pids[i]}" 2>/dev/null || break; sleep 0.1; done
        kill -9 "${pids[i]}" 2>/dev/null || true
    done
    if [ "${KEEP:-}" ]; then echo "Kept: $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

# Nothing of the user's own settings is read or changed.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache
export XDG_DATA_HOME=$work/home/.local/share XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset SESSION_MANAGER WAYLAND_DISPLAY QT_QPA_PLATFORM AT_SPI_BUS_ADDRESS

# A private X server; it names its own free display.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
DISPLAY=:$(head -n1 "$work/display")
export DISPLAY
# A window manager gives the focus back to the main window when a dialog closes, as on a desktop.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done

# A session bus of our own; the accessibility bus and its registry start from it.
dbus-daemon --session --nofork --nopidfile --print-address=4 --address="unix:path=$work/run/bus" \
    4>"$work/bus" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/bus" ] && break; sleep 0.1; done
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS

gsettings set org.gnome.desktop.interface toolkit-accessibility true
gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done

# Orca writes its log through a buffered file; behind a terminal (script's pseudo-terminal)
# Python flushes each line, so the log can be read step by step.
orca_log=$work/orca.log
script -qfec "orca --user-prefs $work/orca-prefs --debug-file /dev/tty" "$orca_log" \
    </dev/null >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 200); do grep -q "SPEECH OUTPUT" "$orca_log" 2>/dev/null && break; sleep 0.1; done
if ! grep -q "SPEECH OUTPUT" "$orca_log" 2>/dev/null; then
    echo "Orca did not start; its log: $orca_log" >&2
    KEEP=1
    exit 1
fi
sleep "$pause"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" "$@" \
    >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$program_pid" | head -n1)
if [ -z "$window" ]; then
    echo "The program showed no window; its output: $work/program.log" >&2
    KEEP=1
    exit 1
fi
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"

# Prints what Orca spoke since the last call, one utterance a line. Orca logs each as
# SPEECH OUTPUT: 'text' followed by the voice it used; a text with line breaks (a dialog's
# description) runs over several indented log lines, which are joined. The count of lines
# already read lives in a file: spoken runs in a subshell.
echo 0 >"$work/seen"
spoken() {
    sleep "$pause"
    local seen now
    seen=$(cat "$work/seen")
    now=$(wc -l <"$orca_log")
    sed -n "$((seen + 1)),${now}p" "$orca_log" | tr -d '\r' | awk '
        function emit(text) {
            sub(/( voice=[a-z]*)? *[{].*$/, "", text)
            sub(/\047$/, "", text)
            printf "    \"%s\"\n", text
            inside = 0
        }
        inside {
            line = $0
            sub(/^ +/, "", line)
            text = text " " line
            if (line ~ /\047( voice=[a-z]*)? *([{].*)?$/) emit(text)
            next
        }
        /SPEECH OUTPUT: \047/ {
            text = $0
            sub(/^.*SPEECH OUTPUT: \047/, "", text)
            if (text ~ /\047( voice=[a-z]*)? *([{].*)?$/) emit(text); else inside = 1
        }'
    echo "$now" >"$work/seen"
}

step_no=0
step() {
    local title=$1
    shift
    step_no=$((step_no + 1))
    "$@"
    echo "[$step_no] $title"
    local said
    said=$(spoken)
    if [ -n "$said" ]; then echo "$said"; else echo "    (silent)"; fi
    if [ "${KEEP:-}" ]; then
        xwd -root -silent >"$work/step-$step_no.xwd" 2>/dev/null || true
        if command -v convert >/dev/null; then
            convert "xwd:$work/step-$step_no.xwd" "$work/step-$step_no.png" 2>/dev/null &&
                rm -f "$work/step-$step_no.xwd"
        fi
    fi
}
keys() { xdotool key --clearmodifiers --delay 120 "$@"; }
type_text() { xdotool type --clearmodifiers --delay 120 "$1"; }
click_tool_button() { xdotool mousemove --window "$window" 20 20 click 1; }
search_for() { keys ctrl+a; type_text "$1"; keys Return; }

default_flow() {
    step 'type "gent"' type_text gent
    step 'Enter' keys Return
    step 'Left' keys Left
    step 'End' keys End
    step 'BackSpace' keys BackSpace
    step 'where am I (KP_Enter)' keys KP_Enter
    step 'select all, type "zzzz", Enter (a miss)' search_for zzzz
    step 'select all, type "9000", Enter (Gand and Gent share it)' search_for 9000
    step 'Enter again: the next row under 9000' keys Return
    step 'ctrl+c in the search box (copies the row)' keys ctrl+c
    step 'Down in the search box' keys Down
    step 'Left' keys Left
    step 'Up in the search box' keys Up
    step 'Page Down in the search box' keys Next
    step 'Page Up in the search box' keys Prior
    step 'Tab into the list' keys Tab
    step 'where am I in the list (KP_Enter)' keys KP_Enter
    step 'Down in the list' keys Down
    step 'End in the list' keys End
    step 'Home in the list' keys Home
    step 'ctrl+c in the list (copies the row)' keys ctrl+c
    step 'Menu key in the list (its menu)' keys Menu
    step 'Escape (closes the menu)' keys Escape
    step 'shift+Tab back to the search box' keys shift+Tab
    step 'F1 (help)' keys F1
    step 'where am I in the dialog (KP_Enter)' keys KP_Enter
    step 'Tab in the dialog' keys Tab
    step 'Enter (in the text: nothing)' keys Return
    step 'shift+Tab back to OK' keys shift+Tab
    step 'Enter (on OK: closes)' keys Return
    step 'ctrl+i (info)' keys ctrl+i
    step 'Escape (closes)' keys Escape
    step 'click the first tool button (Help)' click_tool_button
    step 'Escape (closes Help)' keys Escape
    step 'where am I after the dialog (KP_Enter)' keys KP_Enter
    step 'ctrl+q (closes the program)' keys ctrl+q
}

echo "[0] start"
spoken
if [ -n "${FLOW:-}" ]; then
    # shellcheck source=/dev/null
    source "$FLOW"
else
    default_flow
fi
if kill -0 "$program_pid" 2>/dev/null; then echo "(the program still runs)"; else
    echo "(the program has ended)"; fi
