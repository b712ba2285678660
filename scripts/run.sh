#!/usr/bin/env bash
# Installs what is missing, builds, starts the local account service and the app.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
build=${KAVORI_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --parallel "$(nproc)"
if [ ! -x "$build/src/app/kavori" ]; then
  echo "The app arrives with the shell; the core library and tests are built."
  exit 0
fi
exec "$build/src/app/kavori"
