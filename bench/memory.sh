#!/usr/bin/env bash
# Resident memory of the shell on the heavy workspace (29 MB file), with a round running:
# offline, and signed in against kavori-service in a process of its own (first sync of 1,000
# tasks, 2,000 focus sessions and the notebooks, then an idle pass). Target: at most 100 MB,
# offline and after the first sync. Measured at 1x (medians of 5, two builds in turn): offline
# 83.4 MB once read and 93.7–94.9 MB at the end of the window; signed in 84.4 MB once read, 88.1 MB
# after the first sync and 97.6–98.8 MB at the end. The Settings card built ahead (about 5.5 MB at 1x: its drawing and
# the picture its opening takes of the screens beneath) comes two seconds after the read: never in
# "loaded", in "synced" only when the first pass ends later.
# Usage: bench/memory.sh [build folder] [runs] [seconds]   (under Xvfb unless DISPLAY is set)
# MEMORY_WRAP runs each measured start under a tool, e.g. MEMORY_WRAP="heaptrack -o /tmp/hp".
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-3}
seconds=${3:-5}
bin="$build/bench/bench_memory"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1000x24" "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb
wrap=${MEMORY_WRAP:-}
work=$(mktemp -d)
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
service_pid=
cleanup() {
  if [ -n "$service_pid" ]; then kill "$service_pid" 2>/dev/null || true; wait "$service_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
"$bin" write "$work/workspace.json"

for ((run = 1; run <= runs; run++)); do
  cp "$work/workspace.json" "$work/run.json"
  echo "offline, run $run"
  $wrap "$bin" offline "$work/run.json" "$seconds"
  echo
done

# The service runs in a process of its own, its memory not counted. It is seeded once; each run
# starts from a copy of the seeded data, so every run is a first sync of the same account.
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
email=bench@example.com
password="memory bench password"
url="https://localhost:$port"
start_service() { # data folder
  "$build/service/kavori-service" --data "$1" --port "$port" >"$work/service.log" 2>&1 &
  service_pid=$!
  for _ in $(seq 100); do
    grep -q "CA to trust" "$work/service.log" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "kavori-service did not start" >&2
  return 1
}
stop_service() {
  kill "$service_pid"
  wait "$service_pid" 2>/dev/null || true
  service_pid=
}
echo "$password" | "$build/service/kavori-service" --data "$work/seeded" --add-user "$email" --name Bench >/dev/null
start_service "$work/seeded"
"$bin" seed "$url" "$work/seeded/tls/ca.pem" "$email" "$password"
stop_service

for ((run = 1; run <= runs; run++)); do
  rm -rf "$work/service"
  cp -a "$work/seeded" "$work/service"
  start_service "$work/service"
  cp "$work/workspace.json" "$work/run.json"
  echo "online, run $run"
  $wrap "$bin" online "$work/run.json" "$seconds" "$url" "$work/service/tls/ca.pem" "$email" "$password"
  stop_service
  echo
done
