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

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
work=$cache/work-$hash
rm -rf "$prefix" "$work"
mkdir -p "$work"

# apt-get source needs a deb-src entry; add one for the archive this machine already uses.
if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    deb822=/etc/apt/sources.list.d/debian.sources
    [ -f "$deb822" ] || die "no deb-src entry and no $deb822 to make one from"
    say "adding a deb-src entry beside $deb822"
    awk 'BEGIN { RS = ""; ORS = "\n\n" } /(^|\n)Types:[^\n]*deb/ && /URIs:[^\n]*debian\/?(\n|$)/ {
             sub(/Types:[^\n]*/, "Types: deb-src"); print; exit }' "$deb822" \
        | "${sudo[@]}" tee /etc/apt/sources.list.d/clairdeck-src.sources >/dev/null
    "${sudo[@]}" apt-get update -qq || die "apt-get update failed"
fi

say "fetching the source of qt6-base $version"
(cd "$work" && apt-get source -qq "qt6-base=$version" >/dev/null) \
    || die "apt-get source qt6-base=$version failed"
source=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
[ -n "$source" ] || die "the source of qt6-base did not unpack"

say "configuring Qt $upstream for x86_64-w64-mingw32"
cmake -S "$source" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${options[@]}" -DCMAKE_INSTALL_PREFIX="$prefix" >"$work/configure.log" 2>&1 \
    || { tail -n 30 "$work/configure.log" >&2; die "configuring Qt failed (log: $work/configure.log)"; }

say "building Qt (about half an hour on two cores; progress every 100 steps)"
start=$SECONDS
# Progress from ninja's "[step/steps]" lines, at each hundredth step.
set +e
cmake --build "$work/build" -j"$(nproc)" >"$work/build.log" 2>&1 &
builder=$!
shown=0
while kill -0 "$builder" 2>/dev/null; do
    sleep 20
    step=$(grep -o '^\[[0-9]*/[0-9]*\]' "$work/build.log" | tail -n1 | tr -d '[]')
    if [ -n "$step" ] && [ $(( ${step%/*} / 100 )) -gt "$shown" ]; then
        shown=$(( ${step%/*} / 100 ))
        say "step ${step%/*} of ${step#*/} after $(( (SECONDS - start) / 60 )) minutes"
    fi
done
wait "$builder"
status=$?
set -e
[ "$status" -eq 0 ] \
    || { grep -m5 -B2 -A10 'FAILED\|error:' "$work/build.log" >&2; die "building Qt failed (log: $work/build.log)"; }
cmake --install "$work/build" >"$work/install.log" 2>&1 || die "installing Qt failed (log: $work/install.log)"
# The licences of Qt and of the third-party code it bundles go with every program built on it.
mkdir -p "$prefix/licenses"
cp -r "$source/LICENSES/." "$prefix/licenses/" 2>/dev/null || true
for third in freetype harfbuzz-ng zlib libpng pcre2 double-conversion md4c; do
    folder=$(find "$source/src/3rdparty" -maxdepth 1 -type d -name "$third*" | head -n1)
    [ -n "$folder" ] || continue
    mkdir -p "$prefix/licenses/3rdparty/$third"
    find "$folder" -maxdepth 2 -type f \( -iname '*LICENSE*' -o -iname '*LICENCE*' -o -iname 'COPYING*' \
        -o -iname 'FTL.TXT' -o -iname 'qt_attribution.json' -o -iname 'README*' \) \
        -exec cp {} "$prefix/licenses/3rdparty/$third/" \;
done
cp "$source/debian/copyright" "$prefix/licenses/debian-copyright" 2>/dev/null || true
printf '%s\n' "$stamp_text" >"$prefix/clairdeck-stamp"
rm -rf "$work"
say "Qt $upstream for Windows built in $(( (SECONDS - start) / 60 )) minutes, installed in $prefix"
echo "$prefix"
