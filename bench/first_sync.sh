#!/usr/bin/env bash
# The first sync as a user meets it (bench_first_sync): the service in a process of its own, the
# workspace read as the app reads it, from "Sign in" to the end of the first pass and its save.
# `held`: a device holding the heavy workspace signs in to an account with 1,000 tasks, 2,000
# rounds and the notebooks (2,000 rounds new to it); `fresh`: a device with no workspace file.
# Usage: bench/first_sync.sh [build] [runs] [before build]
#   With a before build (a folder holding bench/bench_first_sync and service/kavori-service), both
#   run in turn in every run, each against its own service program, on one prepared account.
#   Prints one line per sample and the medians of each build.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-5}
before=${3:+$(cd "$3" && pwd)}
data=${KAVORI_BENCH_DATA:-/tmp/kavori-first-sync}
[ -f "$data/heavy.json" ] || "$build/bench/bench_first_sync" --prepare "$data" >/dev/null
log=$(mktemp)
for i in $(seq "$runs"); do
  for kind in held fresh; do
    for b in ${before:+"$before"} "$build"; do
      name=after
      [ "$b" = "$before" ] && name=before
      line=$("$b/bench/bench_first_sync" --run "$kind" "$data" "$b/service/kavori-service")
      echo "$name $line" | tee -a "$log"
    done
  done
done
echo "medians (total_ms signed_in_ms first_tasks_ms pass_ms cpu_ms):"
for name in before after; do
  for kind in held fresh; do
    grep "^$name kind=$kind " "$log" | python3 -c '
import sys, statistics
rows = [dict(f.split("=") for f in l.split()[1:]) for l in sys.stdin]
if rows:
    keys = ["total_ms", "signed_in_ms", "first_tasks_ms", "pass_ms", "cpu_ms"]
    print(sys.argv[1], sys.argv[2], len(rows), "runs:", " ".join("%s=%.0f" % (k, statistics.median(float(r[k]) for r in rows)) for k in keys))
' "$name" "$kind"
  done
done
rm -f "$log"
