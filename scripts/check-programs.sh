#!/usr/bin/env bash
# Every program the build files define must have been built: a program the everyday build compiles
# but this build skipped (or failed to link without stopping it) fails the test command here.
# Usage: check-programs.sh BUILD_DIR
set -euo pipefail
build=$1
cd "$build"
missing=()
while IFS= read -r program; do
  [ -x "$program" ] || missing+=("$program")
done < <(ninja -t targets all | sed -n 's/^\(.*\): CXX_EXECUTABLE_LINKER__.*/\1/p')
count=$(ninja -t targets all | grep -c ': CXX_EXECUTABLE_LINKER__' || true)
if [ "$count" -eq 0 ]; then
  echo "check-programs: no program found in $build" >&2
  exit 1
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "check-programs: ${#missing[@]} of $count programs were not built:" >&2
  printf '  %s\n' "${missing[@]}" >&2
  exit 1
fi
echo "check-programs: all $count programs built"
