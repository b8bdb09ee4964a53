#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need.
# Packages already present are left alone; nothing is done when all are there.
set -euo pipefail

PACKAGES=(
  g++ cmake make pkgconf ninja-build
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-serialport-dev qt6-translations-l10n
  libqt6sql6-sqlite libqt6sql6-odbc libqt6sql6-psql postgresql pgbouncer
  zlib1g-dev libxkbcommon-dev libgl-dev
  libmodbus-dev unixodbc unixodbc-dev libsqliteodbc libsqlite3-dev socat
  fonts-dejavu-core fonts-farsiweb fonts-liberation2
  poppler-utils xvfb xauth imagemagick x11-utils
  python3-openpyxl python3-pil libzip-dev libreoffice-calc-nogui
  clang libbenchmark-dev ccache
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

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get -o DPkg::Lock::Timeout=300 update -qq
$SUDO apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends "${missing[@]}"
