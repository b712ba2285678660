#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan, UBSan) and runs each over its seed corpus.
# Usage: scripts/fuzz.sh [seconds per target, default 20] [-- extra libFuzzer flags]
# A broken property or a sanitizer report stops with the input saved under $build/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
shift || true
[ "${1:-}" = "--" ] && shift
build=${KAVORI_FUZZ_BUILD_DIR:-build-fuzz}
cxx=${KAVORI_FUZZ_CXX:-clang++-14}
jobs=${KAVORI_FUZZ_JOBS:-$(nproc)}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$cxx" \
  -DKAVORI_FUZZ=ON -DKAVORI_PRECOMPILED_HEADERS=ON -DKAVORI_BUILD_TESTS=OFF -DKAVORI_BUILD_BENCH=OFF -DKAVORI_BUILD_APP=OFF >/dev/null
# Only the targets and what they link. The precompiled header halves this build (about 910 CPU-s
# without it, 560 with it, on two cores).
cmake --build "$build" --parallel "$jobs" --target kavori_fuzz
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen
mkdir -p "$build/findings"
status=0
for corpus in fuzz/corpus/*/; do
  target=$(basename "$corpus")
  work="$build/corpus/$target"
  mkdir -p "$work"
  echo "== $target: ${seconds}s"
  # A target's own libFuzzer flags (fuzz/<target>.options), such as the longest input it takes.
  options=()
  if [ -f "fuzz/$target.options" ]; then
    read -r -a options < "fuzz/$target.options"
  fi
  # New inputs go to the work folder; the seeds in the repository stay as they are.
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$build/findings/$target-" "${options[@]}" "$@" "$work" "$corpus" 2>"$build/$target.log"; then
    tail -n 60 "$build/$target.log"
    status=1
  else
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$build/$target.log" | sed "s/^/  /"
  fi
done
exit $status
