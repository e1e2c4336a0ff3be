#!/usr/bin/env bash
# Sets Kalvoro up on a Debian machine and builds it, then does one thing:
#   scripts/dev.sh run     start the program
#   scripts/dev.sh check   build and run the Linux tests, a few minutes (no sanitizers, no
#                          fuzzing, no package, no Windows)
#   scripts/dev.sh test    run every test (what CI runs)
#   scripts/dev.sh bench   run the benchmarks (start-up: scripts/start-up-bench.sh)
#   scripts/dev.sh package make the Debian package build-package/kalvoro_VERSION_ARCH.deb
#   scripts/dev.sh windows build for Windows, run the tests and the window under Wine, and make
#                          the setup program build-windows/kalvoro-VERSION-win64.exe
# Missing Debian packages are installed first (with sudo when not root).
set -euo pipefail
cd "$(dirname "$0")/.."

action=${1:-run}
build_dir=${KALVORO_BUILD_DIR:-build}

# What each command needs: the program, the build with its tests and benchmarks, the checks
# (format, sanitizers, fuzzing), the Debian package, and the Windows build (its Qt is built by
# scripts/build-qt-windows.sh) with its checks.
packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-private-dev libgl-dev
          qt6-l10n-tools qt6-tools-dev qt6-translations-l10n libfreexl-dev fonts-liberation)
build_packages=(libgtest-dev googletest libbenchmark-dev)
check_packages=(clang-format-15 clang-14 libclang-rt-14-dev)
package_packages=(dpkg-dev file lintian desktop-file-utils appstream)
windows_packages=(g++-mingw-w64-x86-64-posix wine wine64 nsis googletest xvfb xauth xdotool
                  xclip imagemagick locales)

# shellcheck source=scripts/install-missing.sh
source scripts/install-missing.sh

# Where the time goes: `stage NAME` ends the stage before and starts NAME; print_stage_times,
# as the script ends, gives each stage's seconds, the one it failed in marked, so that a slow
# or stuck stage shows at a glance.
stage_names=()
stage_seconds=()
stage_notes=()
stage() {
    stage_end
    stage_names+=("$1")
    stage_notes+=("")
    stage_started=$SECONDS
}
stage_end() {
    [ ${#stage_seconds[@]} -lt ${#stage_names[@]} ] || return 0
    stage_seconds+=($((SECONDS - stage_started)))
}
# A few words after the running stage's time.
stage_note() {
    stage_notes[${#stage_names[@]} - 1]=$1
}
print_stage_times() {
    local status=$? i last
    stage_end
    last=$((${#stage_names[@]} - 1))
    echo "Stage times:"
    for i in "${!stage_names[@]}"; do
        printf '  %-24s %5d s%s%s\n' "${stage_names[$i]}" "${stage_seconds[$i]}" \
            "${stage_notes[$i]:+  (${stage_notes[$i]})}" \
            "$([ "$status" -ne 0 ] && [ "$i" -eq "$last" ] && echo '  <- failed here')"
    done
    printf '  %-24s %5d s\n' total "$SECONDS"
}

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

# The Windows build in its own folder: kalvoro.exe (one file, Qt and the MinGW runtime linked
# in), every test run under Wine, the program in a real window under Wine on Xvfb, and the
# setup program installed, started and uninstalled. Wine runs in a prefix of its own that is
# stopped again afterwards. Screenshots go to DIR/screenshots.
windows_checks() {
    local dir=$1
    local qt
    stage "Windows Qt"
    # The Qt's cache is shared by every checkout on the machine, and a build that finds no
    # finished Qt starts afresh, removing what another is building: one at a time, the others
    # waiting, then finding it finished.
    local cache=${XDG_CACHE_HOME:-$HOME/.cache}/kalvoro
    mkdir -p "$cache"
    qt=$(flock "$cache/qt-build.lock" scripts/build-qt-windows.sh)
    stage "Windows build"
    WINEPREFIX=${KALVORO_WINEPREFIX:-$(realpath -m "$dir")/wineprefix}
    WINE_LOCALES=$(realpath -m "$dir")/locales
    export WINEPREFIX WINEDEBUG=-all WINE_LOCALES
    make_wine_locales "$WINE_LOCALES"
    mkdir -p "$WINEPREFIX"
    # One Wine server for all runs: starting Wine anew for each test takes seconds. (The test
    # list is read while building, by running the tests under Wine.)
    wineserver -p
    wineboot --init >/dev/null 2>&1
    # A Wine prefix has no Arial, and Wine would put some other font in its place: it gets
    # Liberation Sans, Arial's metric twin, as fontconfig gives it on Linux.
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ \
        /d 'Liberation Sans' /f >/dev/null 2>&1
    local status=0
    windows_build_and_check "$dir" "$qt" || status=$?
    wineserver -k || true
    return $status
}

# (Called where a failure does not end the script: every step returns its own failure.)
windows_build_and_check() {
    local dir=$1 qt=$2
    # The runs that Wine ended before they started and that were made once more, building
    # (the test listing) and testing: one name a line.
    local retries=$dir/wine-retries.txt
    rm -f "$retries"
    configure_and_build "$dir" -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
        -DKALVORO_BUILD_BENCHMARKS=OFF -DKALVORO_GTEST_SOURCE_DIR=/usr/src/googletest ||
        return 1

    stage "Wine tests and window"
    # A desktop for the tests that need the system's own windows and fonts, and for the window.
    # Others on the machine run X servers too: Xvfb takes a free display itself and names it
    # once it takes connections.
    local display_file=$dir/xvfb-display
    rm -f "$display_file"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
    local xvfb=$!
    for _ in $(seq 300); do
        [ -s "$display_file" ] || ! kill -0 $xvfb 2>/dev/null && break
        sleep 0.1
    done
    [ -s "$display_file" ] || { echo "Xvfb did not start"; kill $xvfb 2>/dev/null; return 1; }
    local status=0 setup
    DISPLAY=:$(head -n1 "$display_file")
    export DISPLAY KALVORO_TEST_WINDOWS_PLATFORM=1
    # Four at a time: under Wine a test program spends most of its time starting and ending.
    ctest --test-dir "$dir" --output-on-failure -LE slow -j4 || status=$?
    print_wine_retries "$retries"
    stage_note "$wine_retry_count retried"
    [ $status -eq 0 ] &&
        scripts/wine-window-check.sh "$dir/bin/kalvoro.exe" "$dir/screenshots" &&
        stage setup && setup=$(make_windows_setup "$dir") &&
        check_windows_setup "$setup" || status=$?
    kill $xvfb
    wait $xvfb 2>/dev/null || true
    return $status
}

# Says each run that Wine ended before it started and that was made once more (a test passes
# only when its second run passes), with its name, and how many there were.
print_wine_retries() {
    local file=$1 count=0
    if [ -f "$file" ]; then
        while read -r name; do
            echo "Wine retry: $name (Wine ended it before it wrote anything; run once more)"
        done <"$file"
        count=$(wc -l <"$file")
    fi
    wine_retry_count=$count
    echo "Windows tests under Wine: $count run(s) retried after Wine ended them before they started"
}

# The NSIS setup program from a Windows build folder. Prints its path.
make_windows_setup() {
    local dir=$1
    rm -f "$dir"/kalvoro-*-win64.exe
    (cd "$dir" && cpack -G NSIS >&2)
    ls "$dir"/kalvoro-*-win64.exe
}

# The setup program as users run it, on a French, a German and a Dutch Windows (Wine's
# language is the Unix locale's): installed silently; upgraded through its pages, which end by
# starting the program; an upgrade cancelled on its last page before copying; with the
# program open, a silent setup and a silent uninstall refused, changing nothing, and an
# upgrade through the pages that asks to close it and, once closed and Retry taken, ends;
# uninstalled silently; with the program open, uninstalled through its pages, which ask to
# close it and, once closed and Retry taken, remove it, keeping the user's settings; with a
# data file held by another process, a silent uninstall that ends in failure, keeping the
# uninstaller and the entries, and once the file is let go, uninstalled; uninstalled through
# its pages once more, removing the settings. After each step the program, its data, its one
# Start-menu entry and its entry among the installed programs are checked: there, in the
# language of the last setup that ran to its end, and nothing of another; after the cancel
# and the refusals exactly as before; after an uninstall all gone. Screenshots of the pages
# and questions go to screenshots/setup-* and screenshots/uninstall-* beside the setup
# program.
# (Called where a failure does not end the script: every step returns its own failure.)
check_windows_setup() {
    local setup=$1
    local shots bin
    shots="$(dirname "$setup")/screenshots"
    bin="$(dirname "$setup")/bin"
    local folder="$WINEPREFIX/drive_c/Program Files/Kalvoro"
    wine_in fr_BE wine "$setup" /S || { echo "setup: $setup failed"; return 1; }
    check_installed "Codes postaux belges" \
        "Rechercher les codes postaux et les communes de Belgique" || return 1
    [ "$(wine "$folder/kalvoro.exe" --version)" = "kalvoro $(version)" ] ||
        { echo "setup: the installed program does not say its version"; return 1; }
    scripts/wine-window-check.sh "$folder/kalvoro.exe" "$shots/installed" || return 1

    wine_in de_BE scripts/wine-setup-pages.sh "$setup" "$shots/setup-de" install \
        "Belgische Postleitzahlen" || return 1
    check_installed "Belgische Postleitzahlen" \
        "Belgische Postleitzahlen und Gemeinden nachschlagen" || return 1

    local before after
    before=$(installed_state)
    wine_in fr_BE scripts/wine-setup-pages.sh "$setup" "$shots/setup-fr" cancel || return 1
    after=$(installed_state)
    [ "$after" = "$before" ] ||
        { echo "setup: a cancelled upgrade changed"; diff <(echo "$before") <(echo "$after"); return 1; }
    [ "$(wine "$folder/kalvoro.exe" --version)" = "kalvoro $(version)" ] ||
        { echo "setup: after a cancelled upgrade the program does not start"; return 1; }

    # Silent runs cannot ask to close the open program: they end with exit code 2, changing
    # nothing. The uninstaller runs in place (_?=, which takes a path without spaces), so that
    # its exit code is its own.
    local program_pid status
    LOCPATH=$WINE_LOCALES LC_ALL=nl_BE.UTF-8 wine "$folder/kalvoro.exe" &
    program_pid=$! # wine's own (through wine_in it would be a subshell's)
    wait_for_window "Belgische postcodes" || { echo "setup: the program did not open"; return 1; }
    status=0
    wine "$setup" /S || status=$?
    local in_place
    in_place=$(winepath -s 'C:\Program Files\Kalvoro' | tr -d '\r')
    [ $status -eq 2 ] && { wine "$folder/Uninstall.exe" /S "_?=$in_place" || status=$?; }
    kill $program_pid
    wait $program_pid 2>/dev/null || true
    [ $status -eq 2 ] ||
        { echo "setup: a silent run with the program open ended with $status, not 2"; return 1; }
    after=$(installed_state)
    [ "$after" = "$before" ] || { echo "setup: a silent run with the program open changed"
        diff <(echo "$before") <(echo "$after"); return 1; }

    wine_in nl_BE scripts/wine-setup-pages.sh "$setup" "$shots/setup-nl-open" install \
        "Belgische postcodes" "$folder/kalvoro.exe" || return 1
    check_installed "Belgische postcodes" "Belgische postcodes en gemeenten opzoeken" || return 1

    # The settings the program wrote as it was closed stay, unless the user says otherwise.
    local settings
    settings=$(winepath -u "$(wine cmd /c 'echo %APPDATA%' | tr -d '\r')")/Kalvoro/Kalvoro.ini
    [ -f "$settings" ] || { echo "setup: the program left no settings in $settings"; return 1; }
    wine "$folder/Uninstall.exe" /S
    check_uninstalled || return 1
    [ -f "$settings" ] || { echo "setup: a silent uninstall removed the settings"; return 1; }

    wine_in fr_BE wine "$setup" /S || { echo "setup: $setup failed"; return 1; }
    wine_in fr_BE scripts/wine-setup-pages.sh "$folder/Uninstall.exe" "$shots/uninstall-fr-open" \
        uninstall keep "Codes postaux belges" "$folder/kalvoro.exe" || return 1
    check_uninstalled || return 1
    [ -f "$settings" ] || { echo "setup: the settings went, though kept"; return 1; }

    # A file the uninstaller cannot remove: another process holds postc.dat.
    wine_in de_BE wine "$setup" /S || { echo "setup: $setup failed"; return 1; }
    before=$(installed_state)
    local holding
    holding=$(mktemp -u)
    mkfifo "$holding"
    wine "$bin/hold_file.exe" read 'C:\Program Files\Kalvoro\postc.dat' <"$holding" \
        >"$holding.out" &
    local holder=$! keep_open
    exec {keep_open}>"$holding"
    for _ in $(seq 30); do
        grep -q held "$holding.out" 2>/dev/null && break
        sleep 1
    done
    status=0
    wine "$folder/Uninstall.exe" /S "_?=$in_place" || status=$?
    after=$(installed_state)
    exec {keep_open}>&-
    wait $holder || true
    rm -f "$holding" "$holding.out"
    [ $status -eq 2 ] ||
        { echo "setup: an uninstall that left postc.dat ended with $status, not 2"; return 1; }
    check_left_for_another_uninstall "$before" "$after" || return 1
    wine "$folder/Uninstall.exe" /S
    check_uninstalled || return 1

    wine_in de_BE wine "$setup" /S || { echo "setup: $setup failed"; return 1; }
    wine_in de_BE scripts/wine-setup-pages.sh "$folder/Uninstall.exe" "$shots/uninstall-de" \
        uninstall remove || return 1
    check_uninstalled || return 1
    [ ! -e "$settings" ] || { echo "setup: the settings stayed, though removed"; return 1; }
    echo "Setup $setup ($(du -k "$setup" | cut -f1) KB): installed in French, upgraded" \
        "through its pages in German and started, an upgrade cancelled, uninstalled."
    echo "Setup with Kalvoro open: silent setup and uninstall refused (exit code 2), nothing" \
        "changed; upgraded in Dutch after it asked, the program was closed and Retry taken;" \
        "uninstalled in French after it asked and Retry, nothing left, settings kept."
    echo "Uninstall with postc.dat held: failed (exit code 2), the uninstaller and the entries" \
        "kept, then uninstalled; silently and through the pages keeping the settings, through" \
        "the pages in German removing them."
}

# The uninstaller copies itself aside and runs from there, so its work shows some time after
# it was started: files, menu entry and registry keys gone (the menu entry goes last).
check_uninstalled() {
    local left
    for _ in $(seq 60); do
        left=$(check_installed "" "") && return 0
        sleep 1
    done
    echo "$left"
    return 1
}

# After an uninstall that could not remove a file, from the installed state BEFORE to AFTER:
# the file, the uninstaller, the Start-menu entry and the program's entries in the registry
# are there still, as before; only the other files have gone.
check_left_for_another_uninstall() {
    local before=$1 after=$2
    local expected
    expected=$(grep -v -e ' \./kalvoro\.exe$' -e ' \./postc-details\.dat$' <<<"$before")
    [ "$after" = "$expected" ] || {
        echo "setup: an uninstall that could not remove postc.dat did not keep the rest"
        diff <(echo "$expected") <(echo "$after")
        return 1
    }
}

# Waits up to 60 seconds for a visible window titled TITLE.
wait_for_window() {
    for _ in $(seq 60); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 && return 0
        sleep 1
    done
    return 1
}

# Runs a command with Wine speaking a language: LANGUAGE_TERRITORY, such as fr_BE, from the
# locales made for the Windows checks (they need not be the machine's).
wine_in() {
    local locale=$1
    shift
    LOCPATH=$WINE_LOCALES LC_ALL=$locale.UTF-8 "$@"
}

# The Unix locales that Wine's languages come from, made once into DIR.
make_wine_locales() {
    local dir=$1
    mkdir -p "$dir"
    for locale in fr_BE de_BE nl_BE; do
        [ -d "$dir/$locale.UTF-8" ] || localedef -i "$locale" -f UTF-8 "$dir/$locale.UTF-8"
    done
}

# What the setup leaves: the installation folder's files with their checksums, our entries in
# the Start menu, and the registry keys of the installed programs and of the program itself.
installed_state() {
    local folder="$WINEPREFIX/drive_c/Program Files/Kalvoro"
    local menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
    [ -d "$folder" ] && (cd "$folder" && find . -type f -print0 | sort -z | xargs -0 md5sum)
    find "$menu" -maxdepth 2 \( -iname '*kalvoro*' -o -iname '*postcode*' \
        -o -iname '*postaux*' -o -iname '*postleitzahl*' \) | sort
    for k in 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kalvoro' \
        'HKLM\Software\Kalvoro'; do
        wine reg query "$k" /s 2>/dev/null | tr -d '\r' || true
    done
}

# The program installed with its one Start-menu entry named NAME and the description DESCRIBED
# among the installed programs; with an empty NAME, nothing of it left at all.
check_installed() {
    local name=$1 described=$2
    local folder="$WINEPREFIX/drive_c/Program Files/Kalvoro"
    local menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
    local key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kalvoro'
    local entries
    entries=$(find "$menu" -maxdepth 2 \( -iname '*kalvoro*' -o -iname '*postcode*' \
        -o -iname '*postaux*' -o -iname '*postleitzahl*' \) -printf '%P\n' | sort)
    if [ -z "$name" ]; then
        local left=0
        [ ! -e "$folder" ] || { echo "uninstall left: $folder"; find "$folder"; left=1; }
        [ -z "$entries" ] || { echo "uninstall left in the Start menu: $entries"; left=1; }
        for k in "$key" 'HKLM\Software\Kalvoro'; do
            if wine reg query "$k" >/dev/null 2>&1; then
                echo "uninstall left the registry key $k"
                left=1
            fi
        done
        return $left
    fi
    for f in kalvoro.exe postc.dat postc-details.dat Uninstall.exe; do
        [ -f "$folder/$f" ] || { echo "setup: $folder/$f missing"; return 1; }
    done
    [ "$entries" = "$name.lnk" ] ||
        { echo "setup: the Start menu holds \"$entries\", not \"$name.lnk\""; return 1; }
    local entry
    entry=$(wine reg query "$key" | tr -d '\r')
    for value in "DisplayName +REG_SZ +Kalvoro" "DisplayVersion +REG_SZ +$(version)" \
        "Publisher +REG_SZ +Kalvoro" "Comments +REG_SZ +$described" \
        "DisplayIcon +REG_SZ +C:.Program Files.Kalvoro.kalvoro.exe"; do
        grep -Eq "^ *$value\$" <<<"$entry" || { echo "setup: no $value in $entry"; return 1; }
    done
}

# The version from the top CMakeLists.txt.
version() {
    sed -n 's/^project(Kalvoro VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt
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

    # The package goes into the machine's one system, where another run (someone else's
    # checkout) may install and remove its own: from installing to the last check, the machine's
    # packages are ours alone (the lock install_missing takes too).
    local lock
    [ -e "$apt_lock" ] || : >"$apt_lock"
    exec {lock}<"$apt_lock"
    flock "$lock"
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${apt_wait[@]}" install -y -qq \
        "$(realpath "$deb")" >/dev/null
    local version files
    version=$(dpkg-deb -f "$deb" Version)
    [ "$(kalvoro --version)" = "kalvoro $version" ] ||
        { echo "kalvoro --version does not say $version"; exit 1; }
    files=$(dpkg -L kalvoro)
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${apt_wait[@]}" purge -y -qq kalvoro \
        >/dev/null
    local left=0
    while read -r f; do
        if [ -e "$f" ] && { [ ! -d "$f" ] || [[ "$f" == *kalvoro* ]]; }; then
            echo "left behind: $f"
            left=1
        fi
    done <<<"$files"
    exec {lock}>&-
    [ $left -eq 0 ] || exit 1
    echo "Package $deb: lintian clean, installed, ran, removed."
}

configure_and_build() {
    local dir=$1
    shift
    # shellcheck disable=SC2086 # the options are words
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release ${KALVORO_CMAKE_OPTIONS:-} "$@" \
        >/dev/null
    cmake --build "$dir"
}

case "$action" in
test | windows) trap print_stage_times EXIT ;;
esac
stage packages
case "$action" in
check) install_missing "${packages[@]}" "${build_packages[@]}" ;;
test) install_missing "${packages[@]}" "${build_packages[@]}" "${check_packages[@]}" \
          "${package_packages[@]}" "${windows_packages[@]}" ;;
package) install_missing "${packages[@]}" "${package_packages[@]}" ;;
windows) install_missing "${packages[@]}" "${windows_packages[@]}" ;;
*) install_missing "${packages[@]}" "${build_packages[@]}" ;;
esac

case "$action" in
run)
    configure_and_build "$build_dir"
    exec "$build_dir/bin/kalvoro"
    ;;
check)
    configure_and_build "$build_dir"
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$build_dir" --output-on-failure -LE slow \
        -j"$(nproc)"
    ;;
test)
    # Every build of CI fails on any warning.
    export KALVORO_CMAKE_OPTIONS=-DKALVORO_WERROR=ON
    # Built as the package is built, so that the tests run the binary that is shipped.
    mapfile -t package_options < <(package_cmake_options)
    stage "Linux build and tests"
    configure_and_build "$build_dir" "${package_options[@]}"
    scripts/check-format.sh
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$build_dir" --output-on-failure

    # The same tests once more with AddressSanitizer and UndefinedBehaviorSanitizer (and the
    # leak checker), the window tests included: they run clean, and our widget code is where a
    # stray row index would show. Any report fails the run.
    stage sanitizers
    sanitize_dir=${KALVORO_SANITIZE_BUILD_DIR:-${build_dir}-sanitize}
    configure_and_build "$sanitize_dir" -DKALVORO_SANITIZE=ON -DKALVORO_BUILD_BENCHMARKS=OFF
    ASAN_OPTIONS=detect_leaks=1 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        QT_QPA_PLATFORM=offscreen ctest --test-dir "$sanitize_dir" --output-on-failure

    # A minute of coverage-guided fuzzing of the loader and the search, and half a minute of the
    # check of a list. libFuzzer comes with clang only; the corpora it grows stay in the build
    # folder for the next run.
    stage fuzzing
    if command -v clang++-14 >/dev/null 2>&1 || command -v clang++ >/dev/null 2>&1; then
        fuzz_dir=${KALVORO_FUZZ_BUILD_DIR:-${build_dir}-fuzz}
        clangxx=$(command -v clang++-14 || command -v clang++)
        configure_and_build "$fuzz_dir" -DCMAKE_CXX_COMPILER="$clangxx" -DKALVORO_FUZZ=ON \
            -DKALVORO_BUILD_APP=OFF -DKALVORO_BUILD_TESTS=OFF -DKALVORO_BUILD_BENCHMARKS=OFF
        mkdir -p "$fuzz_dir/corpus" "$fuzz_dir/lists"
        "$fuzz_dir/bin/load_search_fuzzer" -max_total_time=60 -timeout=10 -print_final_stats=1 \
            -artifact_prefix="$fuzz_dir/" "$fuzz_dir/corpus" fuzz/corpus 2>"$fuzz_dir/fuzz.log" ||
            { tail -n 40 "$fuzz_dir/fuzz.log"; exit 1; }
        grep -E '^#[0-9]+.*DONE' "$fuzz_dir/fuzz.log" || true
        # The check of a list of addresses, half a minute, from the lists in fuzz/lists.
        "$fuzz_dir/bin/list_check_fuzzer" -max_total_time=30 -timeout=10 -print_final_stats=1 \
            -artifact_prefix="$fuzz_dir/" "$fuzz_dir/lists" fuzz/lists 2>"$fuzz_dir/lists.log" ||
            { tail -n 40 "$fuzz_dir/lists.log"; exit 1; }
        grep -E '^#[0-9]+.*DONE' "$fuzz_dir/lists.log" || true
    else
        echo "Fuzzing skipped: no clang++ (install clang-14 and libclang-rt-14-dev)"
    fi

    # The program built for Windows, every test under Wine, the window and the setup program.
    # (The Windows Qt is built first when it is not in the cache yet.)
    windows_checks "${KALVORO_WINDOWS_BUILD_DIR:-${build_dir}-windows}"

    stage package
    deb=$(make_package "$build_dir")
    check_package "$deb"
    ;;
package)
    mapfile -t package_options < <(package_cmake_options)
    package_dir=${KALVORO_PACKAGE_BUILD_DIR:-${build_dir}-package}
    configure_and_build "$package_dir" "${package_options[@]}" -DKALVORO_BUILD_TESTS=OFF \
        -DKALVORO_BUILD_BENCHMARKS=OFF >&2
    make_package "$package_dir"
    ;;
windows)
    windows_checks "${KALVORO_WINDOWS_BUILD_DIR:-${build_dir}-windows}"
    ;;
bench)
    configure_and_build "$build_dir"
    bench_args=(--benchmark_repetitions=7 --benchmark_report_aggregates_only=true)
    "$build_dir/bin/kalvoro_bench" "${bench_args[@]}"
    QT_QPA_PLATFORM=offscreen "$build_dir/bin/window_bench" "${bench_args[@]}"
    # The peak memory of a million rows with both orders, in a process of its own.
    million=$(mktemp -d)
    "$build_dir/bin/make_million_rows" "$million" >/dev/null
    "$build_dir/bin/peak_memory" "$million/postc.dat"
    # The check of a list of 100,000 addresses: per row, and the memory it takes.
    "$build_dir/bin/check_bench" "${bench_args[@]}"
    "$build_dir/bin/check_memory" "$million"
    rm -rf "$million"
    ;;
*)
    echo "usage: $0 run|check|test|bench|package|windows" >&2
    exit 2
    ;;
esac
