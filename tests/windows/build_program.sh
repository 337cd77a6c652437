#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows program, its installer and its zip from these sources with the Qt for
# Windows that scripts/windows-qt.sh built, and checks that it is one program that needs no
# DLL but the system's.
#   build_program.sh <Qt for Windows> <source folder> <build folder>
set -euo pipefail
qt=$1
source=$2
build=$3
"$qt/bin/qt-cmake" -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >"$build.configure.log" 2>&1 \
    || { cat "$build.configure.log"; echo "FAIL: configuring the Windows program failed"; exit 1; }
cmake --build "$build" -j"$(nproc)"
exe=$build/Clairdeck.exe
[ -f "$exe" ] || { echo "FAIL: no $exe"; exit 1; }
# Only Windows' own DLLs: nothing of MinGW's or Qt's has to lie beside the programs.
system_dlls='^(kernel32|user32|gdi32|advapi32|shell32|ole32|oleaut32|comdlg32|winspool\.drv|imm32|winmm|ws2_32|uxtheme|dwmapi|version|shlwapi|uuid|setupapi|d3d9|d3d11|dxgi|dwrite|d2d1|msvcrt|netapi32|userenv|wtsapi32|mpr|authz|secur32|crypt32|bcrypt|ntdll|api-ms-win-[a-z0-9-]+\.dll|comctl32|rpcrt4|shcore|msimg32)(\.dll)?$'
for program in Clairdeck clairdeck-report ChanceReport; do
    [ -f "$build/$program.exe" ] || { echo "FAIL: no $build/$program.exe"; exit 1; }
    imports=$(x86_64-w64-mingw32-objdump -p "$build/$program.exe" | awk '/DLL Name:/ { print tolower($3) }' | sort -u)
    echo "$program.exe imports: $(echo $imports)"
    others=$(grep -Ev "$system_dlls" <<<"$imports" || true)
    [ -z "$others" ] || { echo "FAIL: $program.exe needs DLLs that Windows does not have: $others"; exit 1; }
done
# The chance report is a console program; its Start-menu companion has no console.
subsystem() { x86_64-w64-mingw32-objdump -p "$build/$1.exe" | awk '/^Subsystem/ { print $2 }'; }
[ "$(subsystem clairdeck-report)" = 00000003 ] || { echo "FAIL: clairdeck-report.exe is not a console program"; exit 1; }
[ "$(subsystem ChanceReport)" = 00000002 ] || { echo "FAIL: ChanceReport.exe opens a console"; exit 1; }
# The icon (RT_ICON 3, RT_GROUP_ICON 14) and the version record (RT_VERSION 16) are inside.
types=$(python3 - "$exe" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
pe = struct.unpack_from('<I', data, 0x3c)[0]
sections, optional_size = struct.unpack_from('<H', data, pe + 6)[0], struct.unpack_from('<H', data, pe + 20)[0]
resources = struct.unpack_from('<I', data, pe + 24 + 112 + 16)[0]  # data directory 2 of PE32+
for i in range(sections):
    _, size, address, raw_size, raw = struct.unpack_from('<8sIIII', data, pe + 24 + optional_size + 40 * i)
    if address <= resources < address + max(size, raw_size):
        base = raw + resources - address
named, numbered = struct.unpack_from('<HH', data, base + 12)
print(' '.join(str(struct.unpack_from('<I', data, base + 16 + 8 * k)[0]) for k in range(named + numbered)))
PY
)
for type in 3 14 16; do
    grep -qw "$type" <<<"$types" || { echo "FAIL: Clairdeck.exe lacks resource type $type (has: $types)"; exit 1; }
done
strings -el "$exe" | grep -qx 'Test & Train your psychic ability\.\.\.' ||
    { echo "FAIL: Clairdeck.exe's version record lacks its description"; exit 1; }
ls -l "$exe" "$build"/stage/Clairdeck.exe "$build"/Clairdeck-*-x64.*
