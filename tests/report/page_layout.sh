#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The page read at a glance, measured in a private headless Chromium for 1, 13 and 200 sessions
# at 360, 1,280 and 1,920 pixels wide: no two texts of the chart overlap (each box from getBBox,
# placed on the screen with its own transform) and none sticks out of the picture; the session
# axis numbers every session while the numbers fit, else evenly with the first and the last;
# each date stands once; no figure of a verdict card wraps or sticks out of its card.
#   page_layout.sh CLAIRDECK_REPORT OUT_DIR
set -euo pipefail

# Chromium will not start as root without it; it turns off Chromium's own protection.
sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
report=$1
out=$2
for tool in chromium python3; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
fail() { echo "FAIL: $*" >&2; exit 1; }

# Saved sessions as the game writes them; several on one day, as players play them.
python3 - "$work" <<'PY'
import datetime, os, random, sys
work = sys.argv[1]
long_name = "Wilhelmina Konstanze Ødegård-Fairweather"  # 40 characters

def write(folder, number, player, day, scores):
    lines = [f"{n} Score: {s} %" for n, s in enumerate(scores, 1)]
    lines += ["", f"{player} has scored {round(sum(scores) / len(scores))} % overall. "
              f"Time: 14:{number % 60:02d}:27. Date {day:%m/%d/%Y}.", "",
              "Printet by Clairdeck 1.0.", ""]
    with open(os.path.join(folder, f"session-{number:03d}.txt"), "w", newline="") as f:
        f.write("\r\n".join(lines))

def sessions(count, players, days):
    folder = os.path.join(work, str(count))
    os.makedirs(folder)
    rng = random.Random(count)
    for i, day in enumerate(days):
        spreads = rng.choice([1, 2, 5, 10, 20, 30])
        write(folder, i + 1, players[i % len(players)], day,
              [rng.choice([0, 0, 20, 20, 20, 40, 60]) for _ in range(spreads)])

start = datetime.date(2026, 12, 13)
sessions(1, ["Anna"], [start])
sessions(13, ["Anna", "Bo", "Kim Ødegård"],
         [start + datetime.timedelta(days=d) for d in (0, 0, 1, 2, 2, 2, 2, 3, 3, 5, 7, 7, 7)])
rng = random.Random(7)
days, day = [], start
for _ in range(200):
    days.append(day)
    day += datetime.timedelta(days=rng.choice([0, 0, 1, 1, 2]))
sessions(200, ["Anna", "Bo", long_name], days)
PY

sets=(1 13 200)
widths=(360 1280 1920)
frames=
for count in "${sets[@]}"; do
    LC_ALL=C.UTF-8 "$report" --html "$work/page-$count.html" "$work/$count" >/dev/null \
        || fail "clairdeck-report failed for $count sessions"
    for width in "${widths[@]}"; do
        frames+="<iframe data-sessions=\"$count\" data-width=\"$width\" src=\"page-$count.html\""
        frames+=" style=\"border:0; width:${width}px; height:1000px\"></iframe>"$'\n'
    done
done

# The page's policy lets no script run inside it; the probe measures its frames from outside
# and writes what it found into its own DOM for --dump-dom.
cat >"$work/probe.html" <<HTML
<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>probe</title></head>
<body style="margin:0">
$frames
<script>
window.addEventListener("load", function () {
  function onScreen(element) {
    var b = element.getBBox(), m = element.getScreenCTM(), xs = [], ys = [];
    [[b.x, b.y], [b.x + b.width, b.y], [b.x, b.y + b.height],
     [b.x + b.width, b.y + b.height]].forEach(function (c) {
      var p = new DOMPoint(c[0], c[1]).matrixTransform(m);
      xs.push(p.x);
      ys.push(p.y);
    });
    return [Math.min.apply(null, xs), Math.min.apply(null, ys),
            Math.max.apply(null, xs), Math.max.apply(null, ys)];
  }
  var pages = [];
  document.querySelectorAll("iframe").forEach(function (frame) {
    var doc = frame.contentDocument, chart = doc.querySelector("svg.chart");
    var r = chart.getBoundingClientRect();
    var page = { sessions: +frame.dataset.sessions, width: +frame.dataset.width,
      chart: [r.left, r.top, r.right, r.bottom], texts: [], figures: [] };
    chart.querySelectorAll("text").forEach(function (t) {
      page.texts.push({ text: t.textContent, kind: t.getAttribute("class") || "",
        box: onScreen(t) });
    });
    doc.querySelectorAll(".verdict dd").forEach(function (dd) {
      var card = dd.closest(".verdict").getBoundingClientRect();
      var range = doc.createRange();
      range.selectNodeContents(dd);
      page.figures.push({ text: dd.textContent, lines: range.getClientRects().length,
        right: dd.getBoundingClientRect().left + dd.scrollWidth, cardRight: card.right });
    });
    pages.push(page);
  });
  var p = document.createElement("pre");
  p.id = "probe";
  p.textContent = JSON.stringify(pages);
  document.body.appendChild(p);
});
</script>
</body></html>
HTML

HOME="$work" timeout 180 chromium --headless=new "${sandbox[@]}" --disable-gpu \
    --disable-background-networking --disable-component-update --disable-sync \
    --user-data-dir="$work/profile" --no-first-run --hide-scrollbars --proxy-server=127.0.0.1:9 \
    --window-size=2000,1000 --allow-file-access-from-files \
    --dump-dom "file://$work/probe.html" 2>"$work/log" >"$work/dom" \
    || fail "Chromium failed: $(tail -3 "$work/log")"

python3 - "$work/dom" "$out/measured.json" <<'PY'
import html, json, re, sys
found = re.search(r'<pre id="probe">(.*?)</pre>', open(sys.argv[1]).read(), re.S)
if not found:
    sys.exit("FAIL: the probe did not run")
pages = json.loads(html.unescape(found.group(1)))
json.dump(pages, open(sys.argv[2], "w"), indent=1, ensure_ascii=False)
if len(pages) != 9:
    sys.exit(f"FAIL: {len(pages)} pages measured, not 9")

def overlap(a, b):
    return min(a[2], b[2]) - max(a[0], b[0]) > 0.01 and min(a[3], b[3]) - max(a[1], b[1]) > 0.01

problems = []
for page in pages:
    where = f"{page['sessions']} sessions at {page['width']} px"
    texts, chart = page["texts"], page["chart"]
    for i, a in enumerate(texts):
        for b in texts[i + 1:]:
            if overlap(a["box"], b["box"]):
                problems.append(f"{where}: {a['text']!r} overlaps {b['text']!r}")
        box = a["box"]
        if box[0] < chart[0] - 0.5 or box[2] > chart[2] + 0.5:
            problems.append(f"{where}: {a['text']!r} sticks out of the chart")

    numbers = [int(t["text"]) for t in texts if t["kind"] == "tick session"]
    count = page["sessions"]
    if count <= 13:
        if numbers != list(range(1, count + 1)):
            problems.append(f"{where}: session numbers {numbers}, not every one of 1 to {count}")
    else:
        steps = {b - a for a, b in zip(numbers, numbers[1:-1])}
        if numbers[:1] != [1] or numbers[-1:] != [count] or len(steps) != 1 \
                or numbers[-1] - numbers[-2] >= 2 * max(steps):
            problems.append(f"{where}: session numbers {numbers} are not evenly spaced from 1 "
                            f"to {count}")
    dates = [t["text"] for t in texts if t["kind"] == "tick date"]
    if not dates or len(dates) != len(set(dates)):
        problems.append(f"{where}: dates {dates} are not each shown once")

    for figure in page["figures"]:
        if figure["lines"] != 1:
            problems.append(f"{where}: the figure {figure['text']!r} wraps")
        if figure["right"] > figure["cardRight"] + 0.5:
            problems.append(f"{where}: the figure {figure['text']!r} sticks out of its card")
    print(f"{where}: {len(texts)} texts, {len(numbers)} session numbers, {len(dates)} dates, "
          f"{len(page['figures'])} figures")
if problems:
    sys.exit("FAIL:\n" + "\n".join(problems))
PY
echo "PASS: measurements in $out/measured.json"
