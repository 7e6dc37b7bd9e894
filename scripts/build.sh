#!/usr/bin/env bash
# Configures and builds Sitoteca into build/; the program and its files are
# staged in build/dist/.
#   build.sh        the program alone
#   build.sh test   that, and the tests, their helpers and the benchmarks
set -euo pipefail
cd "$(dirname "$0")/.."
testing=OFF
if [ "${1:-}" = test ]; then
    testing=ON
fi
# CI treats every compiler warning as an error.
werror=OFF
if [ "${CI:-}" = true ]; then
    werror=ON
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSITOTECA_WERROR=$werror -DBUILD_TESTING=$testing
cmake --build build -j"$(nproc)"
