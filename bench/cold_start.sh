#!/usr/bin/env bash
# Cold start to the first frame the X server has, timed from outside the process: from just before
# exec (bench_exec reads the clock, then replaces itself with the program), so the loading of every
# library a program links is counted. The application's own start-up path (vault, instance
# channel, tray, menus) on the heavy workspace, in a program that links what kavori links, side by
# side with a bare Qt window in a program that links Qt Widgets and the bundled fonts only
# (bench_bare_window); then the longest main-thread stall in the 2 s after the first frame.
# Each start's data folder (a copy of the workspace, a returning user's vault) is laid out before
# its exec, outside the timed span.
# Targets: the app under 0.35 s and within 2x the bare window; no stall over 50 ms.
# Usage: bench/cold_start.sh [build folder] [runs] [another build folder, or its bench_cold_start]
#   (under Xvfb unless DISPLAY is set). With another build, both are started in turn in every run,
#   so that both meet the same load on the machine, and both are reported. An older build's bench,
#   which times itself from main() only, is measured from exec through bench_first_frame_probe
#   (preloaded), with its own set-up (copying the workspace, which it times with the start) taken
#   out, and against its own bare window (which links all it links) when it has no bench_bare_window.
#   KAVORI_BENCH_BUS=private runs them all on a session bus of their own, one with no services to
#   activate (a keyring activated here would wait for an unlock prompt); without it, under
#   xvfb-run, there is no session bus.
# Besides wall times, each start reports its main thread's CPU time to the first frame and in its
# stalls (benches that report them): on a loaded machine those move far less than wall times. The
# time from main() to the first frame is reported too, to compare with figures measured that way.
set -euo pipefail
build=${1:-build}
runs=${2:-7}
other=${3:-}
benches="$(cd "$build" && pwd)/bench"
bin="$benches/bench_cold_start"
launcher="$benches/bench_exec"
probe="$benches/libbench_first_frame_probe.so"
[ -d "$other" ] && other="$(cd "$other" && pwd)/bench/bench_cold_start"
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
# How each bench is started: a bench that lays out its data folder ahead ("prepare") reports from
# exec itself; an older one is preloaded with the probe and copies the workspace in its own run.
newer=(); bare=()
for i in "${!binaries[@]}"; do
  b=${binaries[$i]}
  if "$b" prepare "$work/try" "$work/workspace.json" >/dev/null 2>&1; then newer[$i]=1; else newer[$i]=0; fi
  if [ -x "$(dirname "$b")/bench_bare_window" ]; then bare[$i]="$(dirname "$b")/bench_bare_window"; else bare[$i]=""; fi
done
rm -rf "$work/try"
# One start of bench i: "bare" or "app"; figures on stdout (from main()), the rest to $2.
start() {
  local i=$1 what=$2 err=$3 b=${binaries[$1]}
  if [ "$what" = bare ] && [ -n "${bare[$i]}" ]; then
    "$launcher" "${bare[$i]}" 2>"$err"
  elif [ "$what" = bare ]; then
    LD_PRELOAD="$probe" "$launcher" "$b" bare 2>"$err"
  elif [ "${newer[$i]}" = 1 ]; then
    local data; data=$(mktemp -d -p "$work")
    "$b" prepare "$data" "$work/workspace.json"
    "$launcher" "$b" start "$data" 2>"$err"
    rm -rf "$data"
  else
    LD_PRELOAD="$probe" "$launcher" "$b" real "$work/workspace.json" 2>"$err"
  fi
}
for i in "${!binaries[@]}"; do # warm the disk cache once
  start "$i" bare /dev/null >/dev/null; start "$i" app /dev/null >/dev/null
done
for run in $(seq "$runs"); do
  for i in "${!binaries[@]}"; do
    start "$i" bare "$work/bare-err" >/dev/null
    figure "exec to first frame" "$work/bare-err" >>"$work/bare-$i"
    main=$(start "$i" app "$work/stall-$i-$run")
    # An older bench copies the workspace inside its own run; that set-up is left out.
    setup=$(figure set-up "$work/stall-$i-$run")
    exec=$(figure "exec to first frame" "$work/stall-$i-$run")
    awk "BEGIN {print ${exec:-0} - ${setup:-0}}" >>"$work/app-$i"
    awk "BEGIN {print $main - ${setup:-0}}" >>"$work/main-$i"
    figure "main thread CPU to the first frame" "$work/stall-$i-$run" >>"$work/cpu-$i"
    figure "process CPU to the first frame" "$work/stall-$i-$run" >>"$work/proc-$i"
    sed -n 's/^longest stall.*: \([0-9.]*\) ms$/\1/p' "$work/stall-$i-$run" | grep . >>"$work/stall-$i" || echo 0 >>"$work/stall-$i"
    sed -n 's/^most main-thread CPU in one stall: \([0-9.]*\) ms$/\1/p' "$work/stall-$i-$run" >>"$work/busy-$i"
  done
done
for i in "${!binaries[@]}"; do
  echo "== ${binaries[$i]}"
  b=$(median <"$work/bare-$i"); a=$(median <"$work/app-$i")
  echo "bare window: ${bare[$i]:-its own bare mode}; the bench's own set-up left out: $([ "${newer[$i]}" = 1 ] && echo "prepared before exec" || echo "timed in its run, subtracted")"
  echo "exec to first frame (median of $runs, p95 in brackets): bare $b ms ($(p95 <"$work/bare-$i")), app $a ms ($(p95 <"$work/app-$i")), ratio $(awk "BEGIN {printf \"%.2f\", $a/$b}")"
  echo "the app from main() to its first frame: $(median <"$work/main-$i") ms ($(p95 <"$work/main-$i"))"
  echo "main thread's CPU time to the first frame: $(median <"$work/cpu-$i") ms ($(p95 <"$work/cpu-$i")); the whole process's: $(median <"$work/proc-$i") ms ($(p95 <"$work/proc-$i"))"
  echo "longest main-thread stall in the 2 s after the first frame (worst of $runs): $(sort -n "$work/stall-$i" | tail -1) ms; most main-thread CPU in one stall: $(sort -n "$work/busy-$i" | tail -1) ms"
  echo "stalls over 50 ms, per run (length, start after the first frame, the event delivered last before it):"
  for run in $(seq "$runs"); do
    echo " run $run: $(grep -c '^  ' "$work/stall-$i-$run" || true) stalls"
    grep '^  ' "$work/stall-$i-$run" || true
  done
done
