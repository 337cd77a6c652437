#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The chance report over a record of play: for each COUNT, a record of COUNT spreads
# (bench/record_of_play.py) is read by `cat` and by clairdeck-report for each output in turn (the
# table, --csv -, --html -, and all three at once), RUNS times each in one run, and the medians of
# the wall-clock time and of the peak resident memory are printed beside cat's and sha256sum's;
# then the floor of Qt's SHA-256 alone over the record's lines (bench_record_hash).
#   bench/record.sh [COUNT...]        1000000 unless given
# RUNS (default 3) sets the runs; REPORT=path/to/clairdeck-report measures another build of the
# report; BENCH_RECORDS=FOLDER keeps the generated records there for the next run (each COUNT in
# its own subfolder). The build goes to ${BENCH_BUILD_DIR:-build-bench}.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_BUILD_DIR:-$top/build-bench}
runs=${RUNS:-3}
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(1000000)

# shellcheck source=bench/report-build.sh
. "$top/bench/report-build.sh"
build_report -DCLAIRDECK_BENCHMARKS=ON -- clairdeck-report bench_record_hash
report=${REPORT:-$build/clairdeck-report}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
records=${BENCH_RECORDS:-$work/records}
export LC_ALL=C.UTF-8

for count in "${counts[@]}"; do
    folder=$records/$count
    if [ ! -f "$folder/.complete" ]; then
        rm -rf "$folder"
        python3 "$top/bench/record_of_play.py" "$folder" "$count"
        touch "$folder/.complete"
    fi
    record=$folder/played.cdk
    megabytes=$(du -m --apparent-size "$record" | cut -f1)
    echo "== a record of $count spreads, $megabytes MB, $runs runs each (median wall-clock s, peak MiB)"
    cat "$record" >/dev/null # into the page cache
    {
        measure cat cat "$record"
        measure sha256sum sha256sum "$record"
        measure table "$report" "$folder"
        measure csv "$report" "$folder" --csv -
        measure page "$report" "$folder" --html -
        measure all "$report" "$folder" --csv "$work/r.csv" --html "$work/r.html"
    } >"$work/figures"
    print_figures "$work/figures"
    # The floor: Qt's SHA-256 alone over the record's lines, on the report's threads.
    "$build/bench/bench_record_hash" "$record"
done
