#!/usr/bin/env bash
# Configures and builds Sitoteca into build/; the program and its files are
# staged in build/dist/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
