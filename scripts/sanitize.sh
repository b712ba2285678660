#!/usr/bin/env bash
# Builds the core and service tests with AddressSanitizer and UndefinedBehaviorSanitizer in their
# own build folder and runs them: a read of freed memory, an overflow or undefined behaviour stops
# the test that did it, and the run fails.
# Usage: scripts/sanitize.sh [ctest name regex]
#   KAVORI_SANITIZE_BUILD_DIR (default build-sanitize), KAVORI_SANITIZE_JOBS (default: all cores),
#   KAVORI_SANITIZE_CXX (default clang++ when installed: with the sanitizers on it builds this code
#   much faster than g++)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${KAVORI_SANITIZE_BUILD_DIR:-build-sanitize}
jobs=${KAVORI_SANITIZE_JOBS:-$(nproc)}
cxx=${KAVORI_SANITIZE_CXX:-$(command -v clang++ || echo c++)}
# -O1 keeps the checked tests quick; line tables are enough for the reports' stacks.
flags="-O1 -g1 -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
started=$(date +%s)
# No app and no benches: only the widget-free core, the service and their tests.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_COMPILER="$cxx" \
  -DKAVORI_BUILD_APP=OFF -DKAVORI_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" --parallel "$jobs"
built=$(date +%s)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:check_initialization_order=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
status=0
(cd "$build" && ctest --output-on-failure --parallel "$jobs" --timeout 900 ${1:+-R "$1"}) || status=$?
echo "sanitize: built in $((built - started)) s, tests ran in $(($(date +%s) - built)) s"
exit $status
