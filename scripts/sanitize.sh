#!/usr/bin/env bash
# Builds the core and service tests with AddressSanitizer and UndefinedBehaviorSanitizer in their
# own build folder and runs them: a read of freed memory, an overflow or undefined behaviour stops
# the test that did it, and the run fails.
# Usage: scripts/sanitize.sh [ctest name regex]
#   KAVORI_SANITIZE_BUILD_DIR (default build-sanitize), KAVORI_SANITIZE_JOBS (default: all cores),
#   KAVORI_SANITIZE_CXX (default: the system's c++, the normal build's compiler, so the code checked
#   is the code that ships; clang++ works too, a little faster)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${KAVORI_SANITIZE_BUILD_DIR:-build-sanitize}
jobs=${KAVORI_SANITIZE_JOBS:-$(nproc)}
cxx=${KAVORI_SANITIZE_CXX:-c++}
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
started=$(date +%s)
# clang 14 cannot emit the function-type check for coroutines ("Cannot represent a difference
# across sections"); every call here goes through a typed pointer anyway.
case $("$cxx" --version) in *clang*) flags+=" -fno-sanitize=function" ;; esac
# No app and no benches: only the widget-free core, the service and their tests, in unity batches
# (the build is always a clean one, and the sanitizers make each unit costly).
# -O1 keeps the build and the checked tests quick; line tables are enough for the reports' stacks.
# Each test's time limit is four times the normal build's: the checked code runs several times
# slower, and the tests themselves scale the limits they set inside (they see the sanitizer).
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" \
  -DCMAKE_CXX_COMPILER="$cxx" -DKAVORI_UNITY_BUILD=ON -DKAVORI_TEST_TIMEOUT_FACTOR=4 \
  -DKAVORI_BUILD_APP=OFF -DKAVORI_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" --parallel "$jobs"
built=$(date +%s)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:check_initialization_order=1}
# QtTest ends a test function after 5 minutes; the checked code runs several times slower, so its
# watchdog gets the same factor as the tests' own limits.
export QTEST_FUNCTION_TIMEOUT=${QTEST_FUNCTION_TIMEOUT:-1200000}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Leaks inside the system's Qt and the libraries it bundles are known and named there; any other
# leak still fails its test.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/sanitize-leaks.supp:print_suppressions=0}
status=0
(cd "$build" && ctest --output-on-failure --parallel "$jobs" ${1:+-R "$1"}) || status=$?
echo "sanitize: built in $((built - started)) s, tests ran in $(($(date +%s) - built)) s"
exit $status
