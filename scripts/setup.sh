#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what a fresh Debian machine lacks, then configures and builds Clairdeck.
#   scripts/setup.sh [run|test|package|windows|web] [build-dir] [extra cmake arguments...]
# "run" installs what building and playing need and builds the program alone; "package"
# builds it for release in build-dir (build-pkg by default) and makes the Debian package
# there, build-pkg/clairdeck_<version>_<arch>.deb (scripts/debian-package.sh); "test" also
# installs what the tests use, builds Qt for Windows and Qt for WebAssembly once per machine
# (scripts/windows-qt.sh, scripts/web-qt.sh) and builds everything; "windows" builds Qt for
# Windows and, in build-dir (build-windows by default), the Windows program Clairdeck.exe, its
# installer build-windows/Clairdeck-<version>-x64.msi and its zip beside it; "web" builds Qt for
# WebAssembly and, in build-dir (build-web by default), the web program, and installs the site
# alone into build-dir/site: the folder to serve as it is (scripts/web.sh).
set -euo pipefail

purpose=${1:-run}
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
default_build=$top/build
[ "$purpose" = package ] && default_build=$top/build-pkg
[ "$purpose" = windows ] && default_build=$top/build-windows
[ "$purpose" = web ] && default_build=$top/build-web
case "$purpose" in
    run | test | package | windows | web) ;;
    *) echo "Unknown purpose \"$purpose\": run, test, package, windows or web" >&2; exit 2 ;;
esac
build=${2:-$default_build}
# CMake's own variable caps the build's jobs, as on a shared machine.
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
shift $(( $# > 2 ? 2 : $# ))

run_packages=(
    build-essential cmake ninja-build
    qt6-base-dev libgl-dev libcups2-dev qt6-wayland
    fonts-liberation fonts-ebgaramond
    xdg-utils
)
test_packages=(
    xvfb xauth x11-utils xdotool faketime imagemagick
    cups printer-driver-cups-pdf poppler-utils
    locales e2fsprogs
    at-spi2-core dbus-x11 python3-pyatspi
    chromium tidy librsvg2-bin desktop-file-utils
    clang-format fonts-dancingscript
    doctest-dev
    clang-14 libclang-rt-14-dev
    lintian devscripts appstream reuse groff-base
    weston
)
# The Windows builds (Qt from Debian's source, the system code, the program and its
# packages) and their runs under Wine. Tried on their own: where they cannot be installed,
# those tests are skipped and say why.
windows_packages=(
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine64 fonts-wine
    dpkg-dev qt6-base-dev-tools wixl msitools xvfb xauth xdotool xclip imagemagick
)

# The web program (Qt from Debian's source again, built with Debian's emscripten) and its tests
# in headless Chromium; the fonts it brings are those of the run packages; brotli makes the
# site's compressed copies.
web_packages=(
    emscripten dpkg-dev qt6-base-dev-tools fontconfig chromium python3 brotli
)

# Packing: dpkg-shlibdeps finds the libraries the package depends on.
package_packages=(dpkg-dev file)

packages=("${run_packages[@]}")
[ "$purpose" = test ] && packages+=("${test_packages[@]}" "${package_packages[@]}")
[ "$purpose" = package ] && packages+=("${package_packages[@]}")

missing_of() {
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || echo "$package"
    done
}

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
updated=no
install() {
    echo "Installing: $*"
    if [ $updated = no ]; then
        "${sudo[@]}" apt-get update -q
        updated=yes
    fi
    "${sudo[@]}" apt-get install -y -q --no-install-recommends "$@"
}

mapfile -t missing < <(missing_of "${packages[@]}")
[ ${#missing[@]} -eq 0 ] || install "${missing[@]}"

windows_qt_options=()
if [ "$purpose" = test ] || [ "$purpose" = windows ]; then
    mapfile -t missing < <(missing_of "${windows_packages[@]}")
    if [ ${#missing[@]} -gt 0 ] && ! install "${missing[@]}"; then
        [ "$purpose" = windows ] && { echo "Could not install ${missing[*]}" >&2; exit 1; }
        echo "Could not install ${missing[*]}: the Windows tests will be skipped."
    fi
    # Qt for Windows: the first time about half an hour, then nothing.
    windows_qt_log=$(mktemp)
    if windows_qt=$("$top/scripts/windows-qt.sh" 2> >(tee "$windows_qt_log" >&2) | tail -n1) \
        && [ -n "$windows_qt" ]; then
        windows_qt_options=(-DCLAIRDECK_WINDOWS_QT="$windows_qt" -DCLAIRDECK_WINDOWS_QT_MISSING=)
    else
        reason=$(grep '^windows-qt:' "$windows_qt_log" | tail -n1 | sed 's/^windows-qt: //')
        reason="Qt for Windows could not be built: ${reason:-see the output of scripts/setup.sh}"
        echo "$reason"
        windows_qt_options=(-DCLAIRDECK_WINDOWS_QT= -DCLAIRDECK_WINDOWS_QT_MISSING="$reason")
        [ "$purpose" = windows ] && exit 1
    fi
    rm -f "$windows_qt_log"
fi

web_qt_options=()
if [ "$purpose" = test ] || [ "$purpose" = web ]; then
    mapfile -t missing < <(missing_of "${web_packages[@]}")
    if [ ${#missing[@]} -gt 0 ] && ! install "${missing[@]}"; then
        echo "Could not install ${missing[*]}: the web tests will be skipped."
    fi
    # Qt for WebAssembly: the first time a quarter of an hour on two cores, then nothing.
    web_qt_log=$(mktemp)
    if web_qt=$("$top/scripts/web-qt.sh" 2> >(tee "$web_qt_log" >&2) | tail -n1) \
        && [ -n "$web_qt" ]; then
        web_qt_options=(-DCLAIRDECK_WEB_QT="$web_qt" -DCLAIRDECK_WEB_QT_MISSING=)
    else
        reason=$(grep '^web-qt:' "$web_qt_log" | tail -n1 | sed 's/^web-qt: //')
        reason="Qt for WebAssembly could not be built: ${reason:-see the output of scripts/setup.sh}"
        echo "$reason"
        web_qt_options=(-DCLAIRDECK_WEB_QT= -DCLAIRDECK_WEB_QT_MISSING="$reason")
        [ "$purpose" = web ] && exit 1
    fi
    rm -f "$web_qt_log"
fi

if [ "$purpose" = web ]; then
    # shellcheck source=scripts/web-env.sh
    . "$top/scripts/web-env.sh" "$web_qt"
    "$web_qt/bin/qt-cmake" -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_TESTING=OFF "$@" >/dev/null
    cmake --build "$build" -j"$jobs"
    # The site alone, apart from the build: what a web server publishes.
    rm -rf "$build/site"
    cmake --install "$build" --prefix "$build/site" >/dev/null
    echo "Built in $build; the site to publish is $build/site, which scripts/web.sh serves"
    exit 0
fi

if [ "$purpose" = windows ]; then
    "$windows_qt/bin/qt-cmake" -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_TESTING=OFF "$@" >/dev/null
    cmake --build "$build" -j"$jobs"
    shopt -s nullglob
    made=("$build"/Clairdeck-*-x64.msi "$build"/Clairdeck-*-x64.zip)
    if [ ${#made[@]} -ne 2 ]; then
        echo "The installer and the zip were not both made in $build: ${made[*]:-neither}" >&2
        exit 1
    fi
    echo "Made the installer ${made[0]} and the zip ${made[1]}"
    exit 0
fi

if [ "$purpose" = package ]; then
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "$@" \
        >/dev/null
    cmake --build "$build" -j"$jobs"
    deb=$("$top/scripts/debian-package.sh" "$build" | tail -n1)
    echo "Made the package $deb; install it with: sudo apt-get install $deb"
    exit 0
fi

if [ "$purpose" = test ]; then
    # The regional-format tests read these locales.
    wanted=(en_US.UTF-8 da_DK.UTF-8 de_DE.UTF-8)
    if ! grep -qi '^de_DE.utf8$' <<<"$(locale -a 2>/dev/null)"; then
        for name in "${wanted[@]}"; do
            "${sudo[@]}" sed -i "s/^# *\(${name} UTF-8\)/\1/" /etc/locale.gen
        done
        "${sudo[@]}" locale-gen >/dev/null
    fi
fi

cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "${windows_qt_options[@]}" "${web_qt_options[@]}" "$@" >/dev/null
# Playing needs only the program; the tests build everything.
if [ "$purpose" = test ]; then
    cmake --build "$build" -j"$jobs"
else
    cmake --build "$build" -j"$jobs" --target Clairdeck
fi
