#!/usr/bin/env bash
# Builds a release of Kavori and installs it for the current user as one self-contained folder
# that updates itself, with its desktop entry, icon and kavori: link handler:
#
#   bash scripts/install.sh [--prefix FOLDER]     install, or replace an earlier install
#   bash scripts/install.sh --uninstall [--prefix FOLDER]
#
# The folder (~/.local/opt/kavori unless --prefix or KAVORI_INSTALL_DIR names another) holds
# bin/kavori, its share/ files and the marker .kavori-install by which the updater knows a folder
# it may replace. Uninstalling removes the folder, the desktop entry, the icon, the link handler,
# the reminders' systemd timers and an update downloaded but not yet installed; the workspace and
# the saved sign-in (~/.local/share/Kavori) stay; while Kavori still runs from the folder, it
# removes nothing and asks to quit Kavori first. The build runs KAVORI_INSTALL_JOBS jobs at once
# (else KAVORI_PACKAGE_JOBS, else one per processor).
set -euo pipefail
# A relative folder given here (--prefix, KAVORI_RELEASE_BUILD_DIR) is the caller's.
caller=$PWD
from_caller() {
  case $1 in
    /*) printf '%s' "$1" ;;
    *) printf '%s' "$caller/$1" ;;
  esac
}
cd "$(dirname "$0")/.."

prefix=${KAVORI_INSTALL_DIR:-$HOME/.local/opt/kavori}
uninstall=false
while [ $# -gt 0 ]; do
  case $1 in
    --prefix) [ $# -ge 2 ] || { echo "--prefix needs a folder." >&2; exit 2; }; prefix=$2; shift 2 ;;
    --uninstall) uninstall=true; shift ;;
    *) echo "Usage: $0 [--prefix FOLDER] [--uninstall]" >&2; exit 2 ;;
  esac
done
prefix=$(from_caller "$prefix")
prefix=${prefix%/}
marker=.kavori-install
jobs=${KAVORI_INSTALL_JOBS:-${KAVORI_PACKAGE_JOBS:-$(nproc)}}

# Only a folder this script made is ever removed or replaced.
is_install() { [ -f "$1/$marker" ]; }
# An update or install killed mid-swap can leave an empty folder at the install path.
is_empty_folder() { [ -d "$1" ] && [ ! -L "$1" ] && [ -z "$(ls -A "$1")" ]; }
# Removes a folder beside the install by renaming it first, so a removal cut short leaves only a
# name the next install or start removes.
remove_beside() {
  if [ -e "$1" ] || [ -L "$1" ]; then
    rm -rf "$prefix.partial"
    mv "$1" "$prefix.partial" && rm -rf "$prefix.partial"
  fi
}

# The reminders' per-user systemd timers (kavori-reminder-*), their notices and the timers' last-run
# stamps: stopped, removed and forgotten by the user's systemd.
remove_reminder_timers() {
  local units="${XDG_CONFIG_HOME:-$HOME/.config}/systemd/user"
  local data="${XDG_DATA_HOME:-$HOME/.local/share}"
  local timers=() file
  for file in "$units"/kavori-reminder-*.timer; do
    [ -e "$file" ] && timers+=("$(basename "$file")")
  done
  if [ ${#timers[@]} -gt 0 ] && command -v systemctl >/dev/null; then
    systemctl --user stop "${timers[@]}" >/dev/null 2>&1 || true
    # An elapsed one-shot timer stays listed until it is reset as well.
    systemctl --user reset-failed "${timers[@]}" >/dev/null 2>&1 || true
  fi
  rm -f "$units"/kavori-reminder-*.timer "$units"/kavori-reminder-*.service \
    "$units"/timers.target.wants/kavori-reminder-*.timer "$data"/systemd/timers/stamp-kavori-reminder-*.timer
  rm -rf "$data/Kavori/reminders"
  if [ ${#timers[@]} -gt 0 ] && command -v systemctl >/dev/null; then
    systemctl --user daemon-reload >/dev/null 2>&1 || true
  fi
}

# Whether one of this user's processes runs a program from the folder (Kavori, or a reminder it
# shows).
runs_from() {
  local folder real target
  folder=$1
  real=$(realpath -m -- "$folder")
  # One find for all processes: a readlink each takes seconds on a busy machine.
  while IFS= read -r target; do
    case $target in
      "$folder"/* | "$real"/*) return 0 ;;
    esac
  done < <(find /proc/[0-9]*/exe -maxdepth 0 -printf '%l\n' 2>/dev/null)
  return 1
}

if $uninstall; then
  if [ -e "$prefix" ] && ! is_install "$prefix"; then
    echo "$prefix is not a Kavori install (it has no $marker); it is left alone." >&2
    exit 1
  fi
  # Removed under a running Kavori, the folder would take its program and files away mid-work.
  if [ -e "$prefix" ] && runs_from "$prefix"; then
    echo "Kavori is still running from $prefix; nothing was removed." >&2
    echo "Quit Kavori, then run the uninstall again." >&2
    exit 1
  fi
  bash scripts/desktop-entry.sh unregister
  remove_reminder_timers
  # A release the updater downloaded for this install, waiting for a restart.
  rm -rf "${XDG_DATA_HOME:-$HOME/.local/share}/Kavori/PendingUpdate" \
    "${XDG_DATA_HOME:-$HOME/.local/share}/Kavori/update-attempts.json"
  rm -rf "$prefix" "$prefix.old" "$prefix.new" "$prefix.partial"
  echo "Kavori is uninstalled from $prefix."
  exit 0
fi

not_ours() {
  if [ -e "$prefix" ] && ! is_install "$prefix" && ! is_empty_folder "$prefix"; then
    echo "$prefix exists and is not a Kavori install; choose another folder with --prefix." >&2
    exit 1
  fi
}
not_ours
# The desktop opens kavori: links through xdg-open, which splits the program's path at spaces.
if [[ $prefix =~ [[:space:]] ]]; then
  echo "Kavori can't be installed in \"$prefix\": its path has a space, and kavori: links would not open it." >&2
  echo "Choose a folder without spaces with --prefix." >&2
  exit 1
fi
if ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
  echo "KAVORI_INSTALL_JOBS must be a number of jobs, 1 or more (it is \"$jobs\")." >&2
  exit 2
fi

bash scripts/deps.sh
build=build-release
if [ -n "${KAVORI_RELEASE_BUILD_DIR:-}" ]; then
  build=$(from_caller "$KAVORI_RELEASE_BUILD_DIR")
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DKAVORI_BUILD_TESTS=OFF -DKAVORI_BUILD_BENCH=OFF -DKAVORI_FUZZ=OFF
cmake --build "$build" --parallel "$jobs" --target kavori kavori-install-swap
swap="$build/src/installswap/kavori-install-swap"

# An update or install killed mid-swap may have left the install beside its path
# ($prefix.new or $prefix.old): it is put back first.
"$swap" repair "$prefix" 2>/dev/null || true
not_ours

# Copied beside the install under a name nothing trusts, renamed to .new once whole, then swapped
# in with one exchange of names: a kill at any moment leaves a whole install at $prefix.
mkdir -p "$(dirname "$prefix")"
rm -rf "$prefix.partial" "$prefix.new"
cmake --install "$build" --prefix "$prefix.partial" >/dev/null
printf 'Kavori\n' >"$prefix.partial/$marker"
mv "$prefix.partial" "$prefix.new"
remove_beside "$prefix.old"
if is_empty_folder "$prefix"; then
  rmdir "$prefix"
fi
"$swap" swap "$prefix.new" "$prefix" "$prefix.old"
remove_beside "$prefix.old"

KAVORI_RESOURCES="$PWD/resources" bash scripts/desktop-entry.sh register "$prefix/bin/kavori"
echo "Kavori is installed in $prefix. Start it from your applications menu or with $prefix/bin/kavori."
