#!/usr/bin/env bash
# Sets Kalvoro up on a Debian machine and builds it, then does one thing:
#   scripts/dev.sh run     start the program
#   scripts/dev.sh test    run every test
#   scripts/dev.sh bench   run the benchmarks
# Missing Debian packages are installed first (with sudo when not root).
set -euo pipefail
cd "$(dirname "$0")/.."

action=${1:-run}
build_dir=${KALVORO_BUILD_DIR:-build}

packages=(g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev libgtest-dev
          libbenchmark-dev fonts-liberation clang-format)

install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure_and_build() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
    cmake --build "$dir"
}

install_missing "${packages[@]}"

case "$action" in
run)
    configure_and_build "$build_dir"
    exec "$build_dir/bin/kalvoro"
    ;;
test)
    configure_and_build "$build_dir"
    scripts/check-format.sh
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$build_dir" --output-on-failure
    ;;
bench)
    configure_and_build "$build_dir"
    "$build_dir/bin/kalvoro_bench" --benchmark_repetitions=7 --benchmark_report_aggregates_only=true
    ;;
*)
    echo "usage: $0 run|test|bench" >&2
    exit 2
    ;;
esac
