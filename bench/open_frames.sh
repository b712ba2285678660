#!/usr/bin/env bash
# Opening a 400-stroke notebook page, a 300-page PDF and finds in it, as bench_open_frames times
# them in the whole app under Xvfb, at 1x and 2x; with a second build, the two run in turn.
#
#   bench/open_frames.sh BUILD [runs] [BEFORE-BUILD] [cases]
#
# cases: any of notebook pdf find (find also opens the PDF; notebook and find by default).
# Prints each run's line with the load average before it, then the medians per build, case and
# scale.
set -euo pipefail

build=${1:?build folder}
runs=${2:-5}
before=${3:-}
cases=${4:-notebook find}
builds=("$build")
[[ -n "$before" ]] && builds=("$before" "$build")

log=${KAVORI_BENCH_LOG:-$(mktemp)}
for ((i = 1; i <= runs; i++)); do
  for scale in 1 2; do
    for c in $cases; do
      for b in "${builds[@]}"; do
        load=$(cut -d' ' -f1 /proc/loadavg)
        # Lines as they come, and a run that does not end (its teardown) is cut short.
        QT_SCALE_FACTOR=$scale timeout -s KILL 120 xvfb-run -a -s "-screen 0 1600x1000x24" \
          stdbuf -oL "$b/bench/bench_open_frames" "$c" 2>/dev/null | sed "s|^|$b,load=$load,|" | tee -a "$log" || true
      done
    done
  done
done

echo "medians of $runs runs (ms):"
python3 - "$log" <<'EOF'
import collections, statistics, sys
rows = collections.defaultdict(lambda: collections.defaultdict(list))
for line in open(sys.argv[1]):
    parts = line.strip().split(',')
    build, case = parts[0], parts[2] + ' ' + parts[3]
    for kv in parts[1:]:
        if '=' in kv:
            k, v = kv.split('=', 1)
            try:
                rows[(case, build)][k].append(float(v))
            except ValueError:
                pass
for (case, build), fields in sorted(rows.items()):
    print(f"{case} | {build} | " + ", ".join(
        f"{k} {statistics.median(v):.1f}" for k, v in fields.items() if k != 'scale'))
EOF
