#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds the program alone (no tests)
# and starts it in build/dist/, where it finds "Agenda.mdb".
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
cd build/dist
exec ./sitoteca
