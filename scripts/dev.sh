#!/usr/bin/env bash
# Sets Kalvoro up on a Debian machine and builds it, then does one thing:
#   scripts/dev.sh run     start the program
#   scripts/dev.sh test    run every test
#   scripts/dev.sh bench   run the benchmarks (start-up: scripts/start-up-bench.sh)
# Missing Debian packages are installed first (with sudo when not root).
set -euo pipefail
cd "$(dirname "$0")/.."

action=${1:-run}
build_dir=${KALVORO_BUILD_DIR:-build}

packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-private-dev libgl-dev libgtest-dev
          libbenchmark-dev fonts-liberation clang-format clang-14 libclang-rt-14-dev)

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

    # The same tests once more with AddressSanitizer and UndefinedBehaviorSanitizer (and the
    # leak checker), the window tests included: they run clean, and our widget code is where a
    # stray row index would show. Any report fails the run.
    sanitize_dir=${KALVORO_SANITIZE_BUILD_DIR:-${build_dir}-sanitize}
    configure_and_build "$sanitize_dir" -DKALVORO_SANITIZE=ON -DKALVORO_BUILD_BENCHMARKS=OFF
    ASAN_OPTIONS=detect_leaks=1 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        QT_QPA_PLATFORM=offscreen ctest --test-dir "$sanitize_dir" --output-on-failure

    # A minute of coverage-guided fuzzing of the loader and the search. libFuzzer comes with
    # clang only; the corpus it grows stays in the build folder for the next run.
    if command -v clang++-14 >/dev/null 2>&1 || command -v clang++ >/dev/null 2>&1; then
        fuzz_dir=${KALVORO_FUZZ_BUILD_DIR:-${build_dir}-fuzz}
        clangxx=$(command -v clang++-14 || command -v clang++)
        configure_and_build "$fuzz_dir" -DCMAKE_CXX_COMPILER="$clangxx" -DKALVORO_FUZZ=ON \
            -DKALVORO_BUILD_APP=OFF -DKALVORO_BUILD_TESTS=OFF -DKALVORO_BUILD_BENCHMARKS=OFF
        mkdir -p "$fuzz_dir/corpus"
        "$fuzz_dir/bin/load_search_fuzzer" -max_total_time=60 -timeout=10 -print_final_stats=1 \
            -artifact_prefix="$fuzz_dir/" "$fuzz_dir/corpus" fuzz/corpus 2>"$fuzz_dir/fuzz.log" ||
            { tail -n 40 "$fuzz_dir/fuzz.log"; exit 1; }
        grep -E '^#[0-9]+.*DONE' "$fuzz_dir/fuzz.log" || true
    else
        echo "Fuzzing skipped: no clang++ (install clang-14 and libclang-rt-14-dev)"
    fi
    ;;
bench)
    configure_and_build "$build_dir"
    bench_args=(--benchmark_repetitions=7 --benchmark_report_aggregates_only=true)
    "$build_dir/bin/kalvoro_bench" "${bench_args[@]}"
    QT_QPA_PLATFORM=offscreen "$build_dir/bin/window_bench" "${bench_args[@]}"
    ;;
*)
    echo "usage: $0 run|test|bench" >&2
    exit 2
    ;;
esac
