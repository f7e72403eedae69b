#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs, only those still missing.
# Safe to run again: when everything is present it does nothing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-svg-dev libqt6opengl6-dev qt6-charts-dev libgl-dev
  qt6-translations-l10n
  libzip-dev libpugixml-dev zlib1g-dev libxlsxwriter-dev
  nlohmann-json3-dev libcurl4-openssl-dev libjpeg-dev libpng-dev
  fonts-liberation2
  adwaita-icon-theme
  xvfb
  libgl1-mesa-dri
  libegl1
  xauth
  python3-openpyxl
  python3-docx
  poppler-utils
  libqt6sql6-sqlite
  libqt6sql6-odbc
  xdg-utils
  python3-pyftpdlib
  python3-openssl
  openssl
  clang-14
  libclang-rt-14-dev
  llvm-14
  lld-14
  libsecret-1-dev
  libhidapi-dev
  dbus-daemon
  gnome-keyring
  libsimde-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
