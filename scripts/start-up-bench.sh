#!/usr/bin/env bash
# Start-up benchmark under a private X server: the program against a bare Qt program with the
# same kinds of controls, then the program with the shipped data against the program with a
# generated data file of a million rows. Run after scripts/dev.sh has built ./build.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${KALVORO_BUILD_DIR:-build}
runs=${RUNS:-15}

# shellcheck source=scripts/install-missing.sh
source scripts/install-missing.sh
install_missing xvfb python3-xlib
cmake --build "$build_dir" --target kalvoro startup_skeleton make_million_rows >/dev/null

work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
# A private X server without a window manager; it names its own free display.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=:$(head -n1 "$work/display")

# A copy of the program beside a million-row postc.dat (a copy, not a link: the program
# looks for its data beside its real file).
mkdir "$work/million"
cp "$build_dir/bin/kalvoro" "$work/million/kalvoro"
"$build_dir/bin/make_million_rows" "$work/million" >/dev/null

echo "== the program (shipped data) against the bare Qt program"
DISPLAY=$display /usr/bin/python3 bench/startup/measure_startup.py --runs "$runs" --rss \
    "$PWD/$build_dir/bin/kalvoro" "$PWD/$build_dir/bin/startup_skeleton"
echo "== a million rows against the shipped data"
DISPLAY=$display /usr/bin/python3 bench/startup/measure_startup.py --runs "$runs" --rss \
    "$work/million/kalvoro" "$PWD/$build_dir/bin/kalvoro"
