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

# shellcheck source=scripts/qt-from-source.sh
. "$(dirname "${BASH_SOURCE[0]}")/qt-from-source.sh"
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

qt_fetch_source

say "configuring Qt $upstream for WebAssembly"
mkdir -p "$work/build"
(cd "$work/build" && "$source/configure" -qt-host-path /usr -prefix "$prefix" "${options[@]}" \
    -- -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) >"$work/configure.log" 2>&1 \
    || { tail -n 30 "$work/configure.log" >&2; die "configuring Qt failed (log: $work/configure.log)"; }
grep -q '^QT_FEATURE_pdf:INTERNAL=ON' "$work/build/CMakeCache.txt" \
    || die "Qt's PDF writer is off (log: $work/configure.log)"

# Ten jobs at most: the machine may be shared.
jobs=${CLAIRDECK_JOBS:-$(( $(nproc) < 10 ? $(nproc) : 10 ))}
qt_build_and_install "$jobs" "about 25 minutes on two cores" WebAssembly
