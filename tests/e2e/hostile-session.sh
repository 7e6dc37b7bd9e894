#!/usr/bin/env bash
# The real program, driven from outside, meets hostile but ordinary input:
# names that look like markup typed into a card (one of them an image of a
# FIFO), and a picture folder with a FIFO and a link to one named .bmp.
# Each refusal box must come up and show the name as typed; the picture
# panel must list and load only the real bitmap; nothing may hang.
#
#   hostile-session.sh DIST_FOLDER ARTEFACT_FOLDER
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/common.sh"
begin_session "$1" "$2" xvfb-run xdotool

mkfifo "$WORK/canal" "$WORK/canal.bmp"
ln -s canal "$WORK/x.bmp"
ln -s /dev/zero "$WORK/zero.bmp"
convert -size 2x2 xc:red "BMP3:$WORK/foto.bmp"

IMG="<img src=\"$WORK/canal\">"
sqlite3 "$WORK/Agenda.mdb" \
    "INSERT INTO Fichas (NomeSite) VALUES ('<b>x</b>'), ('<b >x</b>'), ('$IMG'), ('Ultima');"

"${ON_DISPLAY[@]}" bash "$HERE/drive-hostile.sh" "$WORK" "$ARTEFACTS" "$IMG"

# Were the tags shown, the two boxes would look alike: as markup both
# names are a bold x.
if cmp -s <(convert "$ARTEFACTS/refusal-1.png" rgb:-) <(convert "$ARTEFACTS/refusal-2.png" rgb:-); then
    echo "the refusal boxes of <b>x</b> and <b >x</b> look alike: the name was taken as markup"
    exit 1
fi
stored=$(sqlite3 "$WORK/Agenda.mdb" "SELECT length(Screenshot) > 0 FROM Fichas WHERE NomeSite = 'Ultima';")
names=$(sqlite3 "$WORK/Agenda.mdb" "SELECT count(*) FROM Fichas WHERE NomeSite LIKE '<%';")
echo "picture stored: $stored; markup-like names still there: $names"
[ "$stored" = 1 ] || { echo "the bitmap picked in the panel was not stored"; exit 1; }
[ "$names" = 3 ] || { echo "a refused name was stored"; exit 1; }
echo "1 passed, 0 failed"
