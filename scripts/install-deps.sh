#!/usr/bin/env bash
# Installs with apt-get whatever Quendal needs to build, run and test and is not there yet.
# Does nothing when everything is installed. Run as root (or with sudo) on Debian 12.
set -euo pipefail

PAKETE=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev libgl-dev qt6-translations-l10n
    libqrencode-dev
    libbenchmark-dev
    fonts-liberation fonts-dejavu-core
    poppler-utils zbar-tools
    xdg-utils
    xvfb xauth xdotool libxcb-damage0-dev
    dbus at-spi2-core python3-pyatspi orca
    clang libclang-rt-14-dev clang-format shellcheck
    librsvg2-bin dpkg-dev desktop-file-utils appstream
    groff-base man-db lintian
)

fehlend=()
for p in "${PAKETE[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        fehlend+=("$p")
    fi
done

if [ ${#fehlend[@]} -eq 0 ]; then
    exit 0
fi

echo "Installiere: ${fehlend[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${fehlend[@]}" >/dev/null
