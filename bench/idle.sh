#!/usr/bin/env bash
# Idle costs of the shell on the heavy workspace: CPU share, wake-ups, paint events, bytes written
# and resident memory over a window, with a round running and the Focus screen shown, hidden,
# minimised, closed to the tray and with the tray's timer panel open, on Today (with and without a
# round), with the desk display open over Focus, and signed out on the sign-in screen. Targets:
# a round on Focus at most 1.5 % at 1x and 2x, its digits rolling in six eased frames (the desk
# display open: it alone, once a second); 0 paints and at most 0.1 % hidden, minimised or in the tray;
# with the tray's timer panel open, no more than on Focus.
# With "online", the same shell signed in at a local service started here as a process of its
# own, idle on Today over 5 minutes (300 s): at most 0.1 %, 0 bytes written to the workspace.
# Usage: bench/idle.sh [build folder] [seconds] [offline|online|both]   (under Xvfb unless DISPLAY is set)
set -euo pipefail
build=${1:-build}
seconds=${2:-20}
mode=${3:-offline}
bin="$(cd "$build" && pwd)/bench/bench_idle"
service="$(cd "$build" && pwd)/service/kavori-service"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1000x24" "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
service_pid=
cleanup() {
  if [ -n "$service_pid" ]; then kill "$service_pid" 2>/dev/null || true; wait "$service_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
"$(cd "$build" && pwd)/bench/bench_cold_start" write "$work/workspace.json"

if [ "$mode" != online ]; then
  for run in "focus shown" "focus hidden" "focus minimised" "focus tray" "focus panel" "desk shown" "today shown" "today shown idle" "signin shown"; do
    cp "$work/workspace.json" "$work/run.json"
    # shellcheck disable=SC2086
    "$bin" "$work/run.json" "$seconds" $run
    echo
  done
fi

if [ "$mode" != offline ]; then
  port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  export KAVORI_BENCH_PASSWORD="idle-bench-$RANDOM-$RANDOM"
  email=idle@example.com
  printf '%s\n' "$KAVORI_BENCH_PASSWORD" | "$service" --data "$work/service" --add-user "$email" --name "Idle Bench" >/dev/null
  "$service" --data "$work/service" --port "$port" >"$work/service.log" 2>&1 &
  service_pid=$!
  for _ in $(seq 50); do grep -q 'CA to trust' "$work/service.log" && break; sleep 0.1; done
  ca=$(sed -n 's/^ *CA to trust: *//p' "$work/service.log")
  [ -n "$ca" ] || { cat "$work/service.log" >&2; exit 1; }
  url=$(sed -n 's/^Kavori account service at *//p' "$work/service.log")
  for run in "today shown idle" "focus shown running"; do
    cp "$work/workspace.json" "$work/run.json"
    # shellcheck disable=SC2086
    "$bin" "$work/run.json" "$seconds" $run online "$url" "$ca" "$email"
    echo
  done
fi
