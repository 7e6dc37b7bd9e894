#!/usr/bin/env bash
# Installs the Debian packages that Sitoteca needs, where they are missing:
#   setup.sh        what building and running need
#   setup.sh test   that, and what the tests and benchmarks need too
set -euo pipefail

PACKAGES=(
    build-essential cmake pkg-config
    qt6-base-dev libgl-dev libpulse-dev
    libsqlite3-dev sqlite3
    fonts-liberation xdg-utils
)
if [ "${1:-}" = test ]; then
    PACKAGES+=(
        libbenchmark-dev
        pulseaudio pulseaudio-utils
        xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick
        desktop-file-utils appstream lintian dpkg-dev file
    )
fi

missing=()
for package in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    # sudo drops the caller's environment; env passes the front end through.
    SUDO=()
    if [ "$(id -u)" -ne 0 ]; then
        SUDO=(sudo)
    fi
    "${SUDO[@]}" apt-get update
    "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
fi
