#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# Unformatted code is refused before anything is built.
bash scripts/check-format.sh
# So is a function over 150 lines, or a class over 1,000 that does not say why it stays one.
python3 scripts/long-code.py
# And an include that does not name its side, or one that runs back up between folders.
python3 scripts/check-layers.py
# Its own build folder, set up for a cheap clean build: unity batches parse each library's
# headers once, line tables are enough for a readable backtrace and the test programs' own code is
# optimised less than the product it tests. It compiles every program the everyday build does
# (screenshot, gallery and benchmark programs included, though it runs none of them), so a change
# that breaks one cannot land.
build=${KAVORI_TEST_BUILD_DIR:-build-test}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKAVORI_UNITY_BUILD=ON "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
  -DKAVORI_BUILD_SHOTS=ON -DKAVORI_BUILD_BENCH=ON -DKAVORI_TEST_CODE_OPTIMIZATION=-O1
cmake --build "$build" --parallel "$(nproc)"
bash scripts/check-programs.sh "$build"
# Each fuzz target for 20 s over its seed corpus (a separate clang build of only what they link);
# before ctest, so the suite's summary is the last thing printed.
bash scripts/fuzz.sh 20
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
