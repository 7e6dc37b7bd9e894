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
source "$HERE/common.sh"

need_tools xvfb-run xdotool parec paplay

mkdir -p "$ARTEFACTS"
copy_dist "$DIST"
trap 'rm -rf "$WORK"' EXIT

# A sound server of its own: other suites play their cues on the shared one.
env -u SITOTECA_NULL_SINK bash "$HERE/../pulse-null-sink.sh" \
    xvfb-run -a -s "-screen 0 1024x768x24 -noreset" \
    bash "$HERE/sound-drive.sh" "$WORK" "$ARTEFACTS" "$HEARD_TONES" "$HERE/../../resources/ATM_SOUND/10"
