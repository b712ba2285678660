#!/usr/bin/env bash
# A fresh device's first sync of a long task list, as a user meets it (bench_sign_in): the app's
# window, with no workspace file, signs in through its sign-in screen at kavori-service (a process
# of its own) on an account holding N tasks, and runs until its first passes are over. What it
# reports is the longest time the main thread did not turn its event loop (longest_stall_ms) and
# how many such stretches passed 100 ms, at 1,000, 5,000 and 20,000 tasks.
# The accounts are filled once (over the service's own task route) and kept in
# KAVORI_BENCH_DATA (/tmp/kavori-long-list by default); each run works on a copy.
# KAVORI_BENCH_WRAP runs each sample under another program (e.g. "perf record -g -o FILE --").
# Usage: bench/long_list.sh [build] [runs] [before build] [counts]   (under Xvfb unless DISPLAY is set)
#   With a before build (a folder holding bench/bench_sign_in and service/kavori-service), both
#   run in turn in every run. counts: "1000 5000 20000" by default.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-3}
before=${3:+$(cd "$3" && pwd)}
counts=${4:-1000 5000 20000}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1000x24" "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb
here=$(cd "$(dirname "$0")" && pwd)
data=${KAVORI_BENCH_DATA:-/tmp/kavori-long-list}
email=long@example.com
export KAVORI_BENCH_PASSWORD=$(python3 -c "import sys; sys.path.insert(0, '$here'); import local_service; print(local_service.PASSWORD)")
work=$(mktemp -d)
service_pid=
cleanup() {
  if [ -n "$service_pid" ]; then kill "$service_pid" 2>/dev/null || true; wait "$service_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# Starts the service on a data folder; sets url, ca and service_pid.
start_service() {
  local program=$1 folder=$2
  local port
  port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  "$program" --data "$folder" --port "$port" >"$work/service.log" 2>&1 &
  service_pid=$!
  for _ in $(seq 100); do grep -q 'CA to trust' "$work/service.log" && break; sleep 0.1; done
  ca=$(sed -n 's/^ *CA to trust: *//p' "$work/service.log")
  url=$(sed -n 's/^Kavori account service at *//p' "$work/service.log")
  [ -n "$ca" ] || { cat "$work/service.log" >&2; exit 1; }
}

stop_service() {
  kill "$service_pid"; wait "$service_pid" 2>/dev/null || true
  service_pid=
}

# An account of n tasks as a student's list: eight subjects, a third due on a later day, a fifth
# done; the rest on Today's list.
fill='
import sys, threading
sys.path.insert(0, sys.argv[1])
import local_service
base, ca, email, n = sys.argv[2], sys.argv[3], sys.argv[4], int(sys.argv[5])
first = local_service.Client(base, ca)
first.sign_in(email)
subjects = ["Biology", "Chemistry", "History", "Maths", "Physics", "English", "Spanish", "Music"]
def make(start):
    client = local_service.Client(base, ca)
    client.cookies = dict(first.cookies)
    for i in range(start, n, 4):
        task = {"title": "Reading %d" % (i + 1), "project": subjects[i % 8], "completed": i % 5 == 0}
        if i % 3 == 0:
            task["dueDate"] = "2099-%02d-%02d" % (1 + i % 12, 1 + i % 28)
        status = client.json("POST", "/api/tasks", task)[0]
        if status not in (200, 201):
            raise RuntimeError("task %d answered %d" % (i, status))
threads = [threading.Thread(target=make, args=(k,)) for k in range(4)]
[t.start() for t in threads]
[t.join() for t in threads]
'

for n in $counts; do
  if [ ! -f "$data/$n/ready" ]; then
    rm -rf "${data:?}/$n" && mkdir -p "$data/$n"
    printf '%s\n' "$KAVORI_BENCH_PASSWORD" | "$build/service/kavori-service" --data "$data/$n/service" --add-user "$email" --name "Long List" >/dev/null
    start_service "$build/service/kavori-service" "$data/$n/service"
    python3 -c "$fill" "$here" "$url" "$ca" "$email" "$n"
    stop_service
    touch "$data/$n/ready"
  fi
done

log=$work/log
for i in $(seq "$runs"); do
  for n in $counts; do
    for b in ${before:+"$before"} "$build"; do
      name=after
      [ "$b" = "$before" ] && name=before
      rm -rf "$work/run" && mkdir -p "$work/run/data"
      cp -r "$data/$n/service" "$work/run/service"
      start_service "$b/service/kavori-service" "$work/run/service"
      line=$(${KAVORI_BENCH_WRAP:-} "$b/bench/bench_sign_in" run "$work/run/data/workspace.json" "$url" "$ca" "$email" 3)
      stop_service
      echo "$name tasks=$n $line" | tee -a "$log"
    done
  done
done
echo "medians:"
for n in $counts; do
  for name in before after; do
    { grep "^$name tasks=$n " "$log" || true; } | python3 -c '
import sys, statistics
rows = [dict(f.split("=") for f in l.split()[1:]) for l in sys.stdin]
if rows:
    keys = ["sync_stall_ms", "sync_stall_cpu_ms", "longest_stall_ms", "stalls_over_100ms", "signed_in_ms", "first_pass_ms"]
    print(sys.argv[1], "tasks=" + sys.argv[2], len(rows), "runs:", " ".join("%s=%g" % (k, statistics.median(float(r[k]) for r in rows)) for k in keys), "sync_stall_ms of all runs: " + ",".join(r["sync_stall_ms"] for r in rows))
' "$name" "$n"
  done
done
