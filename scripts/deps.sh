#!/usr/bin/env bash
# Installs the Debian 12 packages Kavori builds and tests with, only when one is missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build ccache pkg-config git openssl python3
  # The service hashes passwords with OpenSSL's PBKDF2.
  libssl-dev
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-httpserver-dev qt6-websockets-dev
  qt6-svg-dev qt6-pdf-dev qt6-multimedia-dev libqt6opengl6-dev
  # The interface languages: Qt Linguist's tools and CMake functions, and Qt's own catalogues.
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  # Lecture recording: the recorder's GStreamer pipeline needs an AAC encoder (voaacenc, in -bad),
  # the Opus encoder and Ogg muxer (-base), the MPEG-4 muxer (-good) and the PulseAudio/PipeWire
  # source; playback through Qt Multimedia an AAC decoder (libav), the MPEG-4 demuxer and the sink.
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad gstreamer1.0-libav
  gstreamer1.0-pulseaudio
  # The recorder builds its GStreamer pipeline itself, to write one channel.
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev
  pulseaudio-utils
  qcoro-qt6-dev libbenchmark-dev libsimdjson-dev libarchive-dev
  xvfb xauth fonts-inter dbus libpam0g-dev xdg-utils desktop-file-utils
  libsecret-1-dev gnome-keyring libsecret-tools
  # The tray icon reads the X11 tray's own colours.
  libxcb1-dev
  fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji
  clang-14 libclang-rt-14-dev clang-format
)
# The lecture recording test starts a PulseAudio daemon of its own. A desktop on PipeWire keeps its
# pipewire-pulse (the two packages conflict); the test says it skipped there.
if ! dpkg-query -W -f='${Status}' pipewire-pulse 2>/dev/null | grep -q "install ok installed"; then
  packages+=(pulseaudio)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
