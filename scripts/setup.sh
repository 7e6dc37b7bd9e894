#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Sitoteca
# need, where they are missing.
set -euo pipefail

PACKAGES=(
    build-essential cmake pkg-config
    qt6-base-dev libgl-dev libpulse-dev
    libsqlite3-dev sqlite3
    fonts-liberation xdg-utils
    libbenchmark-dev
    pulseaudio pulseaudio-utils
    xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick
)

missing=()
for package in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then
        SUDO="sudo"
    fi
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y "${missing[@]}"
fi
