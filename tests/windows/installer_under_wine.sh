#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer and the zip of the Windows program. The installer is installed quietly for
# the user (msiexec /i /qn, no administrator) into a fresh Wine prefix; its Start-menu
# shortcut must start the program in the player's folder %LOCALAPPDATA%\Clairdeck, which holds
# the two help texts and receives the session log; "Apps & features" must list it with its
# version; msiexec /x must remove the program, its licences, the shortcut and the entry and
# leave the player's folder with everything in it. The zip must hold the program, the texts
# and the licence texts.
#
# Usage: installer_under_wine.sh <Clairdeck-x.y.z-x64.msi> <Clairdeck-x.y.z-x64.zip> [screens]
# Exits 77 (skipped) when Wine, Xvfb, xdotool or msitools is missing.
set -euo pipefail

msi=$(readlink -f "$1")
zip=$(readlink -f "$2")
screens=$(readlink -f "${3:-$PWD/screens}")
command -v msiinfo >/dev/null || { echo "SKIP: msiinfo (msitools) is not installed"; exit 77; }

work=$(mktemp -d)
cleanup() { stop_wine; rm -rf "$work"; }
trap cleanup EXIT
source "$(dirname "${BASH_SOURCE[0]}")/wine_support.sh"

version=$(msiinfo export "$msi" Property | tr -d '\r' | awk -F'\t' '$1 == "ProductVersion" { print $2 }')
[ "$version" = 1.0.0.0 ] || fail "the installer's ProductVersion is \"$version\""
licences=(README.txt COPYING.txt Qt-LGPL-3.0-only.txt Qt-GPL-3.0-only.txt
          Qt-GPL-exception-1.0.txt third-party.txt)

# --- the zip -----------------------------------------------------------------------------
mkdir "$work/zip"
(cd "$work/zip" && cmake -E tar xf "$zip")
top=$work/zip/$(basename "$zip" .zip)
for file in Clairdeck.exe clairdeck-report.exe ChanceReport.exe QuickHelp.txt CreditCards.txt \
    "${licences[@]/#/licenses/}"; do
    [ -s "$top/$file" ] || fail "the zip lacks $file"
done
for bundled in FreeType HarfBuzz zlib libpng PCRE2 double-conversion md4c; do
    grep -q "$bundled" "$top/licenses/README.txt" || fail "the licence notes do not name $bundled"
done
for component in freetype harfbuzz-ng zlib libpng pcre2 double-conversion md4c; do
    grep -q "^==== $component: " "$top/licenses/third-party.txt" ||
        fail "third-party.txt lacks the licence of $component"
done
[ "$(find "$top" -iname '*.dll' | wc -l)" -eq 0 ] || fail "the zip holds DLLs"

# --- install, as the user, without a window ------------------------------------------------
start_x_server
make_wine_prefix
"$WINE" msiexec /i "$msi" /qn >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "msiexec /i failed"; }
"$(dirname "$WINE")/wineserver" -w 2>/dev/null || true
local_app_data=$wine_home/AppData/Local
program_dir=$local_app_data/Programs/Clairdeck
player_dir=$local_app_data/Clairdeck
shortcut=$wine_home/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Clairdeck.lnk
for program in Clairdeck.exe clairdeck-report.exe ChanceReport.exe; do
    [ -f "$program_dir/$program" ] || fail "no $program in $program_dir"
done
report_shortcut=$wine_home/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Chance\ report.lnk
for file in "${licences[@]}"; do
    [ -s "$program_dir/licenses/$file" ] || fail "the installed licences lack $file"
done
for text in QuickHelp.txt CreditCards.txt; do
    cmp "$top/$text" "$player_dir/$text" || fail "the player's folder lacks $text"
done
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
[ -f "$report_shortcut" ] || fail "no \"Chance report\" in the Start menu"
[ ! -e "$WINEPREFIX/drive_c/Program Files/Clairdeck" ] || fail "installed for all users"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall'
"$WINE" reg query "$uninstall_key" /s >"$work/apps.txt" 2>/dev/null || true
"$WINE" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s >>"$work/apps.txt" 2>/dev/null || true
tr -d '\r' <"$work/apps.txt" | grep -q 'DisplayName.*Clairdeck' || fail "no \"Apps & features\" entry"
tr -d '\r' <"$work/apps.txt" | grep -q 'DisplayVersion.*1\.0\.0' || fail "the entry has no version"
echo "\"Apps & features\" entry:"
tr -d '\r' <"$work/apps.txt" | grep -E '^HK|Display(Name|Version)|Publisher|DisplayIcon|InstallLocation' | sed 's/^/  /'


# --- the shortcut starts the program in the player's folder --------------------------------
"$WINE" start /unix "$shortcut" >"$work/program.log" 2>&1
wait_for_window 'Clairdeck 1\.0' 60
shot started-from-shortcut
for _ in $(seq 50); do [ -e "$player_dir/mid.cdk" ] && break; sleep 0.1; done
[ -e "$player_dir/mid.cdk" ] || fail "the program did not start in the player's folder"
[ ! -e "$program_dir/mid.cdk" ] || fail "the program wrote its log beside itself"
press_start_exit
wait_until_gone 'Clairdeck 1\.0'
printf 'a saved session\r\n' >"$player_dir/Mine.txt"

# --- "Chance report" writes the page in the player's folder and opens it --------------------
# The default browser is a recorder: it writes the name it was given.
"$WINE" reg add 'HKCR\.html' /ve /d ClairdeckTestPage /f >/dev/null 2>&1
"$WINE" reg add 'HKCR\ClairdeckTestPage\shell\open\command' /ve \
    /d 'C:\windows\system32\cmd.exe /c echo "%1">C:\opened.txt' /f >/dev/null 2>&1
"$WINE" start /unix "$report_shortcut" >"$work/report.log" 2>&1
for _ in $(seq 150); do [ -s "$WINEPREFIX/drive_c/opened.txt" ] && break; sleep 0.1; done
grep -qi 'AppData\\Local\\Clairdeck\\chance-report\.html' "$WINEPREFIX/drive_c/opened.txt" ||
    fail "\"Chance report\" did not open the page in the player's folder"
grep -q '<h2>No saved sessions yet</h2>' "$player_dir/chance-report.html" ||
    fail "the page does not say there is no saved session yet"

# --- uninstall: the program goes, the player's folder stays ---------------------------------
"$WINE" msiexec /x "$msi" /qn >"$work/uninstall.log" 2>&1 || { cat "$work/uninstall.log" >&2; fail "msiexec /x failed"; }
"$(dirname "$WINE")/wineserver" -w 2>/dev/null || true
[ ! -e "$program_dir" ] || fail "the uninstall left $(find "$program_dir" | head -n 5 | tr '\n' ' ')"
[ ! -e "$shortcut" ] || fail "the uninstall left the shortcut"
[ ! -e "$report_shortcut" ] || fail "the uninstall left the \"Chance report\" shortcut"
"$WINE" reg query "$uninstall_key" /s 2>/dev/null | tr -d '\r' | grep -q 'DisplayName.*Clairdeck' &&
    fail "the uninstall left the \"Apps & features\" entry"
for file in QuickHelp.txt CreditCards.txt mid.cdk Mine.txt chance-report.html; do
    [ -e "$player_dir/$file" ] || fail "the uninstall removed the player's $file"
done
echo "PASS: installed for the user, started from the shortcut in $player_dir, uninstalled"
echo "cleanly with the player's folder left; the zip holds the program, texts and licences"
