#!/usr/bin/env bash
# Does the program run natively on Wayland? Starts a private, headless Weston compositor,
# runs the program there with Qt's Wayland platform plugin, and prints what the program asked
# of the compositor (its top-level window, title and application id, and whether it drew into
# it) and anything it printed; then saves a screenshot of the compositor's screen.
#
#   scripts/wayland-check.sh [PROGRAM] [-- EXTRA PROGRAM ARGS]
#
# PROGRAM defaults to build/bin/kalvoro; the screenshot goes to wayland-check.png in the
# current folder (SHOT=FILE to choose). Weston's headless output has no keyboard or pointer,
# so nothing is typed: this shows that the window opens and draws.
set -euo pipefail
shot=$(realpath -m "${SHOT:-wayland-check.png}")
cd "$(dirname "$0")/.."

program=${1:-build/bin/kalvoro}
[ $# -gt 0 ] && shift
[ "${1:-}" = "--" ] && shift

# shellcheck source=scripts/install-missing.sh
source scripts/install-missing.sh
install_missing weston qt6-wayland

if [ ! -x "$program" ]; then
    echo "No program at $program (build first: cmake --build build)" >&2
    exit 1
fi
program=$(realpath "$program")

work=$(mktemp -d /tmp/wayland-check.XXXXXX)
pids=()
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# The pixman renderer, so that the screenshot has pixels; --debug lets the screenshooter in.
weston --backend=headless-backend.so --use-pixman --socket=wayland-check --width=800 \
    --height=600 --idle-time=0 --debug >"$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/wayland-check" ] && break; sleep 0.1; done
export WAYLAND_DISPLAY=wayland-check

WAYLAND_DEBUG=1 QT_QPA_PLATFORM=wayland "$program" "$@" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
for _ in $(seq 100); do grep -q 'wl_surface@[0-9]*\.commit' "$work/program.log" && break; sleep 0.1; done
sleep 2

echo "What the program asked of the compositor:"
grep -oE '(xdg_toplevel@[0-9]+\.set_(title|app_id)\(.*\)|xdg_wm_base@[0-9]+\.get_xdg_surface|zxdg_toplevel_decoration_v1.*|wl_surface@[0-9]+\.attach)' \
    "$work/program.log" | sed 's/@[0-9]*//' | sort | uniq -c
echo "What the program printed:"
grep -v '^\[' "$work/program.log" | sed 's/^/    /' || echo "    (nothing)"
if kill -0 "$program_pid" 2>/dev/null; then echo "The program runs."; else
    echo "The program has ended."; exit 1; fi

(cd "$work" && timeout 10 weston-screenshooter >/dev/null 2>&1) || true
if ls "$work"/wayland-screenshot-*.png >/dev/null 2>&1; then
    mv "$(ls "$work"/wayland-screenshot-*.png | head -n1)" "$shot"
    echo "Screenshot: $shot"
else
    echo "No screenshot (weston-screenshooter failed)."
fi
