#!/usr/bin/env bash
# Installs what is missing, builds, starts the local account service when it is not running yet,
# then launches the app against it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
build=${KAVORI_BUILD_DIR:-build}
# The test command's cheap set-up (unity batches parse each library's headers once, line tables
# for a readable backtrace), so a first run costs minutes, not the whole test suite's build. Only
# what is started here is built: the app, the service and the updater's swap helper the app
# installs beside itself. `cmake --build build` still builds the tests and benchmarks too.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKAVORI_UNITY_BUILD=ON "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
echo "Building Kavori and its local service in $build/."
cmake --build "$build" --parallel "$(nproc)" --target kavori kavori-service kavori-install-swap
# kavori: links (the Discord sign-in's return among them) reach this build from any browser.
bash scripts/desktop-entry.sh register "$build/src/app/shell/kavori" \
  || echo "Could not register Kavori with the desktop; kavori: links will not reach it." >&2

data_home=${XDG_DATA_HOME:-$HOME/.local/share}
service_data="$data_home/kavori-service"
port=8443

# The computer account whose socket listens on the port, from the kernel's tables; empty when none.
listener_account() {
  local hex
  hex=$(printf '%04X' "$1")
  awk -v port=":$hex" 'FNR > 1 && $4 == "0A" && substr($2, length($2) - 4) == port { print $8; exit }' \
    /proc/net/tcp /proc/net/tcp6 2>/dev/null || true
}

# A service serves only the account that runs it: one of another account's on the port would
# close every connection of this one's.
owner=$(listener_account "$port")
if [ -n "$owner" ] && [ "$owner" != "$(id -u)" ]; then
  owner_name=$(getent passwd "$owner" | cut -d: -f1 || true)
  echo "Port $port is held by another account on this computer (${owner_name:-uid $owner})." >&2
  echo "A Kavori service there serves only that account; it has to stop before yours can run." >&2
  exit 1
fi
# The service listens on loopback only; a connection that succeeds means it already runs.
if (exec 3<>/dev/tcp/127.0.0.1/$port) 2>/dev/null; then
  echo "kavori-service is already running on port $port."
else
  mkdir -p "$service_data"
  log="$service_data/service.log"
  echo "Starting kavori-service on port $port (data in $service_data, log in $log)."
  nohup "$build/service/kavori-service" --port "$port" --data "$service_data" >>"$log" 2>&1 &
  for _ in $(seq 1 50); do
    (exec 3<>/dev/tcp/127.0.0.1/$port) 2>/dev/null && break
    sleep 0.2
  done
  if ! (exec 3<>/dev/tcp/127.0.0.1/$port) 2>/dev/null; then
    echo "kavori-service did not start; see $log." >&2
    exit 1
  fi
fi
echo "Sign-up codes appear in $service_data/mailbox.log."

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "There is no display to open the Kavori window on (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "Run it under a virtual X server instead:" >&2
  echo "    xvfb-run -a -s '-screen 0 1280x800x24' $build/src/app/shell/kavori" >&2
  exit 1
fi
exec "$build/src/app/shell/kavori" "$@"
