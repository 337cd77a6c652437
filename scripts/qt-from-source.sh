# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What scripts/windows-qt.sh and scripts/web-qt.sh share: Debian's qt6-base source fetched, a
# configured Qt built with its progress shown and installed, its licences kept beside it, and
# the stamp written last. Sourced, not run. The caller sets say, die, version, upstream,
# prefix, work and stamp_text; sudo is set here.

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

# qt_fetch_source: unpacks the source of qt6-base $version into $work and sets $source.
qt_fetch_source() {
    # apt-get source needs a deb-src entry; add one for the archive this machine already uses.
    if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        local deb822=/etc/apt/sources.list.d/debian.sources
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
}

# qt_build_and_install JOBS HOW-LONG KIND: builds $work/build, installs it into $prefix with
# the licences of Qt and of the third-party code it bundles (they go with every program built
# on it), writes the stamp and prints $prefix.
qt_build_and_install() {
    local jobs=$1 how_long=$2 kind=$3
    say "building Qt ($how_long; progress every 100 steps)"
    local start=$SECONDS shown=0 step status
    # Progress from ninja's "[step/steps]" lines, at each hundredth step.
    set +e
    cmake --build "$work/build" -j"$jobs" >"$work/build.log" 2>&1 &
    local builder=$!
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
    mkdir -p "$prefix/licenses"
    cp -r "$source/LICENSES/." "$prefix/licenses/" 2>/dev/null || true
    local third folder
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
    say "Qt $upstream for $kind built in $(( (SECONDS - start) / 60 )) minutes, installed in $prefix"
    echo "$prefix"
}
