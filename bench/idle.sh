#!/usr/bin/env bash
# Idle costs of the shell on the heavy workspace, offline, with a round running: CPU share, paint
# events, bytes written and resident memory over a window, with the Focus screen shown, with the
# window hidden and minimised, and on Today. Targets: under 1 % shown, 0 paints and under 0.2 %
# hidden or minimised.
# Usage: bench/idle.sh [build folder] [seconds]   (under Xvfb unless DISPLAY is set)
set -euo pipefail
build=${1:-build}
seconds=${2:-20}
bin="$(cd "$build" && pwd)/bench/bench_idle"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1000x24" "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$(cd "$build" && pwd)/bench/bench_cold_start" write "$work/workspace.json"
for run in "focus shown" "focus hidden" "focus minimised" "today shown"; do
  cp "$work/workspace.json" "$work/run.json"
  # shellcheck disable=SC2086
  "$bin" "$work/run.json" "$seconds" $run
  echo
done
