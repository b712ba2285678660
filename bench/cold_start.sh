#!/usr/bin/env bash
# Cold start to the first painted main window with the heavy workspace, side by side with a bare
# Qt window that loads the same fonts. Target: the app within 3× the bare window.
# Usage: bench/cold_start.sh [build folder] [runs]   (offscreen unless QT_QPA_PLATFORM is set)
set -euo pipefail
build=${1:-build}
runs=${2:-7}
bin="$build/bench/bench_cold_start"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bin" write "$work/workspace.json"
echo "heavy workspace: $(du -h "$work/workspace.json" | cut -f1)"

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
wall() { # milliseconds of wall time for one run, process start to exit
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}
"$bin" bare >/dev/null; "$bin" app "$work/workspace.json" >/dev/null # warm the disk cache once
bare_in=(); app_in=(); bare_wall=(); app_wall=()
for _ in $(seq "$runs"); do
  bare_in+=("$("$bin" bare)"); app_in+=("$("$bin" app "$work/workspace.json")")
  bare_wall+=("$(wall "$bin" bare)"); app_wall+=("$(wall "$bin" app "$work/workspace.json")")
done
b=$(printf '%s\n' "${bare_in[@]}" | median); a=$(printf '%s\n' "${app_in[@]}" | median)
bw=$(printf '%s\n' "${bare_wall[@]}" | median); aw=$(printf '%s\n' "${app_wall[@]}" | median)
echo "main() to first paint (median of $runs): bare $b ms, app $a ms, ratio $(awk "BEGIN {printf \"%.2f\", $a/$b}")"
echo "process wall time     (median of $runs): bare $bw ms, app $aw ms, ratio $(awk "BEGIN {printf \"%.2f\", $aw/$bw}")"
