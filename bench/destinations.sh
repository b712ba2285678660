#!/usr/bin/env bash
# Click to first frame, and to the settled frame (the last of the change, motions ended and no frame
# for 100 ms), of every destination, Tasks tab and the Settings card's opening and closing in the
# real main window on the heavy workspace, at 1× and 2× device scale: fresh processes of
# bench_destinations, cold (the first visit in a process) and warm (later visits), medians and 95th
# percentiles (nearest rank), the main thread's processor time to each, with a full repaint of the
# window at rest from the same runs as the reference. Targets: first frame 50 ms; Settings settled
# 150 ms, its closing 50 ms.
# Usage: bench/destinations.sh [build folder] [runs] [earlier bench_destinations binary]
# With an earlier binary (a copy built before a change), both run in turn and are shown side by side.
# DESTINATIONS_ONLY=REGEX visits only the screens whose names match it (e.g. "^(Settings|Today)").
set -euo pipefail
build=${1:-build}
runs=${2:-5}
now="$(cd "$build" && pwd)/bench/bench_destinations"
before=${3:-}
only=${DESTINATIONS_ONLY:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run_scale() {
  local scale=$1 screen=$2
  for run in $(seq "$runs"); do
    for label in now ${before:+before}; do
      local bin=$now
      [ "$label" = before ] && bin=$before
      xvfb-run -a -s "-screen 0 ${screen}x24" env QT_QPA_PLATFORM=xcb "$bin" "$scale" 5 "$only" \
        >"$work/$label-$scale-$run" 2>"$work/$label-$scale-$run.err" || {
        echo "run $run of $label at ${scale}x failed:"; cat "$work/$label-$scale-$run.err"; exit 1; }
    done
  done
}

report() {
  local scale=$1
  echo "device scale ${scale}x, $runs fresh processes; ms from the click to the first frame presented"
  echo "(settled: to the last frame of the change; cpu: the main thread's processor time to the first / settled frame, warm medians)"
  echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
  for label in now ${before:+before}; do
    cat "$work/$label-$scale-"[0-9]* | awk -v label="$label" '
      $1 == "visit" { key = $3 SUBSEP $2; n[key]++; frame[key, n[key]] = $5; click[key, n[key]] = $4; stall[key, n[key]] = $6
                      settled[key, n[key]] = $7; cpuf[key, n[key]] = $8; cpus[key, n[key]] = $9
                      if (!($3 in seen)) { seen[$3] = 1; order[++names] = $3 } }
      $1 == "still" { still[++stills] = $2 }
      function sorted(arr, key, count, out,   i, j, t) {
        for (i = 1; i <= count; i++) out[i] = arr[key, i]
        for (i = 2; i <= count; i++) { t = out[i]; for (j = i - 1; j >= 1 && out[j] > t; j--) out[j + 1] = out[j]; out[j + 1] = t }
      }
      function median(out, count) { return (count % 2) ? out[(count + 1) / 2] : (out[count / 2] + out[count / 2 + 1]) / 2 }
      function p95(out, count,   r) { r = int(0.95 * count + 0.999999); if (r < 1) r = 1; return out[r] }
      END {
        printf "%s\n%-24s %9s %9s %9s %9s %9s %9s %9s %9s %9s %9s %9s\n", "[" label "]", "screen", "cold med", "cold p95", "warm med", "warm p95", "click med", "stall p95", "settl med", "settl p95", "cold sett", "cpu first", "cpu settl"
        for (i = 1; i <= names; i++) {
          name = order[i]; c = name SUBSEP "cold"; w = name SUBSEP "warm"
          sorted(frame, c, n[c], fc); sorted(frame, w, n[w], fw); sorted(click, w, n[w], cw)
          sorted(settled, w, n[w], sw); sorted(settled, c, n[c], sc); sorted(cpuf, w, n[w], pf); sorted(cpus, w, n[w], ps)
          # The stall over every visit, cold and warm.
          m = 0; for (k = 1; k <= n[c]; k++) sa[++m] = stall[c, k]; for (k = 1; k <= n[w]; k++) sa[++m] = stall[w, k]
          for (k = 1; k <= m; k++) st["s", k] = sa[k]; sorted(st, "s", m, ss)
          gsub("_", " ", name)
          printf "%-24s %9.1f %9.1f %9.1f %9.1f %9.1f %9.1f %9.1f %9.1f %9.1f %9.1f %9.1f\n", name, median(fc, n[c]), p95(fc, n[c]), median(fw, n[w]), p95(fw, n[w]), median(cw, n[w]), p95(ss, m), median(sw, n[w]), p95(sw, n[w]), median(sc, n[c]), median(pf, n[w]), median(ps, n[w])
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
