# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Windows tests: an X server and a Wine prefix of their own, with the fonts of
# Debian's fonts-wine, and helpers to find windows and click in them. The caller sets `work`
# (a temporary folder it removes) and `screens` (where screenshots go) first.

WINE=${CLAIRDECK_WINE:-/usr/lib/wine/wine64}
[ -x "$WINE" ] || WINE=$(command -v wine64 || command -v wine || true)
for tool in "$WINE" Xvfb xdotool; do
    if [ -z "$tool" ] || ! command -v "$tool" >/dev/null; then
        echo "SKIP: ${tool:-wine64} is not installed"
        exit 77
    fi
done

xvfb_pid=
stop_wine() {
    if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
        "$(dirname "$WINE")/wineserver" -k 2>/dev/null || wineserver -k 2>/dev/null || true
    fi
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
}

fail() {
    echo "FAIL: $*" >&2
    shot failure
    exit 1
}

step=0
shot() {
    step=$((step + 1))
    if [ -n "${DISPLAY:-}" ] && command -v import >/dev/null; then
        import -window root "$screens/$(printf %02d "$step")-$1.png" 2>/dev/null || true
    fi
}

start_x_server() {
    rm -rf "$screens"
    mkdir -p "$screens"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
    export DISPLAY=":$(head -n 1 "$work/display")"
}

# A fresh prefix: the default en-US user, no Mono or Gecko installers, quiet logs. Debian's
# Wine does not read the fonts of fonts-wine by itself; they go into the prefix's Fonts.
make_wine_prefix() {
    export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    "$WINE" wineboot --init >"$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log" >&2; fail "wineboot failed"; }
    if [ -d /usr/share/wine/fonts ]; then
        cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    fi
    "$(dirname "$WINE")/wineserver" -w 2>/dev/null || true
    wine_user=$(ls "$WINEPREFIX/drive_c/users" | grep -vx Public | head -n1)
    wine_home=$WINEPREFIX/drive_c/users/$wine_user
}

# Finding windows and clicking in them: Wine's windows are X windows.
source "$(dirname "${BASH_SOURCE[0]}")/../support/play_by_clicks.sh"
