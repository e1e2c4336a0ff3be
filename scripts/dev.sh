#!/usr/bin/env bash
# Sets Kalvoro up on a Debian machine and builds it, then does one thing:
#   scripts/dev.sh run     start the program
#   scripts/dev.sh test    run every test
#   scripts/dev.sh bench   run the benchmarks (start-up: scripts/start-up-bench.sh)
#   scripts/dev.sh package make the Debian package build-package/kalvoro_VERSION_ARCH.deb
# Missing Debian packages are installed first (with sudo when not root).
set -euo pipefail
cd "$(dirname "$0")/.."

action=${1:-run}
build_dir=${KALVORO_BUILD_DIR:-build}

packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-private-dev libgl-dev
          qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
          libgtest-dev googletest libbenchmark-dev libfreexl-dev fonts-liberation clang-format clang-14
          libclang-rt-14-dev
          dpkg-dev file lintian desktop-file-utils appstream
          g++-mingw-w64-x86-64-posix wine wine64)

# shellcheck source=scripts/install-missing.sh
source scripts/install-missing.sh

# Debian's build flags for what goes into the package: hardening on, and no debugging
# information, since the package is stripped.
package_cmake_options() {
    local env=(DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g)
    local cxxflags ldflags
    cxxflags="$(env "${env[@]}" dpkg-buildflags --get CXXFLAGS)"
    cxxflags+=" $(env "${env[@]}" dpkg-buildflags --get CPPFLAGS)"
    ldflags="$(env "${env[@]}" dpkg-buildflags --get LDFLAGS)"
    printf '%s\n' -DCMAKE_INSTALL_PREFIX=/usr "-DCMAKE_CXX_FLAGS=$cxxflags" \
        "-DCMAKE_EXE_LINKER_FLAGS=$ldflags"
}
# The Debian package from a build folder configured with package_options: stripped, its
# dependencies read from the binary by dpkg-shlibdeps (CPack). Prints the path of the .deb.
make_package() {
    local dir=$1
    rm -f "$dir"/kalvoro_*.deb
    (cd "$dir" && cpack -G DEB >&2)
    ls "$dir"/kalvoro_*.deb
}

# The toolkit-free core and its tests, cross-built for 64-bit Windows with MinGW-w64 and run
# under Wine, in a Wine prefix of their own that is stopped again afterwards.
windows_core_tests() {
    local dir=$1
    WINEPREFIX=${KALVORO_WINEPREFIX:-$(realpath -m "$dir")/wineprefix}
    export WINEPREFIX WINEDEBUG=-all
    mkdir -p "$WINEPREFIX"
    # One Wine server for all runs: starting Wine anew for each test takes seconds.
    wineserver -p
    wineboot --init >/dev/null 2>&1
    configure_and_build "$dir" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
        -DKALVORO_BUILD_APP=OFF -DKALVORO_BUILD_BENCHMARKS=OFF \
        -DKALVORO_GTEST_SOURCE_DIR=/usr/src/googletest
    local status=0
    ctest --test-dir "$dir" --output-on-failure -LE slow || status=$?
    wineserver -k || true
    return $status
}

# The package as a user gets it: lintian, the desktop file and the metainfo checked, then
# installed, run and removed, leaving nothing behind.
check_package() {
    local deb=$1
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    lintian --fail-on error,warning "$deb"
    local tree
    tree=$(mktemp -d)
    dpkg-deb -x "$deb" "$tree"
    desktop-file-validate "$tree"/usr/share/applications/*.desktop
    appstreamcli validate --no-net "$tree"/usr/share/metainfo/*.metainfo.xml
    rm -rf "$tree"

    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "$(realpath "$deb")" >/dev/null
    local version files
    version=$(dpkg-deb -f "$deb" Version)
    [ "$(kalvoro --version)" = "kalvoro $version" ] ||
        { echo "kalvoro --version does not say $version"; exit 1; }
    files=$(dpkg -L kalvoro)
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get purge -y -qq kalvoro >/dev/null
    local left=0
    while read -r f; do
        if [ -e "$f" ] && { [ ! -d "$f" ] || [[ "$f" == *kalvoro* ]]; }; then
            echo "left behind: $f"
            left=1
        fi
    done <<<"$files"
    [ $left -eq 0 ] || exit 1
    echo "Package $deb: lintian clean, installed, ran, removed."
}

configure_and_build() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
    cmake --build "$dir"
}

install_missing "${packages[@]}"
mapfile -t package_options < <(package_cmake_options)

case "$action" in
run)
    configure_and_build "$build_dir"
    exec "$build_dir/bin/kalvoro"
    ;;
test)
    # Built as the package is built, so that the tests run the binary that is shipped.
    configure_and_build "$build_dir" "${package_options[@]}"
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

    windows_core_tests "${KALVORO_WINDOWS_BUILD_DIR:-${build_dir}-windows}"

    deb=$(make_package "$build_dir")
    check_package "$deb"
    ;;
package)
    package_dir=${KALVORO_PACKAGE_BUILD_DIR:-${build_dir}-package}
    configure_and_build "$package_dir" "${package_options[@]}" -DKALVORO_BUILD_TESTS=OFF \
        -DKALVORO_BUILD_BENCHMARKS=OFF >&2
    make_package "$package_dir"
    ;;
bench)
    configure_and_build "$build_dir"
    bench_args=(--benchmark_repetitions=7 --benchmark_report_aggregates_only=true)
    "$build_dir/bin/kalvoro_bench" "${bench_args[@]}"
    QT_QPA_PLATFORM=offscreen "$build_dir/bin/window_bench" "${bench_args[@]}"
    ;;
*)
    echo "usage: $0 run|test|bench|package" >&2
    exit 2
    ;;
esac
