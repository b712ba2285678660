#!/usr/bin/env bash
# Click to first frame of every destination and Tasks tab in the real main window on the heavy
# workspace, at 1× and 2× device scale: fresh processes of bench_destinations, cold (the first
# visit in a process) and warm (later visits), medians and 95th percentiles (nearest rank), with a
# full repaint of the window at rest from the same runs as the reference. Target: 50 ms.
# Usage: bench/destinations.sh [build folder] [runs] [earlier bench_destinations binary]
# With an earlier binary (a copy built before a change), both run in turn and are shown side by side.
set -euo pipefail
build=${1:-build}
runs=${2:-5}
now="$(cd "$build" && pwd)/bench/bench_destinations"
before=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run_scale() {
  local scale=$1 screen=$2
  for run in $(seq "$runs"); do
    for label in now ${before:+before}; do
      local bin=$now
      [ "$label" = before ] && bin=$before
      xvfb-run -a -s "-screen 0 ${screen}x24" env QT_QPA_PLATFORM=xcb "$bin" "$scale" \
        >"$work/$label-$scale-$run" 2>"$work/$label-$scale-$run.err" || {
        echo "run $run of $label at ${scale}x failed:"; cat "$work/$label-$scale-$run.err"; exit 1; }
    done
  done
}

report() {
  local scale=$1
  echo "device scale ${scale}x, $runs fresh processes; ms from the click to the first frame presented"
  for label in now ${before:+before}; do
    cat "$work/$label-$scale-"[0-9]* | awk -v label="$label" '
      $1 == "visit" { key = $3 SUBSEP $2; n[key]++; frame[key, n[key]] = $5; click[key, n[key]] = $4; stall[key, n[key]] = $6
                      if (!($3 in seen)) { seen[$3] = 1; order[++names] = $3 } }
      $1 == "still" { still[++stills] = $2 }
      function sorted(arr, key, count, out,   i, j, t) {
        for (i = 1; i <= count; i++) out[i] = arr[key, i]
        for (i = 2; i <= count; i++) { t = out[i]; for (j = i - 1; j >= 1 && out[j] > t; j--) out[j + 1] = out[j]; out[j + 1] = t }
      }
      function median(out, count) { return (count % 2) ? out[(count + 1) / 2] : (out[count / 2] + out[count / 2 + 1]) / 2 }
      function p95(out, count,   r) { r = int(0.95 * count + 0.999999); if (r < 1) r = 1; return out[r] }
      END {
        printf "%s\n%-24s %9s %9s %9s %9s %9s %9s\n", "[" label "]", "screen", "cold med", "cold p95", "warm med", "warm p95", "click med", "stall p95"
        for (i = 1; i <= names; i++) {
          name = order[i]; c = name SUBSEP "cold"; w = name SUBSEP "warm"
          sorted(frame, c, n[c], fc); sorted(frame, w, n[w], fw); sorted(click, w, n[w], cw)
          # The stall over every visit, cold and warm.
          m = 0; for (k = 1; k <= n[c]; k++) sa[++m] = stall[c, k]; for (k = 1; k <= n[w]; k++) sa[++m] = stall[w, k]
          for (k = 1; k <= m; k++) st["s", k] = sa[k]; sorted(st, "s", m, ss)
          gsub("_", " ", name)
          printf "%-24s %9.1f %9.1f %9.1f %9.1f %9.1f %9.1f\n", name, median(fc, n[c]), p95(fc, n[c]), median(fw, n[w]), p95(fw, n[w]), median(cw, n[w]), p95(ss, m)
        }
        for (i = 1; i <= stills; i++) sv["r", i] = still[i]; sorted(sv, "r", stills, so)
        printf "%-24s %9s %9s %9.1f %9.1f   (a full repaint of the window at rest)\n", "reference", "", "", median(so, stills), p95(so, stills)
      }'
  done
}

run_scale 1 1280x800
run_scale 2 2560x1600
report 1
echo
report 2
