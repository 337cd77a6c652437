#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The chance report at a lab's scale: for each COUNT, COUNT saved sessions (bench_session_files)
# are read by `cat` and by clairdeck-report for each output in turn (the table, --csv -, --chart -,
# --html -, and all four at once), RUNS times each in one run, and the medians of the wall-clock
# time and of the peak resident memory are printed beside cat's. The page is then opened in a
# private headless Chromium, which says when it has laid it out.
#   bench/report.sh [COUNT...]        10000 and 100000 unless given
# RUNS (default 3) sets the runs; REPORT=path/to/clairdeck-report measures another build of the
# report; BENCH_SESSIONS=FOLDER keeps the generated sessions there for the next run (each COUNT
# in its own subfolder). The build goes to ${BENCH_BUILD_DIR:-build-bench}.
set -euo pipefail

# Chromium will not start as root without it; it turns off Chromium's own protection.
sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)

top=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_BUILD_DIR:-$top/build-bench}
runs=${RUNS:-3}
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(10000 100000)

# shellcheck source=bench/report-build.sh
. "$top/bench/report-build.sh"
build_report -DCLAIRDECK_BENCHMARKS=ON -- clairdeck-report bench_session_files
report=${REPORT:-$build/clairdeck-report}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sessions=${BENCH_SESSIONS:-$work/sessions}
export LC_ALL=C.UTF-8

# The page opened in a frame of a probe page, which writes when the frame had loaded and its
# layout was done (its own clock starts when the probe starts to load) into its DOM.
open_page() { # open_page PAGE, which lies in $work
    cat >"$work/probe.html" <<HTML
<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>probe</title></head>
<body style="margin:0">
<iframe id="page" src="$1" style="border:0; width:1280px; height:1000px"></iframe>
<script>
document.getElementById("page").addEventListener("load", function () {
  var doc = this.contentDocument;
  var height = doc.documentElement.getBoundingClientRect().height;
  doc.querySelectorAll("svg.chart text").forEach(function (t) { t.getBBox(); });
  var p = document.createElement("pre");
  p.id = "probe";
  p.textContent = performance.now().toFixed(0) + " " + height.toFixed(0);
  document.body.appendChild(p);
});
</script>
</body></html>
HTML
    local start end
    start=$(date +%s.%N)
    HOME="$work" timeout 300 chromium --headless=new "${sandbox[@]}" --disable-gpu \
        --disable-background-networking --disable-component-update --disable-sync \
        --user-data-dir="$work/profile" --no-first-run --proxy-server=127.0.0.1:9 \
        --window-size=1300,1000 --allow-file-access-from-files \
        --dump-dom "file://$work/probe.html" 2>/dev/null >"$work/dom" || true
    end=$(date +%s.%N)
    python3 - "$work/dom" "$start" "$end" <<'PY'
import re, sys
found = re.search(r'<pre id="probe">(\d+) (\d+)</pre>', open(sys.argv[1]).read())
whole = float(sys.argv[3]) - float(sys.argv[2])
if found:
    print(f"chromium: laid out after {int(found.group(1)) / 1000:.2f} s "
          f"({int(found.group(2))} px tall); the whole headless run {whole:.1f} s")
else:
    print(f"chromium: the page did not open ({whole:.1f} s)")
PY
}

for count in "${counts[@]}"; do
    folder=$sessions/$count
    if [ ! -f "$folder/.complete" ]; then
        rm -rf "$folder"
        "$build/bench/bench_session_files" "$folder" "$count"
        touch "$folder/.complete"
    fi
    megabytes=$(du -sm --apparent-size "$folder" | cut -f1)
    echo "== $count sessions, $megabytes MB, $runs runs each (median wall-clock s, peak MiB)"
    find "$folder" -name '*.txt' -print0 | xargs -0 cat >/dev/null # into the page cache
    {
        # shellcheck disable=SC2016 # $1 is the inner shell's
        measure cat sh -c 'find "$1" -name "*.txt" -print0 | xargs -0 cat' sh "$folder"
        measure table "$report" "$folder"
        measure csv "$report" "$folder" --csv -
        measure svg "$report" "$folder" --chart -
        measure page "$report" "$folder" --html -
        measure all "$report" "$folder" --csv "$work/s.csv" --chart "$work/s.svg" \
            --html "$work/page.html"
    } >"$work/figures"
    print_figures "$work/figures"
    for file in page.html s.svg s.csv; do
        printf '%s: %s bytes\n' "$file" "$(stat -c %s "$work/$file")"
    done
    if command -v chromium >/dev/null; then open_page page.html; fi
    if [ -n "${BENCH_KEEP:-}" ]; then
        mkdir -p "$BENCH_KEEP"
        cp "$work/page.html" "$BENCH_KEEP/page-$count.html"
        cp "$work/s.svg" "$BENCH_KEEP/chart-$count.svg"
    fi
done
