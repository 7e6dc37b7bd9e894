#!/usr/bin/env bash
# The real program ended from outside, as at logout or shutdown, with a card
# edited on screen. Each signal must store the edit, ask nothing and end the
# program with status 0 within 2 s; a card the file refuses (a name another
# card has) must leave the file sound and say why on standard error; a
# second signal during a slow store ends the program at once.
#
#   session-end.sh DIST_FOLDER ARTEFACT_FOLDER
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/common.sh"
begin_session "$1" "$2" xvfb-run xdotool sqlite3

"${ON_DISPLAY[@]}" bash "$HERE/drive-session-end.sh" "$WORK" "$ARTEFACTS"
