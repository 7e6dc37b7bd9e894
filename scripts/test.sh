#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Sitoteca with its tests and runs
# every test with ctest. The suites run on the offscreen platform; sound
# goes to a private PulseAudio null sink started for the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
bash scripts/build.sh test
cd build
if [ -x ../tests/pulse-null-sink.sh ]; then
    exec ../tests/pulse-null-sink.sh ctest --output-on-failure -j"$(nproc)"
fi
exec ctest --output-on-failure -j"$(nproc)"
