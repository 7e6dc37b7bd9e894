#!/usr/bin/env bash
# Runs inside xvfb-run: starts Sitoteca in WORK and drives it with xdotool
# (places from the windows' layouts, 15 twips to a pixel). The program is
# stopped by its pid on every way out.
set -euo pipefail
trap 'echo "drive-hostile.sh stopped at line $LINENO: $BASH_COMMAND"; cat "$ARTEFACTS/sitoteca-hostile.log" 2>/dev/null || true' ERR

WORK=$1
ARTEFACTS=$2
IMG=$3
cd "$WORK"
source "$(dirname "$0")/common.sh"

wait_for_display

./sitoteca > "$ARTEFACTS/sitoteca-hostile.log" 2>&1 &
PID=$!
trap 'kill "$PID" 2>/dev/null || true' EXIT

open_sites
# The last arrow of Data1 (6060,3270, arrows 20 pixels wide): "Ultima".
click $((PX + 404 + 134 - 10)) $((PY + 218 + 10))

# Types a name over the card's own, then the previous arrow: the name is
# taken, so a refusal box must come up at once.
refuse() {
    click $((PX + 264 + 60)) $((PY + 20 + 9))
    xdotool key ctrl+a
    xdotool type --delay 20 "$1"
    click $((PX + 404 + 30)) $((PY + 218 + 10))
    box=$(window_of "Ficha n")
    if [ -z "$box" ]; then
        echo "no refusal box for $1: the program hangs"
        exit 1
    fi
    sleep 0.3
    import -window "$box" "$ARTEFACTS/$2"
    xdotool key Return
    sleep 0.5
}
refuse "<b>x</b>" refusal-1.png
refuse "<b >x</b>" refusal-2.png
refuse "$IMG" refusal-3.png
# The card's own name again: nothing left to store.
click $((PX + 264 + 60)) $((PY + 20 + 9))
xdotool key ctrl+a
xdotool type --delay 20 "Ultima"

# WebScreen (0,240) opens the picture panel (3210,1020); File2 at 90,930
# in it lists the current folder: foto.bmp only, not x.bmp (a link to a
# FIFO), canal.bmp (a FIFO) or zero.bmp (a link to a device).
click $((PX + 100)) $((PY + 100))
LX=$((PX + 214 + 6 + 3)); LY=$((PY + 68 + 62 + 2))
sleep 0.3
import -window root "$ARTEFACTS/picture-panel.png"
# Where the second and third entries would be, then the first.
click $((LX + 40)) $((LY + 22))
click $((LX + 40)) $((LY + 38))
if xdotool search --onlyvisible --name "^Sitoteca Quarvel$" >/dev/null 2>&1; then
    echo "a failure box came up for a place with no file"
    exit 1
fi
click $((LX + 40)) $((LY + 6))
sleep 0.3
import -window root "$ARTEFACTS/picture-loaded.png"

# Still answering: the catalogue opens (BotSeleccoes) and closes ("Fecha").
click $((PX + 179 + 92)) $((PY + 8))
sel=$(window_of "Selecções da Quarvel")
if [ -z "$sel" ]; then
    echo "the catalogue did not open: the program hangs"
    exit 1
fi
read -r CX CY < <(origin_of "$sel")
sleep 0.5
click $((CX + 384 + 92)) $((CY + 8 + 9))

leave_and_end
