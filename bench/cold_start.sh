#!/usr/bin/env bash
# Cold start to the first frame the X server has, with the heavy workspace and the application's
# own start-up path (vault, instance channel, tray, menus), side by side with a bare Qt window
# that loads the same fonts; then the longest main-thread stall in the 2 s after the first frame.
# Targets: the app under 0.35 s and within 2x the bare window; no stall over 50 ms.
# Usage: bench/cold_start.sh [build folder] [runs]   (under Xvfb unless DISPLAY is set)
set -euo pipefail
build=${1:-build}
runs=${2:-7}
bin="$(cd "$build" && pwd)/bench/bench_cold_start"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1000x24" "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bin" write "$work/workspace.json"
echo "heavy workspace: $(du -h "$work/workspace.json" | cut -f1)"

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
"$bin" bare >/dev/null; "$bin" real "$work/workspace.json" >/dev/null 2>&1 # warm the disk cache once
bare=(); app=(); stalls=()
for run in $(seq "$runs"); do
  bare+=("$("$bin" bare)")
  app+=("$("$bin" real "$work/workspace.json" 2>"$work/stall-$run")")
  stalls+=("$(sed -n 's/^longest stall.*: \([0-9.]*\) ms$/\1/p' "$work/stall-$run" | grep . || echo 0)")
done
b=$(printf '%s\n' "${bare[@]}" | median); a=$(printf '%s\n' "${app[@]}" | median)
s=$(printf '%s\n' "${stalls[@]}" | sort -n | tail -1)
echo "main() to first frame (median of $runs): bare $b ms, app $a ms, ratio $(awk "BEGIN {printf \"%.2f\", $a/$b}")"
echo "longest main-thread stall in the 2 s after the first frame (worst of $runs): $s ms"
echo "stalls over 50 ms, per run (length, start after the first frame, the event delivered last before it):"
for run in $(seq "$runs"); do
  echo " run $run: $(grep -c '^  ' "$work/stall-$run" || true) stalls"
  grep '^  ' "$work/stall-$run" || true
done
