#!/usr/bin/env bash
# Installs every Debian package Hueloom needs to build, test, fuzz and run.
# Uses sudo when not root and skips what is already installed.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  # scripts/build.sh compiles through it when it is there, keeping what was built.
  ccache
  qt6-base-dev
  # Debian 12's libzip CMake config names the zip tool binaries, so they must be present.
  libzip-dev zipcmp zipmerge ziptool
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  # scripts/check-format.sh, run by CI.
  clang-format
  # The preview asks for Tahoma; the Wine font has its metrics.
  fonts-wine fonts-dejavu-core
  # Japanese weekday and month names for the preview's sample content.
  fonts-droid-fallback
  # zip/unzip check archives in tests; xvfb takes screenshots of real windows.
  zip unzip xvfb xauth
  desktop-file-utils appstream libxml2-utils shared-mime-info xdg-utils libfile-mimeinfo-perl dpkg-dev groff-base lintian # install tests
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
