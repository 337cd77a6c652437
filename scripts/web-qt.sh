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
# Widgets; asyncify for the modal boxes. Built for size, with the features the program never
# uses turned off (they are most of the download): its texts are plain (no HTML or style
# sheets), it keeps no settings. Kept on although unused by name: slider and rubberband (the
# combo box needs them), xpm (drag and drop), HarfBuzz (the About window's text is kerned by
# it).
unused=(
    graphicsview graphicseffect mdiarea dockwidget toolbox tabwidget tabbar splitter
    textbrowser textedit syntaxhighlighter calendarwidget datetimeedit spinbox dial lcdnumber
    keysequenceedit fontcombobox commandlinkbutton toolbar mainwindow statusbar menubar
    sizegrip splashscreen wizard colordialog filedialog fontdialog progressdialog inputdialog
    errormessage columnview undoview undocommand undostack undogroup tableview treeview
    tablewidget treewidget listwidget datawidgetmapper scroller whatsthis statustip
    style-windows style-stylesheet effects fscompleter filesystemmodel mimetype xmlstream
    xmlstreamreader xmlstreamwriter sharedmemory systemsemaphore translation
    filesystemwatcher gestures identityproxymodel transposeproxymodel
    concatenatetablesproxymodel jalalicalendar hijricalendar islamiccivilcalendar movie
    picture textodfwriter textmarkdownreader textmarkdownwriter gif ico jpeg imageformat_bmp
    imageformat_xbm sessionmanager systemtrayicon
    network sql xml dbus concurrent testlib printsupport
    texthtmlparser cssparser settings sha3-fast
)
options=(
    -platform wasm-emscripten -release -static -optimize-size
    -nomake examples -nomake tests
    -device-option QT_EMSCRIPTEN_ASYNCIFY=1
    -feature-pdf
    "${unused[@]/#/-no-feature-}"
)
# The fonts Qt bundles for the page: the program brings its own for the families it asks for
# (platform/widgets/CMakeLists.txt), so of Qt's three only DejaVu Sans stays, the fallback
# that draws the scripts those lack (Hebrew, Arabic, Armenian, Georgian, Vietnamese...).
# Bitstream Vera Sans has no letter that Liberation Sans lacks, and nothing asks for a
# fixed-pitch font.
qt_fonts=(DejaVuSans.ttf)
# FreeType reads the TrueType and OpenType (CFF) fonts the page draws with; its drivers of
# other formats (Type 1, CID, PFR, Type 42, Windows FNT, PCF, BDF) and its SDF and SVG
# renderers are left out.
ft_unused=(t1_driver_class t1cid_driver_class pfr_driver_class t42_driver_class
    winfnt_driver_class pcf_driver_class bdf_driver_class ft_sdf_renderer_class
    ft_bitmap_sdf_renderer_class ft_svg_renderer_class)
mends="mends 3: fonts ${qt_fonts[*]}; FreeType without ${ft_unused[*]}; removed API of unbuilt widgets; no QMimeDatabase in drag; no OpenGLWidgets"
stamp_text=$(printf '%s\n' "qt6-base $version" "emscripten $emscripten" "${options[@]}" "$mends")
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

# Qt 6.4.2 builds without those features after a few mends (FreeType's modules above aside):
# the removed-API file includes the tool bar's and menu bar's headers whatever the features
# say, the page's drag code includes the MIME database without using it, the OpenGL widget's
# module (which the program does not use) precompiles every widget's header, and the font
# database stops at the first font missing.
mend() {
    local file=$source/$1
    shift
    perl -0pi -e "$@" "$file" || die "could not mend $file"
}
mend src/widgets/compat/removed_api.cpp \
    's/(#include "qtoolbar.h".*?)(#include "qmenubar.h".*?)(\n\/\/ #include <qotherheader.h>)/#if QT_CONFIG(toolbar)\n$1#endif\n#if QT_CONFIG(menubar)\n$2#endif\n$3/s'
mend src/plugins/platforms/wasm/qwasmdrag.cpp 's/#include <QMimeDatabase>\n//'
mend src/CMakeLists.txt 's/\n\s*add_subdirectory\(openglwidgets\)//'
for module in "${ft_unused[@]}"; do
    mend src/3rdparty/freetype/include/freetype/config/ftmodule.h "s/^FT_USE_MODULE\\([^,]*, $module \\)\\n//m"
done
QT_FONTS=$(printf '    "${QtBase_SOURCE_DIR}/src/3rdparty/wasm/%s"\n' "${qt_fonts[@]}") \
    mend src/plugins/platforms/wasm/CMakeLists.txt \
    's/(set\(wasmfonts_resource_files\n).*?(\))/$1$ENV{QT_FONTS}\n$2/s'
mend src/plugins/platforms/wasm/qwasmfontdatabase.cpp \
    's/(if \(!theFont.open\(QIODevice::ReadOnly\)\)\s*)break;/${1}continue;/'
if ! { grep -q 'QT_CONFIG(toolbar)' "$source/src/widgets/compat/removed_api.cpp" \
      && ! grep -q QMimeDatabase "$source/src/plugins/platforms/wasm/qwasmdrag.cpp" \
      && ! grep -q 'add_subdirectory(openglwidgets)' "$source/src/CMakeLists.txt" \
      && ! grep -q "t1_driver_class\|ft_svg_renderer_class" "$source/src/3rdparty/freetype/include/freetype/config/ftmodule.h" \
      && grep -q "cff_driver_class" "$source/src/3rdparty/freetype/include/freetype/config/ftmodule.h" \
      && ! grep -q 'Vera.ttf' "$source/src/plugins/platforms/wasm/CMakeLists.txt" \
      && grep -q 'continue;' "$source/src/plugins/platforms/wasm/qwasmfontdatabase.cpp"; }; then
    die "Qt's source did not take the mends (is it still 6.4?)"
fi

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
