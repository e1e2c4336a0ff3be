#!/usr/bin/env bash
# Builds the Qt that the Windows program is linked with: Debian's own qtbase source (the
# version of the host's Qt tools, which the cross build uses for moc, rcc and uic), cross-built
# with MinGW-w64 (posix threads) as static libraries holding only what Kalvoro uses.
#
#   scripts/build-qt-windows.sh     prints the Qt folder, building it first when it is missing
#
# The Qt goes into ${XDG_CACHE_HOME:-~/.cache}/kalvoro/qt-6.4.2-mingw-static-HASH, where HASH
# is taken from this script and the MinGW toolchain file: a change to either builds a new Qt,
# and a finished folder is reused as it stands. Everything but the folder's path goes to
# standard error. Missing Debian packages are installed first, and a deb-src entry is added
# for apt-get source.
set -euo pipefail
cd "$(dirname "$0")/.."

qt_version=6.4.2
toolchain=$PWD/cmake/mingw-w64-x86_64.cmake
hash=$(cat scripts/build-qt-windows.sh "$toolchain" | sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/kalvoro
prefix=$cache/qt-$qt_version-mingw-static-$hash

if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

exec 3>&1 1>&2

# shellcheck source=scripts/install-missing.sh
source scripts/install-missing.sh
install_missing dpkg-dev cmake ninja-build qt6-base-dev qt6-base-dev-tools \
    g++-mingw-w64-x86-64-posix

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
# apt-get source needs a deb-src entry for Debian's archive, which a fresh machine lacks.
if ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
    . /etc/os-release
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s\nComponents: main\n%s\n' \
        "$VERSION_CODENAME" "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" |
        "${sudo[@]}" tee /etc/apt/sources.list.d/kalvoro-deb-src.sources >/dev/null
    "${sudo[@]}" flock /tmp/apt.lock apt-get update -qq
fi

work=$cache/qt-$qt_version-mingw-static-$hash.build
rm -rf "$work" "$prefix"
mkdir -p "$work"
(cd "$work" && apt-get source -qq "qt6-base=$(apt-cache showsrc qt6-base | sed -n 's/^Version: //p' | grep "^$qt_version" | head -n1)" >/dev/null)
source_dir=$(find "$work" -maxdepth 1 -type d -name "qt6-base-*" | head -n1)

# dynamicgl goes off with OpenGL: the windows platform plugin of 6.4.2 uses OpenGL wherever
# dynamicgl is on, and does not build without it. DirectWrite goes off with Direct2D: Qt builds
# its DirectWrite font database only with Direct2D, but the windows platform plugin refers to
# it whenever DirectWrite is on, and fails to link. The plugin then uses its GDI font
# database, which has been its default all along.
# The Widgets the program never shows, each looked for in src/ and tests/: left out, they cost
# no build time. (The item views, the main window with its tool and status bars, the dialogs,
# the line and plain-text edits, the buttons and the menus stay, and so do the input dialog and
# the tab widget, which the Windows Vista style refers to whatever is configured.)
unused_widgets=(graphicsview=OFF mdiarea=OFF dockwidget=OFF calendarwidget=OFF
    datetimeedit=OFF wizard=OFF colordialog=OFF fontdialog=OFF fontcombobox=OFF filedialog=OFF
    progressdialog=OFF errormessage=OFF splashscreen=OFF lcdnumber=OFF dial=OFF
    keysequenceedit=OFF syntaxhighlighter=OFF toolbox=OFF undoview=OFF columnview=OFF
    datawidgetmapper=OFF commandlinkbutton=OFF textbrowser=OFF treewidget=OFF listwidget=OFF
    tablewidget=OFF style_stylesheet=OFF)
# What Gui has for documents, pictures and the desktop that no widget of ours asks for: Markdown
# and ODF, PDF, animated images, the tray icon.
unused_gui=(textmarkdownreader=OFF textmarkdownwriter=OFF textodfwriter=OFF pdf=OFF movie=OFF
    systemtrayicon=OFF)
cmake -S "$source_dir" -B "$work/build" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_SHARED_LIBS=OFF \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_dynamicgl=OFF \
    -DFEATURE_icu=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF \
    -DFEATURE_direct2d=OFF -DFEATURE_directwrite=OFF -DFEATURE_directwrite3=OFF \
    -DFEATURE_tabletevent=OFF \
    -DFEATURE_png=ON -DFEATURE_freetype=ON \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF \
    -DFEATURE_testlib=ON -DFEATURE_widgets=ON \
    "${unused_widgets[@]/#/-DFEATURE_}" "${unused_gui[@]/#/-DFEATURE_}" \
    -DFEATURE_style_windows=ON -DFEATURE_style_fusion=ON

cmake --build "$work/build" -j"$(nproc)"
cmake --install "$work/build" >/dev/null
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix" >&3
