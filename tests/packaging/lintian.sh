#!/usr/bin/env bash
# lintian reports no error on the Debian package in OUT_FOLDER; its
# warnings are shown.
#
#   lintian.sh OUT_FOLDER
set -uo pipefail
command -v lintian >/dev/null || { echo "lintian missing"; exit 1; }
debs=("$1"/sitoteca_*.deb)
[ -f "${debs[0]}" ] || { echo "no package in $1"; exit 1; }
lintian --fail-on error "${debs[@]}"
