#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the static Qt for Windows that the Windows program links, from Debian's own qt6-base
# source (the Qt of the Linux build), cross-compiled with MinGW-w64, once per machine.
#   scripts/windows-qt.sh            prints the folder of the installed Qt on its last line
# The Qt goes into a cache folder named after the Qt version and a hash of the compiler, the
# configure options and the toolchain file, so a changed option builds anew and a second run
# costs nothing. The folder's stamp file is written last: a build that was cut off is redone.
# Needs the packages of "scripts/setup.sh windows"; takes about half an hour on two cores.
# Exits 1, saying why on standard error, when Qt cannot be built here.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
toolchain=$top/cmake/MinGW-w64.cmake
cache=${CLAIRDECK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/clairdeck}

say() { echo "windows-qt: $*" >&2; }
die() { say "$*"; exit 1; }

command -v x86_64-w64-mingw32-g++-posix >/dev/null || die "no MinGW-w64 compiler (g++-mingw-w64-x86-64-posix)"
[ -x /usr/lib/qt6/libexec/moc ] || die "no host tools of Qt (qt6-base-dev-tools)"
command -v ninja >/dev/null || die "no ninja (ninja-build)"

version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null) || die "qt6-base-dev is not installed"
upstream=${version%-*}
compiler=$(x86_64-w64-mingw32-g++-posix --version | head -n1)

# Only what the program and its Qt Test suites use: Core, Gui, Widgets, PrintSupport, Test,
# the windows and offscreen platforms; the third-party code Qt bundles instead of the
# system's, which a Windows build does not have.
options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DFEATURE_static_runtime=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DINPUT_opengl=no -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF
    -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_testlib=ON
    # The +dfsg source drops wintab.h, which MinGW lacks too.
    -DFEATURE_tabletevent=OFF
    # Direct2D itself stays: the Windows print engine draws text through its font engine.
    -DFEATURE_direct2d1_1=OFF
    -DFEATURE_zstd=OFF -DFEATURE_jpeg=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_textmarkdownreader=OFF
)
stamp_text=$(printf '%s\n' "qt6-base $version" "$compiler" "${options[@]}" && cat "$toolchain")
hash=$(sha256sum <<<"$stamp_text" | cut -c1-12)
prefix=$cache/qt-$upstream-mingw-$hash

if [ -f "$prefix/clairdeck-stamp" ] && [ "$(cat "$prefix/clairdeck-stamp")" = "$stamp_text" ]; then
    say "Qt $upstream for Windows is ready in $prefix"
    echo "$prefix"
    exit 0
fi

# shellcheck source=scripts/qt-from-source.sh
. "$(dirname "${BASH_SOURCE[0]}")/qt-from-source.sh"
work=$cache/work-$hash
rm -rf "$prefix" "$work"
mkdir -p "$work"

qt_fetch_source

say "configuring Qt $upstream for x86_64-w64-mingw32"
cmake -S "$source" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${options[@]}" -DCMAKE_INSTALL_PREFIX="$prefix" >"$work/configure.log" 2>&1 \
    || { tail -n 30 "$work/configure.log" >&2; die "configuring Qt failed (log: $work/configure.log)"; }

qt_build_and_install "$(nproc)" "about half an hour on two cores" Windows
