#!/usr/bin/env bash
# The real program's button cues, heard: Sitoteca under a virtual X server
# plays into a private PulseAudio null sink of its own while "Sites" and
# "Fecha" are clicked by turns, 1.6 s apart; every click's cue must be in
# the sink's monitor. Exits 77 (skipped) when no sound server can start.
#
#   sound-clicks.sh DIST_FOLDER ARTEFACT_FOLDER HEARD_TONES_PROGRAM
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/common.sh"
begin_session "$1" "$2" xvfb-run xdotool parec paplay
HEARD_TONES=$3

# A sound server of its own: other suites play their cues on the shared one.
env -u SITOTECA_NULL_SINK bash "$HERE/../pulse-null-sink.sh" \
    "${ON_DISPLAY[@]}" bash "$HERE/sound-drive.sh" "$WORK" "$ARTEFACTS" "$HEARD_TONES" "$HERE/../../resources/ATM_SOUND/10"
