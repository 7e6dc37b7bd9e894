#!/usr/bin/env bash
# One session of the real program, driven from outside as a user would:
# open "Sites", add a card with a name, an address and the "Bom" mark,
# confirm, walk to the first card and back, open and close the catalogue,
# leave by "SAIDA" and click the farewell window's background. Then the
# process must have ended with status 0 and the card must be in the file.
#
#   user-session.sh DIST_FOLDER ARTEFACT_FOLDER
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/common.sh"
begin_session "$1" "$2" xvfb-run xdotool

"${ON_DISPLAY[@]}" bash "$HERE/drive.sh" "$WORK" "$ARTEFACTS"

NAME="Sítio de Ensaio"
row=$(sqlite3 "$WORK/Agenda.mdb" \
    "SELECT EndWeb || '|' || Razoavel || Bom || Excelente FROM Fichas WHERE NomeSite = '$NAME';")
check=$(sqlite3 "$WORK/Agenda.mdb" "PRAGMA integrity_check;")
echo "stored: $row; integrity: $check"
if [ "$row" != "www.ensaio.pt|010" ]; then
    echo "the new card is not stored as typed; the cards are:"
    sqlite3 "$WORK/Agenda.mdb" "SELECT NomeSite, EndWeb, Razoavel, Bom, Excelente FROM Fichas;"
    exit 1
fi
[ "$check" = "ok" ] || { echo "integrity check failed"; exit 1; }
echo "1 passed, 0 failed"
