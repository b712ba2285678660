#!/usr/bin/env bash
# Cold start to the first frame the X server has, with the heavy workspace and the application's
# own start-up path (vault, instance channel, tray, menus), side by side with a bare Qt window
# that loads the same fonts; then the longest main-thread stall in the 2 s after the first frame.
# Targets: the app under 0.35 s and within 2x the bare window; no stall over 50 ms.
# Usage: bench/cold_start.sh [build folder] [runs] [another bench_cold_start]
#   (under Xvfb unless DISPLAY is set). With another build's bench, both are started in turn in
#   every run, so that both meet the same load on the machine, and both are reported.
#   KAVORI_BENCH_BUS=private runs them all on a session bus of their own, one with no services to
#   activate (a keyring activated here would wait for an unlock prompt); without it, under
#   xvfb-run, there is no session bus.
# Besides wall times, each start reports its main thread's CPU time to the first frame and in its
# stalls (benches that report them): on a loaded machine those move far less than wall times.
set -euo pipefail
build=${1:-build}
runs=${2:-7}
other=${3:-}
bin="$(cd "$build" && pwd)/bench/bench_cold_start"
if [ "${KAVORI_BENCH_BUS:-}" = private ] && [ -z "${KAVORI_BENCH_BUS_STARTED:-}" ]; then
  config=$(mktemp)
  cat >"$config" <<'XML'
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
XML
  status=0
  KAVORI_BENCH_BUS_STARTED=1 dbus-run-session --config-file="$config" -- "$0" "$@" || status=$?
  rm -f "$config"
  exit $status
fi
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1000x24" "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bin" write "$work/workspace.json"
echo "heavy workspace: $(du -h "$work/workspace.json" | cut -f1)"
echo "session bus: ${DBUS_SESSION_BUS_ADDRESS:-none}"

median() { sort -n | awk '{a[NR]=$1} END {if (NR) print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2; else print "n/a"}'; }
p95() { sort -n | awk '{a[NR]=$1} END {i=int(NR*0.95+0.999); if (i<1) i=1; if (NR) print a[i]; else print "n/a"}'; }
# The number a start's stderr gives after a label, if it gives one.
figure() { sed -n "s/^$1 \\([0-9.e+-]*\\) ms\$/\\1/p" "$2" | head -1; }
binaries=("$bin")
[ -n "$other" ] && binaries+=("$other")
for b in "${binaries[@]}"; do # warm the disk cache once
  "$b" bare >/dev/null; "$b" real "$work/workspace.json" >/dev/null 2>&1
done
for run in $(seq "$runs"); do
  for i in "${!binaries[@]}"; do
    b=${binaries[$i]}
    echo "$("$b" bare)" >>"$work/bare-$i"
    app=$("$b" real "$work/workspace.json" 2>"$work/stall-$i-$run")
    echo "$app" >>"$work/app-$i"
    # The bench's own set-up (copying the workspace) is inside its figure; a bench that reports it
    # lets it be left out.
    setup=$(figure set-up "$work/stall-$i-$run")
    awk "BEGIN {print $app - ${setup:-0}}" >>"$work/own-$i"
    figure "main thread CPU to the first frame" "$work/stall-$i-$run" >>"$work/cpu-$i"
    figure "process CPU to the first frame" "$work/stall-$i-$run" >>"$work/proc-$i"
    sed -n 's/^longest stall.*: \([0-9.]*\) ms$/\1/p' "$work/stall-$i-$run" | grep . >>"$work/stall-$i" || echo 0 >>"$work/stall-$i"
    sed -n 's/^most main-thread CPU in one stall: \([0-9.]*\) ms$/\1/p' "$work/stall-$i-$run" >>"$work/busy-$i"
  done
done
for i in "${!binaries[@]}"; do
  echo "== ${binaries[$i]}"
  b=$(median <"$work/bare-$i"); a=$(median <"$work/app-$i"); o=$(median <"$work/own-$i")
  echo "main() to first frame (median of $runs, p95 in brackets): bare $b ms ($(p95 <"$work/bare-$i")), app $a ms ($(p95 <"$work/app-$i")), ratio $(awk "BEGIN {printf \"%.2f\", $a/$b}")"
  echo "the app without the bench's own set-up: $o ms ($(p95 <"$work/own-$i")), ratio $(awk "BEGIN {printf \"%.2f\", $o/$b}")"
  echo "main thread's CPU time to the first frame: $(median <"$work/cpu-$i") ms ($(p95 <"$work/cpu-$i")); the whole process's: $(median <"$work/proc-$i") ms ($(p95 <"$work/proc-$i"))"
  echo "longest main-thread stall in the 2 s after the first frame (worst of $runs): $(sort -n "$work/stall-$i" | tail -1) ms; most main-thread CPU in one stall: $(sort -n "$work/busy-$i" | tail -1) ms"
  echo "stalls over 50 ms, per run (length, start after the first frame, the event delivered last before it):"
  for run in $(seq "$runs"); do
    echo " run $run: $(grep -c '^  ' "$work/stall-$i-$run" || true) stalls"
    grep '^  ' "$work/stall-$i-$run" || true
  done
done
