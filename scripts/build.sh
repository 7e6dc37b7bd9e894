#!/usr/bin/env bash
# Configures and builds Sitoteca into build/; the program and its files are
# staged in build/dist/.
set -euo pipefail
cd "$(dirname "$0")/.."
# CI treats every compiler warning as an error.
werror=OFF
if [ "${CI:-}" = true ]; then
    werror=ON
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSITOTECA_WERROR=$werror
cmake --build build -j"$(nproc)"
