#!/usr/bin/env bash
# Refused cards, driven from outside on the real program:
#  1. the name of the shown card cleared, "Novo Link" is refused and the
#     panel stays browsing: typing and clicking where "Confirme" would be
#     renames no card and creates none;
#  2. another program (sqlite3) changes the shown card, the field edited
#     or another: the program's write-back is refused and overwrites
#     nothing; moving on again stores the edit beside their change;
#  3. sqlite3 holds the write lock while the program starts: once it lets
#     go, "Novo Link" and "Confirme" store the card typed.
#
#   refusals.sh DIST_FOLDER ARTEFACT_FOLDER
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/common.sh"
begin_session "$1" "$2" xvfb-run xdotool sqlite3

"${ON_DISPLAY[@]}" bash "$HERE/drive-refusals.sh" "$WORK" "$ARTEFACTS"
