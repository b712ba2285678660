#!/usr/bin/env bash
# A first sign-in as a user meets it (bench_sign_in): the app's window on the ~67 MB workspace that
# never reached the account signs in through its sign-in screen at kavori-service, running as a
# process of its own on a new account, and quits once SECONDS have passed and no pass is under
# way. The saves of the workspace file are counted from outside the process: each rename onto
# workspace.json in its folder (inotify), with the size of the file it put there. Per sample, the
# program's line (longest main-thread stall from "Sign in" to the quit, the quit's wait, ...) and
# saves= and saved_mb=; then the medians of each build.
# Usage: bench/sign_in.sh [build] [runs] [before build] [seconds]   (under Xvfb unless DISPLAY is set)
#   With a before build (a folder holding bench/bench_sign_in and service/kavori-service), both
#   run in turn in every run.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-3}
before=${3:+$(cd "$3" && pwd)}
seconds=${4:-150}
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
"$build/bench/bench_sign_in" write "$work/never-synced.json" >&2
log=$work/log
export KAVORI_BENCH_PASSWORD="sign-in-bench-$RANDOM-$RANDOM"
email=first@example.com

# Counts IN_MOVED_TO of workspace.json in a folder until told to stop (SIGTERM), then prints them.
watcher='
import ctypes, os, select, signal, struct, sys
libc = ctypes.CDLL(None, use_errno=True)
fd = libc.inotify_init1(os.O_NONBLOCK)
folder = sys.argv[1]
libc.inotify_add_watch(fd, folder.encode(), 0x00000080)  # IN_MOVED_TO
saves, sizes = 0, 0
stop = [False]
signal.signal(signal.SIGTERM, lambda *a: stop.__setitem__(0, True))
def drain():
    global saves, sizes
    try:
        data = os.read(fd, 65536)
    except BlockingIOError:
        return
    at = 0
    while at < len(data):
        wd, mask, cookie, length = struct.unpack_from("iIII", data, at)
        name = data[at + 16 : at + 16 + length].rstrip(b"\0").decode()
        at += 16 + length
        if name == "workspace.json":
            saves += 1
            try:
                sizes += os.stat(os.path.join(folder, name)).st_size
            except OSError:
                pass
print("ready", flush=True)
while not stop[0]:
    select.select([fd], [], [], 0.2)
    drain()
drain()
print("saves=%d saved_mb=%.1f" % (saves, sizes / 1e6), flush=True)
'

for i in $(seq "$runs"); do
  for b in ${before:+"$before"} "$build"; do
    name=after
    [ "$b" = "$before" ] && name=before
    rm -rf "$work/run" && mkdir -p "$work/run/data"
    cp "$work/never-synced.json" "$work/run/data/workspace.json"
    port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    printf '%s\n' "$KAVORI_BENCH_PASSWORD" | "$b/service/kavori-service" --data "$work/run/service" --add-user "$email" --name "First Sign-in" >/dev/null
    "$b/service/kavori-service" --data "$work/run/service" --port "$port" >"$work/run/service.log" 2>&1 &
    service_pid=$!
    for _ in $(seq 100); do grep -q 'CA to trust' "$work/run/service.log" && break; sleep 0.1; done
    ca=$(sed -n 's/^ *CA to trust: *//p' "$work/run/service.log")
    url=$(sed -n 's/^Kavori account service at *//p' "$work/run/service.log")
    [ -n "$ca" ] || { cat "$work/run/service.log" >&2; exit 1; }
    python3 -c "$watcher" "$work/run/data" >"$work/run/saves" &
    watcher_pid=$!
    until grep -q ready "$work/run/saves"; do sleep 0.05; done
    line=$("$b/bench/bench_sign_in" run "$work/run/data/workspace.json" "$url" "$ca" "$email" "$seconds")
    kill -TERM "$watcher_pid"; wait "$watcher_pid" || true
    kill "$service_pid"; wait "$service_pid" 2>/dev/null || true
    service_pid=
    echo "$name $line $(tail -n 1 "$work/run/saves")" | tee -a "$log"
  done
done
echo "medians:"
for name in before after; do
  { grep "^$name " "$log" || true; } | python3 -c '
import sys, statistics
rows = [dict(f.split("=") for f in l.split()[1:]) for l in sys.stdin]
if rows:
    keys = ["saves", "saved_mb", "longest_stall_ms", "stalls_over_100ms", "signed_in_ms", "first_pass_ms", "quit_ms"]
    print(sys.argv[1], len(rows), "runs:", " ".join("%s=%g" % (k, statistics.median(float(r[k]) for r in rows)) for k in keys))
' "$name"
done
