#!/usr/bin/env bash
# Installs what building, running and testing Tarvolin needs and is missing (Debian 12).
set -euo pipefail
packages=(
  g++ cmake pkg-config make
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libsdl2-dev
  libfluidsynth-dev timgm6mb-soundfont
  libespeak-ng-dev espeak-ng
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  clang-format
  xvfb xauth xdotool imagemagick
  clang libclang-rt-14-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
