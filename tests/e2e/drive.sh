#!/usr/bin/env bash
# Runs inside xvfb-run: starts Sitoteca in WORK and drives it with xdotool
# at the places the windows' layouts give (15 twips to a pixel).
set -euo pipefail
trap 'echo "drive.sh stopped at line $LINENO: $BASH_COMMAND"; cat "$ARTEFACTS/sitoteca.log" 2>/dev/null || true' ERR

WORK=$1
ARTEFACTS=$2
cd "$WORK"
source "$(dirname "$0")/common.sh"

wait_for_display

# xdotool types a letter the keymap lacks by remapping a key for a moment;
# under load the program may read that key after the map is back, and the
# letter is lost. Give the accented letter a key of its own before the
# program reads the keymap.
spare=$(xmodmap -pke | awk 'NF == 3 && $2 > 8 && !found { print $2; found = 1 }')
xmodmap -e "keycode $spare = iacute Iacute"

./sitoteca > "$ARTEFACTS/sitoteca.log" 2>&1 &
PID=$!
# Whatever step fails, the program does not outlive the run.
trap 'kill "$PID" 2>/dev/null || true' EXIT

open_sites "$ARTEFACTS/home-screen.png"
import -window root "$ARTEFACTS/agenda-panel.png"

# "Novo Link" (BotNovo at 6690,0 on the command bar).
click $((PX + 446 + 42)) $((PY + 8))
# The name box (3960,300) and the address box (3975,660).
click $((PX + 264 + 60)) $((PY + 20 + 9))
xdotool type --delay 30 "Sítio de Ensaio"
click $((PX + 265 + 60)) $((PY + 44 + 9))
xdotool type --delay 30 "www.ensaio.pt"
# "Bom" in the rating strip (PictureChek at 75,3285, bordered; CheckBom at 1020,0).
click $((PX + 5 + 1 + 68 + 30)) $((PY + 219 + 1 + 8))
# "Confirme" (6735,315), then Enter answers "Nova ficha criada !".
click $((PX + 449 + 42)) $((PY + 21 + 9))
box=$(window_of "Nova ficha criada")
[ -n "$box" ] || { echo "no box after Confirme"; exit 1; }
sleep 0.3
xdotool key Return
sleep 0.6

# Data1 at 6060,3270, 2010 x 300: the first arrow, then the last one.
click $((PX + 404 + 10)) $((PY + 218 + 10))
click $((PX + 404 + 134 - 10)) $((PY + 218 + 10))

# The catalogue button BotSeleccoes (2685,-15), then "Fecha" in the catalogue window.
click $((PX + 179 + 92)) $((PY + 8))
sel=$(window_of "Selecções da Quarvel")
read -r CX CY < <(origin_of "$sel")
sleep 0.5
click $((CX + 384 + 92)) $((CY + 8 + 9))

leave_and_end "$ARTEFACTS/farewell.png"
