#!/usr/bin/env bash
# The desktop entries (installed and build tree) and the AppStream metadata
# pass their validators: no error and no warning.
#
#   metadata.sh METAINFO DESKTOP_ENTRY...
set -uo pipefail
metainfo=$1
shift
for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "$tool missing"; exit 1; }
done
status=0
for entry in "$@"; do
    report=$(desktop-file-validate "$entry" 2>&1) || status=1
    echo "$report"
    if grep -qE ': (error|warning): ' <<<"$report"; then
        status=1
    fi
done
appstreamcli validate --no-net "$metainfo" || status=1
[ "$status" = 0 ] && echo "desktop entries and metainfo valid"
exit "$status"
