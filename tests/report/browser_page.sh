#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The report's page in a real browser: a private headless Chromium renders the page of a fixed
# set of sessions at 360 and 1,920 pixels wide. It must load without a console message (a
# blocked fetch would be one), draw one series per player in each view, and not be wider than
# the window. The chart alone must look the same in Chromium and in librsvg. The screenshots
# stay in OUT_DIR for people to look at.
#   browser_page.sh CLAIRDECK_REPORT OUT_DIR
set -euo pipefail

# Chromium will not start as root without it; it turns off Chromium's own protection.
sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
report=$1
out=$2
for tool in chromium rsvg-convert compare python3; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
fail() { echo "FAIL: $*" >&2; exit 1; }

# session FILE PLAYER DATE SCORE...: a session saved by the game
session() {
    local file=$1 player=$2 date=$3 n=0
    shift 3
    : >"$work/sessions/$file"
    for score in "$@"; do
        n=$((n + 1))
        printf '%s Score: %s %%\r\n' "$n" "$score" >>"$work/sessions/$file"
    done
    printf '\r\n%s has scored 0 %% overall. Time: 10:00:00. Date %s.\r\n\r\nPrintet by Clairdeck 1.0.\r\n' \
        "$player" "$date" >>"$work/sessions/$file"
}
mkdir "$work/sessions"
long='Zoë Marta Ångström de la Fontaine-Bellevue'
session a1.txt Anna 03/01/26 20 40 0 20 20 40 20 0 20 20
session b1.txt 'Bo <b>&amp;</b>' 03/02/26 60 80 60 40 80 60 100 60
session z1.txt "$long" 03/03/26 0 0 20 0 20 0 0 20 0 0 20 0
session a2.txt Anna 03/04/26 20 20 40 20 0 20 20 20 40 0 20 20 20 40 20 0 20 20 20
session b2.txt 'Bo <b>&amp;</b>' 03/05/26 40 60 20 40 60
session a3.txt Anna 03/06/26 20 0 20 40 20
players=3

LC_ALL=C.UTF-8 "$report" --html "$work/page.html" --chart "$work/chart.svg" "$work/sessions" \
    >/dev/null || fail "clairdeck-report failed"

browse() { # browse WIDTH HEIGHT ARGUMENT... (a private browser: own profile, no network)
    local width=$1 height=$2
    shift 2
    HOME="$work" timeout 120 chromium --headless=new "${sandbox[@]}" --disable-gpu \
        --disable-background-networking --disable-component-update --disable-sync \
        --user-data-dir="$work/profile" --no-first-run --hide-scrollbars \
        --proxy-server=127.0.0.1:9 --window-size="$width,$height" "$@"
}

# The probe lays the page out in a frame exactly as wide as the window (Chromium's own window
# is at least 500 px wide) and writes what it measured into its own DOM. The page's policy
# lets no script run inside it; the probe reads it from outside.
probe() { # probe WIDTH
    cat <<HTML
<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>probe</title></head>
<body style="margin:0">
<iframe id="page" src="page.html" style="border:0; width:${1}px; height:3000px"></iframe>
<script>
document.getElementById("page").addEventListener("load", function () {
  var doc = this.contentDocument, views = {}, wide = [];
  doc.querySelectorAll("svg.chart g.series").forEach(function (g) {
    var view = g.getAttribute("data-view");
    (views[view] = views[view] || []).push(g.getAttribute("data-player"));
  });
  doc.querySelectorAll("body *").forEach(function (e) {
    if (!e.closest("figure, thead") && e.getBoundingClientRect().right > $1.5) wide.push(e.tagName);
  });
  var p = document.createElement("pre");
  p.id = "probe";
  p.textContent = JSON.stringify({ width: this.contentWindow.innerWidth,
    scrollWidth: doc.documentElement.scrollWidth, series: views, tooWide: wide });
  document.body.appendChild(p);
});
</script>
</body></html>
HTML
}

for size in 360x5600 1920x2700; do
    width=${size%x*}
    height=${size#*x}
    browse "$width" "$height" --enable-logging=stderr --v=0 \
        --screenshot="$out/page-$width.png" "file://$work/page.html" 2>"$work/log-$width" \
        >/dev/null || fail "Chromium failed at $width px: $(tail -3 "$work/log-$width")"
    [ -s "$out/page-$width.png" ] || fail "no screenshot at $width px"
    if grep ':CONSOLE' "$work/log-$width"; then fail "console messages at $width px"; fi

    probe "$width" >"$work/probe-$width.html"
    browse $((width + 100)) 1000 --allow-file-access-from-files \
        --dump-dom "file://$work/probe-$width.html" 2>/dev/null >"$work/dom-$width"
    python3 - "$work/dom-$width" "$width" "$players" "$long" <<'PY' || fail "at $width px (above)"
import html, json, re, sys
dom, width, players, long_name = open(sys.argv[1]).read(), int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
found = re.search(r'<pre id="probe">(.*?)</pre>', dom, re.S)
if not found:
    sys.exit("the probe did not run")
probe = json.loads(html.unescape(found.group(1)))
problems = []
if probe["width"] != width:
    problems.append(f"window {probe['width']} px wide, not {width}")
if probe["scrollWidth"] > width:
    problems.append(f"page {probe['scrollWidth']} px wide: overflows; too wide: {probe['tooWide']}")
for view in ("sessions", "cumulative"):
    names = probe["series"].get(view, [])
    if len(names) != players or len(set(names)) != players:
        problems.append(f"{view} view: series {names}, not one for each of {players} players")
if "Bo <b>&amp;</b>" not in probe["series"].get("sessions", []):
    problems.append("the name with markup was not kept as text")
if long_name not in probe["series"].get("sessions", []):
    problems.append("the long name was changed")
print(f"{width} px: page {probe['scrollWidth']} px wide, series {probe['series']}")
sys.exit("; ".join(problems) if problems else 0)
PY
done

# The chart alone, in Chromium and in librsvg: the same picture up to the edges of glyphs.
read -r chart_width chart_height < <(sed -n 's/.*<svg[^>]* width="\([0-9]*\)" height="\([0-9]*\)".*/\1 \2/p' \
    "$work/chart.svg" | head -1)
rsvg-convert --background-color=white "$work/chart.svg" -o "$out/chart-rsvg.png"
browse "$chart_width" "$chart_height" --screenshot="$out/chart-chromium.png" \
    "file://$work/chart.svg" 2>/dev/null >/dev/null
differ=$(compare -metric AE -fuzz 25% "$out/chart-chromium.png" "$out/chart-rsvg.png" \
    "$out/chart-difference.png" 2>&1 || true)
differ=${differ%% *}
limit=$((chart_width * chart_height / 100))
echo "chart: $differ of $((chart_width * chart_height)) pixels differ between Chromium and librsvg"
[[ "$differ" =~ ^[0-9]+$ ]] || fail "the two renderings could not be compared: $differ"
[ "$differ" -le "$limit" ] || fail "Chromium and librsvg draw the chart differently ($differ pixels)"
echo "PASS: screenshots in $out"
