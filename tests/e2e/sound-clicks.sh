#!/usr/bin/env bash
# The real program's button cues, heard: Sitoteca under a virtual X server
# plays into a private PulseAudio null sink of its own while "Sites" and
# "Fecha" are clicked by turns, 1.6 s apart; every click's cue must be in
# the sink's monitor. Exits 77 (skipped) when no sound server can start.
#
#   sound-clicks.sh DIST_FOLDER ARTEFACT_FOLDER HEARD_TONES_PROGRAM
set -euo pipefail
trap 'echo "sound-clicks.sh stopped at line $LINENO: $BASH_COMMAND"' ERR

DIST=$1
ARTEFACTS=$2
HEARD_TONES=$3
HERE=$(cd "$(dirname "$0")" && pwd)

for tool in xvfb-run xdotool parec paplay; do
    command -v "$tool" >/dev/null || { echo "$tool missing"; exit 1; }
done

# The real program on the virtual X server, whatever the caller's platform.
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

mkdir -p "$ARTEFACTS"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cp -r "$DIST"/. "$WORK"/
if [ -f "$DIST/../Agenda.mdb" ]; then
    cp "$DIST/../Agenda.mdb" "$WORK/Agenda.mdb"
fi

# A sound server of its own: other suites play their cues on the shared one.
env -u SITOTECA_NULL_SINK bash "$HERE/../pulse-null-sink.sh" \
    xvfb-run -a -s "-screen 0 1024x768x24 -noreset" \
    bash "$HERE/sound-drive.sh" "$WORK" "$ARTEFACTS" "$HEARD_TONES" "$HERE/../../resources/ATM_SOUND/10"
