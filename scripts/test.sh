#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
build=${KAVORI_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --parallel "$(nproc)"
# Each fuzz target for 20 s over its seed corpus (a separate clang build of only what they link);
# before ctest, so the suite's summary is the last thing printed.
bash scripts/fuzz.sh 20
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
