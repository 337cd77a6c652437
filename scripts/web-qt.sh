#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the static Qt for WebAssembly that the web program links, from Debian's own qt6-base
# source (the Qt of the Linux build), with Debian's emscripten, once per machine.
#   scripts/web-qt.sh            prints the folder of the installed Qt on its last line
# Programs are built on it with its bin/qt-cmake, in the environment of scripts/web-env.sh.
# The Qt goes into a cache folder named after the Qt version and a hash of emscripten's
# version and the configure options, so a changed option builds anew and a second run costs
# nothing. The folder's stamp file is written last: a build that was cut off is redone.
# Modal message boxes need asyncify: QMessageBox::exec() then blocks the handler until OK.
# Needs the packages of "scripts/setup.sh web"; takes about 25 minutes on two cores.
# Exits 1, saying why on standard error, when Qt cannot be built here.
set -euo pipefail
cache=${CLAIRDECK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/clairdeck}

say() { echo "web-qt: $*" >&2; }
die() { say "$*"; exit 1; }

command -v em++ >/dev/null || die "no emscripten compiler (emscripten)"
[ -d /usr/share/emscripten/cmake ] || die "no CMake files of emscripten in /usr/share/emscripten/cmake"
[ -x /usr/lib/qt6/libexec/moc ] || die "no host tools of Qt (qt6-base-dev-tools)"
command -v ninja >/dev/null || die "no ninja (ninja-build)"
command -v node >/dev/null || die "no node (nodejs)"

version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null) || die "qt6-base-dev is not installed"
upstream=${version%-*}
emscripten=$(dpkg-query -W -f='${Version}' emscripten 2>/dev/null) || die "emscripten is not installed"

# shellcheck source=scripts/web-env.sh
. "$(dirname "${BASH_SOURCE[0]}")/web-env.sh"

# Only what the program uses: Core, Gui (with its PDF writer, which prints the order page),
# Widgets; asyncify for the modal boxes.
options=(
    -platform wasm-emscripten -release -static
    -nomake examples -nomake tests
    -device-option QT_EMSCRIPTEN_ASYNCIFY=1
    -feature-pdf
    -no-feature-network -no-feature-sql -no-feature-xml -no-feature-dbus
    -no-feature-concurrent -no-feature-testlib -no-feature-printsupport
)
stamp_text=$(printf '%s\n' "qt6-base $version" "emscripten $emscripten" "${options[@]}")
hash=$(sha256sum <<<"$stamp_text" | cut -c1-12)
prefix=$cache/qt-$upstream-wasm-$hash

if [ -f "$prefix/clairdeck-stamp" ] && [ "$(cat "$prefix/clairdeck-stamp")" = "$stamp_text" ]; then
    say "Qt $upstream for WebAssembly is ready in $prefix"
    echo "$prefix"
    exit 0
fi

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
work=$cache/work-$hash
rm -rf "$prefix" "$work"
mkdir -p "$work" "$prefix"

# Qt's configure and its CMake toolchain look for an emsdk. A stand-in of Debian's emscripten,
# kept beside the installed Qt, whose toolchain file names it for every program built on it.
emsdk=$prefix/emsdk
mkdir -p "$emsdk/upstream/emscripten"
echo "EMSCRIPTEN_ROOT = 'upstream/emscripten'" >"$emsdk/.emscripten"
for tool in emcc em++ emar emranlib em-config emcmake; do
    ln -s "/usr/bin/$tool" "$emsdk/upstream/emscripten/$tool"
done
ln -s /usr/share/emscripten/cmake "$emsdk/upstream/emscripten/cmake"
export EMSDK=$emsdk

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

say "configuring Qt $upstream for WebAssembly"
mkdir -p "$work/build"
(cd "$work/build" && "$source/configure" -qt-host-path /usr -prefix "$prefix" "${options[@]}" \
    -- -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) >"$work/configure.log" 2>&1 \
    || { tail -n 30 "$work/configure.log" >&2; die "configuring Qt failed (log: $work/configure.log)"; }
grep -q '^QT_FEATURE_pdf:INTERNAL=ON' "$work/build/CMakeCache.txt" \
    || die "Qt's PDF writer is off (log: $work/configure.log)"

# Ten jobs at most: the machine may be shared.
jobs=${CLAIRDECK_JOBS:-$(( $(nproc) < 10 ? $(nproc) : 10 ))}
say "building Qt (about 25 minutes on two cores; progress every 100 steps)"
start=$SECONDS
# Progress from ninja's "[step/steps]" lines, at each hundredth step.
set +e
cmake --build "$work/build" -j"$jobs" >"$work/build.log" 2>&1 &
builder=$!
shown=0
while kill -0 "$builder" 2>/dev/null; do
    sleep 10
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
say "Qt $upstream for WebAssembly built in $(( (SECONDS - start) / 60 )) minutes, installed in $prefix"
echo "$prefix"
