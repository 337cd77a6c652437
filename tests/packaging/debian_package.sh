#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from this build, as `scripts/setup.sh package` does
# (scripts/debian-package.sh), and checks it as Debian would:
# lintian finds no error and no warning, both programs are hardened, and the package holds
# what a desktop and a distribution look for.
#   debian_package.sh <build-dir> <build-type> <sanitize ON|OFF>
# Skipped (77) without dpkg-deb, lintian or hardening-check (devscripts), and for a Debug or
# sanitizer build, which is never packaged.
set -euo pipefail
build=$1
case "$2" in
    Release | RelWithDebInfo | MinSizeRel) ;;
    *) echo "SKIP: a $2 build is not packaged"; exit 77 ;;
esac
if [ "$3" = ON ]; then
    echo "SKIP: a sanitizer build is not packaged"
    exit 77
fi
for tool in cpack dpkg-deb lintian hardening-check; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done
fail() { echo "FAIL: $*"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
deb=$("$(dirname "${BASH_SOURCE[0]}")/../../scripts/debian-package.sh" "$build" "$work" | tail -n1) \
    || fail "the package could not be made"
echo "== $(basename "$deb")"
dpkg-deb --field "$deb"

echo "== lintian (information tags included)"
lintian --display-info --fail-on error,warning --tag-display-limit 0 "$deb" \
    || fail "lintian reports errors or warnings"

tree=$work/tree
dpkg-deb -x "$deb" "$tree"
# hardening-check sees fortified calls only where the compiler knew a buffer's size, which
# our code never lets it (Qt's containers copy with sizes known at run time), so it cannot
# judge fortification: the compile commands of both programs and of the printing library are
# checked for it instead.
echo "== hardening-check"
hardening-check --nofortify --nocfprotection \
    "$tree/usr/libexec/clairdeck/Clairdeck" "$tree/usr/games/clairdeck-report" \
    || fail "a program is built without the usual hardening"
# The printing library, loaded on the first printout, lies beside the program.
printing=$tree/usr/libexec/clairdeck/libclairdeck-printing.so
[ -f "$printing" ] || fail "the package lacks the printing library"
hardening-check --nofortify --nocfprotection --nopie "$printing" \
    || fail "the printing library is built without the usual hardening"
if [ -f "$build/build.ninja" ]; then
    compiles=$(ninja -C "$build" -t commands Clairdeck clairdeck_printing_module clairdeck-report \
        | grep -- ' -c ' \
        | grep -v '/\.rcc/')
    unfortified=$(printf '%s\n' "$compiles" | grep -vc -- '-D_FORTIFY_SOURCE=2' || true)
    echo "$(printf '%s\n' "$compiles" | wc -l) compiles, $unfortified without _FORTIFY_SOURCE=2"
    [ "$unfortified" -eq 0 ] || fail "sources compiled without _FORTIFY_SOURCE"
fi

for file in usr/games/clairdeck usr/share/doc/clairdeck/copyright \
    usr/share/doc/clairdeck/changelog.gz usr/share/man/man6/clairdeck.6.gz \
    usr/share/man/man6/clairdeck-report.6.gz \
    usr/share/applications/example.clairdeck.Clairdeck.desktop \
    usr/share/metainfo/example.clairdeck.Clairdeck.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/clairdeck.svg \
    usr/share/clairdeck/QuickHelp.txt usr/share/clairdeck/CreditCards.txt; do
    [ -f "$tree/$file" ] || fail "the package lacks /$file"
done
for size in 16 24 32 48 64 128 256; do
    [ -f "$tree/usr/share/icons/hicolor/${size}x$size/apps/clairdeck.png" ] \
        || fail "the package lacks the $size px icon"
done
echo "package $(basename "$deb") is clean"
