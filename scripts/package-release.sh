#!/usr/bin/env bash
# Packages a release of Kavori the way its updater reads it:
#
#   bash scripts/package-release.sh VERSION [OUTPUT_FOLDER] [NOTES_FILE]
#
# builds the app reporting VERSION (major.minor.patch) in its own build folder, installs it into
# a folder "Kavori.app" with the install marker, and packs that as Kavori-VERSION.tar.gz in the
# output folder (default: releases/), with Kavori-VERSION.tar.gz.sha256 beside it and, when given,
# the release notes as Kavori-VERSION.txt (one note per line). Started with
# "kavori-service --releases OUTPUT_FOLDER", the service's feed offers the newest archive there
# with its SHA-256, and the installed apps update to it.
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 3 ]; then
  echo "Usage: $0 VERSION [OUTPUT_FOLDER] [NOTES_FILE]" >&2
  exit 2
fi
version=$1
# A relative folder or file given here (OUTPUT_FOLDER, NOTES_FILE, KAVORI_PACKAGE_BUILD_DIR) is
# the caller's; the defaults are the repository's.
caller=$PWD
from_caller() {
  case $1 in
    /*) printf '%s' "$1" ;;
    *) printf '%s' "$caller/$1" ;;
  esac
}
out=${2:+$(from_caller "$2")}
notes=${3:+$(from_caller "$3")}
build=${KAVORI_PACKAGE_BUILD_DIR:+$(from_caller "$KAVORI_PACKAGE_BUILD_DIR")}
cd "$(dirname "$0")/.."
out=${out:-$PWD/releases}
build=${build:-build-package}
if ! [[ $version =~ ^(0|[1-9][0-9]{0,8})\.(0|[1-9][0-9]{0,8})\.(0|[1-9][0-9]{0,8})$ ]]; then
  echo "A version is three whole numbers without leading zeros, such as 1.4.0." >&2
  exit 2
fi
if [ -n "$notes" ] && [ ! -f "$notes" ]; then
  echo "No notes file at $3." >&2
  exit 2
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKAVORI_RELEASE_VERSION="$version" \
  -DKAVORI_BUILD_TESTS=OFF -DKAVORI_BUILD_BENCH=OFF -DKAVORI_FUZZ=OFF >/dev/null
cmake --build "$build" --parallel "${KAVORI_PACKAGE_JOBS:-$(nproc)}" --target kavori kavori-install-swap

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/Kavori.app" >/dev/null
printf 'Kavori\n' >"$work/Kavori.app/.kavori-install"

mkdir -p "$out"
archive="$out/Kavori-$version.tar.gz"
# Written beside its name and renamed, so a feed reading the folder never sees half an archive.
tar --owner=0 --group=0 --numeric-owner -czf "$archive.part" -C "$work" Kavori.app
mv -f "$archive.part" "$archive"
(cd "$out" && sha256sum "Kavori-$version.tar.gz" >"Kavori-$version.tar.gz.sha256")
if [ -n "$notes" ]; then
  cp "$notes" "$out/Kavori-$version.txt"
fi
echo "Packaged $archive"
echo "SHA-256 $(cut -d' ' -f1 "$archive.sha256")"
